// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/play_loop.h"

#include "assets/archive_layout.h"
#include "assets/drawing.h"
#include "assets/sound.h"
#include "layout/board.h"
#include "layout/screen.h"
#include "puzzle/board_model.h"
#include "screens/stage_model.h"
#include "shell/buttons.h"
#include "shell/form.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {

constexpr Point kOutcomeMessage = layout::board::kOutcomeBanner;
constexpr int kLastShiTag = 100;
constexpr int kStoryLives = 3, kFreeGameLives = 1;
// The board screen's buttons as its hit test numbers them (1 give up, 2 undo, 3 HINT); a press
// turns the number into the board button's own (11-13).
constexpr int kHintButton = 3;
constexpr int kBoardButtonOffset = 10;

}  // namespace

void PlayLoop::ResetPuzzle() {
  PuzzleStep = Step::Entered;
  PuzzleOutcome = Outcome::None;
  Lives = 0;
  Hints = 0;
}

void PlayLoop::EnterBoard() {
  board_.BoardSetup(BoardSetupMode::ResetPuzzle);
  Lives = stages_.GroupNo == kFreeGameGroup ? kFreeGameLives : kStoryLives;
  Hints = kFullHints;
  BoardDisplay(BoardDisplayStep::Compose);
}

// The deal on the first tick, then the two ticks of every removal: erase the pair, then close
// the gaps and decide. The step moves on after every tick, whatever it did.
//
// Board buttons are taken during the removal sequence and changing the screen leaves J_Timer
// running, so a give-up pressed between a take and its last removal tick would have the next
// tick draw tiles over the briefing screen, or even start an outcome from there. A removal tick
// that finds the board screen gone therefore stops the timer and does nothing. The deal's tick
// still runs off the board screen (a give-up before the first tick): it draws nothing, and the
// retry that the briefing may offer needs the deal it makes.
void PlayLoop::J_TimerTimer() {
  if (screen_.ScreenNo != ScreenId::Board &&
      (PuzzleStep == Step::Play || PuzzleStep == Step::PairErased)) {
    form_.J_Timer.SetEnabled(false);
    return;
  }
  switch (PuzzleStep) {
    case Step::Entered:
      StartDeal();
      break;
    case Step::Play:
      board_.BoardTiles(BoardTilesOp::Redraw);
      break;
    case Step::PairErased:
      board_.BoardTiles(BoardTilesOp::CloseGaps);
      CheckEnd();
      break;
    default:
      break;
  }
  PuzzleStep = Step(int(PuzzleStep) + 1);
}

void PlayLoop::ResumeAfterRetry() {
  PuzzleStep = Step::Appearing;
  BoardDisplay(BoardDisplayStep::ShowAllAndPlay);
}

void PlayLoop::EndNow() {
  PuzzleStep = Step::Over;
  CheckEnd();
}

void PlayLoop::StartDeal() {
  form_.Test_Btn.SetEnabled(true);
  board_.BoardTiles(BoardTilesOp::Deal);
  form_.J_Timer.SetEnabled(false);
  Timer& shi = form_.Shi_Timer;
  shi.Tag = 0;
  shi.SetInterval(kDealTickMs);
  shi.SetEnabled(true);
}

void PlayLoop::Shi_TimerTimer() {
  Timer& shi = form_.Shi_Timer;
  ShiStep(PuzzleStep, shi.Tag);
  shi.Tag += 1;
  if (shi.Tag > kLastShiTag) shi.Tag = 0;
}

void PlayLoop::ShiStep(Step step, int tick) {
  if (step == Step::Appearing) {
    // The deal appears kind by kind: tick t shows kind t (none at 0), and the tick that shows
    // the last kind starts play.
    if (screen_.ScreenNo == ScreenId::Briefing) return;
    sound_.PlaySoundEffect(SoundEffect::Tile);
    BoardModel& b = board_;
    if (tick > 0) {
      for (int col = 1; col <= b.BoardCols; ++col)
        for (int row = 1; row <= b.BoardRows; ++row)
          if (b.Pai_List.HasTile(col, row) && b.Pai_List.At(col, row) == tick)
            b.DrawCell(col, row, TileLook::Normal);
    }
    const int kinds = b.BoardCols * b.BoardRows / 4;
    if (tick >= kinds) StartPlay();
  } else if (step == Step::Over) {
    // The continue prompt: two ticks in each face.
    const ButtonFrame frame = tick % 4 >= 2 ? ButtonFrame::Normal : ButtonFrame::Pressed;
    board_.DrawBoardButton(frame, BoardButton::ContinuePrompt, DrawTarget::Screen);
  }
}

