// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gallery: the grid of CG slots (screen 2), lit where the picture was unlocked during the
// run, and the gallery item (screen 8), the picture full screen with a small panel that opens it
// in the CG viewer or goes back to the grid. Reads the progress record and the CG table; the
// pictures themselves are loaded by the CG viewer, which also keeps the mark of a CG viewed from
// here.
#pragma once

#include "assets/drawing.h"
#include "platform/geometry.h"
#include "screens/message_windows.h"
#include "shell/screen.h"

namespace ostaveen {

class Animation;
class CgViewer;
class ScreenMachine;
class Sound;
class Stages;
class StoryPlayer;
struct Buttons;

// Pieces of the gallery (GalleryPart).
namespace gallery_part {
constexpr int kSlot = 6;    // the slot of CgNo in the grid
constexpr int kPanel = 50;  // the item's panel; its four places are pieces 51-54
}  // namespace gallery_part

// The pieces both gallery screens draw, and the click at a press on one of them.
class GalleryParts {
 public:
  GalleryParts(Drawing& draw, Sound& sound, const Stages& stages, Buttons& buttons)
      : draw_(draw), sound_(sound), stages_(stages), buttons_(buttons) {}

  void GalleryPart(Look state, int piece, DrawTarget target);
  // Phase 2: the click and the pressed piece lit, for the pressed piece of either screen.
  void PressFeedback();

 private:
  Drawing& draw_;
  Sound& sound_;
  const Stages& stages_;
  Buttons& buttons_;
};

// Screen 2.
class GalleryScreen : public Screen {
 public:
  GalleryScreen(Drawing& draw, Buttons& buttons, Sound& sound, Stages& stages, GalleryParts& parts,
                StoryPlayer& story, CgViewer& cg, ScreenMachine& screen)
      : draw_(draw),
        buttons_(buttons),
        sound_(sound),
        stages_(stages),
        parts_(parts),
        story_(story),
        cg_(cg),
        screen_(screen) {}

  // The slot number 1-63 under (x, y), 0 = none.
  static int HitGalleryButton(int x, int y);
  // The rectangle of grid slot n (1-63); empty outside.
  static Rect SlotRect(int n);
  // True when slot n can be opened.
  bool SlotUnlocked(int n) const;

  void Enter() override;              // phase 0
  int EnterPicture() const override;  // its background
  void Press(int x, int y) override;  // phases 1 and 2
  void Release() override;            // phase 3
  void DrawLabels();                  // phase 8

 private:
  void PressSlot();
  Drawing& draw_;
  Buttons& buttons_;
  Sound& sound_;
  Stages& stages_;
  GalleryParts& parts_;
  StoryPlayer& story_;
  CgViewer& cg_;
  ScreenMachine& screen_;
};

// Screen 8.
class GalleryItemScreen : public Screen {
 public:
  GalleryItemScreen(Drawing& draw, Buttons& buttons, Sound& sound, const Stages& stages,
                    GalleryParts& parts, CgViewer& cg, Animation& anim, ScreenMachine& screen)
      : draw_(draw),
        buttons_(buttons),
        sound_(sound),
        stages_(stages),
        parts_(parts),
        cg_(cg),
        anim_(anim),
        screen_(screen) {}

  // Places 1-4 of the item's panel; 0 = none.
  static int HitButton(int x, int y);

  void Enter() override;  // phase 4
  // The item's picture: for the wipe, and for a press, which shows the item again.
  int EnterPicture() const override;
  int NextPicture() const override { return EnterPicture(); }
  // A press on a button shows the item again, from the back buffer.
  bool RestoresScreen() const override { return true; }
  void Activate() override;           // phase 5
  void Press(int x, int y) override;  // phase 6
  void Release() override;            // phase 7
  // Phase 9: the way back from the CG viewer, which ends on the story screen.
  void ShowItemAgain();

 private:
  Drawing& draw_;
  Buttons& buttons_;
  Sound& sound_;
  const Stages& stages_;
  GalleryParts& parts_;
  CgViewer& cg_;
  Animation& anim_;
  ScreenMachine& screen_;
};

}  // namespace ostaveen
