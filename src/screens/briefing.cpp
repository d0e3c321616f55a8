// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/briefing.h"

#include <array>

#include "assets/archive_layout.h"
#include "assets/drawing.h"
#include "assets/sound.h"
#include "layout/briefing.h"
#include "platform/sjis.h"
#include "puzzle/board_model.h"
#include "puzzle/play_loop.h"
#include "scenario/character_animation.h"
#include "scenario/script_store.h"
#include "scenario/story_player.h"
#include "screens/cg_viewer.h"
#include "screens/message_windows.h"
#include "screens/stage_model.h"
#include "shell/buttons.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {

constexpr int kPortrait = 8;
namespace lay = layout::briefing;

constexpr int kRetryButton = 1;
constexpr int kUnavailableButton = 2;
constexpr int kBackButton = 3;
constexpr int kAnyClick = 4;  // the briefing's press, and the first of the hidden column's cells

using Outcome = PlayLoop::Outcome;

bool Lost(Outcome outcome) {
  return outcome == Outcome::StuckWithoutLives || outcome == Outcome::GaveUp;
}
bool RetryOffered(Outcome outcome) {
  return outcome == Outcome::StuckWithLives || outcome == Outcome::GaveUpWithLives;
}

}  // namespace

int BriefingScreen::HitButton(int x, int y) {
  return HitStrips(x, y, lay::kStrips);
}

// Every end of a free game, won or not, shows its message and goes back to the setup; it comes
// before everything else of the screen.
bool BriefingScreen::FreeGameOutcome() const {
  return stages_.GroupNo == kFreeGameGroup && play_.PuzzleOutcome != Outcome::None;
}

void BriefingScreen::Enter() {
  const Outcome outcome = play_.PuzzleOutcome;
  Stages& st = stages_;
  if (FreeGameOutcome()) {
    draw_.StretchImage(slot::kBriefingBackground, DrawTarget::Back);
    board_.BoardSetup(BoardSetupMode::SizeAndPlace);
  } else if (outcome == Outcome::None) {
    draw_.StretchImage(slot::kBriefingBackground, DrawTarget::Back);
    draw_.CopyImageRect(lay::kPanel.Source, lay::kPanel.Place, slot::kPlainPicture,
                        DrawTarget::Back);
    board_.BoardSetup(BoardSetupMode::SizeAndPlace);  // fixes the board size the briefing shows
  } else if (Lost(outcome) && st.GroupNo == 1) {
    // The lost picture is unlocked for the gallery, though no scene has shown it.
    st.SetCgNo(ScriptStore::FindCG("f04.bmp"));
    if (const CgRecord* cg = CgRecordOf(st.CgNo)) cg_.LoadCG(cg->Picture, LoadCgMode::ToBackBuffer);
    st.RecordProgress(ProgressMode::LostPictureShown);
    st.SetCgNo(0);
  } else {
    draw_.DrawImage(0, 0, slot::kMenuBackground, DrawTarget::Back);
    for (int piece = part::kRetry; piece <= part::kOutcomeBack; ++piece)
      msg_.DrawPart(Look::Inactive, piece, DrawTarget::Back);
  }
}

int BriefingScreen::EnterPicture() const {
  const Outcome outcome = play_.PuzzleOutcome;
  if (FreeGameOutcome() || outcome == Outcome::None) return slot::kBriefingBackground;
  if (Lost(outcome) && stages_.GroupNo == 1) {
    const CgRecord* cg = CgRecordOf(ScriptStore::FindCG("f04.bmp"));
    return cg != nullptr ? slot::kPictureBase + cg->Picture : kNoPicture;
  }
  return slot::kMenuBackground;
}

void BriefingScreen::Activate() {
  const Outcome outcome = play_.PuzzleOutcome;
  if (FreeGameOutcome()) {
    msg_.ShowMessageBlock(MessageKind::FreeGameOutcome, kPortrait);
  } else if (RetryOffered(outcome)) {
    msg_.ShowMessageBlock(MessageKind::RetryOffer, stages_.GroupNo);
    msg_.DrawPart(Look::Normal, part::kRetry, DrawTarget::Screen);
    msg_.DrawPart(Look::Normal, part::kOutcomeBack, DrawTarget::Screen);
  } else if (Lost(outcome)) {
    msg_.ShowMessageBlock(MessageKind::Lost, stages_.GroupNo);
  } else if (outcome == Outcome::None) {
    msg_.ShowMessageBlock(MessageKind::Info, kPortrait);
    draw_.SetFont(FontPreset::White);
    DrawStageTitle(lay::kTextLeft, lay::kTitleTop, StageTitleMode::Title);
    draw_.TextOut(DrawTarget::Screen, lay::kTextLeft, lay::kSizeTop, BoardSizeText());
    DrawConditions();
    // With a face set the prompt is drawn over the plain picture, not a narration window.
    story_.ShowPromptOverPicture();
  }
}

