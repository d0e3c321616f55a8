// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The glyph blend with every instruction set this processor runs must give the plain loop's
// pixels bit for bit, touch nothing outside its block, and read nothing past its rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "frontends/common/glyph_blend.h"

namespace ostaveen {
namespace {

using glyphs::CoverageBlock;

// Pens of the game's presets and others: white, black, a grey, a colour.
constexpr std::uint32_t kPens[] = {0xffffffffu, 0xff000000u, 0xff808080u, 0xff4080c8u};

// A picture whose bytes are all different kinds of values (the fourth byte too), exactly as
// large as its pixels, so that a read or write past its end shows under the address checker.
struct Picture {
  int Width, Height;
  std::vector<std::uint8_t> Bytes;
  Picture(int width, int height, std::uint32_t seed)
      : Width(width), Height(height), Bytes(std::size_t(width) * std::size_t(height) * 4) {
    std::mt19937 random(seed);
    for (std::uint8_t& b : Bytes) b = std::uint8_t(random());
  }
};

// Coverage of `width` x `height` with every level 0..255 in turn, and runs of 0 and 255 as a
// glyph's blank and inked parts have, each row `stride` bytes long and exactly as many rows.
std::vector<std::uint8_t> Coverage(int width, int height, int stride, int shift) {
  std::vector<std::uint8_t> c(std::size_t(stride) * std::size_t(height - 1) + std::size_t(width));
  for (std::size_t i = 0; i < c.size(); ++i) {
    const int level = int(i) * 7 + shift;
    c[i] = std::uint8_t(level % 5 == 0 ? 0 : level % 5 == 1 ? 255 : level);
  }
  return c;
}

TEST(GlyphBlend, EveryInstructionSetGivesThePlainLoopsPixels) {
  const auto blenders = glyphs::RunnableBlenders();
  ASSERT_FALSE(blenders.empty());
  EXPECT_STREQ(blenders.back().Target, "scalar");
  // Widths through every remainder of a vector, and a glyph's row of the largest preset.
  for (int width = 1; width <= 27; ++width) {
    for (const int height : {1, 3}) {
      // The block at the picture's bottom-right corner, its coverage rows with and without a
      // gap between them.
      for (const int gap : {0, 5}) {
        const int stride = width + gap;
        const std::vector<std::uint8_t> cover = Coverage(width, height, stride, width + gap);
        for (const std::uint32_t pen : kPens) {
          const Picture start(width + 3, height + 2, std::uint32_t(width * 131 + height + gap));
          const auto blend = [&](const glyphs::CoverageBlender& b) {
            Picture p = start;
            const std::size_t rowBytes = std::size_t(p.Width) * 4;
            b.Blend({p.Bytes.data() + 2 * rowBytes + 3 * 4, std::ptrdiff_t(rowBytes), cover.data(),
                     stride, width, height},
                    pen);
            return p.Bytes;
          };
          const std::vector<std::uint8_t> expected = blend(blenders.back());
          for (const auto& b : blenders.first(blenders.size() - 1)) {
            ASSERT_EQ(blend(b), expected)
                << b.Target << ", width " << width << ", height " << height << ", gap " << gap
                << ", pen " << std::hex << pen;
          }
        }
      }
    }
  }
}

// Every coverage level over every value of every byte: the vector arithmetic must round each
// share as the plain loop does, and the shares must add without a carry between bytes.
TEST(GlyphBlend, RoundsEveryLevelOverEveryByteAsThePlainLoop) {
  const auto blenders = glyphs::RunnableBlenders();
  constexpr int kWidth = 256;
  std::vector<std::uint8_t> cover(kWidth);
  for (int a = 0; a < kWidth; ++a) cover[std::size_t(a)] = std::uint8_t(a);
  for (const std::uint32_t pen : kPens) {
    for (int value = 0; value < 256; ++value) {
      // Every byte of every pixel the same value, the next row the value's complement.
      std::vector<std::uint8_t> start(4 * kWidth * 2);
      for (std::size_t i = 0; i < start.size(); ++i)
        start[i] = std::uint8_t(i < 4 * kWidth ? value : 255 - value);
      const auto blend = [&](const glyphs::CoverageBlender& b) {
        std::vector<std::uint8_t> p = start;
        b.Blend({p.data(), 4 * kWidth, cover.data(), 0, kWidth, 2}, pen);
        return p;
      };
      const std::vector<std::uint8_t> expected = blend(blenders.back());
      for (const auto& b : blenders.first(blenders.size() - 1))
        ASSERT_EQ(blend(b), expected)
            << b.Target << ", byte " << value << ", pen " << std::hex << pen;
    }
  }
}

// The plain loop itself: coverage 0 leaves a pixel, 255 gives the pen (its fourth byte too),
// and a level between mixes each byte, rounded as the raster engine rounds.
TEST(GlyphBlend, ThePlainLoopMixesThePenIntoEachByte) {
  struct Case {
    std::uint8_t Coverage;
    std::uint32_t Pixel, Pen, Expected;
  };
  constexpr Case kCases[] = {
      {0, 0x12345678u, 0xffffffffu, 0x12345678u},   {255, 0x12345678u, 0xff4080c8u, 0xff4080c8u},
      {128, 0x00000000u, 0xffffffffu, 0x80808080u}, {128, 0xffffffffu, 0xff000000u, 0xff7f7f7fu},
      {51, 0x00ff0064u, 0xff0000ffu, 0x33cc0083u},
  };
  for (const Case& c : kCases) {
    std::uint8_t pixel[4];
    for (int i = 0; i < 4; ++i) pixel[i] = std::uint8_t(c.Pixel >> (8 * i));
    glyphs::scalar::BlendCoverage({pixel, 4, &c.Coverage, 1, 1, 1}, c.Pen);
    std::uint32_t got = 0;
    for (int i = 0; i < 4; ++i) got |= std::uint32_t(pixel[i]) << (8 * i);
    EXPECT_EQ(got, c.Expected) << "coverage " << int(c.Coverage) << " over " << std::hex << c.Pixel;
  }
}

}  // namespace
}  // namespace ostaveen
