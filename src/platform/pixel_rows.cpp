// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row loops with vector instructions (Google Highway's headers): this file is compiled once
// per instruction set Highway knows, and every call goes to the best one the processor has. The
// shade, and the blend where it has no byte-pair multiply-add (see there), work on 16-bit halves
// of each pixel word (blue with red, green with the fourth byte), so that a product of two bytes
// fits; a division by 255 of such a product is exact as (x * 0x8081) >> 23. Without Highway every
// call goes to the plain loops.

#include "platform/pixel_rows.h"

#include <algorithm>
#include <cstring>

#if OSTAVEEN_HAVE_HWY

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/pixel_rows.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep
// foreach_target.h includes this file once per instruction set, then once more with HWY_ONCE.
#include "hwy/cache_control.h"
#include "hwy/highway.h"

HWY_BEFORE_NAMESPACE();
namespace ostaveen::pixels::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET == HWY_SCALAR

// One lane at a time is no gain: the plain loops.
void Expand24Vec(const std::uint8_t* bgr, std::uint8_t* dst, int n) {
  scalar::Expand24(bgr, dst, n);
}
void CopyColourVec(const std::uint8_t* src, std::uint8_t* dst, int n, std::uint8_t fourth) {
  scalar::CopyColour(src, dst, n, fourth);
}
void MergeColourVec(const std::uint8_t* src, std::uint8_t* dst, int n) {
  scalar::MergeColour(src, dst, n);
}
void ExpandIndexedVec(const std::uint8_t* index, const PixelTable& table, std::uint8_t* dst,
                      int n) {
  scalar::ExpandIndexed(index, table, dst, n);
}
void GatherColumnsVec(const std::uint8_t* srcRow, const int* columns, std::uint8_t* dst, int n) {
  scalar::GatherColumns(srcRow, columns, nullptr, dst, n);
}
void BlendMaskedVec(const Rows& rows, const std::uint8_t* mask, std::ptrdiff_t maskStride) {
  scalar::BlendMasked(rows, mask, maskStride);
}
void CopyThenBlendMaskedVec(const Rows& rows, int copied, const std::uint8_t* mask,
                            std::ptrdiff_t maskStride) {
  scalar::CopyThenBlendMasked(rows, copied, mask, maskStride);
}
void ShadeVec(const Rows& rows, std::uint8_t grey) {
  scalar::Shade(rows, grey);
}

#else

using D32 = hn::ScalableTag<std::uint32_t>;  // one pixel a lane
using D16 = hn::Repartition<std::uint16_t, D32>;
using D8 = hn::Repartition<std::uint8_t, D32>;

template <class V>
HWY_INLINE V Div255(V x) {
  return hn::ShiftRight<7>(hn::MulHigh(x, hn::Set(hn::DFromV<V>(), 0x8081)));
}

// 128 bits at a time: four pixels out of twelve bytes. The load takes sixteen, so the loop stops
// while at least four more bytes follow, and the rest goes the plain way.
void Expand24Vec(const std::uint8_t* bgr, std::uint8_t* dst, int n) {
  const hn::Full128<std::uint8_t> d;
  alignas(16) static constexpr std::uint8_t kSpread[16] = {0, 1, 2, 0x80, 3, 4,  5,  0x80,
                                                           6, 7, 8, 0x80, 9, 10, 11, 0x80};
  const auto spread = hn::Load(d, kSpread);
  int x = 0;
  for (; x + 6 <= n; x += 4) {
    hn::StoreU(hn::TableLookupBytesOr0(hn::LoadU(d, bgr + 3 * x), spread), d, dst + 4 * x);
  }
  scalar::Expand24(bgr + 3 * x, dst + 4 * x, n - x);
}

void CopyColourVec(const std::uint8_t* src, std::uint8_t* dst, int n, std::uint8_t fourth) {
  const D8 d8;
  const D32 d32;
  const int lanes = int(hn::Lanes(d32));
  const auto colour = hn::Set(d32, 0x00FFFFFFu);
  const auto top = hn::Set(d32, std::uint32_t(fourth) << 24);
  int x = 0;
  for (; x + lanes <= n; x += lanes) {
    const auto v = hn::BitCast(d32, hn::LoadU(d8, src + 4 * x));
    hn::StoreU(hn::BitCast(d8, hn::Or(hn::And(v, colour), top)), d8, dst + 4 * x);
  }
  scalar::CopyColour(src + 4 * x, dst + 4 * x, n - x, fourth);
}

