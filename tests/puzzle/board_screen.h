// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test support for the board screen: a game on the demo data, taken to the board of a story
// stage (or a free game) on the virtual clock, with the board's timings, clicks on cells, the
// sounds played since the last look, and checks of what a cell shows on the screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/board_rules.h"
#include "puzzle/board_text.h"
#include "screens/stage_model.h"
#include "support/game_harness.h"

namespace ostaveen::testing {

constexpr int kWipeMs = 22 * 50;  // a whole transition after the opening
constexpr int kJTickMs = 300;
constexpr int kDealTickMs = 70;

// The centre of board button 1 (give up), 2 (undo) and 3 (HINT).
constexpr Point kGiveUpButton{188 + 25, 452};
constexpr Point kUndoButton{325 + 25, 452};
constexpr Point kHintButton{402 + 25, 452};

inline bool Inside(const Bitmap& bitmap, const Rect& r) {
  return r.Left >= 0 && r.Top >= 0 && r.Right <= bitmap.Width() && r.Bottom <= bitmap.Height();
}

// False also for a rectangle that does not lie wholly inside its bitmap.
inline bool SameRegion(const Bitmap& a, const Rect& ra, const Bitmap& b, const Rect& rb) {
  if (ra.Width() != rb.Width() || ra.Height() != rb.Height()) return false;
  if (!Inside(a, ra) || !Inside(b, rb)) return false;
  for (int y = 0; y < ra.Height(); ++y)
    for (int x = 0; x < ra.Width(); ++x)
      if ((a.PixelAt(ra.Left + x, ra.Top + y) & 0xFFFFFF) !=
          (b.PixelAt(rb.Left + x, rb.Top + y) & 0xFFFFFF))
        return false;
  return true;
}

class BoardScreen {
 public:
  // Group 1 plays stage `stage` (1: 6 x 6, 2: 8 x 6); group 7 plays a free game of the codes.
  explicit BoardScreen(std::optional<std::uint64_t> seed = 1, int group = 1, int stage = 1,
                       int colsCode = 1, int rowsCode = 1,
                       const std::function<void(DataDir&)>& prepare = {})
      : h(data.Root(), seed), g(h.game) {
    if (prepare) prepare(data);  // before the game reads anything
    h.StartToTitle();
    Stages& s = g.stages;
    s.GroupNo = group;
    s.Difficulty = 1;
    s.StageInGroup = stage;
    s.StageNo = StagesBefore(group) + stage;
    s.ColsCode = colsCode;
    s.RowsCode = rowsCode;
    g.board.BoardSetup(BoardSetupMode::SizeAndPlace);
  }

  // Through the wipe into screen 3; J_Timer runs from its activation.
  void Enter() {
    g.screen.ChangeScreen(ScreenId::Board);
    h.Wait(kWipeMs);
    ASSERT_FALSE(g.form.Cha_Timer.Enabled());
    ASSERT_EQ(g.screen.ScreenNo, ScreenId::Board);
  }
  void Deal() { h.Wait(kJTickMs); }
  int Kinds() const { return g.board.BoardCols * g.board.BoardRows / 4; }
  void Appear() { h.Wait(kDealTickMs * (Kinds() + 1)); }
  // Entered, dealt and shown: play has started.
  void Play() {
    Enter();
    Deal();
    Appear();
    ASSERT_EQ(g.play.PuzzleStep, PlayLoop::Step::Play);
    Sounds();
  }

  Point CellCentre(int col, int row) const {
    const Rect r = g.board.CellRect(CellRectMode::Screen, col, row, 0);
    return {r.Left + 19, r.Top + 19};
  }
  void PressCell(int col, int row) {
    const Point p = CellCentre(col, row);
    h.Press(p.X, p.Y);
  }
  void ClickCell(int col, int row) {
    const Point p = CellCentre(col, row);
    h.Click(p.X, p.Y);
  }
  void ClickAt(Point p) { h.Click(p.X, p.Y); }
  // A take and its whole removal sequence.
  void TakePair(puzzle::Cell a, puzzle::Cell b) {
    ClickCell(a.Col, a.Row);
    ClickCell(b.Col, b.Row);
    h.Wait(2 * kJTickMs);
  }

  // The sound effects played since the last call.
  std::vector<int> Sounds() {
    std::vector<int> out;
    for (const std::string& line : h.NewLines())
      if (line.rfind("sound ", 0) == 0) out.push_back(std::stoi(line.substr(6)));
    h.ClearLines();
    return out;
  }

  // Writes the live board during play, draws it and counts it, as if it had come to this.
  void SetBoard(const std::vector<std::string>& rows) {
    puzzle::Board b = puzzle::board_text::BoardFromText(rows);
    ASSERT_EQ(b.Cols, g.board.BoardCols);
    ASSERT_EQ(b.Rows, g.board.BoardRows);
    g.board.Pai_List = b;
    g.board.Pai_List2 = b;
    g.board.BoardTiles(BoardTilesOp::Redraw);
    g.board.CountMoves();
    Sounds();
  }

  // Look 1 is the normal piece, 2 the shaded one.
  static CellRectMode Piece(int look) {
    return look == 2 ? CellRectMode::ShadedPiece : CellRectMode::NormalPiece;
  }
  bool ShowsTile(int col, int row, int look) {
    const int kind = g.board.Pai_List.At(col, row);
    return SameRegion(h.Screen(), g.board.CellRect(CellRectMode::Screen, col, row, 0),
                      g.res.TileSheet, g.board.CellRect(Piece(look), col, row, kind));
  }
  bool ShowsKind(int col, int row, int kind, int look) {
    return SameRegion(h.Screen(), g.board.CellRect(CellRectMode::Screen, col, row, 0),
                      g.res.TileSheet, g.board.CellRect(Piece(look), col, row, kind));
  }
  bool ShowsBack(const Rect& r) { return SameRegion(h.Screen(), r, h.Back(), r); }
  bool ShowsErased(int col, int row) {
    return ShowsBack(g.board.CellRect(CellRectMode::Screen, col, row, 0));
  }
  bool ShowsPiece(const Rect& place, int slot, const Rect& piece) {
    return SameRegion(h.Screen(), place, g.res.ArchiveImage(slot), piece);
  }

  DataDir data;
  GameHarness h;
  Game& g;
};

}  // namespace ostaveen::testing
