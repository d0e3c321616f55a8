// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage briefing and the puzzle outcome (screen 13): before a puzzle, a character's message,
// the stage's title, the board size and the conditions; after a puzzle that was not won, the
// retry offer, the lost picture, or the free game's outcome. Also the step to the next stage
// when a story scene ends, and the board taken up again after a retry (screen 14). The board,
// the story player and the CG viewer are called by their own entry points.
#pragma once

#include <string>

#include "shell/screen.h"

namespace ostaveen {

class Game;

// DrawStageTitle's modes: only the title mode draws.
enum class StageTitleMode { Title = 2 };

class BriefingScreen : public Screen {
 public:
  explicit BriefingScreen(Game& game) : g_(game) {}

  // Buttons 1 (retry), 2 (never available) and 3 (back), then a column of three cells at
  // (266, 252) as 4-6; 0 = none.
  static int HitButton(int x, int y);

  void Enter() override;              // phase 0
  void Activate() override;           // phase 1
  void Press(int x, int y) override;  // phase 2
  void Release() override;            // phase 3
  void NextStage();                   // phase 4, called by the story player
  void ResumeBoard();                 // phase 5, screen 14's activation

  void DrawStageTitle(int x, int y, StageTitleMode mode);

  // The texts of the briefing in CP932.
  std::string StageTitleText() const;
  std::string BoardSizeText() const;

 private:
  bool FreeGameOutcome() const;
  void DrawConditions();
  Game& g_;
};

// Screen 14: the board screen composed again without tiles; its activation is the briefing's
// return step, which hands the restored board straight to screen 3.
class BoardResumedScreen : public Screen {
 public:
  explicit BoardResumedScreen(Game& game) : g_(game) {}
  void Enter() override;
  void Activate() override;

 private:
  Game& g_;
};

}  // namespace ostaveen
