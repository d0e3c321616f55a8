// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The glyph blend with vector instructions (Google Highway's headers): this file is compiled
// once per instruction set Highway knows, and the blend goes to the best one the processor has,
// as the pixel rows find it. The loop works on 16-bit halves of each pixel word (blue with red,
// green with the fourth byte), so that a product of two bytes fits.

#include "frontends/common/glyph_blend.h"

#include <algorithm>
#include <cstring>

#if OSTAVEEN_HAVE_HWY

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "frontends/common/glyph_blend.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep
// foreach_target.h includes this file once per instruction set, then once more with HWY_ONCE.
#include "hwy/highway.h"

HWY_BEFORE_NAMESPACE();
namespace ostaveen::glyphs::HWY_NAMESPACE {

#if HWY_TARGET == HWY_SCALAR

// One lane at a time is no gain: the plain loop.
void BlendCoverageVec(const CoverageBlock& block, std::uint32_t pen) {
  scalar::BlendCoverage(block, pen);
}

#else

namespace hn = hwy::HWY_NAMESPACE;

// x * a / 255 in every 16-bit lane, as the raster engine divides: (t + t / 256 + 128) / 256.
// The sum stays below 65536 for bytes x and a, so it needs no more than the lane.
template <class V>
HWY_INLINE V ByteMul(V x, V a) {
  const hn::DFromV<V> d16;
  const auto t = hn::Mul(x, a);
  return hn::ShiftRight<8>(hn::Add(hn::Add(t, hn::ShiftRight<8>(t)), hn::Set(d16, 0x80)));
}

// As many pixels as `d` has lanes (a pixel a lane), under as many coverage bytes. The plain
// loop's sum of the pen's share and the pixel's share never passes 255 in a byte, so the two
// halves of a pixel add without carrying into each other.
template <class D32>
HWY_INLINE void BlendLanes(D32 d32, std::uint8_t* pixels, const std::uint8_t* cover,
                           std::uint32_t pen) {
  const hn::Repartition<std::uint16_t, D32> d16;
  const hn::Repartition<std::uint8_t, D32> d8;
  const hn::Rebind<std::uint8_t, D32> dcover;
  const auto low = hn::Set(d16, 0x00FF);
  const auto penWord = hn::BitCast(d16, hn::Set(d32, pen));
  const auto a32 = hn::PromoteTo(d32, hn::LoadU(dcover, cover));
  const auto a = hn::BitCast(d16, hn::Or(a32, hn::ShiftLeft<16>(a32)));
  const auto rest = hn::Sub(hn::Set(d16, 255), a);
  const auto p = hn::BitCast(d16, hn::LoadU(d8, pixels));
  const auto lo = hn::Add(ByteMul(hn::And(penWord, low), a), ByteMul(hn::And(p, low), rest));
  const auto hi =
      hn::Add(ByteMul(hn::ShiftRight<8>(penWord), a), ByteMul(hn::ShiftRight<8>(p), rest));
  hn::StoreU(hn::BitCast(d8, hn::Or(lo, hn::ShiftLeft<8>(hi))), d8, pixels);
}

// A row eight pixels at a time where the processor has vectors that wide (wider ones gave
// less: a glyph's rows are short, and most of such a vector would be the rest of the row), then
// what is left with four, two and one lane, each loading and storing just its own pixels, as a
// row may end at the picture's end.
HWY_INLINE void BlendRow(std::uint8_t* pixels, const std::uint8_t* cover, int width,
                         std::uint32_t pen) {
  const hn::CappedTag<std::uint32_t, 8> eight;
  const int lanes = int(hn::Lanes(eight));
  int x = 0;
  for (; x + lanes <= width; x += lanes) BlendLanes(eight, pixels + 4 * x, cover + x, pen);
  if (lanes > 4 && x + 4 <= width) {
    BlendLanes(hn::CappedTag<std::uint32_t, 4>(), pixels + 4 * x, cover + x, pen);
    x += 4;
  }
  if (x + 2 <= width) {
    BlendLanes(hn::CappedTag<std::uint32_t, 2>(), pixels + 4 * x, cover + x, pen);
    x += 2;
  }
  if (x < width) BlendLanes(hn::CappedTag<std::uint32_t, 1>(), pixels + 4 * x, cover + x, pen);
}

void BlendCoverageVec(const CoverageBlock& block, std::uint32_t pen) {
  for (int y = 0; y < block.Height; ++y)
    BlendRow(block.Dst + y * block.DstStride, block.Coverage + y * block.CoverageStride,
             block.Width, pen);
}

#endif  // HWY_TARGET == HWY_SCALAR

}  // namespace ostaveen::glyphs::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif  // OSTAVEEN_HAVE_HWY

