// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the end of the trial (screen 7): the logo's strip under the closing line. Plain
// constants.
#pragma once

#include "layout/piece.h"

namespace ostaveen::layout::demo_end {

// The logo picture (image slot 0) cut to its top strip, over the plain picture.
constexpr Piece kLogo = PieceAt(RectWH(0, 0, 300, 40), {170, 420});
constexpr Point kClosingLine{220, 280};

}  // namespace ostaveen::layout::demo_end
