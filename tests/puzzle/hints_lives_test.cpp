// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "puzzle/board_screen.h"
#include "puzzle/solver.h"

namespace ostaveen::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Rect kHintButtonPlace = RectWH(402, 445, 50, 14);

Rect HintIcon(int i) {
  return RectWH(460 + 33 * i, 445, 28, 14);
}
Rect LifeIcon(int i) {
  return RectWH(86 + 33 * i, 445, 28, 14);
}

TEST(Hint, ThreeHintsThenTheButtonIsSpentAndRefusesWithSound4) {
  BoardScreen s;
  s.Play();
  for (int n = 1; n <= 3; ++n) {
    s.ClickAt(kHintButton);
    EXPECT_THAT(s.Sounds(), ElementsAre(1));
    EXPECT_EQ(s.g.play.Hints, 3 - n);
    for (int i = 0; i < 3; ++i) {
      // Hints go out from the right: after the first one (n = 1) two are left, so icons 0 and 1
      // show the lit frame at y 0 and icon 2 the spent frame at y 14.
      const int frame = i < 3 - n ? 0 : 1;
      EXPECT_TRUE(s.ShowsPiece(HintIcon(i), 17, RectWH(78, 14 * frame, 28, 14)))
          << "hint " << n << " icon " << i;
    }
  }
  EXPECT_TRUE(s.ShowsPiece(kHintButtonPlace, 17, RectWH(0, 14, 50, 14)));
  const Bitmap before = s.h.Screen();
  // Press and release are sent apart because PressedButton has to be read while the mouse button
  // is still down.
  s.h.Press(kHintButton.X, kHintButton.Y);
  EXPECT_EQ(s.g.buttons.PressedButton, 0);
  s.h.Release(kHintButton.X, kHintButton.Y);
  EXPECT_THAT(s.Sounds(), ElementsAre(4));
  EXPECT_EQ(s.g.play.Hints, 0);
  EXPECT_EQ(s.h.Screen(), before);
  // A direct call with none left changes nothing either.
  s.g.play.BoardCommand(BoardCommandCode::Hint);
  EXPECT_EQ(s.g.play.Hints, 0);
  EXPECT_EQ(s.h.Screen(), before);
}

