// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/blend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ostaveen {

namespace {

// One source pixel as its colour, through the palette for Indexed8 pictures.
inline Color SourceColor(const Bitmap& from, const std::uint8_t* row, int x) {
  if (from.Format() == PixelFormat::Indexed8) {
    std::uint8_t i = row[x];
    return i < from.Palette().size() ? from.Palette()[i] & 0xFFFFFFu : 0;
  }
  const std::uint8_t* p = row + std::size_t(x) * 4;
  return RGB(p[2], p[1], p[0]);
}

inline void Store(std::uint8_t* p, Color c) {
  p[0] = std::uint8_t(BlueOf(c));
  p[1] = std::uint8_t(GreenOf(c));
  p[2] = std::uint8_t(RedOf(c));
}

}  // namespace

void CopyRect(Bitmap& to, const Rect& dst, const Bitmap& from, const Rect& src,
              std::optional<Color> transparent) {
  const int dw = dst.Width(), dh = dst.Height();
  const int sw = src.Width(), sh = src.Height();
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || to.Empty() || from.Empty()) return;
  to.ConvertTo32();
  const Rect visible = IntersectRect(dst, Rect{0, 0, to.Width(), to.Height()});
  if (visible.IsEmpty()) return;

  // Same size, both 32-bit, no key colour: whole rows are plain copies.
  if (dw == sw && dh == sh && !transparent && from.Format() == PixelFormat::Bgrx32 &&
      &from != &to) {
    const Rect fromBounds =
        OffsetRect(Rect{0, 0, from.Width(), from.Height()}, dst.Left - src.Left, dst.Top - src.Top);
    const Rect v = IntersectRect(visible, fromBounds);
    for (int y = v.Top; y < v.Bottom; ++y) {
      const std::uint8_t* s =
          from.Row(y - dst.Top + src.Top) + std::size_t(v.Left - dst.Left + src.Left) * 4;
      std::memcpy(to.Row(y) + std::size_t(v.Left) * 4, s, std::size_t(v.Width()) * 4);
    }
    return;
  }
  // Nearest neighbour: destination column x takes source column
  // src.Left + (x - dst.Left) * sw / dw, and the same for rows.
  std::vector<int> columns(std::size_t(visible.Width()));
  for (int x = visible.Left; x < visible.Right; ++x)
    columns[std::size_t(x - visible.Left)] = src.Left + int((std::int64_t(x - dst.Left) * sw) / dw);

  for (int y = visible.Top; y < visible.Bottom; ++y) {
    const int sy = src.Top + int((std::int64_t(y - dst.Top) * sh) / dh);
    if (sy < 0 || sy >= from.Height()) continue;
    const std::uint8_t* srow = from.Row(sy);
    std::uint8_t* drow = to.Row(y);
    for (int x = visible.Left; x < visible.Right; ++x) {
      const int sx = columns[std::size_t(x - visible.Left)];
      if (sx < 0 || sx >= from.Width()) continue;
      const Color c = SourceColor(from, srow, sx);
      if (transparent && c == *transparent) continue;
      Store(drow + std::size_t(x) * 4, c);
    }
  }
}

void BlendMasked(Bitmap& dest, Point pos, Bitmap& image, const Bitmap& mask) {
  const Rect placed = OffsetRect(Rect{0, 0, image.Width(), image.Height()}, pos.X, pos.Y);
  const Rect r = IntersectRect(placed, Rect{0, 0, dest.Width(), dest.Height()});
  if (r.IsEmpty()) return;
  dest.ConvertTo32();
  image.ConvertTo32();
  if (mask.Format() != PixelFormat::Indexed8) return;  // only 8-bit masks carry opacities
  // The same area in the image's own coordinates, limited to what the mask covers.
  Rect own = IntersectRect(OffsetRect(r, -pos.X, -pos.Y), Rect{0, 0, mask.Width(), mask.Height()});
  for (int y = own.Top; y < own.Bottom; ++y) {
    const std::uint8_t* arow = mask.Row(y);
    const std::uint8_t* srow = image.Row(y);
    std::uint8_t* drow = dest.Row(y + pos.Y);
    for (int x = own.Left; x < own.Right; ++x) {
      const unsigned a = arow[x];
      if (a == 0) continue;
      const std::uint8_t* s = srow + std::size_t(x) * 4;
      std::uint8_t* d = drow + std::size_t(x + pos.X) * 4;
      for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(((255 - a) * d[c] + a * s[c]) / 255);
    }
  }
}

void ShadePixels(Bitmap& pic, const Rect& r, int grey) {
  pic.ConvertTo32();
  const Rect v = IntersectRect(r, Rect{0, 0, pic.Width(), pic.Height()});
  const unsigned g = unsigned(std::clamp(grey, 0, 255));
  for (int y = v.Top; y < v.Bottom; ++y) {
    std::uint8_t* p = pic.Row(y) + std::size_t(v.Left) * 4;
    for (int x = v.Left; x < v.Right; ++x, p += 4)
      for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(p[c] * g / 255);
  }
}

}  // namespace ostaveen
