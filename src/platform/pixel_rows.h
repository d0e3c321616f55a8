// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The inner loops of all pixel work, one row at a time on raw memory: 24- and 8-bit pixels
// turned into 32-bit ones, the stretch's column gather, the blend through an opacity mask and
// the shade. A 32-bit pixel is the bytes blue, green, red and a fourth byte; `n` counts pixels.
// Where the processor offers vector instructions the loops use them (chosen at run time);
// `pixels::scalar` holds the same loops in plain C++, the reference the vector ones must match
// bit for bit and the path on every other processor. No bitmaps, no clipping: callers pass rows
// that hold at least `n` pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ostaveen::pixels {

// A palette as 32-bit pixels: entry i is the pixel that index i stands for.
using PixelTable = std::uint32_t[256];

// Blue, green, red bytes to 32-bit pixels whose fourth byte is 0.
void Expand24(const std::uint8_t* bgr, std::uint8_t* dst, int n);
// 32-bit pixels copied with their fourth byte set to `fourth`.
void CopyColour(const std::uint8_t* src, std::uint8_t* dst, int n, std::uint8_t fourth);
// Blue, green and red of `src` into `dst`, keeping `dst`'s own fourth bytes.
void MergeColour(const std::uint8_t* src, std::uint8_t* dst, int n);
// Palette indexes to the table's pixels, whole (fourth byte included).
void ExpandIndexed(const std::uint8_t* index, const PixelTable& table, std::uint8_t* dst, int n);
// The stretch of one row: dst pixel i takes blue, green and red of source pixel columns[i]
// (a 32-bit row, or an 8-bit one through `table` when it is given), keeping its fourth byte.
void GatherColumns(const std::uint8_t* srcRow, const int* columns, const PixelTable* table,
                   std::uint8_t* dst, int n);
// Rows of `n` pixels, `rows` of them, each the given number of bytes after the one before: the
// blend and the shade often work on short rows (the wipe's 32-pixel strip), so they take a block.
struct Rows {
  std::uint8_t* Dst;
  std::ptrdiff_t DstStride;
  const std::uint8_t* Src;
  std::ptrdiff_t SrcStride;
  int Width;  // pixels a row
  int Count;  // rows
};
// Src's rows copied onto Dst's, whole (the rows must not overlap).
void CopyRows(const Rows& rows);
// The colour-keyed copy: blue, green and red of every Src pixel whose colour (0x00RRGGBB, its
// fourth byte aside) is not `key` onto Dst's pixel, whose fourth byte stays; a pixel of the key
// colour leaves Dst's as it was.
void CopyKeyed(const Rows& rows, std::uint32_t key);
// d := ((255 - a) * d + a * s) div 255 for blue, green and red, a the mask byte of the pixel;
// the fourth byte of d stays (a = 0 leaves the pixel as it was). Dst is d, Src is s.
void BlendMasked(const Rows& rows, const std::uint8_t* mask, std::ptrdiff_t maskStride);
// A step of the wipe in one pass over the rows: in every row the `copied` pixels (0 or more) at
// Dst and Src copied whole (as CopyRows), and the Width pixels right after them blended through
// the mask (as BlendMasked). The two pictures must not overlap.
void CopyThenBlendMasked(const Rows& rows, int copied, const std::uint8_t* mask,
                         std::ptrdiff_t maskStride);
// dst := src * grey div 255 for blue, green and red; the fourth byte is copied. Src may be Dst
// itself.
void Shade(const Rows& rows, std::uint8_t grey);

// The same in plain C++.
namespace scalar {
void Expand24(const std::uint8_t* bgr, std::uint8_t* dst, int n);
void CopyColour(const std::uint8_t* src, std::uint8_t* dst, int n, std::uint8_t fourth);
void MergeColour(const std::uint8_t* src, std::uint8_t* dst, int n);
void ExpandIndexed(const std::uint8_t* index, const PixelTable& table, std::uint8_t* dst, int n);
void GatherColumns(const std::uint8_t* srcRow, const int* columns, const PixelTable* table,
                   std::uint8_t* dst, int n);
void BlendMasked(const Rows& rows, const std::uint8_t* mask, std::ptrdiff_t maskStride);
void CopyThenBlendMasked(const Rows& rows, int copied, const std::uint8_t* mask,
                         std::ptrdiff_t maskStride);
void Shade(const Rows& rows, std::uint8_t grey);
void CopyKeyed(const Rows& rows, std::uint32_t key);
}  // namespace scalar

// One set of the loops that have vector forms, for one instruction set.
struct RowLoops {
  const char* Target;  // "AVX3", "AVX2", "SSE4", "SSSE3", ...; "scalar" for the plain loops
  void (*Expand24)(const std::uint8_t* bgr, std::uint8_t* dst, int n);
  void (*CopyColour)(const std::uint8_t* src, std::uint8_t* dst, int n, std::uint8_t fourth);
  void (*MergeColour)(const std::uint8_t* src, std::uint8_t* dst, int n);
  void (*ExpandIndexed)(const std::uint8_t* index, const PixelTable& table, std::uint8_t* dst,
                        int n);
  // GatherColumns of a 32-bit row (no table).
  void (*GatherColumns)(const std::uint8_t* srcRow, const int* columns, std::uint8_t* dst, int n);
  void (*BlendMasked)(const Rows& rows, const std::uint8_t* mask, std::ptrdiff_t maskStride);
  void (*CopyThenBlendMasked)(const Rows& rows, int copied, const std::uint8_t* mask,
                              std::ptrdiff_t maskStride);
  void (*Shade)(const Rows& rows, std::uint8_t grey);
};
// Every set this processor can run, best first, the plain loops last; the functions above use
// the first. (Found once; tests run each.)
std::span<const RowLoops> RunnableLoops();
// The instruction set the functions above run with on this processor.
const char* VectorTarget();

}  // namespace ostaveen::pixels
