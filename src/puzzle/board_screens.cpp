// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/board_screens.h"

#include <array>

#include "assets/archive_layout.h"
#include "layout/board.h"
#include "platform/timer.h"
#include "puzzle/board_model.h"
#include "puzzle/play_loop.h"
#include "shell/buttons.h"

namespace ostaveen {

// Turns the two screens' phases and mouse events into play loop calls, with no puzzle state of its
// own. A board press leaves its button number in the shared PressedButton, which the play loop
// reads on the press command and again on release.
int BoardScreen::HitButton(int x, int y) {
  return HitStrips(x, y, layout::board::kButtonStrips);
}

void BoardScreen::Enter() {
  play_.EnterBoard();
}

int BoardScreen::EnterPicture() const {
  return slot::kBoardBackground;
}

void BoardScreen::Activate() {
  play_.BoardDisplay(BoardDisplayStep::Activate);
}

void BoardScreen::Press(int x, int y) {
  PlayLoop& play = play_;
  if (shiTimer_.Enabled()) {
    if (play.PuzzleStep == PlayLoop::Step::Appearing)
      play.BoardDisplay(BoardDisplayStep::ShowAllAndPlay);
    // The press is used up here, so the one that ends the appearing cannot also pick a tile.
    return;
  }
  int& pressed = buttons_.PressedButton;
  // Zero is stored too: ReleaseOnBoard needs it to start the removal after a take.
  pressed = HitButton(x, y);
  if (pressed != 0) {
    play.BoardCommand(BoardCommandCode::PressButton);
  } else if (play.PuzzleStep == PlayLoop::Step::Play && !play.TakeUnderway()) {
    auto [col, row] = board_.HitBoardCell(x, y);
    board_.BoardClickCell(col, row);
  }
}

void BoardScreen::Release() {
  play_.BoardCommand(BoardCommandCode::ReleaseOnBoard);
}

void OutcomeScreen::Activate() {
  play_.BoardCommand(BoardCommandCode::StartBlink);
}

void OutcomeScreen::Press(int, int) {
  play_.BoardCommand(BoardCommandCode::PressOutcome);
}

void OutcomeScreen::Release() {
  play_.BoardCommand(BoardCommandCode::ReleaseOutcome);
}

}  // namespace ostaveen
