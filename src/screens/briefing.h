// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage briefing and the puzzle outcome (screen 13): before a puzzle, a character's message,
// the stage's title, the board size and the conditions; after a puzzle that was not won, the
// retry offer, the lost picture, or the free game's outcome. Also the step to the next stage
// when a story scene ends, and the board taken up again after a retry (screen 14). The board,
// the play loop, the story player, the animation and the CG viewer are called by their own
// entry points; the run state changes through the stage model's calls.
#pragma once

#include <string>

#include "shell/screen.h"

namespace ostaveen {

class Animation;
class BoardModel;
class CgViewer;
class Drawing;
class MessageWindows;
class PlayLoop;
class ScreenMachine;
class Sound;
class Stages;
class StoryPlayer;
struct Buttons;

// The briefing's line of the board's size, "縦　ROWS×横　COLS", in CP932.
std::string BoardSizeTextSjis(int rows, int cols);

// DrawStageTitle's modes: only the title mode draws.
enum class StageTitleMode { Title = 2 };

class BriefingScreen : public Screen {
 public:
  BriefingScreen(Drawing& draw, Buttons& buttons, Sound& sound, MessageWindows& msg, Stages& stages,
                 BoardModel& board, PlayLoop& play, StoryPlayer& story, Animation& anim,
                 CgViewer& cg, ScreenMachine& screen)
      : draw_(draw),
        buttons_(buttons),
        sound_(sound),
        msg_(msg),
        stages_(stages),
        board_(board),
        play_(play),
        story_(story),
        anim_(anim),
        cg_(cg),
        screen_(screen) {}

  // Buttons 1 (retry), 2 (never available) and 3 (back), then a column of three cells at
  // (266, 252) as 4-6; 0 = none.
  static int HitButton(int x, int y);

  void Enter() override;              // phase 0
  int EnterPicture() const override;  // the background or picture it composes on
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
  Drawing& draw_;
  Buttons& buttons_;
  Sound& sound_;
  MessageWindows& msg_;
  Stages& stages_;
  BoardModel& board_;
  PlayLoop& play_;
  StoryPlayer& story_;
  Animation& anim_;
  CgViewer& cg_;
  ScreenMachine& screen_;
};

// Screen 14: the board screen composed again without tiles; its activation is the briefing's
// return step, which hands the restored board straight to screen 3.
class BoardResumedScreen : public Screen {
 public:
  BoardResumedScreen(PlayLoop& play, BriefingScreen& briefing) : play_(play), briefing_(briefing) {}
  void Enter() override;
  int EnterPicture() const override;  // the board's background
  void Activate() override;

 private:
  PlayLoop& play_;
  BriefingScreen& briefing_;
};

}  // namespace ostaveen