void MergeColourVec(const std::uint8_t* src, std::uint8_t* dst, int n) {
  const D8 d8;
  const D32 d32;
  const int lanes = int(hn::Lanes(d32));
  const auto colour = hn::Set(d32, 0x00FFFFFFu);
  int x = 0;
  for (; x + lanes <= n; x += lanes) {
    const auto s = hn::BitCast(d32, hn::LoadU(d8, src + 4 * x));
    const auto t = hn::BitCast(d32, hn::LoadU(d8, dst + 4 * x));
    hn::StoreU(hn::BitCast(d8, hn::Or(hn::And(s, colour), hn::AndNot(colour, t))), d8, dst + 4 * x);
  }
  scalar::MergeColour(src + 4 * x, dst + 4 * x, n - x);
}

#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
// Sixteen pixels looked up at once in the table held in sixteen registers: a two-register
// permute finds each index's entry among 32 by its low five bits, in each of the table's eight
// 32-entry parts, and the index's top three bits choose among the eight answers. (Gathers are
// no faster than the plain loop on the processors that have them, where their microcode guards
// against a leak of data.)
// The table's sixteen parts as named registers: an array of them the compiler keeps on the stack.
struct TableParts {
  __m512i p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15;
};

HWY_INLINE __m512i LookUp16(const TableParts& t, __m512i at) {
  const __mmask16 bit5 = _mm512_test_epi32_mask(at, _mm512_set1_epi32(32));
  const __mmask16 bit6 = _mm512_test_epi32_mask(at, _mm512_set1_epi32(64));
  const __mmask16 bit7 = _mm512_test_epi32_mask(at, _mm512_set1_epi32(128));
  const __m512i f0 = _mm512_permutex2var_epi32(t.p0, at, t.p1);
  const __m512i f1 = _mm512_permutex2var_epi32(t.p2, at, t.p3);
  const __m512i f2 = _mm512_permutex2var_epi32(t.p4, at, t.p5);
  const __m512i f3 = _mm512_permutex2var_epi32(t.p6, at, t.p7);
  const __m512i f4 = _mm512_permutex2var_epi32(t.p8, at, t.p9);
  const __m512i f5 = _mm512_permutex2var_epi32(t.p10, at, t.p11);
  const __m512i f6 = _mm512_permutex2var_epi32(t.p12, at, t.p13);
  const __m512i f7 = _mm512_permutex2var_epi32(t.p14, at, t.p15);
  const __m512i g0 = _mm512_mask_blend_epi32(bit5, f0, f1);
  const __m512i g1 = _mm512_mask_blend_epi32(bit5, f2, f3);
  const __m512i g2 = _mm512_mask_blend_epi32(bit5, f4, f5);
  const __m512i g3 = _mm512_mask_blend_epi32(bit5, f6, f7);
  const __m512i h0 = _mm512_mask_blend_epi32(bit6, g0, g1);
  const __m512i h1 = _mm512_mask_blend_epi32(bit6, g2, g3);
  return _mm512_mask_blend_epi32(bit7, h0, h1);
}

void ExpandIndexedVec(const std::uint8_t* index, const PixelTable& table, std::uint8_t* dst,
                      int n) {
  const auto part = [&](int i) {
    return _mm512_loadu_si512(reinterpret_cast<const void*>(table + 16 * i));
  };
  const TableParts t{part(0), part(1), part(2),  part(3),  part(4),  part(5),  part(6),  part(7),
                     part(8), part(9), part(10), part(11), part(12), part(13), part(14), part(15)};
  int x = 0;
  for (; x + 16 <= n; x += 16) {
    const __m512i at =
        _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(index + x)));
    _mm512_storeu_si512(reinterpret_cast<void*>(dst + 4 * x), LookUp16(t, at));
  }
  scalar::ExpandIndexed(index + x, table, dst + 4 * x, n - x);
}
#else
void ExpandIndexedVec(const std::uint8_t* index, const PixelTable& table, std::uint8_t* dst,
                      int n) {
  scalar::ExpandIndexed(index, table, dst, n);
}
#endif