#if !OSTAVEEN_HAVE_HWY || HWY_ONCE

#include <vector>

#include "platform/pixel_rows.h"

namespace ostaveen::glyphs {

namespace scalar {

namespace {

// Each byte of a 32-bit pixel times a / 255, two bytes at a time (blue with red, green with
// the fourth byte), rounded as the raster engine rounds.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = (x & 0xff00ff) * a;
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  std::uint32_t u = ((x >> 8) & 0xff00ff) * a;
  u = (u + ((u >> 8) & 0xff00ff) + 0x800080);
  u &= 0xff00ff00;
  return u | t;
}

}  // namespace

void BlendCoverage(const CoverageBlock& block, std::uint32_t pen) {
  for (int y = 0; y < block.Height; ++y) {
    std::uint8_t* row = block.Dst + y * block.DstStride;
    const std::uint8_t* cover = block.Coverage + y * block.CoverageStride;
    for (int x = 0; x < block.Width; ++x) {
      const std::uint32_t a = cover[x];
      if (a == 0) continue;
      std::uint32_t pixel;
      std::memcpy(&pixel, row + 4 * x, 4);
      // The pen at coverage a over the pixel: the raster engine scales both and adds them.
      pixel = a == 255 ? pen : ByteMul(pen, a) + ByteMul(pixel, 255 - a);
      std::memcpy(row + 4 * x, &pixel, 4);
    }
  }
}

}  // namespace scalar

namespace {

// The blends compiled here, by the name the pixel rows give their instruction set.
std::vector<CoverageBlender> CompiledBlenders() {
  std::vector<CoverageBlender> compiled;
#if OSTAVEEN_HAVE_HWY
#if HWY_ARCH_X86
#if HWY_TARGETS & HWY_AVX3
  compiled.push_back({"AVX3", &N_AVX3::BlendCoverageVec});
#endif
#if HWY_TARGETS & HWY_AVX2
  compiled.push_back({"AVX2", &N_AVX2::BlendCoverageVec});
#endif
#if HWY_TARGETS & HWY_SSE4
  compiled.push_back({"SSE4", &N_SSE4::BlendCoverageVec});
#endif
#if HWY_TARGETS & HWY_SSSE3
  compiled.push_back({"SSSE3", &N_SSSE3::BlendCoverageVec});
#endif
#elif HWY_STATIC_TARGET != HWY_SCALAR && HWY_STATIC_TARGET != HWY_EMU128
  compiled.push_back({hwy::TargetName(HWY_STATIC_TARGET), &HWY_NAMESPACE::BlendCoverageVec});
#endif
#endif  // OSTAVEEN_HAVE_HWY
  return compiled;
}

// The processor's instruction sets are the pixel rows' to find: the same ones, in their order.
std::vector<CoverageBlender> FindRunnableBlenders() {
  const std::vector<CoverageBlender> compiled = CompiledBlenders();
  std::vector<CoverageBlender> runnable;
  for (const pixels::RowLoops& loops : pixels::RunnableLoops())
    for (const CoverageBlender& blender : compiled)
      if (std::strcmp(blender.Target, loops.Target) == 0) runnable.push_back(blender);
  runnable.push_back({"scalar", &scalar::BlendCoverage});
  return runnable;
}

}  // namespace

std::span<const CoverageBlender> RunnableBlenders() {
  static const std::vector<CoverageBlender> blenders = FindRunnableBlenders();
  return blenders;
}

void BlendCoverage(const CoverageBlock& block, std::uint32_t pen) {
  static const auto best = RunnableBlenders().front().Blend;
  best(block, pen);
}

void BlendGlyph(Bitmap& target, int left, int top, int width, int height,
                const std::uint8_t* coverage, Color color) {
  const int clipLeft = std::max(left, 0), clipTop = std::max(top, 0);
  const int clipRight = std::min(left + width, target.Width());
  const int clipBottom = std::min(top + height, target.Height());
  if (clipRight <= clipLeft || clipBottom <= clipTop) return;
  const std::size_t coverageStride = std::size_t(width);
  BlendCoverage(
      {target.Row(clipTop) + 4 * std::size_t(clipLeft), std::ptrdiff_t(target.Stride()),
       coverage + std::size_t(clipTop - top) * coverageStride + std::size_t(clipLeft - left),
       std::ptrdiff_t(coverageStride), clipRight - clipLeft, clipBottom - clipTop},
      0xff000000u | color);
}

}  // namespace ostaveen::glyphs

#endif  // !OSTAVEEN_HAVE_HWY || HWY_ONCE
