// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/shown_pixels.h"

#include <algorithm>
#include <cstring>

namespace ostaveen {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

// The part of `area` inside the picture; empty for a picture that is not Bgrx32.
Rect InsideOf(const Bitmap& picture, const Rect& area) {
  if (picture.Format() != PixelFormat::Bgrx32) return Rect{};
  return IntersectRect(area, Rect{0, 0, picture.Width(), picture.Height()});
}

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

int PixelsOf(const Rect& r) {
  return r.Width() * r.Height();
}

// Where row y of `part` (inside `copy`) starts in the copy's bytes.
std::size_t OffsetIn(const Rect& copy, const Rect& part, int y) {
  return (std::size_t(y - copy.Top) * std::size_t(copy.Width()) +
          std::size_t(part.Left - copy.Left)) *
         kBytesPerPixel;
}

const std::uint8_t* PixelOf(const Bitmap& picture, int x, int y) {
  return picture.Row(y) + std::size_t(x) * kBytesPerPixel;
}

}  // namespace

bool ShownPixels::Shows(const Bitmap& picture, const Rect& area) const {
  const Rect a = InsideOf(picture, area);
  if (a.IsEmpty()) return false;
  const std::size_t rowBytes = std::size_t(a.Width()) * kBytesPerPixel;
  for (const Copy& c : copies_) {
    if (!Holds(c.Area, a)) continue;
    for (int y = a.Top; y < a.Bottom; ++y) {
      if (std::memcmp(c.Bytes.data() + OffsetIn(c.Area, a, y), PixelOf(picture, a.Left, y),
                      rowBytes) != 0)
        return false;
    }
    return true;
  }
  return false;
}

int ShownPixels::Refresh(const Bitmap& picture, const Rect& area) {
  int holder = -1;
  for (std::size_t i = 0; i < copies_.size(); ++i) {
    Copy& c = copies_[i];
    const Rect common = IntersectRect(c.Area, area);
    if (common.IsEmpty()) continue;
    const std::size_t rowBytes = std::size_t(common.Width()) * kBytesPerPixel;
    for (int y = common.Top; y < common.Bottom; ++y)
      std::memcpy(c.Bytes.data() + OffsetIn(c.Area, common, y), PixelOf(picture, common.Left, y),
                  rowBytes);
    if (common == area) holder = int(i);
  }
  return holder;
}

void ShownPixels::Repainting(const Bitmap& picture, const Rect& area) {
  const Rect a = InsideOf(picture, area);
  if (a.IsEmpty()) return;
  const int holder = Refresh(picture, a);
  if (holder >= 0) {
    // Used again: the last to go.
    std::rotate(copies_.begin() + holder, copies_.begin() + holder + 1, copies_.end());
    return;
  }
  if (PixelsOf(a) <= kMaxPixels) Add(picture, a);
}

void ShownPixels::Painted(const Bitmap& picture, const Rect& area) {
  const Rect a = InsideOf(picture, area);
  if (a.IsEmpty()) {
    Forget(area);
    return;
  }
  Refresh(picture, a);
}

void ShownPixels::Forget(const Rect& area) {
  std::erase_if(copies_, [&](const Copy& c) { return !IntersectRect(c.Area, area).IsEmpty(); });
}

// The storage of the copy that goes is taken over, so a run of new areas (a wipe's strips)
// takes no new memory each time.
void ShownPixels::Add(const Bitmap& picture, const Rect& area) {
  int pixels = PixelsOf(area);
  for (const Copy& c : copies_) pixels += PixelsOf(c.Area);
  std::vector<std::uint8_t> bytes;
  while (!copies_.empty() && (int(copies_.size()) >= kMaxCopies || pixels > kMaxPixels)) {
    pixels -= PixelsOf(copies_.front().Area);
    if (copies_.front().Bytes.capacity() > bytes.capacity()) bytes.swap(copies_.front().Bytes);
    copies_.erase(copies_.begin());
  }
  bytes.resize(std::size_t(PixelsOf(area)) * kBytesPerPixel);
  copies_.push_back(Copy{area, std::move(bytes)});
  Refresh(picture, area);
}

}  // namespace ostaveen
