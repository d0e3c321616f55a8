// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/shown_pixels.h"

#include <algorithm>
#include <cstring>

namespace ostaveen {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

Rect InsideOf(const Bitmap& picture, const Rect& area) {
  return IntersectRect(area, Rect{0, 0, picture.Width(), picture.Height()});
}

bool Copyable(const Bitmap& picture) {
  return picture.Format() == PixelFormat::Bgrx32;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

int PixelsOf(const Rect& r) {
  return r.Width() * r.Height();
}

// Where row y of `part` starts in the bytes of a copy of `copied` (which holds the part).
std::size_t OffsetIn(const Rect& copied, const Rect& part, int y) {
  const std::size_t row = std::size_t(y - copied.Top) * std::size_t(copied.Width());
  return (row + std::size_t(part.Left - copied.Left)) * kBytesPerPixel;
}

const std::uint8_t* InPicture(const Bitmap& picture, const Rect& part, int y) {
  return picture.Row(y) + std::size_t(part.Left) * kBytesPerPixel;
}

}  // namespace

// Whole rows are compared at once; only a row that differs is looked at pixel by pixel, for
// the columns not yet known to differ.
Rect ShownPixels::Differing(const Copy& c, const Bitmap& picture, const Rect& area) {
  Rect box{area.Right, area.Bottom, area.Left, area.Top};  // inside out: nothing yet
  const std::size_t rowBytes = std::size_t(area.Width()) * kBytesPerPixel;
  for (int y = area.Top; y < area.Bottom; ++y) {
    const std::uint8_t* shown = c.Bytes.data() + OffsetIn(c.Area, area, y);
    const std::uint8_t* now = InPicture(picture, area, y);
    if (std::memcmp(shown, now, rowBytes) == 0) continue;
    const auto same = [&](int x) {
      const std::size_t at = std::size_t(x - area.Left) * kBytesPerPixel;
      return std::memcmp(shown + at, now + at, kBytesPerPixel) == 0;
    };
    int left = area.Left, right = area.Right;
    while (left < box.Left && same(left)) ++left;
    while (right > box.Right && same(right - 1)) --right;
    box.Left = std::min(box.Left, left);
    box.Right = std::max(box.Right, right);
    box.Top = std::min(box.Top, y);
    box.Bottom = y + 1;
  }
  return box.IsEmpty() ? Rect{} : box;
}

void ShownPixels::Refresh(const Bitmap& picture, const Rect& area) {
  for (Copy& c : copies_) {
    const Rect common = IntersectRect(c.Area, area);
    if (common.IsEmpty()) continue;
    const std::size_t rowBytes = std::size_t(common.Width()) * kBytesPerPixel;
    for (int y = common.Top; y < common.Bottom; ++y)
      std::memcpy(c.Bytes.data() + OffsetIn(c.Area, common, y), InPicture(picture, common, y),
                  rowBytes);
  }
}

Rect ShownPixels::Repaint(const Bitmap& picture, const Rect& area) {
  const Rect a = InsideOf(picture, area);
  if (a.IsEmpty()) return Rect{};
  if (!Copyable(picture)) {
    Forget(a);
    return a;
  }
  const auto holder = std::find_if(copies_.rbegin(), copies_.rend(),
                                   [&](const Copy& c) { return Holds(c.Area, a); });
  if (holder != copies_.rend()) {
    const Rect changed = Differing(*holder, picture, a);
    Refresh(picture, changed);
    // Used again: the last to go.
    std::rotate(holder.base() - 1, holder.base(), copies_.end());
    return changed;
  }
  Refresh(picture, a);
  if (PixelsOf(a) <= kMaxPixels) Add(picture, a);
  return a;
}

void ShownPixels::Painted(const Bitmap& picture, const Rect& area) {
  if (!Copyable(picture)) {
    Forget(area);
    return;
  }
  Refresh(picture, InsideOf(picture, area));
}

void ShownPixels::Forget(const Rect& area) {
  std::erase_if(copies_, [&](const Copy& c) { return !IntersectRect(c.Area, area).IsEmpty(); });
}

// The storage of a copy that goes is taken over, so a run of new areas (a wipe's strips) takes
// no new memory each time.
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