// A stretch that widens a row takes fewer source pixels than it writes, each a few times in a row,
// so a vector of destination pixels is mostly one load of source pixels and a shuffle of its
// lanes: the load begins at the vector's first column, or earlier near the row's end, where a
// load there would pass the last column the row has (the last one asked for: columns[n - 1]).
// Vectors whose columns lie farther apart (a narrowing stretch) and the last pixels of the row
// go the plain way.
void GatherColumnsVec(const std::uint8_t* srcRow, const int* columns, std::uint8_t* dst, int n) {
  const D8 d8;
  const D32 d32;
  const hn::RebindToSigned<D32> di;
  const int lanes = int(hn::Lanes(d32));
  const auto colour = hn::Set(d32, 0x00FFFFFFu);
  const auto width = hn::Set(d32, std::uint32_t(lanes));
  const int lastStart = n > 0 ? columns[n - 1] - lanes + 1 : -1;  // the last safe load's start
  int x = 0;
  for (; x + lanes <= n && lastStart >= 0; x += lanes) {
    const int start = std::min(columns[x], lastStart);
    // Unsigned, a column before the load's start lies as far out as one past its end.
    const auto lane = hn::BitCast(d32, hn::Sub(hn::LoadU(di, columns + x), hn::Set(di, start)));
    if (!hn::AllTrue(d32, hn::Lt(lane, width))) break;
    const auto window = hn::BitCast(d32, hn::LoadU(d8, srcRow + 4 * std::size_t(start)));
    const auto s = hn::TableLookupLanes(window, hn::IndicesFromVec(d32, lane));
    const auto t = hn::BitCast(d32, hn::LoadU(d8, dst + 4 * x));
    hn::StoreU(hn::BitCast(d8, hn::Or(hn::And(s, colour), hn::AndNot(colour, t))), d8, dst + 4 * x);
  }
  scalar::GatherColumns(srcRow, columns + x, nullptr, dst + 4 * x, n - x);
}

// Short rows far apart in memory (the wipe's 32-pixel strip of a 640-pixel picture) defeat the
// processor's own look-ahead: each row's lines are asked for some rows before they are needed.
constexpr int kRowsAhead = 12;

// Every cache line of the row's first 256 bytes, the last one included: a row need not begin
// on a line, and then 128 bytes lie on three. Inlined: as a function of its own the compiler
// finds it has no effect and drops its calls.
HWY_INLINE void PrefetchRow(const std::uint8_t* d, const std::uint8_t* s, int width) {
  const std::ptrdiff_t bytes = std::min<std::ptrdiff_t>(std::ptrdiff_t(width) * 4, 256);
  if (bytes <= 0) return;
  for (std::ptrdiff_t at = 0; at < bytes; at += 64) {
    hwy::Prefetch(d + at);
    hwy::Prefetch(s + at);
  }
  hwy::Prefetch(d + bytes - 1);
  hwy::Prefetch(s + bytes - 1);
}

#undef OSTAVEEN_X86_BLEND  // set anew for every instruction set

#if HWY_TARGET == HWY_SSSE3 || HWY_TARGET == HWY_SSE4 || HWY_TARGET == HWY_AVX2 || \
    HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
#define OSTAVEEN_X86_BLEND 1
#else
#define OSTAVEEN_X86_BLEND 0
#endif

#if OSTAVEEN_X86_BLEND

// On x86 a pixel's channels are blended by one multiply-add of byte pairs (pmaddubsw): the
// destination's and the source's bytes of a channel side by side, times 255 - a and a. Its second
// operand is signed, so the pixel bytes go in less 128; the sum, (255 - a) * d + a * s - 128 * 255,
// then fits in 16 signed bits, and 128 * 255 added back gives the product to divide by 255. The
// fourth byte has the weights 255 and 0, which give it back as it was.
template <class V>
HWY_INLINE V MaddBytePairs(V weights, V pixels) {
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
  return V{_mm512_maddubs_epi16(weights.raw, pixels.raw)};
#elif HWY_TARGET == HWY_AVX2
  return V{_mm256_maddubs_epi16(weights.raw, pixels.raw)};
#else
  return V{_mm_maddubs_epi16(weights.raw, pixels.raw)};
#endif
}

