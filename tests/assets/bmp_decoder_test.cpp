// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The BMP decoder on small hand-built files: what it reads, what it keeps, and what it refuses.
#include "assets/bmp_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace ostaveen {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = std::uint8_t(v);
  b[at + 1] = std::uint8_t(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

// Field positions of a BMP with a 40-byte info header.
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kHeaderSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kPlanesAt = 26;
constexpr std::size_t kBitCountAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kColorsUsedAt = 46;

// A BMP with a 40-byte info header, its colour table and the stored pixel bytes as given (rows
// bottom-up unless height is negative, each padded to 4 bytes by the caller).
Bytes MakeBmp(int width, int height, int bpp, const Bytes& pixels,
              const std::vector<Color>& palette = {}, int compression = kBmpRgb) {
  const std::size_t pixelOffset = 54 + 4 * palette.size();
  Bytes b(pixelOffset, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, std::uint32_t(pixelOffset + pixels.size()));
  Put32(b, kPixelOffsetAt, std::uint32_t(pixelOffset));
  Put32(b, kHeaderSizeAt, 40);
  Put32(b, kWidthAt, std::uint32_t(width));
  Put32(b, kHeightAt, std::uint32_t(height));
  Put16(b, kPlanesAt, 1);
  Put16(b, kBitCountAt, std::uint32_t(bpp));
  Put32(b, kCompressionAt, std::uint32_t(compression));
  Put32(b, 34, std::uint32_t(pixels.size()));
  Put32(b, kColorsUsedAt, std::uint32_t(palette.size()));
  for (std::size_t i = 0; i < palette.size(); ++i) {
    b[54 + 4 * i] = std::uint8_t(BlueOf(palette[i]));
    b[55 + 4 * i] = std::uint8_t(GreenOf(palette[i]));
    b[56 + 4 * i] = std::uint8_t(RedOf(palette[i]));
  }
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

// 3x2, 24 bits: rows of 9 bytes padded to 12. Bottom row stored first.
Bytes Small24() {
  return MakeBmp(3, 2, 24,
                 {
                     1,  2,  3,  4,  5,  6,  7,  8,  9,  0, 0, 0,  // bottom row
                     10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0,  // top row
                 });
}

// 4x2, 8 bits, no row padding; a two-entry palette.
Bytes Small8() {
  return MakeBmp(4, 2, 8, {0, 1, 200, 255, 7, 6, 5, 4}, {RGB(10, 20, 30), RGB(40, 50, 60)});
}

// 4x2 RLE8: one run per row, no end-of-line after the last row, then end-of-bitmap.
Bytes SmallRle8() {
  return MakeBmp(4, 2, 8, {4, 1, 0, 0, 4, 2, 0, 1}, {RGB(0, 0, 0), RGB(1, 1, 1), RGB(2, 2, 2)},
                 kBmpRle8);
}

std::span<const std::uint8_t> Prefix(const Bytes& b, std::size_t n) {
  return std::span<const std::uint8_t>(b.data(), n);
}

TEST(BmpDecoder, Decodes24BitBottomUpRows) {
  const Bitmap bmp = DecodeBmp(Small24());
  ASSERT_EQ(bmp.Format(), PixelFormat::Bgrx32);
  ASSERT_EQ(bmp.Width(), 3);
  ASSERT_EQ(bmp.Height(), 2);
  EXPECT_EQ(bmp.PixelAt(0, 0), RGB(12, 11, 10));  // top row is the second one stored
  EXPECT_EQ(bmp.PixelAt(2, 1), RGB(9, 8, 7));
  EXPECT_EQ(bmp.Row(0)[3], 0) << "the fourth byte is left 0";
}

TEST(BmpDecoder, TopDownRowsComeInStoredOrder) {
  Bytes b = Small24();
  Put32(b, kHeightAt, std::uint32_t(-2));
  const BmpInfo info = ReadBmpInfo(b);
  EXPECT_TRUE(info.TopDown);
  EXPECT_EQ(info.Height, 2);
  const Bitmap bmp = DecodeBmp(b);
  EXPECT_EQ(bmp.PixelAt(0, 0), RGB(3, 2, 1));
  EXPECT_EQ(bmp.PixelAt(2, 1), RGB(18, 17, 16));
}

TEST(BmpDecoder, ReadsNothingPastTheImage) {
  for (const Bytes& image : {Small24(), Small8(), SmallRle8()}) {
    const Bitmap alone = DecodeBmp(image);
    Bytes followed = image;
    followed.insert(followed.end(), 500, 0xEE);
    EXPECT_EQ(DecodeBmp(followed), alone);
  }
}

TEST(BmpDecoder, SpanMayEndAtTheLastPixelByte) {
  const Bytes b = Small24();
  // The last row's three padding bytes are not pixels: the image decodes without them...
  const Bitmap full = DecodeBmp(b);
  EXPECT_EQ(DecodeBmp(Prefix(b, b.size() - 3)), full);
  // ...but not without its last pixel byte.
  EXPECT_THROW(DecodeBmp(Prefix(b, b.size() - 4)), InvalidBitmapError);
  // An RLE stream is complete once its last row is done and its end code read.
  const Bytes rle = SmallRle8();
  EXPECT_NO_THROW(DecodeBmp(Prefix(rle, rle.size())));
}

TEST(BmpDecoder, OffsetsCountFromTheImagesFirstByte) {
  // Images lie back to back in the archive: the pixel offset is relative to the image's own
  // "BM", not to the start of whatever buffer holds it.
  const Bytes image = Small8();
  Bytes archive(1000, 0x55);
  archive.insert(archive.end(), image.begin(), image.end());
  archive.insert(archive.end(), 100, 0xAA);
  EXPECT_EQ(DecodeBmp(std::span<const std::uint8_t>(archive).subspan(1000)), DecodeBmp(image));
}

TEST(BmpDecoder, EightBitKeepsItsIndexBytesAndPadsAShortPalette) {
  const Bitmap bmp = DecodeBmp(Small8());
  ASSERT_EQ(bmp.Format(), PixelFormat::Indexed8);
  // Top row is the second stored row.
  EXPECT_EQ(bmp.IndexAt(0, 0), 7);
  EXPECT_EQ(bmp.IndexAt(3, 0), 4);
  EXPECT_EQ(bmp.IndexAt(2, 1), 200);
  EXPECT_EQ(bmp.IndexAt(3, 1), 255);
  ASSERT_EQ(bmp.Palette().size(), 256u);
  EXPECT_EQ(bmp.Palette()[0], RGB(10, 20, 30));
  EXPECT_EQ(bmp.Palette()[1], RGB(40, 50, 60));
  EXPECT_EQ(bmp.PixelAt(1, 1), RGB(40, 50, 60));
  EXPECT_EQ(bmp.PixelAt(2, 1), RGB(0, 0, 0)) << "index past the file's palette reads black";
}

TEST(BmpDecoder, PackedAndHighColourFormats) {
  // 1 bit: 3 pixels in one byte, rows padded to 4 bytes.
  Bitmap one = DecodeBmp(MakeBmp(3, 1, 1, {0b10100000, 0, 0, 0}, {RGB(0, 0, 255), RGB(255, 0, 0)}));
  EXPECT_EQ(one.PixelAt(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(one.PixelAt(1, 0), RGB(0, 0, 255));
  EXPECT_EQ(one.PixelAt(2, 0), RGB(255, 0, 0));
  // 4 bits: high nibble first.
  Bitmap four = DecodeBmp(MakeBmp(2, 1, 4, {0x21, 0, 0, 0}, {0, RGB(1, 1, 1), RGB(2, 2, 2)}));
  EXPECT_EQ(four.PixelAt(0, 0), RGB(2, 2, 2));
  EXPECT_EQ(four.PixelAt(1, 0), RGB(1, 1, 1));
  // 16 bits, default 5-5-5: full channels become 255, not 248.
  Bitmap sixteen = DecodeBmp(MakeBmp(2, 1, 16, {0xFF, 0x7F, 0x00, 0x7C}));
  EXPECT_EQ(sixteen.PixelAt(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(sixteen.PixelAt(1, 0), RGB(255, 0, 0));
}

TEST(BmpDecoder, BitFieldsMasksFollowTheInfoHeader) {
  // 32 bits with masks in an unusual order: red in the low byte, blue in the high one.
  Bytes b = MakeBmp(1, 1, 32, {0x11, 0x22, 0x33, 0x44}, {}, kBmpBitfields);
  Bytes masks(12, 0);
  Put32(masks, 0, 0x000000FF);
  Put32(masks, 4, 0x0000FF00);
  Put32(masks, 8, 0xFF000000);
  b.insert(b.begin() + 54, masks.begin(), masks.end());
  Put32(b, kPixelOffsetAt, 66);
  EXPECT_EQ(DecodeBmp(b).PixelAt(0, 0), RGB(0x11, 0x22, 0x44));
}

TEST(BmpDecoder, Os2CoreHeaderWithThreeBytePalette) {
  Bytes b(14 + 12, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, kHeaderSizeAt, 12);
  Put16(b, 18, 2);  // width
  Put16(b, 20, 1);  // height
  Put16(b, 22, 1);  // planes
  Put16(b, 24, 8);  // bits
  // A short table of two entries, blue green red.
  for (std::uint8_t v : {3, 2, 1, 30, 20, 10}) b.push_back(v);
  Put32(b, kPixelOffsetAt, std::uint32_t(b.size()));
  for (std::uint8_t v : {1, 0, 0, 0}) b.push_back(v);
  const BmpInfo info = ReadBmpInfo(b);
  EXPECT_EQ(info.HeaderSize, 12);
  const Bitmap bmp = DecodeBmp(b);
  EXPECT_EQ(bmp.PixelAt(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(bmp.PixelAt(1, 0), RGB(1, 2, 3));
}

TEST(BmpDecoder, RleSkippedPixelsAreIndexZeroOrBlack) {
  // 4x2: a delta skips to the top row's third pixel, a run of two, then end-of-bitmap.
  const std::vector<Color> palette = {RGB(9, 9, 9), RGB(200, 0, 0)};
  const Bitmap rle8 = DecodeBmp(MakeBmp(4, 2, 8, {0, 2, 2, 1, 2, 1, 0, 1}, palette, kBmpRle8));
  ASSERT_EQ(rle8.Format(), PixelFormat::Indexed8);
  EXPECT_THAT(std::vector<int>(rle8.Row(0), rle8.Row(0) + 4), testing::ElementsAre(0, 0, 1, 1));
  EXPECT_THAT(std::vector<int>(rle8.Row(1), rle8.Row(1) + 4), testing::ElementsAre(0, 0, 0, 0));

  const Bitmap rle4 = DecodeBmp(MakeBmp(4, 2, 4, {0, 2, 2, 1, 2, 0x11, 0, 1}, palette, kBmpRle4));
  ASSERT_EQ(rle4.Format(), PixelFormat::Bgrx32);
  EXPECT_EQ(rle4.PixelAt(0, 0), RGB(0, 0, 0)) << "skipped: black, not palette entry 0";
  EXPECT_EQ(rle4.PixelAt(2, 0), RGB(200, 0, 0));
  EXPECT_EQ(rle4.PixelAt(0, 1), RGB(0, 0, 0));
}

TEST(BmpDecoder, RleLiteralRunsArePaddedToWords) {
  // RLE8 literal of 3 bytes plus one pad byte, then a run; RLE4 literal of 3 nibbles.
  const Bitmap rle8 =
      DecodeBmp(MakeBmp(5, 1, 8, {0, 3, 1, 2, 3, 0, 2, 4, 0, 1}, {RGB(1, 1, 1)}, kBmpRle8));
  EXPECT_THAT(std::vector<int>(rle8.Row(0), rle8.Row(0) + 5), testing::ElementsAre(1, 2, 3, 4, 4));
  const std::vector<Color> palette = {0, RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)};
  const Bitmap rle4 =
      DecodeBmp(MakeBmp(4, 1, 4, {0, 3, 0x12, 0x30, 1, 0x33, 0, 1}, palette, kBmpRle4));
  EXPECT_EQ(rle4.PixelAt(0, 0), RGB(1, 0, 0));
  EXPECT_EQ(rle4.PixelAt(1, 0), RGB(2, 0, 0));
  EXPECT_EQ(rle4.PixelAt(2, 0), RGB(3, 0, 0));
  EXPECT_EQ(rle4.PixelAt(3, 0), RGB(3, 0, 0));
}

TEST(BmpDecoder, EveryTruncationIsRefused) {
  // No row padding in these, so every byte up to the end is needed.
  for (const Bytes& image : {Small8(), SmallRle8()}) {
    for (std::size_t n = 0; n < image.size(); ++n) {
      // Copy the prefix so that ASan sees any read past its end.
      const Bytes cut(image.begin(), image.begin() + std::ptrdiff_t(n));
      EXPECT_THROW(DecodeBmp(cut), InvalidBitmapError) << "cut at " << n;
    }
  }
}

struct BadCase {
  const char* Name;
  std::function<void(Bytes&)> Damage;
  const char* Reason;  // a piece of the message
};

class BmpDecoderRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(BmpDecoderRefuses, WithAReason) {
  Bytes b = Small8();
  GetParam().Damage(b);
  try {
    DecodeBmp(b);
    FAIL() << "decoded";
  } catch (const InvalidBitmapError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr(GetParam().Reason));
  }
}

Bytes Rle8Stream(int width, int height, const Bytes& stream) {
  return MakeBmp(width, height, 8, stream, {RGB(1, 2, 3)}, kBmpRle8);
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, BmpDecoderRefuses,
    testing::Values(
        BadCase{"NoSignature", [](Bytes& b) { b[1] = 'A'; }, "signature"},
        BadCase{"HeaderSize41", [](Bytes& b) { Put32(b, kHeaderSizeAt, 41); }, "header size"},
        BadCase{"HeaderSizeHuge", [](Bytes& b) { Put32(b, kHeaderSizeAt, 0xFFFFFFF0); },
                "header size"},
        BadCase{"NegativeWidth", [](Bytes& b) { Put32(b, kWidthAt, std::uint32_t(-4)); }, "width"},
        BadCase{"ZeroWidth", [](Bytes& b) { Put32(b, kWidthAt, 0); }, "width"},
        BadCase{"ZeroHeight", [](Bytes& b) { Put32(b, kHeightAt, 0); }, "height"},
        BadCase{"MostNegativeHeight", [](Bytes& b) { Put32(b, kHeightAt, 0x80000000u); },
                "too large"},
        BadCase{"Huge",
                [](Bytes& b) {
                  Put32(b, kWidthAt, 100000);
                  Put32(b, kHeightAt, 100000);
                },
                "too large"},
        // Within the caps, but with 8 bytes of pixels for a 30000x30000 picture: refused before
        // the 900 MB picture is allocated.
        BadCase{"BigForItsBytes",
                [](Bytes& b) {
                  Put32(b, kWidthAt, 30000);
                  Put32(b, kHeightAt, 30000);
                },
                "truncated"},
        BadCase{"BigRleForItsBytes",
                [](Bytes& b) {
                  b = Rle8Stream(30000, 30000, {0, 1});
                },
                "too short"},
        // Enough bytes by that measure, yet a gigabyte of pixels: a fuzzer's find.
        BadCase{"BigRleWithinItsBytes",
                [](Bytes& b) { b = Rle8Stream(16384, 16385, Bytes(16386, 0)); },
                "RLE picture is too large"},
        BadCase{"TwoPlanes", [](Bytes& b) { Put16(b, kPlanesAt, 2); }, "plane"},
        BadCase{"ThreeBits", [](Bytes& b) { Put16(b, kBitCountAt, 3); }, "bit count"},
        BadCase{"SixtyFourBits", [](Bytes& b) { Put16(b, kBitCountAt, 64); }, "bit count"},
        BadCase{"UnknownCompression", [](Bytes& b) { Put32(b, kCompressionAt, 7); }, "compression"},
        BadCase{"Jpeg", [](Bytes& b) { Put32(b, kCompressionAt, kBmpJpeg); }, "JPEG"},
        BadCase{"Rle4OnEightBits", [](Bytes& b) { Put32(b, kCompressionAt, kBmpRle4); }, "RLE4"},
        BadCase{"BitfieldsOnEightBits", [](Bytes& b) { Put32(b, kCompressionAt, kBmpBitfields); },
                "bit fields"},
        BadCase{"PixelOffsetPastEnd", [](Bytes& b) { Put32(b, kPixelOffsetAt, 100000); },
                "past the end"},
        BadCase{"PixelOffsetIntoHeader", [](Bytes& b) { Put32(b, kPixelOffsetAt, 20); },
                "into the headers"},
        BadCase{"AbsurdPalette", [](Bytes& b) { Put32(b, kColorsUsedAt, 305402420); },
                "colour table"},
        BadCase{"RleTopDown",
                [](Bytes& b) {
                  b = SmallRle8();
                  Put32(b, kHeightAt, std::uint32_t(-2));
                },
                "top-down"},
        BadCase{"RleRunPastRow",
                [](Bytes& b) {
                  b = Rle8Stream(4, 2, {5, 0, 0, 1});
                },
                "row"},
        BadCase{"RleRunAfterFullRow",
                [](Bytes& b) {
                  b = Rle8Stream(4, 2, {4, 0, 1, 0, 0, 1});
                },
                "row"},
        BadCase{"RleLiteralPastRow",
                [](Bytes& b) {
                  b = Rle8Stream(2, 1, {0, 3, 1, 1, 1, 0, 0, 1});
                },
                "row"},
        BadCase{"RleDeltaPastRight",
                [](Bytes& b) {
                  b = Rle8Stream(4, 2, {0, 2, 5, 0, 0, 1});
                },
                "delta"},
        BadCase{"RleDeltaPastTop",
                [](Bytes& b) {
                  b = Rle8Stream(4, 2, {0, 2, 0, 3, 0, 1});
                },
                "delta"},
        BadCase{"RleLiteralPastData",
                [](Bytes& b) {
                  b = Rle8Stream(8, 1, {0, 6, 1, 2});
                },
                "ends"},
        BadCase{"RleWithoutEnd",
                [](Bytes& b) {
                  b = Rle8Stream(4, 2, {4, 0});
                },
                "ends"},
        BadCase{"NonContiguousMask",
                [](Bytes& b) {
                  b = MakeBmp(1, 1, 16, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {},
                              kBmpBitfields);
                  Put32(b, kPixelOffsetAt, 66);
                  Put32(b, 54, 0x0505);
                },
                "mask"},
        BadCase{"OverlappingMasks",
                [](Bytes& b) {
                  b = MakeBmp(1, 1, 32, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {},
                              kBmpBitfields);
                  Put32(b, kPixelOffsetAt, 66);
                  Put32(b, 54, 0xFF00);
                  Put32(b, 58, 0xFFF0);
                },
                "overlap"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Name); });

TEST(BmpDecoder, InfoNamesTheFormat) {
  const BmpInfo info = ReadBmpInfo(SmallRle8());
  EXPECT_EQ(info.Width, 4);
  EXPECT_EQ(info.Height, 2);
  EXPECT_EQ(info.BitsPerPixel, 8);
  EXPECT_FALSE(info.TopDown);
  EXPECT_EQ(info.HeaderSize, 40);
  EXPECT_STREQ(CompressionName(info.Compression), "RLE8");
  EXPECT_STREQ(CompressionName(kBmpBitfields), "BITFIELDS");
  EXPECT_STREQ(CompressionName(99), "unknown");
}

}  // namespace
}  // namespace ostaveen
