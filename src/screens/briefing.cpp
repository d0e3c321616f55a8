// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/briefing.h"

#include <array>

#include "assets/archive_layout.h"
#include "layout/button_strip.h"
#include "platform/sjis.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

constexpr int kBriefingBackSlot = 25;
constexpr int kPortrait = 8;
constexpr int kTextLeft = 180;

constexpr int kRetryButton = 1;
constexpr int kUnavailableButton = 2;
constexpr int kBackButton = 3;
constexpr int kAnyClick = 4;  // the briefing's press, and the first of the hidden column's cells

constexpr std::array kBriefingStrips{Strip{Orientation::Column, {340, 210, 103, 27, 0, 0, 1}},
                                     Strip{Orientation::Column, {340, 250, 90, 27, 0, 13, 2}},
                                     Strip{Orientation::Column, {266, 252, 42, 27, 0, 0, 3}}};

using Outcome = PlayLoop::Outcome;

bool Lost(Outcome outcome) {
  return outcome == Outcome::StuckWithoutLives || outcome == Outcome::GaveUp;
}
bool RetryOffered(Outcome outcome) {
  return outcome == Outcome::StuckWithLives || outcome == Outcome::GaveUpWithLives;
}

}  // namespace

int BriefingScreen::HitButton(int x, int y) {
  return HitStrips(x, y, kBriefingStrips);
}

// Every end of a free game, won or not, shows its message and goes back to the setup; it comes
// before everything else of the screen.
bool BriefingScreen::FreeGameOutcome() const {
  return g_.stages.GroupNo == kFreeGameGroup && g_.play.PuzzleOutcome != Outcome::None;
}

void BriefingScreen::Enter() {
  const Outcome outcome = g_.play.PuzzleOutcome;
  Stages& st = g_.stages;
  if (FreeGameOutcome()) {
    g_.draw.StretchImage(kBriefingBackSlot, DrawTarget::Back);
    g_.board.BoardSetup(BoardSetupMode::SizeAndPlace);
  } else if (outcome == Outcome::None) {
    g_.draw.StretchImage(kBriefingBackSlot, DrawTarget::Back);
    g_.draw.CopyImageRect(RectWH(0, 0, 64, 48), RectWH(150, 200, 340, 200), slot::kPlainPicture,
                          DrawTarget::Back);
    g_.board.BoardSetup(BoardSetupMode::SizeAndPlace);  // fixes the board size the briefing shows
  } else if (Lost(outcome) && st.GroupNo == 1) {
    // The lost picture is unlocked for the gallery, though no scene has shown it.
    st.CgNo = ScriptStore::FindCG("f04.bmp");
    if (const CgRecord* cg = CgRecordOf(st.CgNo))
      g_.cg.LoadCG(cg->Picture, LoadCgMode::ToBackBuffer);
    st.RecordProgress(ProgressMode::LostPictureShown);
    st.CgNo = 0;
  } else {
    g_.draw.DrawImage(0, 0, slot::kMenuBackground, DrawTarget::Back);
    for (int piece = part::kRetry; piece <= part::kOutcomeBack; ++piece)
      g_.msg.DrawPart(Look::Inactive, piece, DrawTarget::Back);
  }
}

void BriefingScreen::Activate() {
  const Outcome outcome = g_.play.PuzzleOutcome;
  if (FreeGameOutcome()) {
    g_.msg.ShowMessageBlock(MessageKind::FreeGameOutcome, kPortrait);
  } else if (RetryOffered(outcome)) {
    g_.msg.ShowMessageBlock(MessageKind::RetryOffer, g_.stages.GroupNo);
    g_.msg.DrawPart(Look::Normal, part::kRetry, DrawTarget::Screen);
    g_.msg.DrawPart(Look::Normal, part::kOutcomeBack, DrawTarget::Screen);
  } else if (Lost(outcome)) {
    g_.msg.ShowMessageBlock(MessageKind::Lost, g_.stages.GroupNo);
  } else if (outcome == Outcome::None) {
    g_.msg.ShowMessageBlock(MessageKind::Info, kPortrait);
    g_.draw.SetFont(FontPreset::White);
    DrawStageTitle(kTextLeft, 212, StageTitleMode::Title);
    g_.draw.TextOut(DrawTarget::Screen, kTextLeft, 242, BoardSizeText());
    DrawConditions();
    // With a face set the prompt is drawn over the plain picture, not a narration window.
    g_.screen.CurrentFace = 1;
    g_.story.TextPrompt(PromptMode::StartSpeech);
  }
}

