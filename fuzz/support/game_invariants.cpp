// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/support/game_invariants.h"

#include <map>

#include "puzzle/board_rules.h"
#include "shell/game.h"

namespace ostaveen::fuzz {

namespace {
constexpr int kUnusedScreen = 11;
constexpr int kLastScreen = 15;
}  // namespace

bool RemovalPending(const Game& g) {
  const BoardModel& b = g.board;
  if (g.play.PuzzleStep == PlayLoop::Step::PairErased) return true;
  if (g.play.PuzzleStep == PlayLoop::Step::Play && g.form.J_Timer.Enabled()) return true;
  // A take leaves the selection on the second tile's cell, already empty, until its release.
  const puzzle::Cell selected{b.SelX, b.SelY};
  return b.Pai_List.Contains(selected) && b.Pai_List.At(selected) == 0;
}

std::string CheckInvariants(const Game& g) {
  const int screen = int(g.screen.ScreenNo);
  if (screen < 0 || screen > kLastScreen || screen == kUnusedScreen)
    return "screen: ScreenNo " + std::to_string(screen);

  // The board is this puzzle's from its deal on, while the board or its outcome is shown; before
  // that (and during the wipe into the board) it may still be the last puzzle's, cut to a new size.
  const bool boardLive =
      (g.screen.ScreenNo == ScreenId::Board || g.screen.ScreenNo == ScreenId::Outcome) &&
      g.play.PuzzleStep != PlayLoop::Step::Entered && !g.form.Cha_Timer.Enabled();
  if (!boardLive) return "";
  const BoardModel& b = g.board;
  const puzzle::Board& board = b.Pai_List;
  std::map<int, int> kinds;
  for (int col = 1; col <= board.Cols; ++col) {
    for (int row = 1; row <= board.Rows; ++row) {
      const int kind = board.At(col, row);
      if (b.Hantei(col, row) != (kind == 0 ? 1 : 0))
        return "marks: cell " + std::to_string(col) + "," + std::to_string(row);
      if (kind != 0) ++kinds[kind];
    }
  }
  for (const auto& [kind, count] : kinds)
    if (count % 2 != 0)
      return "kinds: kind " + std::to_string(kind) + " " + std::to_string(count) + " times";

  if (g.screen.ScreenNo != ScreenId::Board || g.play.PuzzleStep != PlayLoop::Step::Play ||
      g.form.Shi_Timer.Enabled() || RemovalPending(g))
    return "";
  const puzzle::MoveCount counted = puzzle::CountMoves(board);
  if (counted.TilesLeft != b.TilesLeft || counted.MovesLeft != b.MovesLeft) {
    return "counts: TilesLeft " + std::to_string(b.TilesLeft) + " MovesLeft " +
           std::to_string(b.MovesLeft) + ", the board holds " + std::to_string(counted.TilesLeft) +
           " tiles and " + std::to_string(counted.MovesLeft) + " moves";
  }
  if (!puzzle::IsClosed(board))
    return "closed: a gap inside a row or an empty row above a full one";
  return "";
}

}  // namespace ostaveen::fuzz
