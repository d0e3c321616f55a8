// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rectangles and points in pixels, as the game's layout tables give them: origin at the top
// left, right and bottom edges exclusive. Plain values; no drawing here.
#pragma once

#include <algorithm>

namespace ostaveen {

struct Point {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  // Empty: no pixel inside (a rectangle turned inside out counts as empty too).
  constexpr bool IsEmpty() const { return Left >= Right || Top >= Bottom; }
  constexpr bool Contains(int x, int y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle given as left, top, width and height (the form the layout tables use).
constexpr Rect RectWH(int left, int top, int width, int height) {
  return Rect{left, top, left + width, top + height};
}

// The common part of two rectangles; an empty intersection comes back as all zeros.
constexpr Rect IntersectRect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
         std::min(a.Bottom, b.Bottom)};
  if (r.IsEmpty()) return Rect{};
  return r;
}

constexpr Rect OffsetRect(const Rect& r, int dx, int dy) {
  return Rect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

}  // namespace ostaveen
