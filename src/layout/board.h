// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the board screen (screens 3 and 9) and of its sheets: where the board stands, the
// three board buttons and the LIFE and HINT icons of the board parts sheet (image slot 17), the
// move count's digits (slot 3), the tile sheet (slot 18), the continue prompt (slot 8) and the
// outcome banner. Plain constants.
#pragma once

#include <array>

#include "layout/button_strip.h"
#include "layout/piece.h"

namespace ostaveen::layout::board {

constexpr int kCell = 38;        // the side of a cell and of a tile piece
constexpr int kTop = 114;        // every board of this edition has 6 rows
constexpr int kAreaLeft = 16;    // boards are centred in the 608-pixel area from x 16
constexpr int kFrameBorder = 3;  // the frame picture reaches this far around the cells

// The tile sheet: ten kinds to a row, the normal look in its upper half, the shaded below.
constexpr int kTileKinds = 50;
constexpr int kKindsPerRow = 10;
constexpr int kShadedLookTop = 190;
constexpr Rect TilePiece(int kind, bool shaded) {
  return RectWH(kCell * ((kind - 1) % kKindsPerRow),
                kCell * ((kind - 1) / kKindsPerRow) + (shaded ? kShadedLookTop : 0), kCell, kCell);
}

// Board button 1 (give up), then 2 (undo) and 3 (HINT).
constexpr std::array kButtonStrips{Strip{Orientation::Row, {188, 445, 50, 14, 0, 0, 1}},
                                   Strip{Orientation::Row, {325, 445, 50, 14, 27, 0, 2}}};
// Board button b (1-3) on the screen.
constexpr Rect ButtonPlace(int b) {
  return b == 1 ? kButtonStrips[0].Buttons.Button(0, true)
                : kButtonStrips[1].Buttons.Button(b - 2, true);
}
// The board parts sheet: every board button has the same face, in frame 0 (normal) or 1 (pressed
// or unavailable); what tells them apart is the board background. The icons are lit (frame 0)
// or spent (frame 1).
constexpr Rect ButtonFace(int frame) {
  return RectWH(0, 14 * frame, 50, 14);
}
constexpr ButtonStrip kLifeIcons{86, 445, 28, 14, 5, 0, 3};
constexpr ButtonStrip kHintIcons{460, 445, 28, 14, 5, 0, 3};
constexpr Rect LifeIconFace(int frame) {
  return RectWH(50, 14 * frame, 28, 14);
}
constexpr Rect HintIconFace(int frame) {
  return RectWH(78, 14 * frame, 28, 14);
}

// The digits sheet: digit d, 21 x 21; a number's tens stand one digit left of its ones.
constexpr int kDigit = 21;
constexpr Rect DigitPiece(int d) {
  return RectWH(kDigit * d, 0, kDigit, kDigit);
}
constexpr Point kMoveCount{292, 437};  // the ones digit of the move count

// Screen 9: the continue prompt's two frames one above the other, and the outcome banner.
constexpr Rect kContinuePromptPlace = RectWH(293, 300, 53, 20);
constexpr Rect ContinuePromptFrame(int frame) {
  return RectWH(0, 20 * frame, 53, 20);
}
constexpr Point kOutcomeBanner{163, 200};

}  // namespace ostaveen::layout::board
