// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the free game setup (screen 15): the rows of size buttons, start and clear, the
// back button, the panel behind them, and where the chosen sizes are shown. Buttons are numbered
// as the hit test numbers them: 1-3 rows, 4-9 columns, 10 start, 11 clear, 12 back. Plain
// constants.
#pragma once

#include <array>

#include "layout/button_strip.h"
#include "layout/interface_sheet.h"
#include "layout/piece.h"

namespace ostaveen::layout::free_game {

constexpr std::array kStrips{Strip{Orientation::Row, {266, 252, 42, 27, 0, 0, 3}},
                             Strip{Orientation::Row, {433, 236, 42, 27, 0, 0, 3}},
                             Strip{Orientation::Row, {433, 263, 42, 27, 0, 0, 3}},
                             Strip{Orientation::Row, {467, 324, 46, 17, 2, 0, 2}}};
constexpr Rect kBack = RectWH(500, 370, 103, 27);

constexpr Piece kPanel = PieceAt(sheet::kFreeGamePanel, {235, 190});

// Where button b (1-12) stands; empty for any other number.
constexpr Rect ButtonPlace(int b) {
  int first = 1;
  for (const Strip& s : kStrips) {
    if (b >= first && b < first + s.Buttons.Count) return s.Buttons.Button(b - first, true);
    first += s.Buttons.Count;
  }
  return b == first ? kBack : Rect{};
}

// The places of the chosen rows and columns (the ones digit; the tens stand one digit left).
constexpr Point kRowsNumber{353, 321};
constexpr Point kColumnsNumber{432, 321};

}  // namespace ostaveen::layout::free_game
