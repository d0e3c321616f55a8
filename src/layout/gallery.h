// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the gallery: the grid of slots of screen 2 and their labels, the lit slot face
// (image slot 16), and the item panel of screen 8 with its four places (image slot 15). `look`
// is 0 (normal) or 1 (lit). Plain constants.
#pragma once

#include "layout/button_strip.h"
#include "layout/piece.h"

namespace ostaveen::layout::gallery {

constexpr int kRows = 8;
// Grid row r (0-7); row 6 has one place less.
constexpr ButtonStrip Row(int r) {
  return ButtonStrip{29, 145 + 27 * r, 52, 26, 1, 1, r == 6 ? 7 : 8};
}
// Slots 1-55 fill the rows in order (row 6 holds 49-55); 56-63 are the W row. Empty outside.
constexpr Rect SlotRect(int n) {
  if (n >= 1 && n <= 55) return Row((n - 1) / 8).Button((n - 1) % 8, true);
  if (n >= 56 && n <= 63) return Row(7).Button(n - 56, true);
  return {};
}
// The label of slot n (1-63), and of S1-S4 (64-67), which stand under the grid and are no
// buttons: at the slot's corner plus (18, 5).
constexpr Point LabelPoint(int n) {
  if (n >= 64) return Point{47 + 53 * (n - 64), 367};
  const Rect slot = SlotRect(n);
  return Point{slot.Left + 18, slot.Top + 5};
}
// The boxes of the S labels under the grid.
constexpr Rect SLabelBox(int i) {
  return RectWH(29 + 53 * i, 364, 52, 24);
}

constexpr Rect SlotFace(int look) {
  return RectWH(52 * look, 104, 52, 26);
}

constexpr Piece kItemPanel = PieceAt(RectWH(0, 0, 142, 28), {465, 430});
constexpr ButtonStrip kItemPlaces{476, 433, 29, 22, 1, 0, 4};
// Place k (1-4) of the item panel in a look.
constexpr Piece ItemPlace(int k, int look) {
  return Piece{RectWH(29 * (k - 1), 28 + 22 * look, 29, 22), kItemPlaces.Button(k - 1, true)};
}

}  // namespace ostaveen::layout::gallery