// The 16-bit results of the low and the high halves of every 128-bit block back to bytes in
// their place (the halves were made by interleaving within blocks too).
template <class V16>
HWY_INLINE hn::Vec<D8> PackBlocks(V16 lo, V16 hi) {
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
  return hn::Vec<D8>{_mm512_packus_epi16(lo.raw, hi.raw)};
#elif HWY_TARGET == HWY_AVX2
  return hn::Vec<D8>{_mm256_packus_epi16(lo.raw, hi.raw)};
#else
  return hn::Vec<D8>{_mm_packus_epi16(lo.raw, hi.raw)};
#endif
}

// The mask bytes of one vector of pixels in every 128-bit block, which picks its own four from
// them (byte shuffles stay inside blocks). Exactly one byte a pixel is read.
HWY_INLINE hn::Vec<D8> MaskInEveryBlock(const std::uint8_t* mask) {
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
  return hn::Vec<D8>{
      _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask)))};
#elif HWY_TARGET == HWY_AVX2
  long long bytes;
  std::memcpy(&bytes, mask, 8);
  return hn::Vec<D8>{_mm256_set1_epi64x(bytes)};
#else
  int bytes;
  std::memcpy(&bytes, mask, 4);
  return hn::Vec<D8>{_mm_cvtsi32_si128(bytes)};
#endif
}

// Where each weight byte comes from: block k holds pixels 4k to 4k + 3, its low half (after the
// interleave) pixels 4k and 4k + 1, eight bytes each (four channels, d's and s's weight), the high
// half the other two. 0x80 (a zero) for the fourth byte's pair, whose weights are then 255, 0.
struct WeightIndexes {
  alignas(64) std::uint8_t Low[64];
  alignas(64) std::uint8_t High[64];
  constexpr WeightIndexes() : Low{}, High{} {
    for (int i = 0; i < 64; ++i) {
      const int block = i / 16, pixel = (i % 16) / 8, channel = (i % 8) / 2;
      Low[i] = channel == 3 ? 0x80 : std::uint8_t(4 * block + pixel);
      High[i] = channel == 3 ? 0x80 : std::uint8_t(4 * block + 2 + pixel);
    }
  }
};
constexpr WeightIndexes kWeightIndexes;

// The constants of the blend, made once for a whole block.
struct BlendKit {
  hn::Vec<D8> LowIndex, HighIndex;
  hn::Vec<D8> DestWeight;  // 255 - a = a xor 255
  hn::Vec<D8> Bias;
  hn::Vec<D16> Unbias;  // 128 * 255 back, and the 1 of the division
  hn::Vec<D16> Div;
};

HWY_INLINE BlendKit MakeBlendKit() {
  return BlendKit{hn::Load(D8(), kWeightIndexes.Low),
                  hn::Load(D8(), kWeightIndexes.High),
                  hn::BitCast(D8(), hn::Set(D16(), 0x00FF)),
                  hn::Set(D8(), 0x80),
                  hn::Set(D16(), 128 * 255 + 1),
                  hn::Set(D16(), 257)};
}

// The blend of one vector of pixels: the destination's pixels as `from` holds them (d itself,
// or a copy of them made earlier), the result stored at d.
HWY_INLINE void BlendVector(const BlendKit& k, std::uint8_t* d, const std::uint8_t* s,
                            const std::uint8_t* mask, const std::uint8_t* from) {
  const D8 d8;
  const D16 d16;
  const auto a = MaskInEveryBlock(mask);
  const auto wLow = hn::Xor(hn::TableLookupBytesOr0(a, k.LowIndex), k.DestWeight);
  const auto wHigh = hn::Xor(hn::TableLookupBytesOr0(a, k.HighIndex), k.DestWeight);
  const auto dv = hn::Xor(hn::LoadU(d8, from), k.Bias);
  const auto sv = hn::Xor(hn::LoadU(d8, s), k.Bias);
  const auto lo =
      hn::Add(hn::BitCast(d16, MaddBytePairs(wLow, hn::InterleaveLower(dv, sv))), k.Unbias);
  const auto hi =
      hn::Add(hn::BitCast(d16, MaddBytePairs(wHigh, hn::InterleaveUpper(d8, dv, sv))), k.Unbias);
  // x div 255 is exactly (x + 1) * 257 >> 16 for every x up to 255 * 255; the 1 came with Unbias.
  hn::StoreU(PackBlocks(hn::MulHigh(lo, k.Div), hn::MulHigh(hi, k.Div)), d8, d);
}

