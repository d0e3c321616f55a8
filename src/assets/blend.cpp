// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/blend.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/pixel_rows.h"

namespace ostaveen {

namespace {

// Nearest neighbour: destination column x takes source column
// src.Left + (x - dst.Left) * sw / dw, and the same for rows.
inline int SourceIndex(int x, int dstStart, int srcStart, int srcSize, int dstSize) {
  return srcStart + int((std::int64_t(x - dstStart) * srcSize) / dstSize);
}

// The key colour test of a colour-keyed copy, pixel by pixel; the rest like GatherColumns.
void GatherKeyed(const std::uint8_t* srow, const int* columns, const pixels::PixelTable* table,
                 std::uint8_t* drow, int n, Color key) {
  for (int x = 0; x < n; ++x) {
    std::uint32_t c;
    if (table) {
      c = (*table)[srow[columns[x]]];
    } else {
      std::memcpy(&c, srow + std::size_t(columns[x]) * 4, 4);
      c &= 0xFFFFFFu;
    }
    if (c == key) continue;
    std::uint8_t* d = drow + std::size_t(x) * 4;
    d[0] = std::uint8_t(BlueOf(c));
    d[1] = std::uint8_t(GreenOf(c));
    d[2] = std::uint8_t(RedOf(c));
  }
}

}  // namespace

Rect CopyRect(Bitmap& to, const Rect& dst, const Bitmap& from, const Rect& src,
              std::optional<Color> transparent) {
  const int dw = dst.Width(), dh = dst.Height();
  const int sw = src.Width(), sh = src.Height();
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || to.Empty() || from.Empty()) return {};
  to.ConvertTo32();
  const Rect visible = IntersectRect(dst, Rect{0, 0, to.Width(), to.Height()});
  if (visible.IsEmpty()) return {};

  // Same size, both 32-bit, no key colour: whole rows are plain copies.
  if (dw == sw && dh == sh && !transparent && from.Format() == PixelFormat::Bgrx32 &&
      &from != &to) {
    const Rect fromBounds =
        OffsetRect(Rect{0, 0, from.Width(), from.Height()}, dst.Left - src.Left, dst.Top - src.Top);
    const Rect v = IntersectRect(visible, fromBounds);
    if (v.IsEmpty()) return {};
    to.NoteChange(v);
    pixels::CopyRows(pixels::Rows{
        to.Row(v.Top) + std::size_t(v.Left) * 4, std::ptrdiff_t(to.Stride()),
        from.Row(v.Top - dst.Top + src.Top) + std::size_t(v.Left - dst.Left + src.Left) * 4,
        std::ptrdiff_t(from.Stride()), v.Width(), v.Height()});
    return v;
  }
  // The same with a key colour: the rows keyed whole, the change noted as the columns' way would.
  if (dw == sw && dh == sh && transparent && from.Format() == PixelFormat::Bgrx32 && &from != &to) {
    const Rect fromBounds =
        OffsetRect(Rect{0, 0, from.Width(), from.Height()}, dst.Left - src.Left, dst.Top - src.Top);
    const Rect v = IntersectRect(visible, fromBounds);
    if (v.IsEmpty()) return {};
    to.NoteChange(v);
    pixels::CopyKeyed(
        pixels::Rows{
            to.Row(v.Top) + std::size_t(v.Left) * 4, std::ptrdiff_t(to.Stride()),
            from.Row(v.Top - dst.Top + src.Top) + std::size_t(v.Left - dst.Left + src.Left) * 4,
            std::ptrdiff_t(from.Stride()), v.Width(), v.Height()},
        *transparent);
    return v;
  }
  // The source columns rise with the destination's, so those inside the source are one run.
  // They are listed on the stack for any destination up to kStackColumns wide (the screen is
  // 640), so that a stretched or keyed copy asks for no memory at every draw.
  constexpr int kStackColumns = 1024;
  std::array<int, kStackColumns> stackColumns;
  std::vector<int> wideColumns;
  int* columns = stackColumns.data();
  if (visible.Width() > kStackColumns) {
    wideColumns.resize(std::size_t(visible.Width()));
    columns = wideColumns.data();
  }
  int count = 0;
  int first = visible.Right;  // the run's first destination column
  for (int x = visible.Left; x < visible.Right; ++x) {
    const int sx = SourceIndex(x, dst.Left, src.Left, sw, dw);
    if (sx < 0 || sx >= from.Width()) continue;
    if (count == 0) first = x;
    columns[count++] = sx;
  }
  if (count == 0) return {};

