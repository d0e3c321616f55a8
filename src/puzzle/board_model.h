// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The live puzzle board of the game: the board in use (Pai_List), the undo snapshot (Pai_List2)
// and the first deal (Pai_List3), its size and place on the screen, the selection, and the
// drawing of cells, board buttons and numbers. The rule itself lives in board_rules.h as plain
// functions on a plain board value; this room applies it to the game's board and draws.
// Tiles are drawn on the screen image only; the back buffer holds the board screen without them.
#pragma once

#include <utility>

#include "platform/geometry.h"
#include "puzzle/board_rules.h"

namespace ostaveen {

class Game;

class BoardModel {
 public:
  explicit BoardModel(Game& game) : g_(game) {}

  // Pai_List: the kinds; its Hantei is derived (1 exactly when the cell has no tile), so the two
  // can never disagree.
  puzzle::Board Pai_List;
  puzzle::Board Pai_List2;  // undo snapshot (kinds only)
  puzzle::Board Pai_List3;  // the puzzle's first deal
  int BoardCols = 0;
  int BoardRows = 0;
  int CellSize = 0;
  int BoardLeft = 0;
  int BoardTop = 0;
  int SelX = 0;
  int SelY = 0;

  static constexpr int kCell = 38;  // the side of a cell and of a tile piece
  // Places of DrawNumber.
  static constexpr int kMoveCountPlace = 0;
  static constexpr int kFreeRowsPlace = 3;
  static constexpr int kFreeColsPlace = 4;
  // Buttons of DrawBoardButton besides the three board buttons 11..13.
  static constexpr int kContinuePrompt = 5;

  int Hantei(int col, int row) const { return Pai_List.At(col, row) == 0 ? 1 : 0; }

  // 0 resets the puzzle state, 1 computes the board's size and place for the current stage.
  void BoardSetup(int mode);
  // 0 deal, 1 redraw, 2 close the gaps + redraw + recount, 4 snapshot, 5 restore + redraw +
  // recount.
  void BoardTiles(int op);
  // Mode 0: the cell's rectangle on the screen; 1 and 2: the piece of `kind` in that look.
  Rect CellRect(int mode, int col, int row, int kind) const;
  // The 1-based cell under a screen point; 0 in either when the point is off the board.
  std::pair<int, int> HitBoardCell(int x, int y) const;
  // Look 1 normal, 2 shaded, 3 erased (the back buffer shows through).
  void DrawCell(int col, int row, int look);
  void DrawBoardButton(int frame, int button, int target);
  void DrawNumber(int place, int value, int target);
  void BoardClickCell(int col, int row);
  void CountMoves();
  void ShowHint();
  // Every tile in the normal look (empty cells untouched); drops the selection.
  void DrawAllTiles();

  // The frame image of the current size codes; the cleared picture is two slots further.
  int FrameSlot() const;
  Rect BoardRect() const;

 private:
  // Gives the three boards the size in use; a size beyond the 16 x 10 array is bad data.
  void SyncSize();
  void Redraw();
  void Take(puzzle::Cell clicked);
  Game& g_;
};

}  // namespace ostaveen
