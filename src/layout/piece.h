// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A piece of a parts sheet: where it lies in the sheet, and where the game puts it on the
// screen. The layout tables are made of these; the drawing code copies Source to Place, and the
// demo data generator paints every piece at its Source over the picture that lies under its
// Place. Plain values.
#pragma once

#include "platform/geometry.h"

namespace ostaveen {

struct Piece {
  Rect Source;  // in the sheet
  Rect Place;   // on the screen (the same size unless the game stretches the piece)
};

// A piece placed unstretched with its top-left corner at `at`.
constexpr Piece PieceAt(const Rect& source, Point at) {
  return Piece{source, RectWH(at.X, at.Y, source.Width(), source.Height())};
}

}  // namespace ostaveen
