// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens of the game by number, and the one interface every screen offers the screen
// machine (the two phases of a wipe) and the mouse routing (press, release, hover). A screen
// knows its own buttons; the routing has already dropped what no screen may see (other buttons
// than the left one, anything during a wipe, hover while a button is held or the board moves).
// Plain declarations: no game object, no drawing.
#pragma once

namespace ostaveen {

// ScreenNo. The numbers are the game's own and the state line shows them.
enum class ScreenId : int {
  Opening = 0,
  Title = 1,
  Gallery = 2,
  Board = 3,
  StageSelect = 4,
  CgViewer = 5,
  Story = 6,
  DemoEnd = 7,
  GalleryItem = 8,
  Outcome = 9,  // the finished board with the outcome picture over it
  StageClear = 10,
  Unused = 11,    // never set
  Continue = 12,  // the hidden "続きから": no handler at all
  Briefing = 13,
  BoardResumed = 14,  // the board taken up again after a retry
  FreeGameSetup = 15,
};
constexpr int kScreenCount = 16;

class Screen {
 public:
  virtual ~Screen() = default;
  // Phase 0: tick 0 of the wipe into the screen; it composes itself, normally in the back buffer.
  virtual void Enter() {}
  // Phase 1: tick 21, once the wipe has revealed it.
  virtual void Activate() {}
  // The left button went down at (x, y); PressedButton has just been set to 0.
  virtual void Press(int x, int y) {
    (void)x;
    (void)y;
  }
  // The left button went up. Screens act on the button taken at the press, not on where the
  // pointer is now; PressedButton is set back to 0 afterwards.
  virtual void Release() {}
  // The pointer moved to (x, y) with no button held.
  virtual void Hover(int x, int y) {
    (void)x;
    (void)y;
  }

  // For work done ahead, between events: the archive slot of the picture that the enter phase
  // reads whole, and of the one that the screen's next event is likely to read whole while it
  // shows; kNoPicture for none. Only a guess: the event reads what it reads either way.
  static constexpr int kNoPicture = -1;
  virtual int EnterPicture() const { return kNoPicture; }
  virtual int NextPicture() const { return kNoPicture; }
  // Whether the screen's next event is likely to restore the whole screen from the back buffer,
  // so that comparing the two ahead pays. Only a guess too.
  virtual bool RestoresScreen() const { return false; }
};

}  // namespace ostaveen
