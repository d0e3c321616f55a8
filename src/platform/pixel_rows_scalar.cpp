// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row loops in plain C++: the reference for the vector ones, and the path wherever there are
// none. A 32-bit pixel is read and written as one little-endian word (blue in the low byte).

#include <algorithm>
#include <cstring>

#include "platform/pixel_rows.h"

namespace ostaveen::pixels::scalar {

namespace {

constexpr std::uint32_t kColour = 0x00FFFFFFu;  // blue, green and red of a pixel word

inline std::uint32_t Load(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

inline void Store(std::uint8_t* p, std::uint32_t v) {
  std::memcpy(p, &v, 4);
}

}  // namespace

void Expand24(const std::uint8_t* bgr, std::uint8_t* dst, int n) {
  for (int x = 0; x < n; ++x, bgr += 3, dst += 4) {
    Store(dst,
          std::uint32_t(bgr[0]) | (std::uint32_t(bgr[1]) << 8) | (std::uint32_t(bgr[2]) << 16));
  }
}

void CopyColour(const std::uint8_t* src, std::uint8_t* dst, int n, std::uint8_t fourth) {
  const std::uint32_t top = std::uint32_t(fourth) << 24;
  for (int x = 0; x < n; ++x) Store(dst + 4 * x, (Load(src + 4 * x) & kColour) | top);
}

void MergeColour(const std::uint8_t* src, std::uint8_t* dst, int n) {
  for (int x = 0; x < n; ++x) {
    Store(dst + 4 * x, (Load(dst + 4 * x) & ~kColour) | (Load(src + 4 * x) & kColour));
  }
}

void ExpandIndexed(const std::uint8_t* index, const PixelTable& table, std::uint8_t* dst, int n) {
  for (int x = 0; x < n; ++x) Store(dst + 4 * x, table[index[x]]);
}

void GatherColumns(const std::uint8_t* srcRow, const int* columns, const PixelTable* table,
                   std::uint8_t* dst, int n) {
  for (int x = 0; x < n; ++x) {
    const std::uint32_t s =
        table ? (*table)[srcRow[columns[x]]] : Load(srcRow + 4 * std::size_t(columns[x]));
    Store(dst + 4 * x, (Load(dst + 4 * x) & ~kColour) | (s & kColour));
  }
}

// The block's numbers are read once: a store through a byte pointer could be the block itself,
// for all the compiler knows, and it would read them again after every store.
void BlendMasked(const Rows& rows, const std::uint8_t* mask, std::ptrdiff_t maskStride) {
  const int width = rows.Width, count = rows.Count;
  const std::ptrdiff_t dstStride = rows.DstStride, srcStride = rows.SrcStride;
  std::uint8_t* row = rows.Dst;
  const std::uint8_t* from = rows.Src;
  for (int y = 0; y < count; ++y, mask += maskStride, row += dstStride, from += srcStride) {
    std::uint8_t* d = row;
    const std::uint8_t* s = from;
    for (int x = 0; x < width; ++x, d += 4, s += 4) {
      const unsigned a = mask[x];
      if (a == 0) continue;
      for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(((255 - a) * d[c] + a * s[c]) / 255);
    }
  }
}

void CopyThenBlendMasked(const Rows& rows, int copied, const std::uint8_t* mask,
                         std::ptrdiff_t maskStride) {
  const std::size_t bytes = std::size_t(std::max(copied, 0)) * 4;
  for (int y = 0; y < rows.Count; ++y) {
    std::uint8_t* d = rows.Dst + y * rows.DstStride;
    const std::uint8_t* s = rows.Src + y * rows.SrcStride;
    if (bytes > 0) std::memcpy(d, s, bytes);
    scalar::BlendMasked(Rows{d + bytes, 0, s + bytes, 0, rows.Width, 1}, mask + y * maskStride, 0);
  }
}

void Shade(const Rows& rows, std::uint8_t grey) {
  const unsigned g = grey;
  const int width = rows.Width, count = rows.Count;
  const std::ptrdiff_t dstStride = rows.DstStride, srcStride = rows.SrcStride;
  std::uint8_t* row = rows.Dst;
  const std::uint8_t* from = rows.Src;
  for (int y = 0; y < count; ++y, row += dstStride, from += srcStride) {
    std::uint8_t* dst = row;
    const std::uint8_t* src = from;
    for (int x = 0; x < width; ++x, src += 4, dst += 4) {
      const std::uint8_t fourth = src[3];
      for (int c = 0; c < 3; ++c) dst[c] = std::uint8_t(src[c] * g / 255);
      dst[3] = fourth;
    }
  }
}

// A select rather than a branch, so that the compiler may take several pixels at a time.
void CopyKeyed(const Rows& rows, std::uint32_t key) {
  const int width = rows.Width, count = rows.Count;
  const std::ptrdiff_t dstStride = rows.DstStride, srcStride = rows.SrcStride;
  std::uint8_t* row = rows.Dst;
  const std::uint8_t* from = rows.Src;
  for (int y = 0; y < count; ++y, row += dstStride, from += srcStride) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t s = Load(from + 4 * x) & kColour;
      const std::uint32_t d = Load(row + 4 * x);
      Store(row + 4 * x, s == key ? d : (d & ~kColour) | s);
    }
  }
}

}  // namespace ostaveen::pixels::scalar

namespace ostaveen::pixels {

// A narrow block of a wide picture has its rows far apart, which the processor's own look-ahead
// does not follow: each row's lines are asked for some rows before they are copied. That pays
// up to rows of a few hundred pixels (a window's panel from the interface sheet), which are
// mostly not in the caches when an event copies them: about a quarter less time then, though
// some more when they are.
void CopyRows(const Rows& rows) {
  constexpr int kRowsAhead = 12;
  constexpr std::size_t kAskedAheadBytes = 1024;
  const std::size_t bytes = std::size_t(rows.Width) * 4;
  // Whole rows of two pictures of the same width lie back to back: one copy of the block (the
  // CG pan's every tick) lets the library pick its fastest way for that size.
  if (rows.Count > 0 && rows.SrcStride == std::ptrdiff_t(bytes) &&
      rows.DstStride == std::ptrdiff_t(bytes)) {
    std::memcpy(rows.Dst, rows.Src, bytes * std::size_t(rows.Count));
    return;
  }
  for (int y = 0; y < rows.Count; ++y) {
#if defined(__GNUC__)
    if (bytes <= kAskedAheadBytes && y + kRowsAhead < rows.Count) {
      // Every line of the row, the last one included (a row may begin inside a line).
      const std::uint8_t* src = rows.Src + (y + kRowsAhead) * rows.SrcStride;
      std::uint8_t* dst = rows.Dst + (y + kRowsAhead) * rows.DstStride;
      for (std::size_t at = 0; at < bytes; at += 64) {
        __builtin_prefetch(src + at);
        __builtin_prefetch(dst + at, 1);
      }
      if (bytes > 0) {
        __builtin_prefetch(src + bytes - 1);
        __builtin_prefetch(dst + bytes - 1, 1);
      }
    }
#endif
    std::memcpy(rows.Dst + y * rows.DstStride, rows.Src + y * rows.SrcStride, bytes);
  }
}

}  // namespace ostaveen::pixels
