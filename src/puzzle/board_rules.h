// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The puzzle's rule on a plain board value: which pairs can be taken, how the rows close their
// gaps, the capped move count, the partner scan of the hint, what a click on the board does, and
// the deal. Plain functions on plain data: no drawing, no timers, no sound playing, no game object.
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/deal_random.h"

namespace ostaveen::puzzle {

constexpr int kMaxCols = 16;
constexpr int kMaxRows = 10;

// A board cell, column and row counted from 1; 0 in either means no cell.
struct Cell {
  int Col = 0;
  int Row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The tile kinds of the whole 16 x 10 array; the board in use is its top-left Cols x Rows corner.
// Kind 0 means the cell holds no tile, so "no tile" can never disagree with the kind.
struct Board {
  int Cols = 0;
  int Rows = 0;
  std::array<std::array<std::int32_t, kMaxRows>, kMaxCols> Kinds{};  // [col - 1][row - 1]

  // Any cell of the 16 x 10 array, 1-based (asserted).
  std::int32_t& At(int col, int row);
  std::int32_t At(int col, int row) const;
  std::int32_t At(Cell cell) const { return At(cell.Col, cell.Row); }
  // Whether the cell lies in the board in use and holds a tile; false for any cell outside it.
  bool HasTile(int col, int row) const;
  bool HasTile(Cell cell) const { return HasTile(cell.Col, cell.Row); }
  bool Contains(Cell cell) const;  // inside the board in use

  friend bool operator==(const Board&, const Board&) = default;
};

using TileMask = std::array<std::array<bool, kMaxRows>, kMaxCols>;  // [col - 1][row - 1]

// Two different tiles of the same kind in the same column or the same row at any distance, or
// diagonal neighbours. Whatever lies between them does not matter.
bool CanTakePair(const Board& board, Cell a, Cell b);

// Empties both cells; the gaps stay until CloseGaps.
void TakePair(Board& board, Cell a, Cell b);

// Every row's tiles slide left keeping their order; then the rows that are left empty are
// removed and the rows below move up, so empty rows end at the bottom.
void CloseGaps(Board& board);

// Whether the board is as CloseGaps leaves it: no gap inside a row, empty rows only at the bottom.
bool IsClosed(const Board& board);

// The capped count of takes that start at this tile (0..4; 0 for a cell without a tile). Only
// tiles to the right, below and diagonally below are looked at, so each pair is found from its
// first tile: the row gives at most 1 and stops at the first empty cell, row and column together
// at most 2, the two diagonals below one each.
int CountMatches(const Board& board, int col, int row);

// The partner the hint finds for a tile: dir 0 the first of its kind to the right (the row scan
// of CountMatches), 1 the first below in the column, 2 the diagonal below left, 3 below right;
// (0, 0) when there is none.
Cell FindPartner(const Board& board, int dir, int col, int row);

struct MoveCount {
  int TilesLeft = 0;
  int MovesLeft = 0;  // the sum of CountMatches over the tiles, not the number of takeable pairs
  friend bool operator==(const MoveCount&, const MoveCount&) = default;
};
MoveCount CountMoves(const Board& board);

// What a left press on the board does, given the selection (0, 0 = none) and the clicked cell
// (0 in Col or Row when the press is outside the board).
enum class ClickAction { None, Select, Deselect, Take };
struct ClickResult {
  ClickAction Action = ClickAction::None;
  int Sound = 0;  // sound effect to play: 0 none, 2 the tile sound, 4 the refusal
  friend bool operator==(const ClickResult&, const ClickResult&) = default;
};
ClickResult DecideClick(const Board& board, Cell selected, Cell clicked);

// The tiles a hint shows in the normal look: those of at least one takeable pair, found the way
// the hint scans (from each tile with CountMatches > 0, its partners in dirs 0..3).
TileMask HintedTiles(const Board& board);

// Whether cols x rows fits the array and can hold four tiles of every kind.
bool IsDealableSize(int cols, int rows);

// A fresh deal: the whole array cleared, then four tiles of each kind 1..cols x rows / 4 put on
// random free cells by rejection sampling. Raises GameError for a size IsDealableSize refuses.
void Deal(Board& board, int cols, int rows, DealRandom& rng);

}  // namespace ostaveen::puzzle
