// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A solver for the puzzle: whether a board can be cleared and, if so, one winning sequence of
// takes. Uses only the rule of board_rules.h on plain board values; no game object, no drawing.
// Depth-first search over takes in rounds of growing size; boards proved lost are remembered.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "puzzle/board_rules.h"

namespace ostaveen::puzzle {

// One take: the two cells as they stand on the board before the take.
using Take = std::pair<Cell, Cell>;

// Every pair CanTakePair allows, each unordered pair once, the first cell before the second in
// the board's column-by-column order. Sorted by the first cell, then by the second.
std::vector<Take> LegalTakes(const Board& board);

struct SolverStats {
  // Boards whose takes were tried, over all rounds (a board tried again in a later round counts
  // again; one already proved lost does not).
  std::uint64_t BoardsSearched = 0;
  std::uint64_t LostBoards = 0;  // distinct boards proved lost
  std::uint64_t Rounds = 0;      // rounds cut short by their budget before the last one
};

// A winning sequence of takes, each followed by CloseGaps, that leaves the board empty; an empty
// sequence for a board without tiles; nullopt when no sequence clears the board. The answer is
// exact: the last round always runs to the end. Meant for the game's board sizes (6 x 6, 8 x 6);
// far larger boards, or ones that cannot be cleared, can take long.
std::optional<std::vector<Take>> Solve(const Board& board, SolverStats* stats = nullptr);

}  // namespace ostaveen::puzzle
