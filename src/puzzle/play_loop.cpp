// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/play_loop.h"

#include "assets/archive_layout.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

constexpr Rect kWholeScreen{0, 0, 640, 480};
constexpr Point kOutcomeMessage{163, 200};
constexpr int kClearedImage = 4, kClearedMask = 5;
constexpr int kStuckImage = 6, kStuckMask = 7;
constexpr int kFreeGameGroup = 7;
constexpr int kLastShiTag = 100;

}  // namespace

void PlayLoop::EnterBoard() {
  g_.board.BoardSetup(0);
  Lives = g_.stages.GroupNo == kFreeGameGroup ? 1 : 3;
  Hints = kFullHints;
  BoardDisplay(0);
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
  if (g_.screen.ScreenNo != screen_no::kBoard && (PuzzleStep == 2 || PuzzleStep == 3)) {
    g_.form.J_Timer.SetEnabled(false);
    return;
  }
  switch (PuzzleStep) {
    case 0:
      StartDeal();
      break;
    case 2:
      g_.board.BoardTiles(1);
      break;
    case 3:
      g_.board.BoardTiles(2);
      CheckEnd();
      break;
    default:
      break;
  }
  PuzzleStep += 1;
}

void PlayLoop::StartDeal() {
  g_.form.Test_Btn.SetEnabled(true);
  g_.board.BoardTiles(0);
  g_.form.J_Timer.SetEnabled(false);
  Timer& shi = g_.form.Shi_Timer;
  shi.Tag = 0;
  shi.SetInterval(kDealTickMs);
  shi.SetEnabled(true);
}

void PlayLoop::Shi_TimerTimer() {
  Timer& shi = g_.form.Shi_Timer;
  ShiStep(PuzzleStep, shi.Tag);
  shi.Tag += 1;
  if (shi.Tag > kLastShiTag) shi.Tag = 0;
}

void PlayLoop::ShiStep(int step, int tick) {
  if (step == 1) {
    // The deal appears kind by kind: tick t shows kind t (none at 0), and the tick that shows
    // the last kind starts play.
    if (g_.screen.ScreenNo == screen_no::kBriefing) return;
    g_.sound.PlaySoundEffect(2);
    BoardModel& b = g_.board;
    if (tick > 0) {
      for (int col = 1; col <= b.BoardCols; ++col)
        for (int row = 1; row <= b.BoardRows; ++row)
          if (b.Pai_List.HasTile(col, row) && b.Pai_List.At(col, row) == tick)
            b.DrawCell(col, row, 1);
    }
    const int kinds = b.BoardCols * b.BoardRows / 4;
    if (tick >= kinds) BoardDisplay(2);
  } else if (step == 4) {
    // The continue prompt: two ticks in each face.
    const int frame = tick % 4 >= 2 ? 0 : 1;
    g_.board.DrawBoardButton(frame, BoardModel::kContinuePrompt, kToScreen);
  }
}

void PlayLoop::BoardDisplay(int step) {
  BoardModel& b = g_.board;
  switch (step) {
    case 0:
      g_.draw.DrawImage(0, 0, slot::kBoardBackground, kToBack);
      g_.draw.DrawImage(b.BoardLeft - 3, b.BoardTop - 3, b.FrameSlot(), kToBack);
      for (int button = 11; button <= 13; ++button) b.DrawBoardButton(1, button, kToBack);
      break;
    case 1:
      g_.form.J_Timer.SetEnabled(true);
      break;
    case 2:
      StartPlay();
      break;
    case 3:
      DrawPlayButtons();
      break;
    case 4:
      DrawLifeIcons();
      break;
    case 5:
      DrawHintIcons();
      break;
    case 6:
      BoardDisplay(7);
      BoardDisplay(2);
      break;
    case 7:
      b.DrawAllTiles();
      break;
    default:
      break;
  }
}

void PlayLoop::StartPlay() {
  BoardDisplay(3);
  BoardDisplay(4);
  BoardDisplay(5);
  g_.board.CountMoves();
  g_.form.Shi_Timer.SetEnabled(false);
  g_.sound.PlaySoundEffect(3);
  PuzzleStep = 2;
}

void PlayLoop::DrawPlayButtons() {
  g_.board.DrawBoardButton(0, 11, kToScreen);
  g_.board.DrawBoardButton(0, 12, kToScreen);
  g_.board.DrawBoardButton(Hints > 0 ? 0 : 1, 13, kToScreen);
}

