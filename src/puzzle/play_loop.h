// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board screen's play loop: entering the board, the deal appearing kind by kind, play with
// the three board buttons, the two-tick removal sequence after every take, the test for a
// cleared or stuck board, the outcome screen 9 with its blinking continue prompt, and the aids
// (LIFE and HINT icons, hint, undo, give up, the retry reset; those are in hints_lives.cpp).
// Drives the board through BoardModel; the rule itself is in board_rules.h. The screens 3 and 9
// that run it are in board_screens.h. Uses the form's J_Timer, Shi_Timer and test menu item, the
// stage model's group and progress record, and the screen machine to leave the board.
#pragma once

namespace ostaveen {

class BoardModel;
class Drawing;
class Form;
class ScreenMachine;
class Sound;
class Stages;
struct Buttons;

// BoardDisplay's steps.
enum class BoardDisplayStep {
  Compose = 0,   // the board screen without tiles, in the back buffer
  Activate = 1,  // J_Timer on: the deal comes at its first tick
  StartPlay = 2,
  PlayButtons = 3,  // the three board buttons for play
  LifeIcons = 4,
  HintIcons = 5,
  ShowAllAndPlay = 6,  // every tile at once, then play
  RedrawTiles = 7,     // every tile in the normal look; drops the selection
};

// BoardCommand's codes.
enum class BoardCommandCode {
  PressButton = 1,     // a press on a board button
  ReleaseOnBoard = 2,  // the release on screen 3
  StartBlink = 3,      // the continue prompt of screen 9
  GreyButtons = 4,     // the board buttons greyed for a stuck board
  PressOutcome = 5,    // a press on screen 9
  ReleaseOutcome = 6,  // the release on screen 9
  RetryReset = 11,
  Undo = 12,
  Hint = 13,
};

class PlayLoop {
 public:
  PlayLoop(Form& form, BoardModel& board, Drawing& draw, Sound& sound, Stages& stages,
           Buttons& buttons, ScreenMachine& screen)
      : form_(form),
        board_(board),
        draw_(draw),
        sound_(sound),
        stages_(stages),
        buttons_(buttons),
        screen_(screen) {}

  // PuzzleStep.
  enum class Step {
    Entered = 0,     // waiting for the first J_Timer tick, which deals
    Appearing = 1,   // dealt; the tiles appear kind by kind (or, after a retry, all at once)
    Play = 2,        // clicks on the board are taken
    PairErased = 3,  // the taken pair has been erased, the gaps are not closed yet
    Over = 4,        // screen 9 is shown or being built
  };
  // PuzzleOutcome.
  enum class Outcome {
    None = 0,
    Cleared = 1,
    StuckWithLives = 2,
    StuckWithoutLives = 3,
    GaveUpWithLives = 4,  // gave up with more than one life: handled like StuckWithLives
    GaveUp = 5,           // gave up with one life or none: handled like StuckWithoutLives
  };

  Step PuzzleStep = Step::Entered;
  Outcome PuzzleOutcome = Outcome::None;
  int Lives = 0;
  int Hints = 0;

  static constexpr int kDealTickMs = 70;
  static constexpr int kBlinkTickMs = 200;
  static constexpr int kFullHints = 3;

  void EnterBoard();
  void J_TimerTimer();
  void Shi_TimerTimer();
  void BoardDisplay(BoardDisplayStep step);
  void BoardCommand(BoardCommandCode code);
  // A take from its press until its removal sequence has closed the gaps and recounted. Cell
  // presses are ignored meanwhile: a second take would snapshot a board that still has gaps
  // for the undo, and count pairs across them.
  bool TakeUnderway() const;
  void CheckEnd();
  void ShowOutcome();
  void StartDeal();
  void ShiStep(Step step, int tick);

  // BoardSetup's reset: no puzzle under way, no lives, no hints.
  void ResetPuzzle();
  // The briefing's return after a retry: the restored board shown at once, and play.
  void ResumeAfterRetry();
  // The test menu's end of the puzzle: the end test as after a removal, on whatever screen is
  // current.
  void EndNow();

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
  Form& form_;
  BoardModel& board_;
  Drawing& draw_;
  Sound& sound_;
  Stages& stages_;
  Buttons& buttons_;
  ScreenMachine& screen_;
};

}  // namespace ostaveen
