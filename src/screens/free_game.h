// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The free game setup (screen 15), where the player picks the rows and columns of a board and
// starts a puzzle of that size through the briefing, and the end of the trial (screen 7), the
// closing line that returns to the title. The board draws the chosen sizes as numbers.
#pragma once

#include "platform/geometry.h"

namespace ostaveen {

class Game;

class FreeGame {
 public:
  explicit FreeGame(Game& game) : g_(game) {}

  // Phases: 0 enter, 1 activate, 2 press, 3 release, 8-13 the pointer over nothing, a rows
  // button, a columns button, start, clear, back.
  void FreeGameScreen(int phase);
  // Pieces: 0 panel, 1-3 rows codes, 4-9 columns codes, 10 start, 11 clear, 12 back.
  void FreeGamePart(int state, int piece, int target);
  // Phases: 0 enter, 1 activate, 2 release.
  void DemoEndScreen(int phase);

  // Where piece 1-12 stands; empty for any other piece.
  static Rect PieceRect(int piece);

 private:
  void Enter();
  void Press();
  void Release();
  void Hover(int phase);
  void ClearChoice();
  bool BothCodesSet() const;
  bool AnyCodeSet() const;
  Game& g_;
};

}  // namespace ostaveen