void PlayLoop::BoardCommand(int code) {
  switch (code) {
    case 1:
      PressBoardButton();
      break;
    case 2:
      ReleaseOnBoard();
      break;
    case 3:
      StartBlink();
      break;
    case 4:
      GreyButtons();
      break;
    case 5:
      if (g_.form.Shi_Timer.Enabled()) g_.form.Shi_Timer.SetEnabled(false);
      break;
    case 6:
      LeaveOutcome();
      break;
    case 11:
      RetryReset();
      break;
    case 12:
      Undo();
      break;
    case 13:
      Hint();
      break;
    default:
      break;
  }
}

void PlayLoop::PressBoardButton() {
  int& pressed = g_.input.PressedButton;
  if (pressed == 0) return;
  if (pressed == 3 && Hints == 0) {
    pressed = 0;
    g_.sound.PlaySoundEffect(4);
    return;
  }
  g_.sound.PlaySoundEffect(1);
  pressed += 10;
  g_.board.DrawBoardButton(1, pressed, kToScreen);
}

void PlayLoop::ReleaseOnBoard() {
  const int pressed = g_.input.PressedButton;
  if (pressed == 0) {
    if (PuzzleStep == 2 && SelectionOnEmptiedCell()) g_.form.J_Timer.SetEnabled(true);
  } else if (pressed == 11) {
    GiveUp();
  } else if (pressed == 12 || pressed == 13) {
    g_.board.DrawBoardButton(0, pressed, kToScreen);
    BoardCommand(pressed);
  }
}

// Right after a take the selection points at the second tile's cell, already empty; the first
// removal tick drops the selection.
bool PlayLoop::SelectionOnEmptiedCell() const {
  const BoardModel& b = g_.board;
  return b.SelX >= 1 && b.SelX <= b.BoardCols && b.SelY >= 1 && b.SelY <= b.BoardRows &&
         b.Hantei(b.SelX, b.SelY) == 1;
}

// Between the take's release and the first removal tick the step is still 2: J_Timer running
// then means a removal is due (the deal's tick runs at step 0 only).
bool PlayLoop::TakeUnderway() const {
  if (PuzzleStep == 3) return true;
  return PuzzleStep == 2 && (g_.form.J_Timer.Enabled() || SelectionOnEmptiedCell());
}

void PlayLoop::CheckEnd() {
  g_.form.J_Timer.SetEnabled(false);
  if (TilesLeft == 0)
    PuzzleOutcome = 1;
  else if (MovesLeft == 0)
    PuzzleOutcome = Lives == 0 ? 3 : 2;
  if (PuzzleOutcome == 0)
    PuzzleStep = 1;  // the tick that follows makes it 2
  else
    ShowOutcome();
}

void PlayLoop::ShowOutcome() {
  BoardModel& b = g_.board;
  Drawing& d = g_.draw;
  switch (PuzzleOutcome) {
    case 1:
      g_.stages.RecordProgress(1);
      d.DrawImage(b.BoardLeft, b.BoardTop, b.FrameSlot() + 2, kToBack);
      b.DrawBoardButton(0, BoardModel::kContinuePrompt, kToBack);
      d.DrawMasked(kOutcomeMessage.X, kOutcomeMessage.Y, kClearedImage, kClearedMask, d.Back());
      g_.screen.ChangeScreen(screen_no::kOutcome);
      break;
    case 2:
      // Stuck with lives left: the outcome is shown in place, over the darkened board.
      g_.screen.ScreenNo = screen_no::kOutcome;
      d.ShadeRect(2, b.BoardRect());
      BoardCommand(4);
      d.DrawMasked(kOutcomeMessage.X, kOutcomeMessage.Y, kStuckImage, kStuckMask, d.Screen());
      BoardCommand(3);
      break;
    case 3:
      // The back buffer holds no tiles, so screen 9 shows the darkened empty board.
      BoardCommand(4);
      d.ShadeRect(0, kWholeScreen);
      d.DrawMasked(kOutcomeMessage.X, kOutcomeMessage.Y, kStuckImage, kStuckMask, d.Back());
      g_.screen.ChangeScreen(screen_no::kOutcome);
      break;
    default:
      break;
  }
}

void PlayLoop::GreyButtons() {
  int target;
  if (PuzzleOutcome == 2)
    target = kToScreen;
  else if (PuzzleOutcome == 3)
    target = kToBack;
  else
    return;
  for (int button = 11; button <= 13; ++button) g_.board.DrawBoardButton(1, button, target);
}

void PlayLoop::StartBlink() {
  Timer& shi = g_.form.Shi_Timer;
  shi.Tag = 0;
  shi.SetInterval(kBlinkTickMs);
  shi.SetEnabled(true);
}

void PlayLoop::LeaveOutcome() {
  if (PuzzleOutcome == 1 && g_.stages.GroupNo != kFreeGameGroup)
    g_.screen.ChangeScreen(screen_no::kStory);
  else
    g_.screen.ChangeScreen(screen_no::kBriefing);
}

}  // namespace ostaveen
