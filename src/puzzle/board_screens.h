// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's two screens: 3, where the puzzle is played, and 9, the outcome shown over the
// finished board with its blinking continue prompt. Both hand their phases and mouse events to
// the play loop; screen 3 also owns the hit test of the three board buttons.
#pragma once

#include "shell/screen.h"

namespace ostaveen {

class Game;

class BoardScreen : public Screen {
 public:
  explicit BoardScreen(Game& game) : g_(game) {}

  // Board buttons 1 (give up), 2 (undo) and 3 (HINT); 0 = none.
  static int HitButton(int x, int y);

  void Enter() override;
  void Activate() override;
  // While the deal appears a press only shows every tile at once; otherwise a press takes a
  // board button, or a cell while play runs.
  void Press(int x, int y) override;
  void Release() override;

 private:
  Game& g_;
};

// Screen 9 is composed by the play loop before the change (or shown in place, without a wipe).
class OutcomeScreen : public Screen {
 public:
  explicit OutcomeScreen(Game& game) : g_(game) {}

  void Activate() override;
  void Press(int x, int y) override;
  void Release() override;

 private:
  Game& g_;
};

}  // namespace ostaveen