void PlayLoop::BoardDisplay(BoardDisplayStep step) {
  BoardModel& b = board_;
  switch (step) {
    case BoardDisplayStep::Compose:
      draw_.DrawImage(0, 0, slot::kBoardBackground, DrawTarget::Back);
      draw_.DrawImage(b.BoardLeft - layout::board::kFrameBorder,
                      b.BoardTop - layout::board::kFrameBorder, b.FrameSlot(), DrawTarget::Back);
      for (BoardButton button : {BoardButton::GiveUp, BoardButton::Undo, BoardButton::Hint})
        b.DrawBoardButton(ButtonFrame::Pressed, button, DrawTarget::Back);
      break;
    case BoardDisplayStep::Activate:
      form_.J_Timer.SetEnabled(true);
      break;
    case BoardDisplayStep::StartPlay:
      StartPlay();
      break;
    case BoardDisplayStep::PlayButtons:
      DrawPlayButtons();
      break;
    case BoardDisplayStep::LifeIcons:
      DrawLifeIcons();
      break;
    case BoardDisplayStep::HintIcons:
      DrawHintIcons();
      break;
    case BoardDisplayStep::ShowAllAndPlay:
      b.DrawAllTiles();
      StartPlay();
      break;
    case BoardDisplayStep::RedrawTiles:
      b.DrawAllTiles();
      break;
  }
}

void PlayLoop::StartPlay() {
  DrawPlayButtons();
  DrawLifeIcons();
  DrawHintIcons();
  board_.CountMoves();
  form_.Shi_Timer.SetEnabled(false);
  sound_.PlaySoundEffect(SoundEffect::PlayStart);
  PuzzleStep = Step::Play;
}

void PlayLoop::DrawPlayButtons() {
  board_.DrawBoardButton(ButtonFrame::Normal, BoardButton::GiveUp, DrawTarget::Screen);
  board_.DrawBoardButton(ButtonFrame::Normal, BoardButton::Undo, DrawTarget::Screen);
  board_.DrawBoardButton(Hints > 0 ? ButtonFrame::Normal : ButtonFrame::Pressed, BoardButton::Hint,
                         DrawTarget::Screen);
}

void PlayLoop::BoardCommand(BoardCommandCode code) {
  switch (code) {
    case BoardCommandCode::PressButton:
      PressBoardButton();
      break;
    case BoardCommandCode::ReleaseOnBoard:
      ReleaseOnBoard();
      break;
    case BoardCommandCode::StartBlink:
      StartBlink();
      break;
    case BoardCommandCode::GreyButtons:
      GreyButtons();
      break;
    case BoardCommandCode::PressOutcome:
      if (form_.Shi_Timer.Enabled()) form_.Shi_Timer.SetEnabled(false);
      break;
    case BoardCommandCode::ReleaseOutcome:
      LeaveOutcome();
      break;
    case BoardCommandCode::RetryReset:
      RetryReset();
      break;
    case BoardCommandCode::Undo:
      Undo();
      break;
    case BoardCommandCode::Hint:
      Hint();
      break;
  }
}

// The press takes the board button's number (1-3); it becomes the button's own (11-13), which
// the release reads.
void PlayLoop::PressBoardButton() {
  int& pressed = buttons_.PressedButton;
  if (pressed == 0) return;
  if (pressed == kHintButton && Hints == 0) {
    pressed = 0;
    sound_.PlaySoundEffect(SoundEffect::Refusal);
    return;
  }
  sound_.PlaySoundEffect(SoundEffect::Click);
  pressed += kBoardButtonOffset;
  board_.DrawBoardButton(ButtonFrame::Pressed, BoardButton(pressed), DrawTarget::Screen);
}

void PlayLoop::ReleaseOnBoard() {
  const BoardButton pressed = BoardButton(buttons_.PressedButton);
  if (buttons_.PressedButton == 0) {
    if (PuzzleStep == Step::Play && SelectionOnEmptiedCell()) form_.J_Timer.SetEnabled(true);
  } else if (pressed == BoardButton::GiveUp) {
    GiveUp();
  } else if (pressed == BoardButton::Undo || pressed == BoardButton::Hint) {
    board_.DrawBoardButton(ButtonFrame::Normal, pressed, DrawTarget::Screen);
    if (pressed == BoardButton::Undo)
      Undo();
    else
      Hint();
  }
}