TEST(Hint, ShowsTakeableTilesNormalAndTheOthersShadedKeepingTheSelection) {
  BoardScreen s;
  s.Play();
  // The 1s have one tile between them and the 3s touch at a corner, so both pairs can be taken; 2,
  // 4 and 5 have no partner.
  s.SetBoard(
      {"1 2 1 . . .", "3 4 . . . .", "5 3 . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
  // The 4 is already shaded by being selected. It has no partner, so the hint shades it as well,
  // and SelX and SelY must still point at it.
  s.ClickCell(2, 2);
  s.ClickAt(kHintButton);
  EXPECT_EQ(s.g.board.SelX, 2);
  EXPECT_EQ(s.g.board.SelY, 2);
  struct Cell {
    int col, row, look;
  };
  const Cell looks[] = {{1, 1, 1}, {3, 1, 1}, {1, 2, 1}, {2, 3, 1},
                        {2, 1, 2}, {2, 2, 2}, {1, 3, 2}};
  for (const Cell& c : looks) EXPECT_TRUE(s.ShowsTile(c.col, c.row, c.look)) << c.col << c.row;
  // A deselect brings every tile back to the normal look.
  s.h.Click(600, 20);
  for (const Cell& c : looks) EXPECT_TRUE(s.ShowsTile(c.col, c.row, 1)) << c.col << c.row;
}

TEST(Undo, RightAfterTheDealChangesNothing) {
  BoardScreen s;
  s.Play();
  const puzzle::Board dealt = s.g.board.Pai_List;
  const int moves = s.g.board.MovesLeft;
  s.ClickAt(kUndoButton);
  EXPECT_THAT(s.Sounds(), ElementsAre(1));
  EXPECT_EQ(s.g.board.Pai_List, dealt);
  EXPECT_EQ(s.g.board.MovesLeft, moves);
}

TEST(Undo, BringsBackTheBoardBeforeTheLastTakeOnceOnly) {
  BoardScreen s;
  s.Play();
  s.SetBoard(
      {"1 2 1 2 . .", "3 3 . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
  // Taking the 1s closes row 1 to 2 2, above 3 3. TakePair waits out both removal ticks, so the
  // copy below holds a board without gaps.
  s.TakePair({1, 1}, {3, 1});
  const puzzle::Board beforeSecond = s.g.board.Pai_List;  // 2 2 / 3 3
  s.TakePair({1, 1}, {2, 1});
  EXPECT_EQ(s.g.board.TilesLeft, 2);
  s.ClickCell(1, 1);  // a selection is dropped by the undo
  s.ClickAt(kUndoButton);
  EXPECT_EQ(s.g.board.Pai_List, beforeSecond);
  EXPECT_EQ(s.g.board.SelX, 0);
  EXPECT_EQ(s.g.board.TilesLeft, 4);
  EXPECT_EQ(s.g.board.MovesLeft, 2);
  EXPECT_TRUE(s.ShowsTile(1, 1, 1));
  EXPECT_TRUE(s.ShowsTile(2, 1, 1));
  // The undo is one board deep: a second click does not go on to the board from before the 1s were
  // taken. Neither click costs a hint or a life.
  s.ClickAt(kUndoButton);
  EXPECT_EQ(s.g.board.Pai_List, beforeSecond);
  EXPECT_EQ(s.g.play.Hints, 3);
  EXPECT_EQ(s.g.play.Lives, 3);
}

// The briefing screen's retry: the reset, screen 14, and after its wipe the return to play that
// the briefing's activation makes (done here when the briefing does not do it).
void Retry(BoardScreen& s) {
  // The reset is what costs the life and puts the first deal back; the screen change only brings
  // that board into view.
  s.g.play.BoardCommand(BoardCommandCode::RetryReset);
  s.g.screen.ChangeScreen(ScreenId::BoardResumed);
  s.h.Wait(kWipeMs);
  ASSERT_FALSE(s.g.form.Cha_Timer.Enabled());
  // ScreenNo tells whether the activation has already gone back to the board; if so, the tiles are
  // not shown a second time.
  if (s.g.screen.ScreenNo != ScreenId::Board) {
    s.g.play.PuzzleStep = PlayLoop::Step::Appearing;
    s.g.screen.ScreenNo = ScreenId::Board;
    s.g.play.BoardDisplay(BoardDisplayStep::ShowAllAndPlay);
  }
}

TEST(Retry, ReplaysTheSameDealUntilTheLivesRunOut) {
  BoardScreen s(21);
  s.Play();
  const puzzle::Board dealt = s.g.board.Pai_List;
  using enum PlayLoop::Outcome;
  // Lives counts the retries still open, so 3 lives give four rounds, and only the last one,
  // played at 0, ends without lives.
  const PlayLoop::Outcome expected[] = {StuckWithLives, StuckWithLives, StuckWithLives,
                                        StuckWithoutLives};
  for (int round = 0; round < 4; ++round) {
    EXPECT_EQ(s.g.board.Pai_List, dealt) << "round " << round;
    EXPECT_EQ(s.g.play.Lives, 3 - round);
    EXPECT_EQ(s.g.play.Hints, 3);
    EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Play);
    EXPECT_EQ(s.g.board.MovesLeft, puzzle::CountMoves(dealt).MovesLeft);
    for (int col = 1; col <= 6; ++col)
      for (int row = 1; row <= 6; ++row) EXPECT_TRUE(s.ShowsTile(col, row, 1));
    // Each round uses up a hint and a take. Otherwise the checks for 3 hints and the dealt board
    // at the top of the next round would pass without any reset.
    s.ClickAt(kHintButton);
    // A take, then stuck: the test menu's loss decides as a stuck board does.
    const auto takes = puzzle::LegalTakes(s.g.board.Pai_List);
    ASSERT_FALSE(takes.empty());
    s.TakePair(takes[0].first, takes[0].second);
    s.g.MenuClick(s.g.form.Game_Btn2);
    EXPECT_EQ(s.g.play.PuzzleOutcome, expected[round]) << "round " << round;
    EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Outcome);
    if (round < 3) {
      Retry(s);
      EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::None);
      // Sound 3 marks the start of play. Other sounds of the round can stand in the same list,
      // hence Contains.
      EXPECT_THAT(s.Sounds(), ::testing::Contains(3));
    }
  }
}

TEST(Retry, TheResetFillsTheBoardWithTheFirstDeal) {
  BoardScreen s(4);
  s.Play();
  const puzzle::Board dealt = s.g.board.Pai_List3;
  const auto takes = puzzle::LegalTakes(s.g.board.Pai_List);
  s.TakePair(takes[0].first, takes[0].second);
  s.g.play.BoardCommand(BoardCommandCode::RetryReset);
  EXPECT_EQ(s.g.board.Pai_List, dealt);
  EXPECT_EQ(s.g.board.Pai_List2, dealt);
  EXPECT_EQ(s.g.board.Pai_List3, dealt);
  // The three lists are full again but nothing is counted yet: both counts stay at 0 until Retry
  // shows the board, when TilesLeft becomes 36.
  EXPECT_EQ(s.g.board.TilesLeft, 0);
  EXPECT_EQ(s.g.board.MovesLeft, 0);
  EXPECT_EQ(s.g.play.Lives, 2);
  // No deal is made again and nothing appears kind by kind.
  Retry(s);
  EXPECT_EQ(s.g.board.Pai_List3, dealt);
  EXPECT_FALSE(s.g.form.Shi_Timer.Enabled());
  EXPECT_FALSE(s.g.form.J_Timer.Enabled());
  EXPECT_EQ(s.g.board.TilesLeft, 36);
  // With no life left the count stays at none.
  s.g.play.Lives = 0;
  s.g.play.BoardCommand(BoardCommandCode::RetryReset);
  EXPECT_EQ(s.g.play.Lives, 0);
}

TEST(GiveUp, WithTwoLivesOffersARetryAndWithOneItDoesNot) {
  BoardScreen s;
  s.Play();
  // A give-up needs 2 lives to offer a retry. A stuck board is judged differently: with 1 life it
  // still counts as StuckWithLives in the retry test above.
  s.g.play.Lives = 2;
  s.ClickAt(kGiveUpButton);
  EXPECT_THAT(s.Sounds(), ElementsAre(1));
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::GaveUpWithLives);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Briefing);
  EXPECT_TRUE(s.g.form.Cha_Timer.Enabled());
  // Giving up costs nothing by itself; the life goes in the reset inside Retry, which brings 2
  // down to 1.
  EXPECT_EQ(s.g.play.Lives, 2);
  s.h.Wait(kWipeMs);
  Retry(s);
  EXPECT_EQ(s.g.play.Lives, 1);
  s.ClickAt(kGiveUpButton);
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::GaveUp);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Briefing);
}

TEST(Icons, LivesShowLitBelowTheCount) {
  BoardScreen s;
  s.Play();
  for (int lives : {0, 1, 3}) {
    s.g.play.Lives = lives;
    s.g.play.BoardDisplay(BoardDisplayStep::LifeIcons);
    // With 1 life, icon 0 comes from y 0 of the sheet and icons 1 and 2 from y 14.
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(s.ShowsPiece(LifeIcon(i), 17, RectWH(50, i < lives ? 0 : 14, 28, 14)))
          << lives << " " << i;
  }
  EXPECT_THAT(s.Sounds(), IsEmpty());
}

}  // namespace
}  // namespace ostaveen::testing