#else

struct BlendKit {
  hn::Vec<D16> Low, Full;
};

HWY_INLINE BlendKit MakeBlendKit() {
  return BlendKit{hn::Set(D16(), 0x00FF), hn::Set(D16(), 255)};
}

// The mask byte a weighs blue and red (the low halves) and green; the fourth byte has weight 0,
// which leaves it as it is.
HWY_INLINE void BlendVector(const BlendKit& k, std::uint8_t* d, const std::uint8_t* s,
                            const std::uint8_t* mask, const std::uint8_t* from) {
  const D8 d8;
  const D16 d16;
  const D32 d32;
  const hn::Rebind<std::uint8_t, D32> dmask;  // one mask byte per pixel
  const auto a32 = hn::PromoteTo(d32, hn::LoadU(dmask, mask));
  const auto aLow = hn::BitCast(d16, hn::Or(a32, hn::ShiftLeft<16>(a32)));
  const auto aHigh = hn::BitCast(d16, a32);
  const auto dv = hn::BitCast(d16, hn::LoadU(d8, from));
  const auto sv = hn::BitCast(d16, hn::LoadU(d8, s));
  const auto lo = Div255(hn::Add(hn::Mul(hn::And(dv, k.Low), hn::Sub(k.Full, aLow)),
                                 hn::Mul(hn::And(sv, k.Low), aLow)));
  const auto hi = Div255(hn::Add(hn::Mul(hn::ShiftRight<8>(dv), hn::Sub(k.Full, aHigh)),
                                 hn::Mul(hn::ShiftRight<8>(sv), aHigh)));
  hn::StoreU(hn::BitCast(d8, hn::Or(lo, hn::ShiftLeft<8>(hi))), d8, d);
}

#endif  // OSTAVEEN_X86_BLEND

// The pixels of a row that whole vectors cover.
HWY_INLINE int WholeVectors(int width) {
  const int lanes = int(hn::Lanes(D32()));
  return width - width % lanes;
}

// One row's blend, `width` pixels, at least one vector's worth. A row that whole vectors do not
// cover ends with one more vector, over the row's last pixels: it overlaps the last whole one,
// so it blends the destination's pixels as they were before the row's blend (kept aside first)
// and gives the overlapped pixels again exactly what they got.
HWY_INLINE void BlendRow(const BlendKit& kit, std::uint8_t* d, const std::uint8_t* s,
                         const std::uint8_t* m, int width, int whole) {
  const D8 d8;
  const int lanes = int(hn::Lanes(D32()));
  alignas(64) std::uint8_t before[HWY_MAX_BYTES];  // one vector of pixels
  const int last = width - lanes;
  if (whole < width) hn::StoreU(hn::LoadU(d8, d + 4 * last), d8, before);
  for (int x = 0; x < whole; x += lanes) BlendVector(kit, d + 4 * x, s + 4 * x, m + x, d + 4 * x);
  if (whole < width) BlendVector(kit, d + 4 * last, s + 4 * last, m + last, before);
}

// Rows narrower than a vector go the plain way. The row loop is inlined here: a call inside
// the loop over the rows would make the compiler set up the vector constants again at every
// row.
void BlendMaskedVec(const Rows& rows, const std::uint8_t* mask, std::ptrdiff_t maskStride) {
  const BlendKit kit = MakeBlendKit();
  const int lanes = int(hn::Lanes(D32()));
  // The block's numbers in locals: the stores below could otherwise be the block itself, for
  // all the compiler knows, and it would read them again after every store.
  const int width = rows.Width, count = rows.Count, whole = WholeVectors(width);
  const std::ptrdiff_t dstStride = rows.DstStride, srcStride = rows.SrcStride;
  if (width < lanes) return scalar::BlendMasked(rows, mask, maskStride);
  std::uint8_t* d = rows.Dst;
  const std::uint8_t* s = rows.Src;
  const std::uint8_t* m = mask;
  for (int y = 0; y < count; ++y, m += maskStride, d += dstStride, s += srcStride) {
    if (y + kRowsAhead < count)
      PrefetchRow(d + kRowsAhead * dstStride, s + kRowsAhead * srcStride, width);
    BlendRow(kit, d, s, m, width, whole);
  }
}

