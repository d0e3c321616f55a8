// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen machine: which screen is current (ScreenNo), the dispatch of the two phases of a
// wipe to the screens through one table (enter at tick 0, activate at tick 21), the
// left-to-right wipe on Cha_Timer that reveals a screen composed in the back buffer, and the
// game-wide reset. It knows the screens only through the Screen interface, and clears the
// rooms in the reset only through their own calls.
#pragma once

#include <array>

#include "platform/bitmap.h"
#include "shell/screen.h"

namespace ostaveen {

class Animation;
class BoardModel;
class CgViewer;
class Form;
class Resources;
class Stages;
class StoryPlayer;
class TitleScreen;
struct Buttons;

// SetTransition's modes.
enum class TransitionMode { Start = 0, Finish = 1 };
// DispatchScreen's phases.
enum class ScreenPhase { Enter = 0, Activate = 1 };
// ResetGame's modes: where the game goes after the reset.
enum class ResetMode {
  Start = 0,     // form creation: also clears the progress; no wipe (the caller starts it)
  NewGame = 1,   // to the stage select
  Continue = 2,  // to screen 12 (the hidden "続きから")
  Title = 3,     // back to the title
};

class ScreenMachine {
 public:
  // The rooms built after the screen machine, which it reaches once the game runs: the screens
  // it dispatches to (by ScreenNo; 11, 12 and numbers outside the table have none and do
  // nothing), the animation every wipe stops, and the rooms the reset clears.
  struct Later {
    std::array<Screen*, kScreenCount> Screens{};
    Animation* Anim = nullptr;
    StoryPlayer* Story = nullptr;
    CgViewer* Cg = nullptr;
    TitleScreen* Title = nullptr;
    BoardModel* Board = nullptr;
  };

  ScreenMachine(Form& form, Resources& res, Buttons& buttons, Stages& stages)
      : form_(form), res_(res), buttons_(buttons), stages_(stages) {}
  void Attach(const Later& later) { later_ = later; }

  ScreenId ScreenNo = ScreenId::Opening;

  Screen& Current();
  bool TransitionRunning() const;

  void ChangeScreen(ScreenId no);
  // ScreenNo changed without a wipe: where a screen hands over within the wipe under way, or
  // takes the screen image as it is.
  void SwitchWithoutWipe(ScreenId no) { ScreenNo = no; }
  void SetTransition(TransitionMode mode);
  void Cha_TimerTimer();
  void TransitionTick(int tick);
  void DispatchScreen(ScreenPhase phase);
  void ResetGame(ResetMode mode);
  // The picture that the next event will likely read whole: the enter phase's, when a wipe is
  // about to compose its screen; otherwise the current screen's next one (during a wipe, for its
  // activation).
  int PictureAhead();
  // Whether the current screen's next event likely restores the screen (none during a wipe).
  bool RestoreAhead();

 private:
  void DrawSoftEdge(int tick);
  Form& form_;
  Resources& res_;
  Buttons& buttons_;
  Stages& stages_;
  Later later_;
  Screen nothing_;
  bool softEdgeFailed_ = false;
  Bitmap softEdgeStrip_;  // the soft edge's strip of the back buffer, kept so a tick allocates none
};

}  // namespace ostaveen
