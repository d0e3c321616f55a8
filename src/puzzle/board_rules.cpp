// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/board_rules.h"

#include <cassert>
#include <cstdlib>
#include <string>

#include "platform/errors.h"

namespace ostaveen::puzzle {

// Applies the pair-taking puzzle to a Board passed in by reference, keeping no state between
// calls. DecideClick only answers what a press means; TakePair empties the cells, and CloseGaps
// must follow before CountMoves, whose row scan stops at a gap: a row 5 0 5 counts nothing, though
// CanTakePair accepts that pair. The count and the hint share the row and diagonal scans, which
// keeps the two in step.
std::int32_t& Board::At(int col, int row) {
  assert(col >= 1 && col <= kMaxCols && row >= 1 && row <= kMaxRows);
  return Kinds[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(row - 1)];
}

std::int32_t Board::At(int col, int row) const {
  assert(col >= 1 && col <= kMaxCols && row >= 1 && row <= kMaxRows);
  return Kinds[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(row - 1)];
}

bool Board::Contains(Cell cell) const {
  return cell.Col >= 1 && cell.Col <= Cols && cell.Row >= 1 && cell.Row <= Rows;
}

// Contains comes first, so a cell such as (0, 0) answers false without reaching the assert in At.
bool Board::HasTile(int col, int row) const {
  return Contains({col, row}) && At(col, row) != 0;
}

bool CanTakePair(const Board& board, Cell a, Cell b) {
  if (a == b || !board.HasTile(a) || !board.HasTile(b)) return false;
  if (board.At(a) != board.At(b)) return false;
  // Both differences must be exactly 1: (3, 4) and (4, 5) qualify, while (3, 4) and (5, 6) are too
  // far apart.
  const bool diagonalNeighbours = std::abs(a.Col - b.Col) == 1 && std::abs(a.Row - b.Row) == 1;
  return a.Col == b.Col || a.Row == b.Row || diagonalNeighbours;
}

// Checks only that the cells are on the board; the caller settles with CanTakePair whether they
// match.
void TakePair(Board& board, Cell a, Cell b) {
  assert(board.Contains(a) && board.Contains(b));
  board.At(a.Col, a.Row) = 0;
  board.At(b.Col, b.Row) = 0;
}

namespace {

void CloseRow(Board& board, int row) {
  int to = 1;
  for (int from = 1; from <= board.Cols; ++from) {
    const std::int32_t kind = board.At(from, row);
    // Works in place because `to` never passes `from`. A row 5 0 7 0 becomes 5 7 7 0 here, and the
    // loop below clears the leftover 7.
    if (kind != 0) board.At(to++, row) = kind;
  }
  for (; to <= board.Cols; ++to) board.At(to, row) = 0;
}

void CopyRow(Board& board, int from, int to) {
  for (int col = 1; col <= board.Cols; ++col) board.At(col, to) = board.At(col, from);
}

}  // namespace

void CloseGaps(Board& board) {
  for (int row = 1; row <= board.Rows; ++row) CloseRow(board, row);
  // Once its row is closed, a row is empty exactly when its first cell is.
  int to = 1;
  for (int from = 1; from <= board.Rows; ++from) {
    if (board.At(1, from) == 0) continue;
    if (from != to) CopyRow(board, from, to);
    ++to;
  }
  // Rows that moved up leave their old tiles behind. With rows 1 and 3 of 3 filled, row 3 is
  // copied to row 2 and then cleared here.
  for (; to <= board.Rows; ++to) {
    for (int col = 1; col <= board.Cols; ++col) board.At(col, to) = 0;
  }
}

bool IsClosed(const Board& board) {
  bool emptyRowSeen = false;
  for (int row = 1; row <= board.Rows; ++row) {
    int col = 1;
    while (col <= board.Cols && board.At(col, row) != 0) ++col;
    const bool rowEmpty = col == 1;
    for (; col <= board.Cols; ++col) {
      if (board.At(col, row) != 0) return false;
    }
    if (emptyRowSeen && !rowEmpty) return false;
    emptyRowSeen = emptyRowSeen || rowEmpty;
  }
  return true;
}

namespace {

// The row scan shared by the move count and the hint: the first tile of the same kind to the
// right, stopping at the first empty cell.
Cell RowPartner(const Board& board, int col, int row) {
  const std::int32_t kind = board.At(col, row);
  for (int c = col + 1; c <= board.Cols; ++c) {
    const std::int32_t other = board.At(c, row);
    if (other == 0) break;
    if (other == kind) return {c, row};
  }
  return {};
}

Cell ColumnPartner(const Board& board, int col, int row) {
  const std::int32_t kind = board.At(col, row);
  for (int r = row + 1; r <= board.Rows; ++r) {
    if (board.At(col, r) == kind) return {col, r};
  }
  return {};
}

// Like ColumnPartner, needs a tile at the start cell: kind 0 would match an empty neighbour, so
// callers test HasTile first.
Cell DiagonalPartner(const Board& board, int col, int row, int colStep) {
  const int c = col + colStep;
  if (row >= board.Rows || c < 1 || c > board.Cols) return {};
  if (board.At(c, row + 1) != board.At(col, row)) return {};
  return {c, row + 1};
}

}  // namespace

int CountMatches(const Board& board, int col, int row) {
  if (!board.HasTile(col, row)) return 0;
  const std::int32_t kind = board.At(col, row);
  int total = RowPartner(board, col, row) == Cell{} ? 0 : 1;
  // The column adds tiles of the kind below, skipping gaps, until row and column make 2.
  for (int r = row + 1; r <= board.Rows && total <= 1; ++r) {
    // With a row partner and three of its kind below, a tile gets 2 from row and column, not 4.
    if (board.At(col, r) == kind) ++total;
  }
  if (DiagonalPartner(board, col, row, -1) != Cell{}) ++total;
  if (DiagonalPartner(board, col, row, +1) != Cell{}) ++total;
  return total;
}

Cell FindPartner(const Board& board, int dir, int col, int row) {
  if (!board.HasTile(col, row)) return {};
  switch (dir) {
    case 0:
      return RowPartner(board, col, row);
    case 1:
      return ColumnPartner(board, col, row);
    case 2:
      return DiagonalPartner(board, col, row, -1);
    case 3:
      return DiagonalPartner(board, col, row, +1);
    default:
      return {};
  }
}

MoveCount CountMoves(const Board& board) {
  MoveCount count;
  for (int col = 1; col <= board.Cols; ++col) {
    for (int row = 1; row <= board.Rows; ++row) {
      if (!board.HasTile(col, row)) continue;
      ++count.TilesLeft;
      // Four equal tiles side by side add 1 + 1 + 1 + 0 = 3, although six different pairs could be
      // taken.
      count.MovesLeft += CountMatches(board, col, row);
    }
  }
  return count;
}

ClickResult DecideClick(const Board& board, Cell selected, Cell clicked) {
  const bool hasSelection = selected.Col != 0 && selected.Row != 0;
  if (!board.Contains(clicked)) {
    return hasSelection ? ClickResult{ClickAction::Deselect, 4} : ClickResult{};
  }
  ClickResult result;
  // CanTakePair refuses a cell paired with itself, so without this branch a second click on the
  // selection would give sound 4 instead of 2.
  if (hasSelection && clicked == selected) {
    result = {ClickAction::Deselect, 2};
  } else if (!hasSelection) {
    result = board.HasTile(clicked) ? ClickResult{ClickAction::Select, 2} : ClickResult{};
  } else if (CanTakePair(board, selected, clicked)) {
    // Right after a take the selection points at an emptied cell; CanTakePair wants two tiles, so
    // a second click then cannot "take" two empty cells and overwrite the undo snapshot.
    result = {ClickAction::Take, 2};
  } else {
    result = {ClickAction::Deselect, 4};
  }
  // An empty cell is silent but still drops a selection. A press off the board has already
  // returned above and keeps its sound 4.
  if (!board.HasTile(clicked)) result.Sound = 0;
  return result;
}

TileMask HintedTiles(const Board& board) {
  TileMask hinted{};
  const auto mark = [&hinted](Cell cell) {
    hinted[static_cast<std::size_t>(cell.Col - 1)][static_cast<std::size_t>(cell.Row - 1)] = true;
  };
  for (int col = 1; col <= board.Cols; ++col) {
    for (int row = 1; row <= board.Rows; ++row) {
      // A tile whose only partners lie to the left or above counts 0 here; it is marked when the
      // scan handles that partner.
      if (CountMatches(board, col, row) == 0) continue;
      mark({col, row});
      for (int dir = 0; dir <= 3; ++dir) {
        const Cell partner = FindPartner(board, dir, col, row);
        if (partner != Cell{}) mark(partner);
      }
    }
  }
  return hinted;
}

bool IsDealableSize(int cols, int rows) {
  return cols >= 1 && cols <= kMaxCols && rows >= 1 && rows <= kMaxRows && (cols * rows) % 4 == 0;
}

void Deal(Board& board, int cols, int rows, DealRandom& rng) {
  if (!IsDealableSize(cols, rows)) {
    throw GameError("Board size " + std::to_string(cols) + " x " + std::to_string(rows) +
                    " cannot be dealt");
  }
  // The size check comes first, so a refused size leaves the old board untouched.
  board = Board{};
  board.Cols = cols;
  board.Rows = rows;
  const int cells = cols * rows;
  const int kinds = cells / 4;
  for (std::int32_t kind = 1; kind <= kinds; ++kind) {
    // Four tiles of each kind fill the board exactly, so a free cell remains for every tile still
    // to be placed.
    for (int placed = 0; placed < 4;) {
      // A draw that hits a filled cell is simply drawn again; there is no list of free cells.
      const int r = static_cast<int>(rng.Below(static_cast<std::uint32_t>(cells)));
      // Draws run along the rows: with 8 columns, r = 19 gives column 19 % 8 + 1 = 4 and row 19 /
      // 8 + 1 = 3.
      std::int32_t& cell = board.At(r % cols + 1, r / cols + 1);
      if (cell != 0) continue;
      cell = kind;
      ++placed;
    }
  }
}

}  // namespace ostaveen::puzzle
