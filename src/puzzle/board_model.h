// The live puzzle board of the game: the board in use (Pai_List), the undo snapshot (Pai_List2)
// and the first deal (Pai_List3), its size and place on the screen, the selection, and the
// drawing of cells, board buttons and numbers. The rule itself lives in board_rules.h as plain
// functions on a plain board value; this room applies it to the game's board and draws.
#pragma once

#include <utility>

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

  int Hantei(int col, int row) const { return Pai_List.At(col, row) == 0 ? 1 : 0; }

  void BoardSetup(int mode);
  void BoardTiles(int op);
  std::pair<int, int> HitBoardCell(int x, int y) const;
  void BoardClickCell(int col, int row);

 private:
  Game& g_;
};

}  // namespace ostaveen
