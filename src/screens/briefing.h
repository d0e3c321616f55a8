// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage briefing and the puzzle outcome (screen 13): before a puzzle, a character's message,
// the stage's title, the board size and the conditions; after a puzzle that was not won, the
// retry offer, the lost picture, or the free game's outcome. Also the step to the next stage
// when a story scene ends, and the board taken up again after a retry (screen 14). The board,
// the story player and the CG viewer are called by their own entry points.
#pragma once

#include <string>

namespace ostaveen {

class Game;

class Briefing {
 public:
  explicit Briefing(Game& game) : g_(game) {}

  // Phases: 0 enter, 1 activate, 2 press, 3 release, 4 next stage, 5 activate screen 14.
  void BriefingScreen(int phase);
  void DrawStageTitle(int x, int y, int mode);

  // The texts of the briefing in CP932.
  std::string StageTitleText() const;
  std::string BoardSizeText() const;

 private:
  bool FreeGameOutcome() const;
  void FreeGameOutcomePhase(int phase);
  void Enter();
  void Activate();
  void DrawConditions();
  void Press();
  void Release();
  void NextStage();
  void ResumeBoard();
  Game& g_;
};

}  // namespace ostaveen