  pixels::PixelTable table;
  const pixels::PixelTable* palette = nullptr;
  if (from.Format() == PixelFormat::Indexed8) {
    from.PaletteTable(table);
    palette = &table;
  }
  // A row whose source row is the previous one's takes that row's colours whole; not when the
  // picture copies onto itself, where the source may have changed under the copy.
  const bool reuseRows = !transparent && &from != &to;
  int lastSource = -1;
  std::uint8_t* lastRow = nullptr;
  int topWritten = visible.Bottom, bottomWritten = visible.Top;
  for (int y = visible.Top; y < visible.Bottom; ++y) {
    const int sy = SourceIndex(y, dst.Top, src.Top, sh, dh);
    if (sy < 0 || sy >= from.Height()) continue;
    topWritten = std::min(topWritten, y);
    bottomWritten = y + 1;
    std::uint8_t* drow = to.Row(y) + std::size_t(first) * 4;
    if (transparent) {
      GatherKeyed(from.Row(sy), columns, palette, drow, count, *transparent);
    } else if (reuseRows && sy == lastSource) {
      pixels::MergeColour(lastRow, drow, count);
    } else {
      pixels::GatherColumns(from.Row(sy), columns, palette, drow, count);
    }
    lastSource = sy;
    lastRow = drow;
  }
  const Rect noted{first, topWritten, first + count, bottomWritten};
  to.NoteChange(noted);
  return noted.IsEmpty() ? Rect{} : noted;
}

void BlendMasked(Bitmap& dest, Point pos, const Bitmap& image, const Bitmap& mask) {
  BlendMaskedPart(dest, pos, image, Rect{0, 0, image.Width(), image.Height()}, mask);
}

void BlendMaskedPart(Bitmap& dest, Point pos, const Bitmap& source, const Rect& part,
                     const Bitmap& mask) {
  if (IntersectRect(part, Rect{0, 0, source.Width(), source.Height()}) != part) return;
  const Rect placed = Rect{pos.X, pos.Y, pos.X + part.Width(), pos.Y + part.Height()};
  const Rect r = IntersectRect(placed, Rect{0, 0, dest.Width(), dest.Height()});
  if (r.IsEmpty()) return;
  dest.ConvertTo32();
  if (source.Format() != PixelFormat::Bgrx32 || &source == &dest) {
    // An 8-bit picture is blended as its 32-bit copy, and so is one blended onto itself (whose
    // pixels would otherwise change while they are read).
    Bitmap copy = source;
    copy.ConvertTo32();
    BlendMaskedPart(dest, pos, copy, part, mask);
    return;
  }
  if (mask.Format() != PixelFormat::Indexed8) return;  // only 8-bit masks carry opacities
  // The same area in the image's own coordinates, limited to what the mask covers.
  Rect own = IntersectRect(OffsetRect(r, -pos.X, -pos.Y), Rect{0, 0, mask.Width(), mask.Height()});
  if (own.IsEmpty()) return;
  const pixels::Rows rows{dest.Row(own.Top + pos.Y) + std::size_t(own.Left + pos.X) * 4,
                          std::ptrdiff_t(dest.Stride()),
                          source.Row(own.Top + part.Top) + std::size_t(own.Left + part.Left) * 4,
                          std::ptrdiff_t(source.Stride()),
                          own.Width(),
                          own.Height()};
  pixels::BlendMasked(rows, mask.Row(own.Top) + own.Left, std::ptrdiff_t(mask.Stride()));
  dest.NoteChange(OffsetRect(own, pos.X, pos.Y));
}

bool CopyThenBlendMaskedPart(Bitmap& to, const Rect& copy, const Bitmap& from, const Rect& part,
                             const Bitmap& mask) {
  const auto inside = [](const Rect& r, const Bitmap& b) {
    return IntersectRect(r, Rect{0, 0, b.Width(), b.Height()}) == r;
  };
  const bool sideBySide = copy.Right == part.Left && copy.Top == part.Top &&
                          copy.Bottom == part.Bottom && !copy.IsEmpty() && !part.IsEmpty();
  if (!sideBySide || &to == &from || to.Format() != PixelFormat::Bgrx32 ||
      from.Format() != PixelFormat::Bgrx32 || mask.Format() != PixelFormat::Indexed8 ||
      mask.Width() != part.Width() || mask.Height() != part.Height() || !inside(copy, to) ||
      !inside(part, to) || !inside(copy, from) || !inside(part, from))
    return false;
  const pixels::Rows rows{to.Row(copy.Top) + std::size_t(copy.Left) * 4,
                          std::ptrdiff_t(to.Stride()),
                          from.Row(copy.Top) + std::size_t(copy.Left) * 4,
                          std::ptrdiff_t(from.Stride()),
                          part.Width(),
                          part.Height()};
  pixels::CopyThenBlendMasked(rows, copy.Width(), mask.Row(0), std::ptrdiff_t(mask.Stride()));
  // Noted as the copy and the blend each note theirs.
  to.NoteChange(copy);
  to.NoteChange(part);
  return true;
}

void ShadePixels(Bitmap& pic, const Rect& r, int grey) {
  pic.ConvertTo32();
  const Rect v = IntersectRect(r, Rect{0, 0, pic.Width(), pic.Height()});
  const auto g = std::uint8_t(std::clamp(grey, 0, 255));
  if (v.IsEmpty()) return;
  std::uint8_t* first = pic.Row(v.Top) + std::size_t(v.Left) * 4;
  const auto stride = std::ptrdiff_t(pic.Stride());
  pixels::Shade(pixels::Rows{first, stride, first, stride, v.Width(), v.Height()}, g);
  pic.NoteChange(v);
}

}  // namespace ostaveen