// The wipe's step: each row's copy and blend side by side, in one pass over the rows. The strip
// copied is the one the last step blended, still in the caches; the lines of the strip to blend
// are asked for, farther ahead than the blend alone asks (measured).
constexpr int kBlendRowsAhead = 24;

void CopyThenBlendMaskedVec(const Rows& rows, int copied, const std::uint8_t* mask,
                            std::ptrdiff_t maskStride) {
  const D8 d8;
  const BlendKit kit = MakeBlendKit();
  const int lanes = int(hn::Lanes(D32()));
  const int width = rows.Width, count = rows.Count;
  const int wholeCopy = WholeVectors(copied), whole = WholeVectors(width);
  const std::ptrdiff_t dstStride = rows.DstStride, srcStride = rows.SrcStride;
  std::uint8_t* d = rows.Dst;
  const std::uint8_t* s = rows.Src;
  const std::uint8_t* m = mask;
  for (int y = 0; y < count; ++y, m += maskStride, d += dstStride, s += srcStride) {
    if (y + kBlendRowsAhead < count) {
      const std::ptrdiff_t at = 4 * std::ptrdiff_t(copied);
      PrefetchRow(d + kBlendRowsAhead * dstStride + at, s + kBlendRowsAhead * srcStride + at,
                  width);
    }
    for (int x = 0; x < wholeCopy; x += lanes) hn::StoreU(hn::LoadU(d8, s + 4 * x), d8, d + 4 * x);
    std::uint8_t* bd = d + 4 * std::ptrdiff_t(copied);
    const std::uint8_t* bs = s + 4 * std::ptrdiff_t(copied);
    if (width >= lanes) BlendRow(kit, bd, bs, m, width, whole);
  }
  if (wholeCopy < copied) {
    CopyRows(Rows{rows.Dst + 4 * wholeCopy, dstStride, rows.Src + 4 * wholeCopy, srcStride,
                  copied - wholeCopy, count});
  }
  if (width < lanes) {  // the blend of rows narrower than a vector, the plain way
    const std::ptrdiff_t at = 4 * std::ptrdiff_t(copied);
    scalar::BlendMasked(Rows{rows.Dst + at, dstStride, rows.Src + at, srcStride, width, count},
                        mask, maskStride);
  }
}

// The shade of as many pixels as `d32` has lanes: blue and red times grey, green times grey,
// the fourth byte times 255 (itself), each divided by 255.
template <class DP>
HWY_INLINE void ShadeLanes(DP d32, std::uint8_t* dst, const std::uint8_t* src, std::uint32_t g) {
  const hn::Repartition<std::uint16_t, DP> d16;
  const hn::Repartition<std::uint8_t, DP> d8;
  const auto low = hn::Set(d16, 0x00FF);
  const auto factorLow = hn::BitCast(d16, hn::Set(d32, g | (g << 16)));
  const auto factorHigh = hn::BitCast(d16, hn::Set(d32, g | (255u << 16)));
  const auto v = hn::BitCast(d16, hn::LoadU(d8, src));
  const auto lo = Div255(hn::Mul(hn::And(v, low), factorLow));
  const auto hi = Div255(hn::Mul(hn::ShiftRight<8>(v), factorHigh));
  hn::StoreU(hn::BitCast(d8, hn::Or(lo, hn::ShiftLeft<8>(hi))), d8, dst);
}

// Whole vectors, then what a row has left with vectors of eight, four, two and one pixel, each
// loading and storing its own pixels only: the shade may work in place, so no pixel may be
// taken twice, and a row may end at its picture's end. (The window's width, 590 pixels, leaves
// fourteen after the last whole vector of sixteen.)
void ShadeVec(const Rows& rows, std::uint8_t grey) {
  const D32 d32;
  const int lanes = int(hn::Lanes(d32));
  const std::uint32_t g = grey;
  const int width = rows.Width, count = rows.Count;  // in locals, as in the blend
  const std::ptrdiff_t dstStride = rows.DstStride, srcStride = rows.SrcStride;
  std::uint8_t* dst = rows.Dst;
  const std::uint8_t* src = rows.Src;
  for (int y = 0; y < count; ++y, dst += dstStride, src += srcStride) {
    int x = 0;
    for (; x + lanes <= width; x += lanes) ShadeLanes(d32, dst + 4 * x, src + 4 * x, g);
    if (lanes > 8 && x + 8 <= width) {
      ShadeLanes(hn::CappedTag<std::uint32_t, 8>(), dst + 4 * x, src + 4 * x, g);
      x += 8;
    }
    if (lanes > 4 && x + 4 <= width) {
      ShadeLanes(hn::CappedTag<std::uint32_t, 4>(), dst + 4 * x, src + 4 * x, g);
      x += 4;
    }
    if (x + 2 <= width) {
      ShadeLanes(hn::CappedTag<std::uint32_t, 2>(), dst + 4 * x, src + 4 * x, g);
      x += 2;
    }
    if (x < width) ShadeLanes(hn::CappedTag<std::uint32_t, 1>(), dst + 4 * x, src + 4 * x, g);
  }
}

