// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the stage briefing and the puzzle outcome (screen 13): the outcome's buttons and
// the hidden column beside them, the panel behind the stage information, and where its lines of
// text stand. Plain constants.
#pragma once

#include <array>

#include "layout/button_strip.h"
#include "layout/interface_sheet.h"
#include "layout/piece.h"

namespace ostaveen::layout::briefing {

// Outcome button 1 (retry), buttons 2-3, and a column of three cells that answer 4-6.
constexpr std::array kStrips{Strip{Orientation::Column, {340, 210, 103, 27, 0, 0, 1}},
                             Strip{Orientation::Column, {340, 250, 90, 27, 0, 13, 2}},
                             Strip{Orientation::Column, {266, 252, 42, 27, 0, 0, 3}}};

constexpr Rect kRetryPlace = RectWH(340, 210, 103, 27);
constexpr Piece Retry(int look) {
  return Piece{sheet::RetryFace(look), kRetryPlace};
}
// Outcome buttons 2 and 3 (i = 0, 1): the sheet's column faces 0 and 1.
constexpr Piece OutcomeButton(int i, int look) {
  return Piece{sheet::ColumnFace(i, look), kStrips[1].Buttons.Button(i, false)};
}
// The frame round an inactive button: one pixel out from the button on every side.
constexpr Piece InactiveFrame(const Rect& button) {
  return PieceAt(sheet::InactiveFrame(button.Width() + 2), {button.Left - 1, button.Top - 1});
}

// The stage information: the top-left corner of the plain picture (image slot 1), stretched.
constexpr Piece kPanel{RectWH(0, 0, 64, 48), RectWH(150, 200, 340, 200)};
constexpr int kTextLeft = 180;
constexpr int kTitleTop = 212;
constexpr int kSizeTop = 242;
constexpr int kConditionsTop = 272;      // the story stages' four lines, 20 pixels apart
constexpr int kFreeConditionsTop = 312;  // the free game's two lines
constexpr int kLineStep = 20;

}  // namespace ostaveen::layout::briefing