void BriefingScreen::DrawConditions() {
  auto line = [&](int y, const char* utf8) {
    g_.draw.TextOut(DrawTarget::Screen, kTextLeft, y, sjis::FromUtf8(utf8));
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

std::string BriefingScreen::StageTitleText() const {
  const Stages& st = g_.stages;
  if (st.GroupNo == kFreeGameGroup) return st.GroupNameSjis(kFreeGameGroup);
  return st.GroupNameSjis(st.GroupNo) + st.DifficultyNameSjis(st.Difficulty);
}

std::string BriefingScreen::BoardSizeText() const {
  return sjis::FromUtf8("縦　") + std::to_string(g_.board.BoardRows) + sjis::FromUtf8("×横　") +
         std::to_string(g_.board.BoardCols);
}

void BriefingScreen::DrawStageTitle(int x, int y, StageTitleMode mode) {
  g_.draw.SetFont(FontPreset::White);
  if (mode != StageTitleMode::Title) return;
  g_.draw.TextOut(DrawTarget::Screen, x, y, StageTitleText());
}

// The hit test also numbers a column of three cells at (266, 252) as buttons 4-6. This game
// drops presses there on the retry offer: the cells are invisible, and they would start a fresh
// deal behind the retry and its lives. Buttons 4 and up come only from the briefing's "any
// click" below.
void BriefingScreen::Press(int x, int y) {
  int& pressed = g_.input.PressedButton;
  pressed = HitButton(x, y);
  if (FreeGameOutcome()) return;
  const Outcome outcome = g_.play.PuzzleOutcome;
  if (outcome == Outcome::None) {
    pressed = kAnyClick;  // any click starts the puzzle; no sound, nothing drawn
  } else if (RetryOffered(outcome)) {
    if (pressed == kUnavailableButton) {
      pressed = 0;  // never available in this edition
      g_.sound.PlaySoundEffect(SoundEffect::Refusal);
    }
    if (pressed >= kAnyClick) pressed = 0;
    if (pressed > 0) {
      g_.sound.PlaySoundEffect(SoundEffect::Click);
      g_.msg.DrawPart(Look::Lit, pressed, DrawTarget::Screen);
    }
  } else if (Lost(outcome)) {
    pressed = kBackButton;  // any click goes back to the stage select
  }
}

void BriefingScreen::Release() {
  if (FreeGameOutcome()) {
    g_.screen.ChangeScreen(ScreenId::FreeGameSetup);
    return;
  }
  const int pressed = g_.input.PressedButton;
  if (pressed == kRetryButton) {
    g_.play.BoardCommand(BoardCommandCode::RetryReset);  // the same deal again
    g_.screen.ChangeScreen(ScreenId::BoardResumed);
  } else if (pressed == kBackButton) {
    g_.screen.ResetGame(ResetMode::NewGame);
  } else if (pressed >= kAnyClick) {
    g_.screen.ChangeScreen(ScreenId::Board);
  }
}

// Called by the story player when a scene ends with its end-of-scene command.
void BriefingScreen::NextStage() {
  g_.board.BoardSetup(BoardSetupMode::ResetPuzzle);
  g_.story.ScriptPos = 0;
  g_.anim.CharacterAnimation(AnimationMode::Stop);
  g_.story.ClearSpeakers();
  Stages& st = g_.stages;
  st.StageInGroup += 1;
  st.StageNo += 1;
  // After the group's opening scene comes the first stage's briefing; after the scene that
  // follows a won stage, the stage clear screen.
  g_.screen.ChangeScreen(st.StageInGroup == 1 ? ScreenId::Briefing : ScreenId::StageClear);
}

// Screen 14 never stays current: its activation hands the restored board straight to screen 3.
void BriefingScreen::ResumeBoard() {
  g_.play.PuzzleStep = PlayLoop::Step::Appearing;
  g_.screen.ScreenNo = ScreenId::Board;
  g_.play.BoardDisplay(BoardDisplayStep::ShowAllAndPlay);
}

void BoardResumedScreen::Enter() {
  g_.play.BoardDisplay(BoardDisplayStep::Compose);
}

void BoardResumedScreen::Activate() {
  g_.briefing.ResumeBoard();
}

}  // namespace ostaveen