// Right after a take the selection points at the second tile's cell, already empty; the first
// removal tick drops the selection.
bool PlayLoop::SelectionOnEmptiedCell() const {
  const BoardModel& b = board_;
  return b.SelX >= 1 && b.SelX <= b.BoardCols && b.SelY >= 1 && b.SelY <= b.BoardRows &&
         b.Hantei(b.SelX, b.SelY) == 1;
}

// Between the take's release and the first removal tick the step is still Play: J_Timer
// running then means a removal is due (the deal's tick runs at Entered only).
bool PlayLoop::TakeUnderway() const {
  if (PuzzleStep == Step::PairErased) return true;
  return PuzzleStep == Step::Play && (form_.J_Timer.Enabled() || SelectionOnEmptiedCell());
}

void PlayLoop::CheckEnd() {
  form_.J_Timer.SetEnabled(false);
  if (board_.TilesLeft == 0)
    PuzzleOutcome = Outcome::Cleared;
  else if (board_.MovesLeft == 0)
    PuzzleOutcome = Lives == 0 ? Outcome::StuckWithoutLives : Outcome::StuckWithLives;
  if (PuzzleOutcome == Outcome::None)
    PuzzleStep = Step::Appearing;  // the tick that follows makes it Play
  else
    ShowOutcome();
}

void PlayLoop::ShowOutcome() {
  BoardModel& b = board_;
  Drawing& d = draw_;
  switch (PuzzleOutcome) {
    case Outcome::Cleared:
      stages_.RecordProgress(ProgressMode::StageWon);
      d.DrawImage(b.BoardLeft, b.BoardTop, b.FrameSlot() + 2, DrawTarget::Back);
      b.DrawBoardButton(ButtonFrame::Normal, BoardButton::ContinuePrompt, DrawTarget::Back);
      d.DrawMasked(kOutcomeMessage.X, kOutcomeMessage.Y, slot::kClearedBanner,
                   slot::kClearedBannerMask, d.Back());
      screen_.ChangeScreen(ScreenId::Outcome);
      break;
    case Outcome::StuckWithLives:
      // The outcome is shown in place, over the darkened board.
      screen_.SwitchWithoutWipe(ScreenId::Outcome);
      d.ShadeRect(ShadeMode::ScreenInPlace, b.BoardRect());
      GreyButtons();
      d.DrawMasked(kOutcomeMessage.X, kOutcomeMessage.Y, slot::kStuckBanner, slot::kStuckBannerMask,
                   d.Screen());
      StartBlink();
      break;
    case Outcome::StuckWithoutLives:
      // The back buffer holds no tiles, so screen 9 shows the darkened empty board.
      GreyButtons();
      d.ShadeRect(ShadeMode::BackInPlace, kWholeScreen);
      d.DrawMasked(kOutcomeMessage.X, kOutcomeMessage.Y, slot::kStuckBanner, slot::kStuckBannerMask,
                   d.Back());
      screen_.ChangeScreen(ScreenId::Outcome);
      break;
    default:
      break;
  }
}

void PlayLoop::GreyButtons() {
  DrawTarget target;
  if (PuzzleOutcome == Outcome::StuckWithLives)
    target = DrawTarget::Screen;
  else if (PuzzleOutcome == Outcome::StuckWithoutLives)
    target = DrawTarget::Back;
  else
    return;
  for (BoardButton button : {BoardButton::GiveUp, BoardButton::Undo, BoardButton::Hint})
    board_.DrawBoardButton(ButtonFrame::Pressed, button, target);
}

void PlayLoop::StartBlink() {
  Timer& shi = form_.Shi_Timer;
  shi.Tag = 0;
  shi.SetInterval(kBlinkTickMs);
  shi.SetEnabled(true);
}

void PlayLoop::LeaveOutcome() {
  if (PuzzleOutcome == Outcome::Cleared && stages_.GroupNo != kFreeGameGroup)
    screen_.ChangeScreen(ScreenId::Story);
  else
    screen_.ChangeScreen(ScreenId::Briefing);
}

}  // namespace ostaveen
