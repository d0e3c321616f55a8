// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hidden test menu of the developers: dump the board to a text file in the data folder, or
// end the running puzzle at once as won or lost (through the play loop, as after a removal).
#pragma once

#include <filesystem>

namespace ostaveen {

class BoardModel;
class Form;
class Host;
class MenuItem;
class PlayLoop;

class TestMenu {
 public:
  TestMenu(Host& host, std::filesystem::path dataRoot, const Form& form, BoardModel& board,
           PlayLoop& play)
      : host_(host), dataRoot_(std::move(dataRoot)), form_(form), board_(board), play_(play) {}
  void TestSave_BtnClick();
  void Game_Btn1Click(MenuItem& sender);

 private:
  Host& host_;
  const std::filesystem::path dataRoot_;
  const Form& form_;
  BoardModel& board_;
  PlayLoop& play_;
};

}  // namespace ostaveen
