// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board screen's play loop: entering the board, the deal appearing kind by kind, play with
// the three board buttons, the two-tick removal sequence after every take, the test for a
// cleared or stuck board, the outcome screen 9 with its blinking continue prompt, and the aids
// (LIFE and HINT icons, hint, undo, give up, the retry reset; those are in hints_lives.cpp).
// Drives the board through BoardModel; the rule itself is in board_rules.h.
#pragma once

namespace ostaveen {

class Game;

class PlayLoop {
 public:
  explicit PlayLoop(Game& game) : g_(game) {}

  // 0 entered, 1 dealt and appearing, 2 play, 3 pair erased, 4 over.
  int PuzzleStep = 0;
  int TilesLeft = 0;
  int MovesLeft = 0;
  // 0 none, 1 cleared, 2 stuck with lives left, 3 stuck without, 4 / 5 gave up with more than
  // one life / with one or none.
  int PuzzleOutcome = 0;
  int Lives = 0;
  int Hints = 0;

  static constexpr int kDealTickMs = 70;
  static constexpr int kBlinkTickMs = 200;
  static constexpr int kFullHints = 3;

  void EnterBoard();
  void J_TimerTimer();
  void Shi_TimerTimer();
  // 0 compose, 1 activate, 2 start play, 3 board buttons, 4 LIFE icons, 5 HINT icons, 6 all
  // tiles and play, 7 redraw all tiles.
  void BoardDisplay(int step);
  // 1 press on a board button, 2 release on screen 3, 3 start the blink, 4 grey the buttons,
  // 5 press on screen 9, 6 release on screen 9, 11 retry reset, 12 undo, 13 hint.
  void BoardCommand(int code);
  // A take from its press until its removal sequence has closed the gaps and recounted. Cell
  // presses are ignored meanwhile: a second take would snapshot a board that still has gaps
  // for the undo, and count pairs across them.
  bool TakeUnderway() const;
  void CheckEnd();
  void ShowOutcome();
  void StartDeal();
  void ShiStep(int step, int tick);

 private:
  void StartPlay();
  void DrawPlayButtons();
  void DrawLifeIcons();
  void DrawHintIcons();
  void PressBoardButton();
  void ReleaseOnBoard();
  bool SelectionOnEmptiedCell() const;
  void StartBlink();
  void GreyButtons();
  void LeaveOutcome();
  void GiveUp();
  void RetryReset();
  void Undo();
  void Hint();
  Game& g_;
};

}  // namespace ostaveen