void BriefingScreen::DrawConditions() {
  auto line = [&](int top, int row, const char* utf8) {
    draw_.TextOut(DrawTarget::Screen, lay::kTextLeft, top + lay::kLineStep * row,
                  sjis::FromUtf8(utf8));
  };
  if (stages_.GroupNo == 1) {
    line(lay::kConditionsTop, 0, "＜条件＞");
    line(lay::kConditionsTop, 1, "LIFE×３回…RETRY出来る回数です。");
    line(lay::kConditionsTop, 2, "HINT×３回…HINTを押すと取れるコマを");
    line(lay::kConditionsTop, 3, "　　　　　　明るく表示します。");
  } else if (stages_.GroupNo == kFreeGameGroup) {
    line(lay::kFreeConditionsTop, 0, "＜条件＞");
    line(lay::kFreeConditionsTop, 1, "LIFE×１・HINT×３");
  }
}

std::string BriefingScreen::StageTitleText() const {
  const Stages& st = stages_;
  if (st.GroupNo == kFreeGameGroup) return st.GroupNameSjis(kFreeGameGroup);
  return st.GroupNameSjis(st.GroupNo) + st.DifficultyNameSjis(st.Difficulty);
}

std::string BoardSizeTextSjis(int rows, int cols) {
  return sjis::FromUtf8("縦　") + std::to_string(rows) + sjis::FromUtf8("×横　") +
         std::to_string(cols);
}

std::string BriefingScreen::BoardSizeText() const {
  return BoardSizeTextSjis(board_.BoardRows, board_.BoardCols);
}

void BriefingScreen::DrawStageTitle(int x, int y, StageTitleMode mode) {
  draw_.SetFont(FontPreset::White);
  if (mode != StageTitleMode::Title) return;
  draw_.TextOut(DrawTarget::Screen, x, y, StageTitleText());
}

// The hit test also numbers a column of three cells at (266, 252) as buttons 4-6. This game
// drops presses there on the retry offer: the cells are invisible, and they would start a fresh
// deal behind the retry and its lives. Buttons 4 and up come only from the briefing's "any
// click" below.
void BriefingScreen::Press(int x, int y) {
  int& pressed = buttons_.PressedButton;
  pressed = HitButton(x, y);
  if (FreeGameOutcome()) return;
  const Outcome outcome = play_.PuzzleOutcome;
  if (outcome == Outcome::None) {
    pressed = kAnyClick;  // any click starts the puzzle; no sound, nothing drawn
  } else if (RetryOffered(outcome)) {
    if (pressed == kUnavailableButton) {
      pressed = 0;  // never available in this edition
      sound_.PlaySoundEffect(SoundEffect::Refusal);
    }
    if (pressed >= kAnyClick) pressed = 0;
    if (pressed > 0) {
      sound_.PlaySoundEffect(SoundEffect::Click);
      msg_.DrawPart(Look::Lit, pressed, DrawTarget::Screen);
    }
  } else if (Lost(outcome)) {
    pressed = kBackButton;  // any click goes back to the stage select
  }
}

void BriefingScreen::Release() {
  if (FreeGameOutcome()) {
    screen_.ChangeScreen(ScreenId::FreeGameSetup);
    return;
  }
  const int pressed = buttons_.PressedButton;
  if (pressed == kRetryButton) {
    play_.BoardCommand(BoardCommandCode::RetryReset);  // the same deal again
    screen_.ChangeScreen(ScreenId::BoardResumed);
  } else if (pressed == kBackButton) {
    screen_.ResetGame(ResetMode::NewGame);
  } else if (pressed >= kAnyClick) {
    screen_.ChangeScreen(ScreenId::Board);
  }
}

// Called by the story player when a scene ends with its end-of-scene command.
void BriefingScreen::NextStage() {
  board_.BoardSetup(BoardSetupMode::ResetPuzzle);
  story_.ClearScene();
  anim_.CharacterAnimation(AnimationMode::Stop);
  story_.ClearSpeakers();
  Stages& st = stages_;
  st.AdvanceStage();
  // After the group's opening scene comes the first stage's briefing; after the scene that
  // follows a won stage, the stage clear screen.
  screen_.ChangeScreen(st.StageInGroup == 1 ? ScreenId::Briefing : ScreenId::StageClear);
}

// Screen 14 never stays current: its activation hands the restored board straight to screen 3.
void BriefingScreen::ResumeBoard() {
  screen_.SwitchWithoutWipe(ScreenId::Board);
  play_.ResumeAfterRetry();
}

void BoardResumedScreen::Enter() {
  play_.BoardDisplay(BoardDisplayStep::Compose);
}

int BoardResumedScreen::EnterPicture() const {
  return slot::kBoardBackground;
}

void BoardResumedScreen::Activate() {
  briefing_.ResumeBoard();
}

}  // namespace ostaveen
