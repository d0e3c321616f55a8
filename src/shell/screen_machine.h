// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen machine: which screen is current (ScreenNo), the dispatch of the two phases of a
// wipe to the screens through one table (enter at tick 0, activate at tick 21), the
// left-to-right wipe on Cha_Timer that reveals a screen composed in the back buffer, and the
// game-wide reset. It knows the screens only through the Screen interface.
#pragma once

#include <array>

#include "platform/one_based.h"
#include "shell/screen.h"

namespace ostaveen {

class Game;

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
  explicit ScreenMachine(Game& game) : g_(game) {}

  ScreenId ScreenNo = ScreenId::Opening;
  int TitleMode = 0;             // title page: 0 main menu, 1-3 the choice awaiting confirmation
  int CurrentFace = 0;           // face of the current speaker in a story scene, 0 = none
  OneBased<int, 4> WindowFaces;  // face shown in each speech box, 0 = empty
  int CGScrollX = 0;
  int CGScrollY = 0;
  int CGSpeed = 0;  // 1 fast, 2 normal, 3 slow

  // The screen of each number; numbers without a screen of their own (11, 12) and numbers
  // outside the table answer a screen that does nothing.
  void SetScreens(const std::array<Screen*, kScreenCount>& screens) { screens_ = screens; }
  Screen& Current();

  void ChangeScreen(ScreenId no);
  void SetTransition(TransitionMode mode);
  void Cha_TimerTimer();
  void TransitionTick(int tick);
  void DispatchScreen(ScreenPhase phase);
  void ResetGame(ResetMode mode);

 private:
  void DrawSoftEdge(int tick);
  Game& g_;
  std::array<Screen*, kScreenCount> screens_{};
  Screen nothing_;
  bool softEdgeFailed_ = false;
};

}  // namespace ostaveen
