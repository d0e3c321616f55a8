// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hidden test menu of the developers: dump the board to a text file, or end the running
// puzzle at once as won or lost.
#pragma once

namespace ostaveen {

class Game;
class MenuItem;

class TestMenu {
 public:
  explicit TestMenu(Game& game) : g_(game) {}
  void TestSave_BtnClick();
  void Game_Btn1Click(MenuItem& sender);

 private:
  Game& g_;
};

}  // namespace ostaveen
