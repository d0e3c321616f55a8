// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The opening (screen 0) and the title menu (screen 1): three choices in a column (new game,
// gallery once a stage is won, quit), each confirmed by yes or no, with the title's character
// animation running behind them. Draws through the drawing primitives; the animation's state is
// set directly, as its owner expects of the title.
#pragma once

namespace ostaveen {

class Game;

class TitleScreens {
 public:
  explicit TitleScreens(Game& game) : g_(game) {}

  void OpeningScreen();
  // Phases: 0 enter, 1 activate (and every pointer move), 2 press, 3 release, 4 the confirmed
  // choice.
  void TitleScreen(int phase);
  // A piece of the title: 0 erase, 1-3 the main buttons, 4 header, 6 prompt and yes/no panel,
  // 7 yes, 8 no.
  void DrawTitlePart(int state, int piece, int target);

 private:
  void Activate();
  void Press();
  void Release();
  void Confirmed();
  Game& g_;
};

}  // namespace ostaveen
