// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The live puzzle board of the game: the board in use (Pai_List), the undo snapshot (Pai_List2)
// and the first deal (Pai_List3), its size and place on the screen, the selection, and the
// drawing of cells, board buttons and numbers. The rule itself lives in board_rules.h as plain
// functions on a plain board value; this room applies it to the game's board, counts the tiles
// and the possible takes, and draws. Tiles are drawn on the screen image only; the back buffer
// holds the board screen without them. The size comes from the stage model; the puzzle state
// that BoardSetup resets is the play loop's.
#pragma once

#include <utility>

#include "assets/drawing.h"
#include "layout/board.h"
#include "platform/geometry.h"
#include "puzzle/board_rules.h"

namespace ostaveen {

class Host;
class PlayLoop;
class Resources;
class Sound;
class Stages;

// BoardSetup's modes.
enum class BoardSetupMode {
  ResetPuzzle = 0,   // the puzzle state back to none (the board arrays and size stay)
  SizeAndPlace = 1,  // the board's size and place for the current stage
};
// BoardTiles' operations on the whole board.
enum class BoardTilesOp {
  Deal = 0,       // draws nothing
  Redraw = 1,     // drops the selection
  CloseGaps = 2,  // then redraw and recount
  Snapshot = 4,   // the undo snapshot, nothing drawn
  Restore = 5,    // the undo snapshot back, then redraw and recount
};
// What CellRect answers: the cell's place on the screen, or the piece of a kind in a look.
enum class CellRectMode { Screen = 0, NormalPiece = 1, ShadedPiece = 2 };
// How DrawCell shows a cell: its tile in the normal or the shaded look, or erased (the back
// buffer shows through).
enum class TileLook { Normal = 1, Shaded = 2, Erased = 3 };
// The pieces DrawBoardButton draws.
enum class BoardButton {
  ContinuePrompt = 5,  // the blinking prompt of screen 9
  GiveUp = 11,         // board button 1
  Undo = 12,           // board button 2
  Hint = 13,           // board button 3
};
// The faces of a board button: normal, or pressed / unavailable.
enum class ButtonFrame { Normal = 0, Pressed = 1 };
// Where DrawNumber puts its digits.
enum class NumberPlace {
  MoveCount = 0,  // the board screen's move count
  FreeRows = 3,   // the free game setup's rows
  FreeCols = 4,   // and columns
};

class BoardModel {
 public:
  // The host gives every deal its seed; `play` is built after the board and only reached once
  // the game runs.
  BoardModel(Host& host, Drawing& draw, const Resources& res, Sound& sound, Stages& stages,
             PlayLoop* play)
      : host_(host), draw_(draw), res_(res), sound_(sound), stages_(stages), play_(play) {}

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
  int TilesLeft = 0;  // as last counted by CountMoves
  int MovesLeft = 0;  // the move count: 0 = no take is possible

  static constexpr int kCell = layout::board::kCell;

  int Hantei(int col, int row) const { return Pai_List.At(col, row) == 0 ? 1 : 0; }

  void BoardSetup(BoardSetupMode mode);
  void BoardTiles(BoardTilesOp op);
  Rect CellRect(CellRectMode mode, int col, int row, int kind) const;
  // The 1-based cell under a screen point; 0 in either when the point is off the board.
  std::pair<int, int> HitBoardCell(int x, int y) const;
  void DrawCell(int col, int row, TileLook look);
  void DrawBoardButton(ButtonFrame frame, BoardButton button, DrawTarget target);
  void DrawNumber(NumberPlace place, int value, DrawTarget target);
  void BoardClickCell(int col, int row);
  void CountMoves();
  void ShowHint();
  // Every tile in the normal look (empty cells untouched); drops the selection.
  void DrawAllTiles();
  // The count as the test menu leaves it, or none before the first count of a deal.
  void SetCount(int tilesLeft, int movesLeft);
  // The first deal back on the board and in the undo snapshot, for a retry.
  void RestoreFirstDeal();

  // The frame image of the current size codes; the cleared picture is two slots further.
  int FrameSlot() const;
  Rect BoardRect() const;

 private:
  // Gives the three boards the size in use; a size beyond the 16 x 10 array is bad data.
  void SyncSize();
  void Redraw();
  void Take(puzzle::Cell clicked);
  Host& host_;
  Drawing& draw_;
  const Resources& res_;
  Sound& sound_;
  Stages& stages_;
  PlayLoop* play_;
};

}  // namespace ostaveen
