// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/board_model.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "assets/resources.h"
#include "assets/sound.h"
#include "layout/board.h"
#include "layout/free_game.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "puzzle/play_loop.h"
#include "screens/stage_model.h"

namespace ostaveen {

namespace {

namespace lay = layout::board;

// One entry of the table DrawNumber searches. Only the ones digit's corner is stored, because
// DrawNumber derives the tens place from it.
struct DigitsPlace {
  NumberPlace Place;
  Point Ones;  // the tens digit stands one digit to the left
};
// A place without an entry here is silently not drawn, so a new NumberPlace needs its entry as
// well.
constexpr std::array kNumberPlaces{
    DigitsPlace{NumberPlace::MoveCount, lay::kMoveCount},
    DigitsPlace{NumberPlace::FreeRows, layout::free_game::kRowsNumber},
    DigitsPlace{NumberPlace::FreeCols, layout::free_game::kColumnsNumber}};

// The empty rectangle for any other button is a signal: DrawBoardButton tests for it and draws
// nothing.
Rect BoardButtonPlace(BoardButton button) {
  switch (button) {
    case BoardButton::GiveUp:
      return lay::ButtonPlace(1);
    case BoardButton::Undo:
      return lay::ButtonPlace(2);
    case BoardButton::Hint:
      return lay::ButtonPlace(3);
    default:
      return Rect{};
  }
}

}  // namespace

// ResetPuzzle mode leaves the board's columns, rows and position alone; SizeAndPlace sets them but
// deals no tiles. Any other mode does nothing.
void BoardModel::BoardSetup(BoardSetupMode mode) {
  if (mode == BoardSetupMode::ResetPuzzle) {
    play_->ResetPuzzle();
    SetCount(0, 0);
    CellSize = kCell;
  } else if (mode == BoardSetupMode::SizeAndPlace) {
    const Stages& s = stages_;
    const int colsCode = s.StageSizeCode(SizeCode::Columns, s.Difficulty);
    const int rowsCode = s.StageSizeCode(SizeCode::Rows, s.Difficulty);
    // Code 0 gives 4 cells and code 3 gives 2 * (3 + 2) = 10. Both sides are always even, so the
    // number of cells is a multiple of four.
    const int cols = 2 * (colsCode + 2);
    const int rows = 2 * (rowsCode + 2);
    // The free game's codes come from its setup screen: a size the tile array cannot hold, or
    // that cannot take four tiles of every kind, is refused before anything changes.
    if (!puzzle::IsDealableSize(cols, rows)) {
      throw GameError("Board size codes " + std::to_string(colsCode) + ", " +
                      std::to_string(rowsCode) + " give no playable board");
    }
    stages_.SetSizeCodes(colsCode, rowsCode);
    BoardCols = cols;
    BoardRows = rows;
    CellSize = kCell;
    // Centres the board sideways in whole cells: one that is four columns narrower than kMaxCols
    // starts two cells right of kAreaLeft. The top edge stays fixed whatever the number of rows.
    BoardLeft = lay::kAreaLeft + kCell * ((puzzle::kMaxCols - BoardCols) / 2);
    BoardTop = lay::kTop;
    SyncSize();
  }
}

// BoardCols and BoardRows are the master size, and the three boards carry copies that the puzzle
// functions read. The check comes first, so a size that does not fit throws with all three boards
// unchanged. Tiles are not touched.
void BoardModel::SyncSize() {
  if (BoardCols < 0 || BoardCols > puzzle::kMaxCols || BoardRows < 0 ||
      BoardRows > puzzle::kMaxRows) {
    throw GameError("Board size " + std::to_string(BoardCols) + " x " + std::to_string(BoardRows) +
                    " does not fit the board");
  }
  for (puzzle::Board* b : {&Pai_List, &Pai_List2, &Pai_List3}) {
    b->Cols = BoardCols;
    b->Rows = BoardRows;
  }
}

// Pai_List is the board in play, Pai_List2 the position Restore goes back to, and Pai_List3 the
// deal kept for RestoreFirstDeal. Deal neither draws nor counts; CloseGaps and Restore do both,
// since they change what is on the screen and which moves are left.
void BoardModel::BoardTiles(BoardTilesOp op) {
  SyncSize();
  switch (op) {
    case BoardTilesOp::Deal: {
      // A fresh generator at every deal: the host answers a fixed seed (replays) or a new one.
      puzzle::DealRandom rng(host_.DealSeed());
      puzzle::Deal(Pai_List, BoardCols, BoardRows, rng);
      Pai_List2 = Pai_List;
      Pai_List3 = Pai_List;
      break;
    }
    case BoardTilesOp::Redraw:
      Redraw();
      break;
    case BoardTilesOp::CloseGaps:
      puzzle::CloseGaps(Pai_List);
      Redraw();
      CountMoves();
      break;
    // There is a single snapshot: taking another overwrites it, so Restore can go back only as far
    // as the latest one.
    case BoardTilesOp::Snapshot:
      for (int col = 1; col <= BoardCols; ++col)
        for (int row = 1; row <= BoardRows; ++row) Pai_List2.At(col, row) = Pai_List.At(col, row);
      break;
    case BoardTilesOp::Restore:
      for (int col = 1; col <= BoardCols; ++col)
        for (int row = 1; row <= BoardRows; ++row) Pai_List.At(col, row) = Pai_List2.At(col, row);
      Redraw();
      CountMoves();
      break;
  }
}

// Column by column; empty cells are erased so that no taken tile stays on the screen.
void BoardModel::Redraw() {
  for (int col = 1; col <= BoardCols; ++col)
    for (int row = 1; row <= BoardRows; ++row)
      DrawCell(col, row, Pai_List.HasTile(col, row) ? TileLook::Normal : TileLook::Erased);
  // Every tile has just been drawn unshaded and may have moved, so an old selection would point at
  // the wrong cell.
  SelX = 0;
  SelY = 0;
}

// Unlike Redraw, this leaves empty cells on the screen as they are and only paints over the tiles
// that remain.
void BoardModel::DrawAllTiles() {
  SyncSize();
  for (int col = 1; col <= BoardCols; ++col)
    for (int row = 1; row <= BoardRows; ++row)
      if (Pai_List.HasTile(col, row)) DrawCell(col, row, TileLook::Normal);
  SelX = 0;
  SelY = 0;
}

// Screen mode uses only the cell and ignores `kind`; the two piece modes use only `kind` and
// ignore the cell. Cells count from 1, so column 1 starts exactly at BoardLeft.
Rect BoardModel::CellRect(CellRectMode mode, int col, int row, int kind) const {
  switch (mode) {
    case CellRectMode::Screen:
      return RectWH(BoardLeft + kCell * (col - 1), BoardTop + kCell * (row - 1), kCell, kCell);
    case CellRectMode::NormalPiece:
    case CellRectMode::ShadedPiece:
      return lay::TilePiece(kind, mode == CellRectMode::ShadedPiece);
  }
  return Rect{};
}

// Each axis is judged by itself and gives 0 when outside, so a point beside the board can return
// column 0 with a valid row.
std::pair<int, int> BoardModel::HitBoardCell(int x, int y) const {
  if (CellSize <= 0) return {0, 0};
  // The comparison must come before the division, which rounds toward zero: a point one pixel left
  // of the board would otherwise land in column 1.
  int col = x < BoardLeft ? 0 : (x - BoardLeft) / CellSize + 1;
  if (col > BoardCols) col = 0;
  int row = y < BoardTop ? 0 : (y - BoardTop) / CellSize + 1;
  if (row > BoardRows) row = 0;
  return {col, row};
}

// The kind is read from Pai_List at the moment of drawing, so a tile must still be on the board
// when it is drawn. Erasing does not look at the board.
void BoardModel::DrawCell(int col, int row, TileLook look) {
  if (col < 1 || col > puzzle::kMaxCols || row < 1 || row > puzzle::kMaxRows) return;
  const Rect place = CellRect(CellRectMode::Screen, col, row, 0);
  if (look == TileLook::Erased) {
    draw_.RestoreFromBack(place);
    return;
  }
  if (look != TileLook::Normal && look != TileLook::Shaded) return;
  const int kind = Pai_List.At(col, row);
  // A kind the sheet has no piece for (only possible from a hand-made board) is not drawn.
  if (kind < 1 || kind > lay::kTileKinds) return;
  const CellRectMode piece =
      look == TileLook::Shaded ? CellRectMode::ShadedPiece : CellRectMode::NormalPiece;
  CopyRect(draw_.Screen(), place, res_.TileSheet, CellRect(piece, col, row, kind));
}

void BoardModel::DrawBoardButton(ButtonFrame frame, BoardButton button, DrawTarget target) {
  if (frame != ButtonFrame::Normal && frame != ButtonFrame::Pressed) return;
  const int f = int(frame);
  // The prompt has its own sheet and place and is drawn with transparency, so it is dealt with
  // before the lookup of the ordinary buttons.
  if (button == BoardButton::ContinuePrompt) {
    draw_.DrawTransparent(lay::ContinuePromptFrame(f), lay::kContinuePromptPlace,
                          slot::kContinuePrompt, target);
    return;
  }
  const Rect place = BoardButtonPlace(button);
  if (place.IsEmpty()) return;
  draw_.CopyImageRect(lay::ButtonFace(f), place, slot::kBoardParts, target);
}

// The ones digit is drawn first and the tens place is then filled or cleared. When 12 drops to 7
// on the screen, the 7 replaces the 2 and the old 1 is wiped from the background.
void BoardModel::DrawNumber(NumberPlace place, int value, DrawTarget target) {
  const auto it = std::find_if(kNumberPlaces.begin(), kNumberPlaces.end(),
                               [place](const DigitsPlace& p) { return p.Place == place; });
  if (it == kNumberPlaces.end()) return;
  // Two digits at most; a negative count cannot arise from the game and shows as 0.
  value = std::clamp(value, 0, 99);
  const Rect ones = RectWH(it->Ones.X, it->Ones.Y, lay::kDigit, lay::kDigit);
  const Rect tens = OffsetRect(ones, -lay::kDigit, 0);
  draw_.CopyImageRect(lay::DigitPiece(value % 10), ones, slot::kDigits, target);
  if (value == 0 && (place == NumberPlace::FreeRows || place == NumberPlace::FreeCols))
    draw_.RestoreFromBack(ones);
  const int tensDigit = value / 10;
  if (tensDigit > 0)
    draw_.CopyImageRect(lay::DigitPiece(tensDigit), tens, slot::kDigits, target);
  else if (target != DrawTarget::Back)
    draw_.RestoreFromBack(tens);
}

// The puzzle function gets nothing but the board, so the size has to be synchronised before it
// counts.
void BoardModel::CountMoves() {
  SyncSize();
  const puzzle::MoveCount count = puzzle::CountMoves(Pai_List);
  SetCount(count.TilesLeft, count.MovesLeft);
  DrawNumber(NumberPlace::MoveCount, count.MovesLeft, DrawTarget::Screen);
}

// Tiles outside the hint are shaded and those in it stay normal. Neither the board nor the
// selection changes, so drawing the tiles again is enough to remove the hint.
void BoardModel::ShowHint() {
  SyncSize();
  const puzzle::TileMask hinted = puzzle::HintedTiles(Pai_List);
  for (int col = 1; col <= BoardCols; ++col) {
    for (int row = 1; row <= BoardRows; ++row) {
      if (!Pai_List.HasTile(col, row)) continue;
      // The mask counts from 0 and the board from 1: cell (1, 1) is hinted[0][0].
      const bool takeable = hinted[std::size_t(col - 1)][std::size_t(row - 1)];
      DrawCell(col, row, takeable ? TileLook::Normal : TileLook::Shaded);
    }
  }
}

// DecideClick makes the decision and this method carries it out. A selection of (0, 0) means that
// no tile is selected.
void BoardModel::BoardClickCell(int col, int row) {
  SyncSize();
  const puzzle::Cell clicked{col, row};
  const puzzle::ClickResult r = puzzle::DecideClick(Pai_List, {SelX, SelY}, clicked);
  if (r.Sound != 0) sound_.PlaySoundEffect(SoundEffect(r.Sound));
  switch (r.Action) {
    case puzzle::ClickAction::Deselect:
      DrawAllTiles();  // BoardDisplay's redraw; also removes any hint shading
      SelX = 0;
      SelY = 0;
      break;
    case puzzle::ClickAction::Select:
      SelX = col;
      SelY = row;
      DrawCell(col, row, TileLook::Shaded);
      break;
    case puzzle::ClickAction::Take:
      Take(clicked);
      break;
    case puzzle::ClickAction::None:
      break;
  }
}

// Both tiles stay on the screen, shaded, until the removal sequence erases them; the selection
// is left on the emptied cell, which is how the release knows a take happened.
void BoardModel::Take(puzzle::Cell clicked) {
  // The snapshot must precede both removals, or Restore would bring back only part of the pair.
  BoardTiles(BoardTilesOp::Snapshot);
  Pai_List.At(SelX, SelY) = 0;
  SelX = clicked.Col;
  SelY = clicked.Row;
  // Drawn before its cell is emptied, because DrawCell skips a cell of kind 0. The first tile
  // needs no drawing: selecting it already shaded it.
  DrawCell(clicked.Col, clicked.Row, TileLook::Shaded);
  Pai_List.At(clicked.Col, clicked.Row) = 0;
}

// Both codes count from 1, with six slots to each rows code: rows code 2 and columns code 3 give 6
// * 1 + 2 = 8 slots past the first.
int BoardModel::FrameSlot() const {
  return slot::kFirstBoardFrame + 6 * (stages_.RowsCode - 1) + (stages_.ColsCode - 1);
}

void BoardModel::SetCount(int tilesLeft, int movesLeft) {
  TilesLeft = tilesLeft;
  MovesLeft = movesLeft;
}

// The board is full again exactly as first dealt.
void BoardModel::RestoreFirstDeal() {
  Pai_List.Cols = Pai_List2.Cols = Pai_List3.Cols = BoardCols;
  Pai_List.Rows = Pai_List2.Rows = Pai_List3.Rows = BoardRows;
  // The sizes above are set without SyncSize's check, so the loops are capped to stay within the
  // tile array.
  for (int col = 1; col <= std::min(BoardCols, puzzle::kMaxCols); ++col) {
    for (int row = 1; row <= std::min(BoardRows, puzzle::kMaxRows); ++row) {
      Pai_List.At(col, row) = Pai_List3.At(col, row);
      Pai_List2.At(col, row) = Pai_List3.At(col, row);
    }
  }
}

Rect BoardModel::BoardRect() const {
  return RectWH(BoardLeft, BoardTop, kCell * BoardCols, kCell * BoardRows);
}

}  // namespace ostaveen
