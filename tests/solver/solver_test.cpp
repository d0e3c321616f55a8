// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/solver.h"

#include <gtest/gtest.h>

#include <vector>

#include "puzzle/board_text.h"

namespace ostaveen::puzzle {
namespace {

using board_text::BoardFromText;
using board_text::BoardToText;

// Plays the takes with the rule itself; every take must be legal and the board must end empty.
void ExpectClears(Board board, const std::vector<Take>& takes) {
  for (const Take& take : takes) {
    ASSERT_TRUE(CanTakePair(board, take.first, take.second)) << BoardToText(board);
    TakePair(board, take.first, take.second);
    CloseGaps(board);
  }
  EXPECT_EQ(CountMoves(board).TilesLeft, 0) << BoardToText(board);
}

// The plain exhaustive search without memory, to check the solver's verdicts on small boards.
bool NaiveClearable(const Board& board) {
  if (CountMoves(board).TilesLeft == 0) return true;
  for (const Take& take : LegalTakes(board)) {
    Board next = board;
    TakePair(next, take.first, take.second);
    CloseGaps(next);
    if (NaiveClearable(next)) return true;
  }
  return false;
}

TEST(LegalTakes, ListsEveryUnorderedPairOnce) {
  const Board board = BoardFromText({"1 1 1", "2 . 1", "3 2 ."});
  const std::vector<Take> expected{
      {{1, 1}, {2, 1}}, {{1, 1}, {3, 1}}, {{1, 2}, {2, 3}},
      {{2, 1}, {3, 1}}, {{2, 1}, {3, 2}}, {{3, 1}, {3, 2}},
  };
  EXPECT_EQ(LegalTakes(board), expected);
}

TEST(Solve, ClearsHandMadeBoards) {
  const std::vector<std::vector<std::string>> boards{
      {"1 1", "2 2"},
      {"1 2 3 4", "4 3 2 1"},
      {"1 2 1 2", "3 4 3 4", "5 6 6 5"},
      {"1 2 2 1", "1 2 3 3", "3 1 2 3"},
  };
  for (const auto& rows : boards) {
    const Board board = BoardFromText(rows);
    SolverStats stats;
    const auto takes = Solve(board, &stats);
    ASSERT_TRUE(takes.has_value()) << BoardToText(board);
    EXPECT_EQ(takes->size(), std::size_t(CountMoves(board).TilesLeft / 2));
    ExpectClears(board, *takes);
    EXPECT_GE(stats.BoardsSearched, takes->size());
  }
}

TEST(Solve, FindsTheWinBehindALosingFirstTake) {
  const Board board = BoardFromText({"4 3 5 2", "4 1 6 2", "5 3 1 6"});
  // The first take in board order, the 4s of column 1, leaves a board that cannot be cleared.
  const Take first = LegalTakes(board).front();
  ASSERT_EQ(first, (Take{{1, 1}, {1, 2}}));
  Board after = board;
  TakePair(after, first.first, first.second);
  CloseGaps(after);
  EXPECT_FALSE(Solve(after).has_value());
  EXPECT_FALSE(NaiveClearable(after));
  const auto takes = Solve(board);
  ASSERT_TRUE(takes.has_value());
  ExpectClears(board, *takes);
}

TEST(Solve, ReportsStuckAndOddBoards) {
  SolverStats stats;
  EXPECT_FALSE(Solve(BoardFromText({"1 2", "3 4", "2 1", "4 3"}), &stats).has_value());
  EXPECT_EQ(stats.BoardsSearched, 1u);
  EXPECT_FALSE(Solve(BoardFromText({"1 1 1", "2 2 ."})).has_value());
}

TEST(Solve, EmptyBoardIsAlreadyCleared) {
  const auto takes = Solve(BoardFromText({". .", ". ."}));
  ASSERT_TRUE(takes.has_value());
  EXPECT_TRUE(takes->empty());
}

TEST(Solve, FirstTakeRefersToTheBoardAsGiven) {
  // Not closed: the pair behind the gap is taken where it stands.
  const Board board = BoardFromText({"1 . 1", "2 . 2"});
  const auto takes = Solve(board);
  ASSERT_TRUE(takes.has_value());
  ExpectClears(board, *takes);
}

TEST(Solve, AnyKindNumbersWork) {
  const Board board = BoardFromText({"1000000 -5", "-5 1000000"});
  const auto takes = Solve(board);
  ASSERT_TRUE(takes.has_value());
  ExpectClears(board, *takes);
}

// Two tiles of every kind in shuffled places: unlike the game's deals of four of a kind, small
// boards like these often cannot be cleared, so both verdicts get checked.
Board PairDeal(int cols, int rows, std::uint64_t seed) {
  DealRandom rng(seed);
  std::vector<int> kinds;
  for (int i = 0; i < cols * rows; ++i) kinds.push_back(i / 2 + 1);
  for (std::size_t i = kinds.size() - 1; i > 0; --i) {
    std::swap(kinds[i], kinds[rng.Below(static_cast<std::uint32_t>(i + 1))]);
  }
  Board board;
  board.Cols = cols;
  board.Rows = rows;
  for (int i = 0; i < cols * rows; ++i)
    board.At(i % cols + 1, i / cols + 1) = kinds[std::size_t(i)];
  return board;
}

TEST(Solve, AgreesWithAPlainSearchOnSmallBoards) {
  int clearable = 0;
  constexpr int kBoards = 150;
  for (std::uint64_t seed = 1; seed <= kBoards; ++seed) {
    const Board board = PairDeal(4, 4, seed);
    const auto takes = Solve(board);
    ASSERT_EQ(takes.has_value(), NaiveClearable(board)) << BoardToText(board);
    if (takes) {
      ++clearable;
      ExpectClears(board, *takes);
    }
  }
  EXPECT_GT(clearable, 0);
  EXPECT_LT(clearable, kBoards);
}

struct SeededDeal {
  int Cols;
  std::uint64_t Seed;
};

TEST(Solve, ClearsSeededDealsOfTheGame) {
  // 8 x 6 with seeds 145 and 177 need more than the first round of the search.
  std::uint64_t roundsCutShort = 0;
  for (const auto [cols, seed] :
       {SeededDeal{6, 1}, SeededDeal{6, 2}, SeededDeal{6, 3}, SeededDeal{6, 4}, SeededDeal{8, 1},
        SeededDeal{8, 2}, SeededDeal{8, 3}, SeededDeal{8, 145}, SeededDeal{8, 177}}) {
    DealRandom rng(seed);
    Board board;
    Deal(board, cols, 6, rng);
    SolverStats stats;
    const auto takes = Solve(board, &stats);
    ASSERT_TRUE(takes.has_value()) << cols << " x 6, seed " << seed;
    EXPECT_EQ(takes->size(), std::size_t(cols * 6 / 2));
    ExpectClears(board, *takes);
    roundsCutShort += stats.Rounds;
  }
  EXPECT_GT(roundsCutShort, 0u);
}

}  // namespace
}  // namespace ostaveen::puzzle
