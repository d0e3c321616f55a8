// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/board_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "puzzle/board_text.h"

namespace ostaveen::puzzle {
namespace {

using board_text::BoardFromText;
using board_text::BoardToText;

// An 8 x 6 board with one pair of each shape the rule has to tell apart.
Board PairShapes() {
  // Cells are named column first, counting from 1, so the 20s stand at (7, 3) and (8, 5). The dots
  // in the last row are empty cells, and kinds that occur once are mere filler.
  return BoardFromText({
      "1  2  3  4  5  6  7  1",
      "8  9  10 11 12 13 14 15",
      "16 17 9  18 12 19 20 21",
      "22 23 18 25 26 27 28 13",
      "29 30 31 32 33 34 35 20",
      "8  2  37 38 39 40 .  .",
  });
}

// A cell of {0, 0} stands for no cell at all.
struct PairCase {
  const char* Name;
  Cell A;
  Cell B;
  bool Takeable;
};

class CanTakePairTest : public ::testing::TestWithParam<PairCase> {};

// Each case is asked both ways round, since a player may click either tile first.
TEST_P(CanTakePairTest, FollowsTheRule) {
  const PairCase& c = GetParam();
  const Board board = PairShapes();
  EXPECT_EQ(CanTakePair(board, c.A, c.B), c.Takeable);
  EXPECT_EQ(CanTakePair(board, c.B, c.A), c.Takeable) << "the rule has no direction";
}

// Tiles in between do not block a row or column: six stand between the 1s. Off the lines only
// touching diagonals count, so the 20s (one column, two rows apart) and the 13s (two and two) are
// refused. Two empty cells hold the same value, 0, and must still not pass as a pair.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CanTakePairTest,
    ::testing::Values(PairCase{"EndsOfAFullRowOf8", {1, 1}, {8, 1}, true},
                      PairCase{"EndsOfAColumnWithTilesBetween", {2, 1}, {2, 6}, true},
                      PairCase{"SameColumnRows2And6", {1, 2}, {1, 6}, true},
                      PairCase{"ColumnNeighbours", {5, 2}, {5, 3}, true},
                      PairCase{"DiagonalDownRight", {2, 2}, {3, 3}, true},
                      PairCase{"DiagonalDownLeft", {4, 3}, {3, 4}, true},
                      PairCase{"KnightsMoveRefused", {7, 3}, {8, 5}, false},
                      PairCase{"TwoStepsDiagonalRefused", {6, 2}, {8, 4}, false},
                      PairCase{"SameCellRefused", {1, 1}, {1, 1}, false},
                      PairCase{"DifferentKindsRefused", {3, 1}, {4, 1}, false},
                      PairCase{"TwoEmptyCellsRefused", {7, 6}, {8, 6}, false},
                      PairCase{"NoCellRefused", {1, 1}, {0, 0}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The storage is larger than the 2 x 2 board in use, so a matching value can sit beyond it. Both
// functions must go by the board's size and not by what the storage holds.
TEST(CanTakePair, IgnoresTilesOutsideTheBoardInUse) {
  Board board = BoardFromText({"1 2", "3 4"});
  board.At(3, 1) = 1;  // beyond the last column in use
  EXPECT_FALSE(CanTakePair(board, {1, 1}, {3, 1}));
  EXPECT_FALSE(board.HasTile(3, 1));
}

// Before is the board as the player sees it, A and B the pair taken from it, After the board once
// the gaps are closed.
struct CloseCase {
  const char* Name;
  std::vector<std::string> Before;
  Cell A;
  Cell B;
  std::vector<std::string> After;
};

class CloseGapsTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseGapsTest, ClosesAfterATake) {
  const CloseCase& c = GetParam();
  Board board = BoardFromText(c.Before);
  // Guards the table itself: a mistyped pair would otherwise test a take that the game never
  // allows.
  ASSERT_TRUE(CanTakePair(board, c.A, c.B));
  TakePair(board, c.A, c.B);
  CloseGaps(board);
  // The expected rows go through the same parse and print as the result, so spacing in the table
  // does not matter.
  EXPECT_EQ(BoardToText(board), BoardToText(BoardFromText(c.After)));
  EXPECT_TRUE(IsClosed(board));
}

// Tiles slide left within their own row and never drop into a gap below; only a wholly empty row
// lets the rows under it move up. In the last case taking the 1s empties rows 1 and 3 together, so
// old rows 2 and 4 become 1 and 2.
INSTANTIATE_TEST_SUITE_P(Takes, CloseGapsTest,
                         ::testing::Values(CloseCase{"TilesRightOfTheGapsMoveLeftInOrder",
                                                     {"1 2 3 4 5 2", "6 7 8 9 10 11"},
                                                     {2, 1},
                                                     {6, 1},
                                                     {"1 3 4 5 . .", "6 7 8 9 10 11"}},
                                           CloseCase{"AdjacentPairMovesTheRestTwoLeft",
                                                     {"1 2 2 3 4 5", "6 7 8 9 10 11"},
                                                     {2, 1},
                                                     {3, 1},
                                                     {"1 3 4 5 . .", "6 7 8 9 10 11"}},
                                           CloseCase{"PairInTwoRows",
                                                     {"1 2 3 4", "5 6 7 4", "8 9 10 11"},
                                                     {4, 1},
                                                     {4, 2},
                                                     {"1 2 3 .", "5 6 7 .", "8 9 10 11"}},
                                           CloseCase{
                                               "Row2EmptiesWhileRows5And6WereEmpty",
                                               {"1 2 3 4 5 6", "7 7 . . . .", "8 9 10 11 12 13",
                                                "14 15 . . . .", ". . . . . .", ". . . . . ."},
                                               {1, 2},
                                               {2, 2},
                                               {"1 2 3 4 5 6", "8 9 10 11 12 13", "14 15 . . . .",
                                                ". . . . . .", ". . . . . .", ". . . . . ."}},
                                           CloseCase{"TwoRowsEmptyAtOnce",
                                                     {"1 . .", "2 3 4", "1 . .", "5 6 7"},
                                                     {1, 1},
                                                     {1, 3},
                                                     {"2 3 4", "5 6 7", ". . .", ". . ."}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The 7 lies just right of the 2 x 2 board. Were it treated as part of row 1, that row would close
// to 1 7 instead of 1 and a gap.
TEST(CloseGaps, LeavesCellsOutsideTheBoardInUseAlone) {
  Board board = BoardFromText({". 1", "2 3"});
  board.At(3, 1) = 7;
  CloseGaps(board);
  EXPECT_EQ(BoardToText(board), "1 .\n2 3\n");
  EXPECT_EQ(board.At(3, 1), 7);
}

// Closed means no gap left of a tile and no empty row above a filled one. The second board breaks
// the first condition, the third breaks the second.
TEST(IsClosed, TellsClosedBoardsApart) {
  EXPECT_TRUE(IsClosed(BoardFromText({"1 2", "3 .", ". ."})));
  EXPECT_FALSE(IsClosed(BoardFromText({"1 .", ". 2"})));
  EXPECT_FALSE(IsClosed(BoardFromText({"1 2", ". .", "3 ."})));
}

// The place in Partners is the direction: 0 looks right along the row, 1 down the column, 2 to the
// lower left neighbour, 3 to the lower right one. An empty Cell means that nothing is found that
// way.
struct MatchCase {
  const char* Name;
  std::vector<std::string> Rows;
  Cell Tile;
  int Matches;
  std::vector<Cell> Partners;  // dirs 0..3
};

class CountMatchesTest : public ::testing::TestWithParam<MatchCase> {};

// Count and partners are checked on the same tile because they have to follow the same scan; the
// count may be higher than the number of partners, as a column can add 2 but names one cell.
TEST_P(CountMatchesTest, CountsAndFindsPartners) {
  const MatchCase& c = GetParam();
  const Board board = BoardFromText(c.Rows);
  EXPECT_EQ(CountMatches(board, c.Tile.Col, c.Tile.Row), c.Matches);
  for (int dir = 0; dir <= 3; ++dir) {
    EXPECT_EQ(FindPartner(board, dir, c.Tile.Col, c.Tile.Row), c.Partners.at(std::size_t(dir)))
        << "dir " << dir;
  }
}

// The row adds at most 1 and ends at a gap, while the column passes over gaps. Row and column
// together stop at 2, and each lower diagonal can add 1 more. For the tile at (2, 1) in
// EverythingGives4 the right neighbour and the two 1s below would make 3, are capped at 2, and the
// diagonals bring it to 4.
INSTANTIATE_TEST_SUITE_P(
    Scans, CountMatchesTest,
    ::testing::Values(
        MatchCase{"RowFindsOnlyTheFirst", {"1 2 1 1"}, {1, 1}, 1, {{3, 1}, {}, {}, {}}},
        MatchCase{"RowStopsAtTheFirstEmptyCell", {"1 . 1"}, {1, 1}, 0, {{}, {}, {}, {}}},
        MatchCase{"LooksOnlyRightAndBelow", {"1 1", "1 2"}, {2, 1}, 1, {{}, {}, {1, 2}, {}}},
        MatchCase{"ColumnPassesOverGapsAndStopsAt2",
                  {"1 2", ". 3", "1 4", "1 5", "1 6"},
                  {1, 1},
                  2,
                  {{}, {1, 3}, {}, {}}},
        MatchCase{"RowAndColumnTogetherAtMost2",
                  {"1 1 2", "1 3 4", "1 5 6"},
                  {1, 1},
                  2,
                  {{2, 1}, {1, 2}, {}, {}}},
        MatchCase{"EverythingGives4",
                  {"5 1 1", "1 1 1", "6 1 7"},
                  {2, 1},
                  4,
                  {{3, 1}, {2, 2}, {1, 2}, {3, 2}}},
        MatchCase{"DiagonalsAboveDoNotCount", {"1 2 1", "3 1 4"}, {2, 2}, 0, {{}, {}, {}, {}}},
        MatchCase{"EmptyCellCountsNothing", {"1 .", "1 1"}, {2, 1}, 0, {{}, {}, {}, {}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// All four tiles match, so a direction outside 0 to 3 that fell through to one of the scans would
// return a cell here.
TEST(FindPartner, UnknownDirectionFindsNothing) {
  const Board board = BoardFromText({"1 1", "1 1"});
  EXPECT_EQ(FindPartner(board, 4, 1, 1), Cell{});
  EXPECT_EQ(FindPartner(board, -1, 1, 1), Cell{});
}

// The first number counts tiles, the second the matches found. Each of the first three 1s finds
// the next one to its right and the fourth finds none, which makes 3, although six different pairs
// could be taken.
TEST(CountMoves, FourOfAKindSideBySideCount3) {
  const Board board = BoardFromText({"1 1 1 1 2 3", "4 5 6 7 8 9"});
  EXPECT_EQ(CountMoves(board), (MoveCount{12, 3}));
}

// Every kind twice, and every pair a knight's move apart.
Board StuckBoard() {
  // The 1s stand at (1, 1) and (2, 3), one column and two rows apart, and the other three kinds
  // repeat that distance. The board is full, so no gap is to blame for the missing moves.
  return BoardFromText({"1 2", "3 4", "2 1", "4 3"});
}

// Asks every cell in every direction as well as the totals, so a wrong match cannot hide behind a
// correct sum.
TEST(CountMoves, StuckBoardCounts0AndFindsNoPartner) {
  const Board board = StuckBoard();
  EXPECT_EQ(CountMoves(board), (MoveCount{8, 0}));
  for (int col = 1; col <= board.Cols; ++col) {
    for (int row = 1; row <= board.Rows; ++row) {
      EXPECT_EQ(CountMatches(board, col, row), 0);
      for (int dir = 0; dir <= 3; ++dir) EXPECT_EQ(FindPartner(board, dir, col, row), Cell{});
    }
  }
  EXPECT_EQ(HintedTiles(board), TileMask{});
}

// Without tiles both numbers are 0; zero moves left thus means a cleared board as well as a stuck
// one, and the tile count tells them apart.
TEST(CountMoves, EmptyBoard) {
  EXPECT_EQ(CountMoves(BoardFromText({". .", ". ."})), MoveCount{});
}

// Selected at {0, 0} means that nothing is selected, and a 0 in either part of Clicked means a
// click off the board.
struct ClickCase {
  const char* Name;
  Cell Selected;
  Cell Clicked;
  ClickResult Result;
};

class DecideClickTest : public ::testing::TestWithParam<ClickCase> {};

// (3, 2) and (4, 2) are empty: a take has just emptied them, the selection may still point there.
Board ClickBoard() {
  return BoardFromText({
      "1 2 3 1",
      "4 1 . .",
      "1 5 2 6",
  });
}

TEST_P(DecideClickTest, ChoosesActionAndSound) {
  const ClickCase& c = GetParam();
  EXPECT_EQ(DecideClick(ClickBoard(), c.Selected, c.Clicked), c.Result);
}

// The second number is the sound that goes with the action, 0 being silence.
constexpr ClickResult kNone{ClickAction::None, 0};
constexpr ClickResult kSelect{ClickAction::Select, 2};
constexpr ClickResult kTake{ClickAction::Take, 2};
constexpr ClickResult kDeselectQuiet{ClickAction::Deselect, 0};
constexpr ClickResult kDeselectTile{ClickAction::Deselect, 2};
// Same action as the two above: a refused click also drops the selection, and the sound alone sets
// it apart.
constexpr ClickResult kRefuse{ClickAction::Deselect, 4};

// One zero coordinate is enough to be outside. The emptied cells decide the order of the checks:
// (4, 2) and (3, 2) hold the same value, 0, so emptiness must be tested before kinds are compared,
// or they would count as a take. A click on an empty cell stays silent whatever is selected, while
// a tile clicked after an emptied selection is refused aloud.
INSTANTIATE_TEST_SUITE_P(
    Table, DecideClickTest,
    ::testing::Values(
        ClickCase{"OutsideWithSelectionDeselects", {1, 1}, {0, 0}, kRefuse},
        ClickCase{"OutsideColumnOnlyWithSelection", {1, 1}, {0, 2}, kRefuse},
        ClickCase{"OutsideRowOnlyWithSelection", {1, 1}, {3, 0}, kRefuse},
        ClickCase{"OutsideWithoutSelection", {0, 0}, {0, 0}, kNone},
        ClickCase{"SelectedTileAgainDeselects", {1, 1}, {1, 1}, kDeselectTile},
        ClickCase{"TileWithoutSelectionSelects", {0, 0}, {2, 1}, kSelect},
        ClickCase{"EmptyCellWithoutSelection", {0, 0}, {3, 2}, kNone},
        ClickCase{"SameKindSameRowTakes", {1, 1}, {4, 1}, kTake},
        ClickCase{"SameKindSameColumnTakes", {1, 3}, {1, 1}, kTake},
        ClickCase{"SameKindDiagonalTakes", {1, 1}, {2, 2}, kTake},
        ClickCase{"KnightsMoveRefused", {2, 2}, {4, 1}, kRefuse},
        ClickCase{"OtherKindRefused", {1, 1}, {2, 1}, kRefuse},
        ClickCase{"EmptyCellWithSelectionDeselectsSilently", {1, 1}, {3, 2}, kDeselectQuiet},
        ClickCase{"EmptiedSelectionAgainIsSilent", {4, 2}, {4, 2}, kDeselectQuiet},
        ClickCase{"EmptiedSelectionAndEmptyCellIsNoTake", {4, 2}, {3, 2}, kDeselectQuiet},
        ClickCase{"EmptiedSelectionAndTileRefused", {4, 2}, {1, 2}, kRefuse}),
    [](const auto& info) { return std::string(info.param.Name); });

// Cells count from 1 and the mask from 0, column first, so {4, 2} sets mask[3][1]. A cell of {0,
// 0} must not be passed, as its index would wrap.
TileMask MaskOf(std::initializer_list<Cell> cells) {
  TileMask mask{};
  for (const Cell cell : cells) mask[std::size_t(cell.Col - 1)][std::size_t(cell.Row - 1)] = true;
  return mask;
}

// The scans look right and down, so the 1 at (4, 1) finds nothing by itself; it has to be marked
// as the partner of the one at (1, 1).
TEST(HintedTiles, ShowsEveryTileOfATakeablePair) {
  const Board board = BoardFromText({
      "1 2 3 1",
      "4 5 2 6",
      "7 8 4 6",
  });
  // 1 by row, 2 by diagonal, 6 by column; the 4s stand two columns apart on different rows.
  EXPECT_EQ(HintedTiles(board), MaskOf({{1, 1}, {4, 1}, {2, 1}, {3, 2}, {4, 2}, {4, 3}}));
}

TEST(HintedTiles, MissesARowPairBehindAGapAsTheScanDoes) {
  // Only a board with an open gap can hide a pair from the hint; closed boards never do.
  const Board board = BoardFromText({"1 . 1", "2 3 4"});
  // The rule asks only for the same row and ignores the gap, whereas the scan from (1, 1) ends at
  // the empty cell (2, 1) and never reaches the other 1.
  EXPECT_TRUE(CanTakePair(board, {1, 1}, {3, 1}));
  EXPECT_EQ(HintedTiles(board), TileMask{});
}

// On closed boards the capped scans and the plain rule must agree: the count is 0 exactly when
// no pair can be taken, the hint shows exactly the tiles of takeable pairs, and every partner
// found is a takeable pair. Boards from seeded deals, played on by a fixed choice of takes.
TEST(CountMoves, AgreesWithTheRuleOnClosedBoards) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    DealRandom rng(seed);
    Board board;
    // Even seeds play on 6 x 6, odd ones on 8 x 6.
    Deal(board, seed % 2 == 0 ? 6 : 8, 6, rng);
    for (;;) {
      // The agreement tested below holds for closed boards, so going on with an open one would
      // report misleading failures.
      ASSERT_TRUE(IsClosed(board));
      std::vector<std::pair<Cell, Cell>> pairs;
      TileMask inPairs{};
      // Tries every ordered pair of cells with the plain rule. Each pair turns up in both orders,
      // which is why marking the first cell alone still fills the mask for both.
      for (int c1 = 1; c1 <= board.Cols; ++c1) {
        for (int r1 = 1; r1 <= board.Rows; ++r1) {
          for (int c2 = 1; c2 <= board.Cols; ++c2) {
            for (int r2 = 1; r2 <= board.Rows; ++r2) {
              if (!CanTakePair(board, {c1, r1}, {c2, r2})) continue;
              pairs.push_back({{c1, r1}, {c2, r2}});
              inPairs[std::size_t(c1 - 1)][std::size_t(r1 - 1)] = true;
            }
          }
        }
      }
      // Only zero against not zero can be compared, because the capped scans may count fewer moves
      // than there are pairs.
      EXPECT_EQ(CountMoves(board).MovesLeft == 0, pairs.empty()) << BoardToText(board);
      EXPECT_EQ(HintedTiles(board), inPairs) << BoardToText(board);
      for (int col = 1; col <= board.Cols; ++col) {
        for (int row = 1; row <= board.Rows; ++row) {
          for (int dir = 0; dir <= 3; ++dir) {
            const Cell partner = FindPartner(board, dir, col, row);
            if (partner != Cell{}) {
              EXPECT_TRUE(CanTakePair(board, {col, row}, partner));
            }
          }
        }
      }
      // Ends on a cleared board and on a stuck one alike. It is sure to come, as every round
      // removes two tiles, and it keeps Below from being called with 0.
      if (pairs.empty()) break;
      // The generator that dealt the board also picks the take, so a failing game can be repeated
      // from its seed.
      const auto& take = pairs[rng.Below(static_cast<std::uint32_t>(pairs.size()))];
      TakePair(board, take.first, take.second);
      // Restores the closed state that the next round asserts.
      CloseGaps(board);
    }
  }
}

// Entry k holds the number of tiles of kind k; a 6 x 6 board gives ten entries, of which entry 0
// stays unused.
std::vector<int> KindCounts(const Board& board) {
  std::vector<int> counts(std::size_t(board.Cols * board.Rows / 4 + 1), 0);
  for (int col = 1; col <= board.Cols; ++col) {
    for (int row = 1; row <= board.Rows; ++row) {
      const int kind = board.At(col, row);
      // An empty cell or an unknown kind is reported and skipped, since counting it would hide it
      // in entry 0 or write past the end of the vector.
      if (kind < 1 || kind >= static_cast<int>(counts.size())) {
        ADD_FAILURE() << "kind " << kind << " at " << col << ", " << row;
        continue;
      }
      ++counts[std::size_t(kind)];
    }
  }
  return counts;
}

struct DealSize {
  int Cols;
  int Rows;
};

class DealTest : public ::testing::TestWithParam<DealSize> {};

TEST_P(DealTest, FillsTheBoardWithFourOfEveryKindAndNothingElse) {
  const auto [cols, rows] = GetParam();
  // The two extreme seeds are included to show that no value leaves the generator stuck or the
  // deal incomplete.
  for (std::uint64_t seed : {0ull, 1ull, 2ull, 0xFFFFFFFFFFFFFFFFull}) {
    Board board;
    for (auto& column : board.Kinds) column.fill(99);  // stale tiles of an earlier, larger board
    DealRandom rng(seed);
    Deal(board, cols, rows, rng);
    EXPECT_EQ(board.Cols, cols);
    EXPECT_EQ(board.Rows, rows);
    std::vector<int> expected(std::size_t(cols * rows / 4 + 1), 4);
    expected[0] = 0;
    EXPECT_EQ(KindCounts(board), expected) << "seed " << seed;
    // Cells outside the new size must be emptied by the deal; a 99 left over from above would show
    // up here.
    for (int col = 1; col <= kMaxCols; ++col) {
      for (int row = 1; row <= kMaxRows; ++row) {
        if (col > cols || row > rows) {
          EXPECT_EQ(board.At(col, row), 0) << col << ", " << row;
        }
      }
    }
  }
}

// 16 x 10 needs 40 kinds, while 2 x 2 is a single kind four times.
INSTANTIATE_TEST_SUITE_P(Sizes, DealTest,
                         ::testing::Values(DealSize{6, 6}, DealSize{8, 6}, DealSize{16, 10},
                                           DealSize{2, 2}),
                         [](const auto& info) {
                           // Builds names such as 6x6 without spaces, because GoogleTest accepts
                           // just letters, digits and underscores in them.
                           return std::to_string(info.param.Cols) + "x" +
                                  std::to_string(info.param.Rows);
                         });

// Each board gets a generator of its own: drawing moves the generator on, so a shared one would
// deal the second board from later numbers. The set then shows that the 50 seeds gave 50 different
// layouts.
TEST(Deal, SameSeedSameDealAndDifferentSeedsDiffer) {
  std::set<std::string> layouts;
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    Board first;
    Board second;
    DealRandom a(seed);
    DealRandom b(seed);
    Deal(first, 6, 6, a);
    Deal(second, 6, 6, b);
    EXPECT_EQ(first, second);
    layouts.insert(BoardToText(first));
  }
  EXPECT_EQ(layouts.size(), 50u);
}

TEST(Deal, SeedGivesTheSameLayoutEverywhere) {
  // Pinned once: a change here means saved replays (--seed) would deal differently.
  DealRandom rng(12345);
  Board board;
  Deal(board, 6, 6, rng);
  // The text depends on the number and order of the draws inside Deal, so even a rewrite that
  // still deals four of each kind fails here if it draws differently.
  EXPECT_EQ(BoardToText(board),
            "2 1 5 5 1 2\n7 7 7 9 2 5\n9 3 6 4 4 6\n7 2 8 6 8 9\n8 5 1 8 3 9\n3 4 3 4 1 6\n");
}

// The clock may not have moved between two deals; the counter passed to MixSeed has to be enough
// to separate them.
TEST(Deal, TwoDealsOnOneClockReadingDiffer) {
  DealRandom first(MixSeed(1'000'000, 0));
  DealRandom second(MixSeed(1'000'000, 1));
  Board a;
  Board b;
  Deal(a, 8, 6, first);
  Deal(b, 8, 6, second);
  EXPECT_NE(a, b);
}

TEST(Deal, RefusesSizesThatCannotHoldFourOfEveryKind) {
  DealRandom rng(1);
  Board board;
  // Each size fails for a reason of its own. 7 x 7 is 49 cells, not a multiple of four; 17 x 4 =
  // 68 and 4 x 11 = 44 are multiples but too wide and too high. 6 x -2 gives -12, also a multiple
  // of four, so the sign needs its own check.
  for (const auto [cols, rows] :
       {DealSize{7, 7}, DealSize{17, 4}, DealSize{4, 11}, DealSize{0, 6}, DealSize{6, -2}}) {
    EXPECT_THROW(Deal(board, cols, rows, rng), GameError) << cols << " x " << rows;
  }
}

// For a fixed clock 1000 counters must give 1000 seeds. The largest 64-bit clock value is among
// them because sums with it wrap around.
TEST(MixSeed, DifferentCountersNeverCollideOnOneClockReading) {
  for (std::uint64_t clock : {0ull, 123456789ull, 0xFFFFFFFFFFFFFFFFull}) {
    std::set<std::uint64_t> seeds;
    for (std::uint64_t counter = 0; counter < 1000; ++counter)
      seeds.insert(MixSeed(clock, counter));
    EXPECT_EQ(seeds.size(), 1000u);
  }
}

TEST(DealRandom, BelowStaysInRangeAndIsRoughlyUniform) {
  DealRandom rng(7);
  constexpr std::uint32_t kCells = 48;
  constexpr int kDraws = 48'000;
  std::vector<int> hits(kCells, 0);
  for (int i = 0; i < kDraws; ++i) {
    const std::uint32_t r = rng.Below(kCells);
    // Stops the test at once, because the next line uses the number as an index.
    ASSERT_LT(r, kCells);
    ++hits[r];
  }
  // 1000 expected per cell, standard deviation about 31: 850..1150 is almost five of them.
  for (std::uint32_t cell = 0; cell < kCells; ++cell) {
    EXPECT_GT(hits[cell], 850) << cell;
    EXPECT_LT(hits[cell], 1150) << cell;
  }
}

TEST(DealRandom, BelowHasNoModuloBias) {
  // With n = 3 * 2^30 a plain "x mod n" would give the lowest third of the range half the draws.
  DealRandom rng(11);
  // A third of the range is 2^30. A plain remainder of a 32-bit number would fold the top quarter
  // of all values onto that third, giving it two quarters of the draws.
  constexpr std::uint32_t kN = 0xC0000000u;
  int low = 0;
  constexpr int kDraws = 30'000;
  for (int i = 0; i < kDraws; ++i) {
    const std::uint32_t r = rng.Below(kN);
    ASSERT_LT(r, kN);
    if (r < kN / 3) ++low;
  }
  // An even spread puts about 10,000 of the 30,000 draws in the low third and a biased one about
  // 15,000. The standard deviation is near 82, so a margin of 500 separates the two clearly.
  EXPECT_NEAR(low, kDraws / 3, 500);
}

TEST(DealRandom, EdgeBounds) {
  DealRandom rng(3);
  for (int i = 0; i < 100; ++i) {
    // No number lies below 0, so the result is defined as 0 here; a caller with an empty list gets
    // an index it must not use.
    EXPECT_EQ(rng.Below(0), 0u);
    EXPECT_EQ(rng.Below(1), 0u);
    EXPECT_LT(rng.Below(0xFFFFFFFFu), 0xFFFFFFFFu);
  }
}

// Pins the generator apart from Deal: if the layout test fails while this one passes, the change
// lies in how the deal uses its numbers.
TEST(DealRandom, SequenceIsPinned) {
  DealRandom rng(0);
  std::vector<std::uint32_t> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(rng.Below(1000));
  EXPECT_EQ(draws, (std::vector<std::uint32_t>{601, 747, 103, 416, 732, 999}));
}

}  // namespace
}  // namespace ostaveen::puzzle
