// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <unordered_set>

namespace ostaveen::puzzle {
namespace {

struct Tile {
  std::int32_t Kind = 0;
  Cell Where;
};

// The tiles of the board in use, column by column, then grouped by kind keeping that order.
std::vector<Tile> TilesByKind(const Board& board) {
  std::vector<Tile> tiles;
  for (int col = 1; col <= board.Cols; ++col) {
    for (int row = 1; row <= board.Rows; ++row) {
      if (board.HasTile(col, row)) tiles.push_back({board.At(col, row), {col, row}});
    }
  }
  std::stable_sort(tiles.begin(), tiles.end(),
                   [](const Tile& a, const Tile& b) { return a.Kind < b.Kind; });
  return tiles;
}

bool CellBefore(Cell a, Cell b) {
  return a.Col < b.Col || (a.Col == b.Col && a.Row < b.Row);
}

// The same board with its kinds renumbered 1, 2, ... so that every kind fits in one byte of the
// search's board keys. The cells do not move, so takes found on it are takes of the board it
// copies.
Board WithSmallKinds(const Board& board) {
  Board renumbered = board;
  std::map<std::int32_t, std::int32_t> numbers;
  for (int col = 1; col <= kMaxCols; ++col) {
    for (int row = 1; row <= kMaxRows; ++row) {
      std::int32_t& kind = renumbered.At(col, row);
      if (!board.HasTile(col, row)) {
        kind = 0;  // tiles outside the board in use play no part
        continue;
      }
      kind = numbers.try_emplace(kind, static_cast<std::int32_t>(numbers.size() + 1)).first->second;
    }
  }
  return renumbered;
}

// Tiles are taken two at a time, so a kind with an odd number of tiles can never be cleared.
bool EveryKindEven(const Board& board) {
  std::map<std::int32_t, int> counts;
  for (const Tile& tile : TilesByKind(board)) ++counts[tile.Kind];
  return std::all_of(counts.begin(), counts.end(), [](const auto& c) { return c.second % 2 == 0; });
}

// How a closed board looks for the rest of the game: the kinds that still have a takeable pair,
// then the move count. Boards that keep every kind takeable are rarely lost. On a closed board a
// tile has a takeable partner exactly when CountMatches finds one, so one scan gives both.
int Promise(const Board& board) {
  std::array<bool, 256> kindTakeable{};  // the search renumbers kinds into one byte
  int kinds = 0;
  int moves = 0;
  for (int col = 1; col <= board.Cols; ++col) {
    for (int row = 1; row <= board.Rows; ++row) {
      const int matches = CountMatches(board, col, row);
      if (matches == 0) continue;
      moves += matches;
      bool& seen = kindTakeable[static_cast<std::uint8_t>(board.At(col, row))];
      if (!seen) ++kinds;
      seen = true;
    }
  }
  return kinds * 1000 + moves;
}

constexpr std::uint64_t kFirstBudget = 256;  // boards searched in the first round, doubled after

// Depth first over takes, the most promising first. A wrong early take can hide a win behind a
// large lost subtree, so the search runs in rounds with a growing budget of boards, each round
// breaking ties between equally promising takes differently; boards proved lost stay known.
class Search {
 public:
  enum class Result { Won, Lost, OutOfBudget };

  explicit Search(SolverStats& stats) : stats_(stats) {}

  Result Round(const Board& start, int tilesLeft, std::uint64_t budget, std::uint64_t roundNo,
               std::vector<Take>& takes) {
    budget_ = budget;
    shuffle_ = DealRandom(roundNo);
    firstRound_ = roundNo == 0;
    takes.clear();
    return Clear(start, tilesLeft, takes);
  }

 private:
  struct Step {
    Take What;
    Board After;
    std::uint64_t Score = 0;
  };

  // `takes` holds the takes that led to `board` and, on a win, the rest of them.
  Result Clear(const Board& board, int tilesLeft, std::vector<Take>& takes) {
    if (tilesLeft == 0) return Result::Won;
    std::string key = Key(board);
    if (lost_.contains(key)) return Result::Lost;
    if (budget_ == 0) return Result::OutOfBudget;
    --budget_;
    ++stats_.BoardsSearched;
    for (const Step& step : Steps(board)) {
      takes.push_back(step.What);
      const Result result = Clear(step.After, tilesLeft - 2, takes);
      if (result != Result::Lost) return result;
      takes.pop_back();
    }
    lost_.insert(std::move(key));
    ++stats_.LostBoards;
    return Result::Lost;
  }

  std::vector<Step> Steps(const Board& board) {
    std::vector<Step> steps;
    for (const Take& take : LegalTakes(board)) {
      Step step{take, board};
      TakePair(step.After, take.first, take.second);
      CloseGaps(step.After);
      // The low bits only break ties; the first round keeps the board's own order.
      const std::uint64_t tieBreak = firstRound_ ? 0 : shuffle_.Below(1u << 16);
      step.Score = (static_cast<std::uint64_t>(Promise(step.After)) << 16) | tieBreak;
      steps.push_back(std::move(step));
    }
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.Score > b.Score; });
    return steps;
  }

  // Every board of one search has the same size, so its kinds row by row identify it.
  static std::string Key(const Board& board) {
    std::string key;
    key.reserve(static_cast<std::size_t>(board.Cols * board.Rows));
    for (int row = 1; row <= board.Rows; ++row) {
      for (int col = 1; col <= board.Cols; ++col) {
        key.push_back(static_cast<char>(board.At(col, row)));
      }
    }
    return key;
  }

  SolverStats& stats_;
  std::unordered_set<std::string> lost_;
  std::uint64_t budget_ = 0;
  DealRandom shuffle_{0};
  bool firstRound_ = true;
};

}  // namespace

std::vector<Take> LegalTakes(const Board& board) {
  const std::vector<Tile> tiles = TilesByKind(board);
  std::vector<Take> takes;
  for (std::size_t first = 0; first < tiles.size();) {
    std::size_t end = first;
    while (end < tiles.size() && tiles[end].Kind == tiles[first].Kind) ++end;
    for (std::size_t i = first; i < end; ++i) {
      for (std::size_t j = i + 1; j < end; ++j) {
        if (CanTakePair(board, tiles[i].Where, tiles[j].Where)) {
          takes.emplace_back(tiles[i].Where, tiles[j].Where);
        }
      }
    }
    first = end;
  }
  std::sort(takes.begin(), takes.end(), [](const Take& a, const Take& b) {
    if (a.first != b.first) return CellBefore(a.first, b.first);
    return CellBefore(a.second, b.second);
  });
  return takes;
}

std::optional<std::vector<Take>> Solve(const Board& board, SolverStats* stats) {
  SolverStats local;
  SolverStats& counters = stats != nullptr ? *stats : local;
  counters = {};
  if (!EveryKindEven(board)) return std::nullopt;
  const Board start = WithSmallKinds(board);
  const int tilesLeft = CountMoves(start).TilesLeft;
  Search search(counters);
  std::vector<Take> takes;
  for (std::uint64_t roundNo = 0;; ++roundNo) {
    const std::uint64_t budget = kFirstBudget << std::min<std::uint64_t>(roundNo, 40);
    switch (search.Round(start, tilesLeft, budget, roundNo, takes)) {
      case Search::Result::Won:
        return takes;
      case Search::Result::Lost:
        return std::nullopt;
      case Search::Result::OutOfBudget:
        ++counters.Rounds;
        break;
    }
  }
}

}  // namespace ostaveen::puzzle
