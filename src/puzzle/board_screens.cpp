// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/board_screens.h"

#include <array>

#include "layout/button_strip.h"
#include "shell/game.h"

namespace ostaveen {

namespace {
constexpr std::array kBoardStrips{Strip{Orientation::Row, {188, 445, 50, 14, 0, 0, 1}},
                                  Strip{Orientation::Row, {325, 445, 50, 14, 27, 0, 2}}};
}  // namespace

int BoardScreen::HitButton(int x, int y) {
  return HitStrips(x, y, kBoardStrips);
}

void BoardScreen::Enter() {
  g_.play.EnterBoard();
}

void BoardScreen::Activate() {
  g_.play.BoardDisplay(BoardDisplayStep::Activate);
}

void BoardScreen::Press(int x, int y) {
  PlayLoop& play = g_.play;
  if (g_.form.Shi_Timer.Enabled()) {
    if (play.PuzzleStep == PlayLoop::Step::Appearing)
      play.BoardDisplay(BoardDisplayStep::ShowAllAndPlay);
    return;
  }
  int& pressed = g_.input.PressedButton;
  pressed = HitButton(x, y);
  if (pressed != 0) {
    play.BoardCommand(BoardCommandCode::PressButton);
  } else if (play.PuzzleStep == PlayLoop::Step::Play && !play.TakeUnderway()) {
    auto [col, row] = g_.board.HitBoardCell(x, y);
    g_.board.BoardClickCell(col, row);
  }
}

void BoardScreen::Release() {
  g_.play.BoardCommand(BoardCommandCode::ReleaseOnBoard);
}

void OutcomeScreen::Activate() {
  g_.play.BoardCommand(BoardCommandCode::StartBlink);
}

void OutcomeScreen::Press(int, int) {
  g_.play.BoardCommand(BoardCommandCode::PressOutcome);
}

void OutcomeScreen::Release() {
  g_.play.BoardCommand(BoardCommandCode::ReleaseOutcome);
}

}  // namespace ostaveen