#endif  // HWY_TARGET == HWY_SCALAR

}  // namespace ostaveen::pixels::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif  // OSTAVEEN_HAVE_HWY

#if !OSTAVEEN_HAVE_HWY || HWY_ONCE

#include <vector>

#if OSTAVEEN_HAVE_HWY && HWY_ARCH_X86 && __has_include(<cpuid.h>)
#include <cpuid.h>
#define OSTAVEEN_X86_CPUID 1
#else
#define OSTAVEEN_X86_CPUID 0
#endif

namespace ostaveen::pixels {

namespace {

// The stretch of a 32-bit row, the plain way.
void GatherColumns32(const std::uint8_t* srcRow, const int* columns, std::uint8_t* dst, int n) {
  scalar::GatherColumns(srcRow, columns, nullptr, dst, n);
}

constexpr RowLoops kPlainLoops{"scalar",
                               &scalar::Expand24,
                               &scalar::CopyColour,
                               &scalar::MergeColour,
                               &scalar::ExpandIndexed,
                               &GatherColumns32,
                               &scalar::BlendMasked,
                               &scalar::CopyThenBlendMasked,
                               &scalar::Shade};

#if OSTAVEEN_HAVE_HWY

#define OSTAVEEN_LOOPS_OF(space, name)                                              \
  RowLoops {                                                                        \
    name, &space::Expand24Vec, &space::CopyColourVec, &space::MergeColourVec,       \
        &space::ExpandIndexedVec, &space::GatherColumnsVec, &space::BlendMaskedVec, \
        &space::CopyThenBlendMaskedVec, &space::ShadeVec                            \
  }

#if OSTAVEEN_X86_CPUID
// What the processor and the operating system offer, asked as Highway itself asks: every
// feature that each instruction set's code may be compiled with, and the registers saved on a
// switch of tasks. The instruction sets are compiled from Highway's headers alone, without its
// library (whose start-up measures its timers for several milliseconds).
struct X86Features {
  bool Ssse3 = false, Sse4 = false, Avx2 = false, Avx3 = false;
};

X86Features DetectX86() {
  unsigned a, b, c, d;
  X86Features f;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return f;
  const auto bit = [](unsigned reg, int n) { return ((reg >> n) & 1u) != 0; };
  const bool sse2 = bit(d, 26), sse3 = bit(c, 0), ssse3 = bit(c, 9);
  const bool sse41 = bit(c, 19), sse42 = bit(c, 20), pclmul = bit(c, 1), aes = bit(c, 25);
  const bool fma = bit(c, 12), osxsave = bit(c, 27), avx = bit(c, 28), f16c = bit(c, 29);
  unsigned b7 = 0, c7 = 0, d7 = 0, a7 = 0;
  __get_cpuid_count(7, 0, &a7, &b7, &c7, &d7);
  const bool bmi1 = bit(b7, 3), avx2 = bit(b7, 5), bmi2 = bit(b7, 8);
  const bool avx512f = bit(b7, 16), avx512dq = bit(b7, 17), avx512bw = bit(b7, 30),
             avx512vl = bit(b7, 31);
  unsigned xcr0 = 0;
  if (osxsave) {
    unsigned high;
    __asm__ volatile("xgetbv" : "=a"(xcr0), "=d"(high) : "c"(0));
  }
  const bool avxState = (xcr0 & 0x6u) == 0x6u;       // the SSE and AVX registers
  const bool avx512State = (xcr0 & 0xE6u) == 0xE6u;  // and the mask and upper ZMM registers
  f.Ssse3 = sse2 && sse3 && ssse3;
  f.Sse4 = f.Ssse3 && sse41 && sse42 && pclmul && aes;
  f.Avx2 = f.Sse4 && avx && avx2 && bmi1 && bmi2 && fma && f16c && avxState;
  f.Avx3 = f.Avx2 && avx512f && avx512vl && avx512dq && avx512bw && avx512State;
  return f;
}
#endif  // OSTAVEEN_X86_CPUID

#endif  // OSTAVEEN_HAVE_HWY

std::vector<RowLoops> FindRunnableLoops() {
  std::vector<RowLoops> loops;
#if OSTAVEEN_HAVE_HWY
#if OSTAVEEN_X86_CPUID
  const X86Features cpu = DetectX86();
#if HWY_TARGETS & HWY_AVX3
  if (cpu.Avx3) loops.push_back(OSTAVEEN_LOOPS_OF(N_AVX3, "AVX3"));
#endif
#if HWY_TARGETS & HWY_AVX2
  if (cpu.Avx2) loops.push_back(OSTAVEEN_LOOPS_OF(N_AVX2, "AVX2"));
#endif
#if HWY_TARGETS & HWY_SSE4
  if (cpu.Sse4) loops.push_back(OSTAVEEN_LOOPS_OF(N_SSE4, "SSE4"));
#endif
#if HWY_TARGETS & HWY_SSSE3
  if (cpu.Ssse3) loops.push_back(OSTAVEEN_LOOPS_OF(N_SSSE3, "SSSE3"));
#endif
#elif !HWY_ARCH_X86 && HWY_STATIC_TARGET != HWY_SCALAR && HWY_STATIC_TARGET != HWY_EMU128
  // Elsewhere the instruction set the whole program is compiled for (NEON on 64-bit ARM).
  loops.push_back(OSTAVEEN_LOOPS_OF(HWY_NAMESPACE, hwy::TargetName(HWY_STATIC_TARGET)));
#endif
#endif  // OSTAVEEN_HAVE_HWY
  loops.push_back(kPlainLoops);
  return loops;
}

#undef OSTAVEEN_LOOPS_OF

const RowLoops& Best() {
  return RunnableLoops().front();
}

}  // namespace

std::span<const RowLoops> RunnableLoops() {
  static const std::vector<RowLoops> loops = FindRunnableLoops();
  return loops;
}

void Expand24(const std::uint8_t* bgr, std::uint8_t* dst, int n) {
  Best().Expand24(bgr, dst, n);
}

void CopyColour(const std::uint8_t* src, std::uint8_t* dst, int n, std::uint8_t fourth) {
  Best().CopyColour(src, dst, n, fourth);
}

void MergeColour(const std::uint8_t* src, std::uint8_t* dst, int n) {
  Best().MergeColour(src, dst, n);
}

void BlendMasked(const Rows& rows, const std::uint8_t* mask, std::ptrdiff_t maskStride) {
  Best().BlendMasked(rows, mask, maskStride);
}

void CopyThenBlendMasked(const Rows& rows, int copied, const std::uint8_t* mask,
                         std::ptrdiff_t maskStride) {
  Best().CopyThenBlendMasked(rows, copied, mask, maskStride);
}

void Shade(const Rows& rows, std::uint8_t grey) {
  Best().Shade(rows, grey);
}

void ExpandIndexed(const std::uint8_t* index, const PixelTable& table, std::uint8_t* dst, int n) {
  Best().ExpandIndexed(index, table, dst, n);
}

// An 8-bit row looks every pixel up in its table: the plain way, as ExpandIndexed.
void GatherColumns(const std::uint8_t* srcRow, const int* columns, const PixelTable* table,
                   std::uint8_t* dst, int n) {
  if (table != nullptr) {
    scalar::GatherColumns(srcRow, columns, table, dst, n);
    return;
  }
  Best().GatherColumns(srcRow, columns, dst, n);
}

void CopyKeyed(const Rows& rows, std::uint32_t key) {
  scalar::CopyKeyed(rows, key);
}

const char* VectorTarget() {
  return Best().Target;
}

}  // namespace ostaveen::pixels

#endif  // !OSTAVEEN_HAVE_HWY || HWY_ONCE
