// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's two screens: 3, where the puzzle is played, and 9, the outcome shown over the
// finished board with its blinking continue prompt. Both hand their phases and mouse events to
// the play loop; screen 3 also owns the hit test of the three board buttons.
#pragma once

#include "shell/screen.h"

namespace ostaveen {

class BoardModel;
class PlayLoop;
class Timer;
struct Buttons;

class BoardScreen : public Screen {
 public:
  // `shiTimer` runs while the deal appears (no cell or button takes a press then).
  BoardScreen(PlayLoop& play, BoardModel& board, Buttons& buttons, const Timer& shiTimer)
      : play_(play), board_(board), buttons_(buttons), shiTimer_(shiTimer) {}

  // Board buttons 1 (give up), 2 (undo) and 3 (HINT); 0 = none.
  static int HitButton(int x, int y);

  void Enter() override;
  int EnterPicture() const override;  // the board's background
  void Activate() override;
  // While the deal appears a press only shows every tile at once; otherwise a press takes a
  // board button, or a cell while play runs.
  void Press(int x, int y) override;
  void Release() override;

 private:
  PlayLoop& play_;
  BoardModel& board_;
  Buttons& buttons_;
  const Timer& shiTimer_;
};

// Screen 9 is composed by the play loop before the change (or shown in place, without a wipe).
class OutcomeScreen : public Screen {
 public:
  explicit OutcomeScreen(PlayLoop& play) : play_(play) {}

  void Activate() override;
  void Press(int x, int y) override;
  void Release() override;

 private:
  PlayLoop& play_;
};

}  // namespace ostaveen
