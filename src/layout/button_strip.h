// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rows and columns of equal buttons, as the layout tables give them, and the hit tests over them.
// Plain values and plain functions: no drawing, no game state. Each screen numbers its buttons
// from 1 across its strips, in the order its table lists them.
#pragma once

#include <span>

#include "platform/geometry.h"

namespace ostaveen {

// A row or column of equal buttons.
struct ButtonStrip {
  int Left, Top, Width, Height, GapX, GapY, Count;

  // Button i (0-based), as a rectangle.
  constexpr Rect Button(int i, bool row) const {
    return row ? RectWH(Left + i * (Width + GapX), Top, Width, Height)
               : RectWH(Left, Top + i * (Height + GapY), Width, Height);
  }
};

enum class Orientation { Row = 1, Column = 2 };

// The 1-based number of the button under (x, y), 0 if none; any other orientation gives 0.
constexpr int HitStrip(Orientation orientation, int x, int y, const ButtonStrip& s) {
  if (orientation == Orientation::Row) {
    if (y < s.Top || y >= s.Top + s.Height) return 0;
    for (int i = 0; i < s.Count; ++i) {
      const int left = s.Left + i * (s.Width + s.GapX);
      if (x >= left && x < left + s.Width) return i + 1;
    }
  } else if (orientation == Orientation::Column) {
    if (x < s.Left || x >= s.Left + s.Width) return 0;
    for (int i = 0; i < s.Count; ++i) {
      const int top = s.Top + i * (s.Height + s.GapY);
      if (y >= top && y < top + s.Height) return i + 1;
    }
  }
  return 0;
}

// A screen's strip with the orientation its table gives it.
struct Strip {
  Orientation Direction;
  ButtonStrip Buttons;
};

// A screen with one strip: a column when it has no horizontal gap, a row otherwise.
constexpr int HitSingle(int x, int y, const ButtonStrip& s) {
  return HitStrip(s.GapX == 0 ? Orientation::Column : Orientation::Row, x, y, s);
}

// Several strips, tried in order and numbered on from one strip to the next.
constexpr int HitStrips(int x, int y, std::span<const Strip> strips) {
  int total = 0;
  for (const Strip& s : strips) {
    const int r = HitStrip(s.Direction, x, y, s.Buttons);
    if (r > 0) return total + r;
    total += s.Buttons.Count;
  }
  return 0;
}

}  // namespace ostaveen
