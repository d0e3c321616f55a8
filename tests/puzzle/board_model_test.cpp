// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/board_model.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/errors.h"
#include "puzzle/board_screen.h"

namespace ostaveen::testing {
namespace {

// Checks how a board is sized, dealt, hit-tested and drawn, each test working on a BoardScreen of
// its own. The constructor arguments give the seed, group, stage and size codes, and by the time
// it returns the board has its size. Tests that look at pixels call Enter or Play first, since
// they compare the screen with the back buffer or with pieces of the archive images. State is
// often set by hand just before a call, so that what is checked afterwards must come from that
// call.
struct SizeCase {
  const char* name;
  int group, stage, colsCode, rowsCode;
  int cols, rows, left, frameSlot;
};

class BoardSizes : public ::testing::TestWithParam<SizeCase> {};

// Both widths centre on x = 320: 6 columns of 38 are 228 pixels, and 206 + 114 = 320; 8 columns
// are 304, and 168 + 152 = 320.
TEST_P(BoardSizes, SetupPlacesTheBoardAndEnterDrawsItsFrame) {
  const SizeCase& c = GetParam();
  BoardScreen s(1, c.group, c.stage, c.colsCode, c.rowsCode);
  const BoardModel& b = s.g.board;
  EXPECT_EQ(b.BoardCols, c.cols);
  EXPECT_EQ(b.BoardRows, c.rows);
  EXPECT_EQ(b.CellSize, 38);
  EXPECT_EQ(b.BoardLeft, c.left);
  EXPECT_EQ(b.BoardTop, 114);
  EXPECT_EQ(b.FrameSlot(), c.frameSlot);

  s.Enter();
  const Bitmap& frame = s.g.res.ArchiveImage(c.frameSlot);
  EXPECT_EQ(frame.Width(), 38 * c.cols + 6);
  // The frame stands 3 pixels out from the cells on each side, hence left - 3, top 114 - 3 = 111
  // and a width of 38 * cols + 6.
  EXPECT_TRUE(SameRegion(s.h.Back(), RectWH(c.left - 3, 111, frame.Width(), frame.Height()), frame,
                         Rect{0, 0, frame.Width(), frame.Height()}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardSizes,
                         ::testing::Values(SizeCase{"Stage1", 1, 1, 0, 0, 6, 6, 206, 20},
                                           SizeCase{"Stage2", 1, 2, 0, 0, 8, 6, 168, 21},
                                           SizeCase{"FreeGame8x6", 7, 1, 2, 1, 8, 6, 168, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused size must leave the old one standing: the board keeps the 6 columns it got from code
// 1, and the bad code is not corrected. BoardSetup therefore has to check before it stores
// anything.
TEST(BoardSetup, RefusesFreeGameCodesTheBoardCannotHold) {
  BoardScreen s(1, 7, 1, 1, 1);
  s.g.stages.ColsCode = 7;  // 18 columns
  EXPECT_THROW(s.g.board.BoardSetup(BoardSetupMode::SizeAndPlace), GameError);
  EXPECT_EQ(s.g.board.BoardCols, 6);
  EXPECT_EQ(s.g.stages.ColsCode, 7);
}

TEST(BoardSetup, ModeZeroResetsThePuzzleStateOnly) {
  BoardScreen s;
  s.g.play.PuzzleStep = PlayLoop::Step::PairErased;
  s.g.play.Lives = 2;
  s.g.play.PuzzleOutcome = PlayLoop::Outcome::GaveUpWithLives;
  // Zeroed by hand so that the 38 found below can only have been written by this mode, while the 6
  // columns show that the board's size is left as it was.
  s.g.board.CellSize = 0;
  s.g.board.BoardSetup(BoardSetupMode::ResetPuzzle);
  EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Entered);
  EXPECT_EQ(s.g.play.Lives, 0);
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::None);
  EXPECT_EQ(s.g.board.CellSize, 38);
  EXPECT_EQ(s.g.board.BoardCols, 6);
}

// The two axes are decided apart: a point left of the board still reports its row, and one above
// it still reports its column. Callers must test both numbers for 0.
TEST(HitBoardCell, FindsTheCellAndZeroOffTheBoard) {
  BoardScreen s;  // 6 x 6 at (206, 114)
  struct Case {
    int x, y, col, row;
  };
  // Edges belong to the cell they open: x = 206 + 37 is the last pixel of column 1 and 206 + 38
  // the first of column 2. The board ends before x = 434 and y = 342, which already give 0.
  const Case cases[] = {
      {206, 114, 1, 1},       {205, 114, 0, 1},       {206, 113, 1, 0},
      {206 + 37, 151, 1, 1},  {206 + 38, 152, 2, 2},  {206 + 228 - 1, 114 + 227, 6, 6},
      {206 + 228, 200, 0, 3}, {300, 114 + 228, 3, 0}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto [col, row] = s.g.board.HitBoardCell(c.x, c.y);
    EXPECT_EQ(col, c.col) << c.x << "," << c.y;
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
  }
}

// Walks the largest grid, not just the part in use, so tiles left outside a small board are caught
// too. Hantei must be 0 on cells in use and 1 on the rest.
void ExpectAFullDeal(const BoardModel& b) {
  std::map<int, int> counts;
  for (int col = 1; col <= puzzle::kMaxCols; ++col) {
    for (int row = 1; row <= puzzle::kMaxRows; ++row) {
      const bool inUse = col <= b.BoardCols && row <= b.BoardRows;
      if (inUse) {
        ++counts[b.Pai_List.At(col, row)];
        EXPECT_EQ(b.Hantei(col, row), 0);
      } else {
        EXPECT_EQ(b.Pai_List.At(col, row), 0);
        EXPECT_EQ(b.Hantei(col, row), 1);
      }
    }
  }
  // Four tiles to a kind: 6 x 6 gives 9 kinds, 8 x 6 gives 12. The map's size has to be checked
  // before the loop, because counts[k] inserts a missing kind.
  const int kinds = b.BoardCols * b.BoardRows / 4;
  EXPECT_EQ(int(counts.size()), kinds);
  for (int k = 1; k <= kinds; ++k) EXPECT_EQ(counts[k], 4) << "kind " << k;
  EXPECT_EQ(b.Pai_List2, b.Pai_List);
  EXPECT_EQ(b.Pai_List3, b.Pai_List);
}

// After the dealing tick J_Timer is off and Shi_Timer runs at 70, with the step at Appearing. The
// board area still equals the back buffer, so the tiles exist in the lists before any is on the
// screen.
TEST(BoardDeal, TheFirstTickDealsFourOfEveryKindAndDrawsNothing) {
  for (int stage : {1, 2}) {
    BoardScreen s(5, 1, stage);
    s.Enter();
    EXPECT_FALSE(s.g.form.Test_Btn.Enabled());
    s.Deal();
    ExpectAFullDeal(s.g.board);
    EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Appearing);
    EXPECT_TRUE(s.g.form.Test_Btn.Enabled());
    EXPECT_FALSE(s.g.form.J_Timer.Enabled());
    EXPECT_TRUE(s.g.form.Shi_Timer.Enabled());
    EXPECT_EQ(s.g.form.Shi_Timer.Interval(), 70);
    EXPECT_TRUE(s.ShowsBack(s.g.board.BoardRect()));
  }
}

// With a seed given, a second deal on the same screen repeats the first; with nullopt it must
// differ and still be a full deal.
TEST(BoardDeal, AFixedSeedRepeatsTheLayoutAndTheClockChangesIt) {
  BoardScreen fixed(11);
  fixed.g.board.BoardTiles(BoardTilesOp::Deal);
  const puzzle::Board first = fixed.g.board.Pai_List;
  fixed.g.board.BoardTiles(BoardTilesOp::Deal);
  EXPECT_EQ(fixed.g.board.Pai_List, first);

  BoardScreen clock(std::nullopt);
  clock.g.board.BoardTiles(BoardTilesOp::Deal);
  const puzzle::Board a = clock.g.board.Pai_List;
  clock.g.board.BoardTiles(BoardTilesOp::Deal);
  ExpectAFullDeal(clock.g.board);
  EXPECT_NE(clock.g.board.Pai_List, a);
}

TEST(BoardDeal, WithoutASizeRaisesAGameError) {
  BoardScreen s;
  s.g.board.BoardCols = 0;
  EXPECT_THROW(s.g.board.BoardTiles(BoardTilesOp::Deal), GameError);
  s.g.board.BoardCols = 17;
  EXPECT_THROW(s.g.board.BoardTiles(BoardTilesOp::Deal), GameError);
}

TEST(DrawCell, LooksCutTheirPieceAndErasingShowsTheBackBuffer) {
  BoardScreen s;
  s.Play();
  BoardModel& b = s.g.board;
  b.Pai_List.At(2, 3) = 17;  // a kind in the second row of the sheet
  // Kind 17 has index 16; with ten pieces to a row that is column 6, row 1, so x = 6 * 38 = 228
  // and y = 38. The shaded piece lies five rows lower: 38 + 190 = 228.
  EXPECT_EQ(b.CellRect(CellRectMode::NormalPiece, 2, 3, 17), RectWH(228, 38, 38, 38));
  EXPECT_EQ(b.CellRect(CellRectMode::ShadedPiece, 2, 3, 17), RectWH(228, 228, 38, 38));
  b.DrawCell(2, 3, TileLook::Shaded);
  EXPECT_TRUE(s.ShowsKind(2, 3, 17, 2));
  b.DrawCell(2, 3, TileLook::Normal);
  EXPECT_TRUE(s.ShowsKind(2, 3, 17, 1));
  b.DrawCell(2, 3, TileLook::Erased);
  EXPECT_TRUE(s.ShowsErased(2, 3));
  // A cell without a tile, or of a kind the sheet lacks, is never drawn.
  b.Pai_List.At(2, 3) = 0;
  // The cell shows the back buffer at this point, so if one of these three calls drew anything,
  // the last check would see it.
  b.DrawCell(2, 3, TileLook::Normal);
  b.Pai_List.At(2, 3) = 51;
  b.DrawCell(2, 3, TileLook::Normal);
  b.Pai_List.At(2, 3) = -4;
  b.DrawCell(2, 3, TileLook::Shaded);
  EXPECT_TRUE(s.ShowsErased(2, 3));
}

class DrawNumberTest : public ::testing::Test {
 protected:
  DrawNumberTest() {
    s.Enter();  // the back buffer holds the board screen, the screen shows it
  }
  // The given point is the corner of the ones digit; shift 1 steps one digit width left to the
  // tens, from x = 292 to 271.
  Rect Digit(Point ones, int shift) { return RectWH(ones.X - 21 * shift, ones.Y, 21, 21); }
  bool Shows(Rect place, int digit) {
    // Digits lie side by side in image 3, so digit 7 is cut at x = 147.
    return s.ShowsPiece(place, 3, RectWH(21 * digit, 0, 21, 21));
  }
  BoardScreen s;
  const Point moves{292, 437};
};

TEST_F(DrawNumberTest, CapsAt99AndRestoresTheTensPlaceOnTheScreen) {
  BoardModel& b = s.g.board;
  b.DrawNumber(NumberPlace::MoveCount, 150, DrawTarget::Screen);
  EXPECT_TRUE(Shows(Digit(moves, 0), 9));
  EXPECT_TRUE(Shows(Digit(moves, 1), 9));
  // Going from two digits to one must put the background back at the tens place, or the old 9
  // would stay and the count would read 97.
  b.DrawNumber(NumberPlace::MoveCount, 7, DrawTarget::Screen);
  EXPECT_TRUE(Shows(Digit(moves, 0), 7));
  EXPECT_TRUE(s.ShowsBack(Digit(moves, 1)));
  b.DrawNumber(NumberPlace::MoveCount, 0, DrawTarget::Screen);
  EXPECT_TRUE(Shows(Digit(moves, 0), 0));
  EXPECT_TRUE(s.ShowsBack(Digit(moves, 1)));
  b.DrawNumber(NumberPlace::MoveCount, 40, DrawTarget::Screen);
  EXPECT_TRUE(Shows(Digit(moves, 0), 0));
  EXPECT_TRUE(Shows(Digit(moves, 1), 4));
}

// Draws 12 first so that the zero has two digits to wipe. At the move count a zero is shown as a
// digit; here both places return to the background.
TEST_F(DrawNumberTest, AZeroAtTheFreeGamePlacesShowsAsNothing) {
  BoardModel& b = s.g.board;
  for (Point ones : {Point{353, 321}, Point{432, 321}}) {
    const NumberPlace place = ones.X == 353 ? NumberPlace::FreeRows : NumberPlace::FreeCols;
    b.DrawNumber(place, 12, DrawTarget::Screen);
    EXPECT_TRUE(Shows(Digit(ones, 0), 2));
    EXPECT_TRUE(Shows(Digit(ones, 1), 1));
    b.DrawNumber(place, 0, DrawTarget::Screen);
    EXPECT_TRUE(s.ShowsBack(Digit(ones, 0)));
    EXPECT_TRUE(s.ShowsBack(Digit(ones, 1)));
  }
}

TEST_F(DrawNumberTest, IntoTheBackBufferLeavesTheScreenAndUnknownPlacesDrawNothing) {
  BoardModel& b = s.g.board;
  const Bitmap screenBefore = s.h.Screen();
  b.DrawNumber(NumberPlace::MoveCount, 8, DrawTarget::Back);
  EXPECT_TRUE(
      SameRegion(s.h.Back(), Digit(moves, 0), s.g.res.ArchiveImage(3), RectWH(21 * 8, 0, 21, 21)));
  EXPECT_EQ(s.h.Screen(), screenBefore);
  // Taken after the 8 was drawn, since that call was meant to change the back buffer; the two
  // unknown places below must change neither surface.
  const Bitmap backBefore = s.h.Back();
  b.DrawNumber(NumberPlace(1), 55, DrawTarget::Screen);
  b.DrawNumber(NumberPlace(2), 55, DrawTarget::Back);
  EXPECT_EQ(s.h.Screen(), screenBefore);
  EXPECT_EQ(s.h.Back(), backBefore);
}

}  // namespace
}  // namespace ostaveen::testing
