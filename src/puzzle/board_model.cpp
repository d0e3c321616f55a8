#include "puzzle/board_model.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 4): the board model.
void BoardModel::BoardSetup(int mode) {
  if (mode == 0) {
    g_.play.PuzzleStep = 0;
    g_.play.TilesLeft = 0;
    g_.play.MovesLeft = 0;
    g_.play.PuzzleOutcome = 0;
    g_.play.Lives = 0;
    g_.play.Hints = 0;
    CellSize = 38;
  }
}
void BoardModel::BoardTiles(int) {}
std::pair<int, int> BoardModel::HitBoardCell(int, int) const {
  return {0, 0};
}
void BoardModel::BoardClickCell(int, int) {}

}  // namespace ostaveen
