// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the stage clear screen (screen 10): its column of three buttons, the panel with
// a frame and a label box beside each button, and where its texts stand. Plain constants.
#pragma once

#include "layout/button_strip.h"
#include "layout/interface_sheet.h"
#include "layout/piece.h"

namespace ostaveen::layout::result {

constexpr ButtonStrip kColumn{280, 203, 90, 27, 0, 8, 3};

// Button k (1-3) in a look: the sheet's column faces 0-2.
constexpr Piece Button(int k, int look) {
  return Piece{sheet::ColumnFace(k - 1, look), kColumn.Button(k - 1, false)};
}
constexpr Piece kPanel = PieceAt(sheet::kResultPanel, {260, 185});
// The frame round button k (0-2) and the label box to its right.
constexpr Piece Frame(int k) {
  const Rect button = kColumn.Button(k, false);
  return PieceAt(sheet::InactiveFrame(92), {button.Left - 1, button.Top - 1});
}
constexpr Piece LabelBox(int k) {
  const Rect button = kColumn.Button(k, false);
  return PieceAt(sheet::kResultLabelBox, {381, button.Top - 1});
}

constexpr Point kBackLabel{391, 244};
constexpr Point kNextLabel{391, 279};
constexpr Point kClearedText{310, 325};

}  // namespace ostaveen::layout::result
