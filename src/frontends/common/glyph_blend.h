// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The inner loop of the text drawing: a glyph's coverage blended into a block of 32-bit pixels
// (blue, green, red, a fourth byte) with the pen's colour, as the raster engine blends it with
// a solid pen and grey anti-aliasing. Where the processor offers vector instructions the loop
// uses them (chosen at run time, as the pixel rows choose theirs); `scalar` holds the same loop
// in plain C++, the reference the vector ones must match bit for bit and the path on every
// other processor. BlendCoverage does no clipping: callers pass blocks that lie inside both
// their pictures; BlendGlyph clips a glyph to its picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/bitmap.h"

namespace ostaveen::glyphs {

// Width x Height pixels at Dst, each row DstStride bytes after the one before, under as many
// coverage bytes at Coverage, each row CoverageStride bytes after the one before.
struct CoverageBlock {
  std::uint8_t* Dst;
  std::ptrdiff_t DstStride;
  const std::uint8_t* Coverage;
  std::ptrdiff_t CoverageStride;
  int Width;
  int Height;
};

// Every byte of every pixel p under coverage a: pen * a / 255 + p * (255 - a) / 255, each
// product divided as the raster engine divides it ((t + t / 256 + 128) / 256); a = 0 leaves the
// pixel as it was, a = 255 gives it the pen. `pen` is 0xAARRGGBB.
void BlendCoverage(const CoverageBlock& block, std::uint32_t pen);

namespace scalar {
void BlendCoverage(const CoverageBlock& block, std::uint32_t pen);
}  // namespace scalar

// The blend for one instruction set.
struct CoverageBlender {
  const char* Target;  // as pixels::RowLoops::Target; "scalar" for the plain loop
  void (*Blend)(const CoverageBlock& block, std::uint32_t pen);
};
// Every blend this processor can run, best first, the plain loop last; BlendCoverage uses the
// first. (Found once; tests run each.)
std::span<const CoverageBlender> RunnableBlenders();

// One glyph's coverage (width x height bytes, row after row) blended with the pen's colour into
// a Bgrx32 picture, its top-left pixel at (left, top); what falls outside the picture is left
// out.
void BlendGlyph(Bitmap& target, int left, int top, int width, int height,
                const std::uint8_t* coverage, Color color);

}  // namespace ostaveen::glyphs
