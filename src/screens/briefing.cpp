// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/briefing.h"

#include "assets/archive_layout.h"
#include "platform/sjis.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

constexpr int kBriefingBackSlot = 25;
constexpr int kPortrait = 8;
constexpr int kTextLeft = 180;
constexpr int kFreeGameGroup = 7;

bool Lost(int outcome) {
  return outcome == 3 || outcome == 5;
}
bool RetryOffered(int outcome) {
  return outcome == 2 || outcome == 4;
}

}  // namespace

bool Briefing::FreeGameOutcome() const {
  return g_.stages.GroupNo == kFreeGameGroup && g_.play.PuzzleOutcome != 0;
}

void Briefing::BriefingScreen(int phase) {
  if (phase <= 3 && FreeGameOutcome()) {
    FreeGameOutcomePhase(phase);
    return;
  }
  switch (phase) {
    case 0:
      Enter();
      break;
    case 1:
      Activate();
      break;
    case 2:
      Press();
      break;
    case 3:
      Release();
      break;
    case 4:
      NextStage();
      break;
    case 5:
      ResumeBoard();
      break;
    default:
      break;
  }
}

// Every end of a free game, won or not, shows its message and goes back to the setup.
void Briefing::FreeGameOutcomePhase(int phase) {
  if (phase == 0) {
    g_.draw.StretchImage(kBriefingBackSlot, kToBack);
    g_.board.BoardSetup(1);
  } else if (phase == 1) {
    g_.msg.ShowMessageBlock(16, kPortrait);
  } else if (phase == 3) {
    g_.screen.ChangeScreen(15);
  }
}

void Briefing::Enter() {
  const int outcome = g_.play.PuzzleOutcome;
  Stages& st = g_.stages;
  if (outcome == 0) {
    g_.draw.StretchImage(kBriefingBackSlot, kToBack);
    g_.draw.CopyImageRect(RectWH(0, 0, 64, 48), RectWH(150, 200, 340, 200), slot::kPlainPicture,
                          kToBack);
    g_.board.BoardSetup(1);  // fixes the board size the briefing shows
  } else if (Lost(outcome) && st.GroupNo == 1) {
    // The lost picture is unlocked for the gallery, though no scene has shown it.
    st.CgNo = ScriptStore::FindCG("f04.bmp");
    if (const CgRecord* cg = CgRecordOf(st.CgNo)) g_.cg.LoadCG(cg->Picture, 2);
    st.RecordProgress(5);
    st.CgNo = 0;
  } else {
    g_.draw.DrawImage(0, 0, slot::kMenuBackground, kToBack);
    for (int piece = 1; piece <= 3; ++piece) g_.msg.DrawPart(kLookInactive, piece, kToBack);
  }
}

void Briefing::Activate() {
  const int outcome = g_.play.PuzzleOutcome;
  if (RetryOffered(outcome)) {
    g_.msg.ShowMessageBlock(4, g_.stages.GroupNo);
    g_.msg.DrawPart(kLookNormal, 1, kToScreen);
    g_.msg.DrawPart(kLookNormal, 3, kToScreen);
  } else if (Lost(outcome)) {
    g_.msg.ShowMessageBlock(5, g_.stages.GroupNo);
  } else if (outcome == 0) {
    g_.msg.ShowMessageBlock(0, kPortrait);
    g_.draw.SetFont(0);
    DrawStageTitle(kTextLeft, 212, 2);
    g_.draw.TextOut(kToScreen, kTextLeft, 242, BoardSizeText());
    DrawConditions();
    // With a face set the prompt is drawn over the plain picture, not a narration window.
    g_.screen.CurrentFace = 1;
    g_.story.TextPrompt(4);
  }
}

void Briefing::DrawConditions() {
  auto line = [&](int y, const char* utf8) {
    g_.draw.TextOut(kToScreen, kTextLeft, y, sjis::FromUtf8(utf8));
  };
  if (g_.stages.GroupNo == 1) {
    line(272, "＜条件＞");
    line(292, "LIFE×３回…RETRY出来る回数です。");
    line(312, "HINT×３回…HINTを押すと取れるコマを");
    line(332, "　　　　　　明るく表示します。");
  } else if (g_.stages.GroupNo == kFreeGameGroup) {
    line(312, "＜条件＞");
    line(332, "LIFE×１・HINT×３");
  }
}

std::string Briefing::StageTitleText() const {
  const Stages& st = g_.stages;
  if (st.GroupNo == kFreeGameGroup) return st.GroupNameSjis(kFreeGameGroup);
  return st.GroupNameSjis(st.GroupNo) + st.DifficultyNameSjis(st.Difficulty);
}

std::string Briefing::BoardSizeText() const {
  return sjis::FromUtf8("縦　") + std::to_string(g_.board.BoardRows) + sjis::FromUtf8("×横　") +
         std::to_string(g_.board.BoardCols);
}

void Briefing::DrawStageTitle(int x, int y, int mode) {
  g_.draw.SetFont(0);
  if (mode != 2) return;
  g_.draw.TextOut(kToScreen, x, y, StageTitleText());
}

// The hit test also numbers a column of three cells at (266, 252) as buttons 4-6. This game
// drops presses there on the retry offer: the cells are invisible, and they would start a fresh
// deal behind the retry and its lives. Buttons 4 and up come only from the briefing's "any
// click" below.
void Briefing::Press() {
  const int outcome = g_.play.PuzzleOutcome;
  int& pressed = g_.input.PressedButton;
  if (outcome == 0) {
    pressed = 4;  // any click starts the puzzle; no sound, nothing drawn
  } else if (RetryOffered(outcome)) {
    if (pressed == 2) {
      pressed = 0;  // never available in this edition
      g_.sound.PlaySoundEffect(4);
    }
    if (pressed >= 4) pressed = 0;
    if (pressed > 0) {
      g_.sound.PlaySoundEffect(1);
      g_.msg.DrawPart(kLookLit, pressed, kToScreen);
    }
  } else if (Lost(outcome)) {
    pressed = 3;  // any click goes back to the stage select
  }
}

void Briefing::Release() {
  const int pressed = g_.input.PressedButton;
  if (pressed == 1) {
    g_.play.BoardCommand(11);  // the retry reset: the same deal again
    g_.screen.ChangeScreen(14);
  } else if (pressed == 3) {
    g_.screen.ResetGame(1);
  } else if (pressed >= 4) {
    g_.screen.ChangeScreen(3);
  }
}

// Called by the story player when a scene ends with its end-of-scene command.
void Briefing::NextStage() {
  g_.board.BoardSetup(0);
  g_.story.ScriptPos = 0;
  g_.anim.CharacterAnimation(0);
  g_.story.ShowSpeaker(0, 0);
  Stages& st = g_.stages;
  st.StageInGroup += 1;
  st.StageNo += 1;
  // After the group's opening scene comes the first stage's briefing; after the scene that
  // follows a won stage, the stage clear screen.
  g_.screen.ChangeScreen(st.StageInGroup == 1 ? 13 : 10);
}

// Screen 14 never stays current: its activation hands the restored board straight to screen 3.
void Briefing::ResumeBoard() {
  g_.play.PuzzleStep = 1;
  g_.screen.ScreenNo = 3;
  g_.play.BoardDisplay(6);
}

}  // namespace ostaveen
