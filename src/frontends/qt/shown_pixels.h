// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window last put on the screen in a few small areas of the picture. The game redraws
// some areas over and over with mostly the same pixels (the title's animation pastes its frame
// at every tick, a new one about every fourth tick): a redraw that left every pixel of an area
// as the screen shows it needs no repaint at all.
// The copies follow every paint: the picture's pixels painted refresh the copies they fall on,
// anything else painted there (the backlog, black) drops them. So a copy always holds what the
// screen shows, or will once the repaints already asked for are done.
// Plain C++: no Qt.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace ostaveen {

class ShownPixels {
 public:
  // A few copies of at most this many pixels in all (256 KB): the areas a tick redraws.
  static constexpr int kMaxCopies = 4;
  static constexpr int kMaxPixels = 64 * 1024;

  // The part of `area` of `picture` that the screen does not show yet, which the caller then
  // repaints: the rectangle around the pixels that differ from a copy that holds the area
  // (empty when none does), or all of the area inside the picture when no copy holds it (and
  // for a picture that is not Bgrx32, which is never copied). The copies take the pixels
  // repainted, and an area small enough that no copy holds gets one, in place of the copy used
  // least recently.
  Rect Repaint(const Bitmap& picture, const Rect& area);
  // `area` of `picture` was painted: the copies it meets take its pixels.
  void Painted(const Bitmap& picture, const Rect& area);
  // Something else shows in `area` now: the copies it meets are dropped.
  void Forget(const Rect& area);
  void Forget() { copies_.clear(); }

  int Copies() const { return int(copies_.size()); }

 private:
  struct Copy {
    Rect Area;
    std::vector<std::uint8_t> Bytes;  // the area's rows one after the other, Bgrx32
  };
  // The copies that `area` (inside the picture) meets take its pixels.
  void Refresh(const Bitmap& picture, const Rect& area);
  // The rectangle around the pixels of `area` (inside `c`) that differ from `c`; empty if none.
  static Rect Differing(const Copy& c, const Bitmap& picture, const Rect& area);
  void Add(const Bitmap& picture, const Rect& area);
  std::vector<Copy> copies_;  // the one used most recently last
};

}  // namespace ostaveen
