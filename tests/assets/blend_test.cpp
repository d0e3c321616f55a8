// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixel arithmetic of the blends, the shade, and rectangle copies with stretching, clipping
// and a key colour.
#include <gtest/gtest.h>

#include "assets/blend.h"

namespace ostaveen {
namespace {

// Checks BlendMasked, ShadePixels and CopyRect on small bitmaps whose results can be worked out by
// hand. Solid makes a picture of one colour and Mask an 8-bit bitmap whose bytes are opacities,
// from 0 for none to 255 for full. Each test applies an operation to a destination and reads
// single pixels back, often on both sides of an edge, to show what changed and what did not.
Bitmap Solid(int w, int h, Color c) {
  Bitmap b(w, h);
  b.Fill(c);
  return b;
}

Bitmap Mask(int w, int h, int opacity) {
  Bitmap m(w, h, PixelFormat::Indexed8);
  m.Fill(Color(opacity));
  return m;
}

TEST(BlendMasked, ArithmeticTruncates) {
  Bitmap dest = Solid(1, 1, RGB(100, 0, 255));
  Bitmap image = Solid(1, 1, RGB(200, 255, 0));
  // Dividing the two red products separately would give 49 + 100 = 149, so the expected 150 also
  // pins a single division of their sum.
  BlendMasked(dest, {0, 0}, image, Mask(1, 1, 128));
  // (127 * 100 + 128 * 200) div 255 = 150; (128 * 255) div 255 = 128; (127 * 255) div 255 = 127
  EXPECT_EQ(dest.PixelAt(0, 0), RGB(150, 128, 127));
}

TEST(BlendMasked, FullOpacityCopiesAndZeroLeavesAlone) {
  Bitmap dest = Solid(2, 1, RGB(1, 2, 3));
  dest.Row(0)[3] = 77;  // the fourth byte is never touched
  Bitmap image = Solid(2, 1, RGB(9, 8, 7));
  Bitmap mask(2, 1, PixelFormat::Indexed8);
  mask.Row(0)[0] = 255;
  mask.Row(0)[1] = 0;
  BlendMasked(dest, {0, 0}, image, mask);
  EXPECT_EQ(dest.PixelAt(0, 0), RGB(9, 8, 7));
  EXPECT_EQ(dest.PixelAt(1, 0), RGB(1, 2, 3));
  EXPECT_EQ(dest.Row(0)[3], 77);
}

// Of the 32 columns placed at x = 630 only the first 10 fit, 630 to 639.
TEST(BlendMasked, ClipsAtTheRightEdge) {
  Bitmap dest = Solid(640, 480, RGB(0, 0, 0));
  Bitmap image = Solid(32, 480, RGB(255, 255, 255));
  BlendMasked(dest, {630, 0}, image, Mask(32, 480, 255));
  EXPECT_EQ(dest.PixelAt(629, 10), RGB(0, 0, 0));
  EXPECT_EQ(dest.PixelAt(630, 10), RGB(255, 255, 255));
  EXPECT_EQ(dest.PixelAt(639, 479), RGB(255, 255, 255));
}

TEST(BlendMasked, WhollyOutsideChangesNothingNotEvenTheFormat) {
  Bitmap dest(640, 480, PixelFormat::Indexed8);
  Bitmap image(32, 480, PixelFormat::Indexed8);
  // x = 640 is one past the last column, so nothing overlaps, and neither bitmap may be converted
  // from its 8-bit format.
  BlendMasked(dest, {640, 0}, image, Mask(32, 480, 255));
  EXPECT_EQ(dest.Format(), PixelFormat::Indexed8);
  EXPECT_EQ(image.Format(), PixelFormat::Indexed8);
}

TEST(BlendMasked, NeverReadsOutsideASmallerMask) {
  Bitmap dest = Solid(64, 64, RGB(0, 0, 0));
  Bitmap image = Solid(64, 64, RGB(255, 255, 255));
  // The mask limits the blend to columns 0 to 9 and rows 0 to 4, though both pictures are larger.
  BlendMasked(dest, {0, 0}, image, Mask(10, 5, 255));  // ASan would see a read outside
  EXPECT_EQ(dest.PixelAt(9, 4), RGB(255, 255, 255));
  EXPECT_EQ(dest.PixelAt(10, 4), RGB(0, 0, 0));
  EXPECT_EQ(dest.PixelAt(9, 5), RGB(0, 0, 0));
  Bitmap notEightBit = Solid(64, 64, RGB(255, 255, 255));
  BlendMasked(dest, {0, 0}, image, notEightBit);  // blends nothing
  EXPECT_EQ(dest.PixelAt(20, 20), RGB(0, 0, 0));
}

TEST(ShadePixels, MultipliesByTheGreyLevel) {
  Bitmap pic = Solid(2, 1, RGB(255, 100, 0));
  ShadePixels(pic, Rect{0, 0, 1, 1}, 80);
  // Each channel becomes value * 80 div 255: 100 * 80 div 255 = 31.
  EXPECT_EQ(pic.PixelAt(0, 0), RGB(80, 31, 0));
  EXPECT_EQ(pic.PixelAt(1, 0), RGB(255, 100, 0));  // outside the rectangle
  ShadePixels(pic, Rect{-5, -5, 50, 50}, 80);      // clipped, no crash
  // The second pass works on the shaded values: 80 * 80 div 255 = 25, and 31 * 80 div 255 = 9,
  // where rounding would give 10.
  EXPECT_EQ(pic.PixelAt(0, 0), RGB(25, 9, 0));
}

TEST(CopyRect, EnlargingByTwoMakesBlocksAndShrinkingDropsRows) {
  Bitmap src(2, 2);
  src.SetPixel(0, 0, RGB(1, 0, 0));
  src.SetPixel(1, 0, RGB(2, 0, 0));
  src.SetPixel(0, 1, RGB(3, 0, 0));
  src.SetPixel(1, 1, RGB(4, 0, 0));
  Bitmap big(4, 4);
  CopyRect(big, Rect{0, 0, 4, 4}, src, Rect{0, 0, 2, 2});
  // These are red channel values, turned into colours by RGB in the loop.
  const Color expected[4][4] = {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(big.PixelAt(x, y), RGB(int(expected[y][x]), 0, 0));
  Bitmap small(1, 1);
  CopyRect(small, Rect{0, 0, 1, 1}, big, Rect{0, 0, 4, 4});
  // Shrinking keeps the top-left sample; averaging the sixteen pixels would give a red of about 2.
  EXPECT_EQ(small.PixelAt(0, 0), RGB(1, 0, 0));
}

TEST(CopyRect, ClipsToBothPicturesAndReadsPalettes) {
  Bitmap src(4, 4, PixelFormat::Indexed8);
  // Fill(1) below stores index 1, so the copy must look up the second entry to give 10, 20, 30.
  src.Palette() = {RGB(0, 0, 0), RGB(10, 20, 30)};
  src.Fill(1);
  Bitmap dst = Solid(4, 4, RGB(255, 255, 255));
  CopyRect(dst, Rect{2, 2, 10, 10}, src, Rect{0, 0, 8, 8});  // both rectangles run over
  EXPECT_EQ(dst.PixelAt(1, 1), RGB(255, 255, 255));
  EXPECT_EQ(dst.PixelAt(2, 2), RGB(10, 20, 30));
  EXPECT_EQ(dst.PixelAt(3, 3), RGB(10, 20, 30));
  CopyRect(dst, Rect{0, 0, 4, 4}, src, Rect{-4, -4, 0, 0});  // source wholly outside: nothing
  EXPECT_EQ(dst.PixelAt(0, 0), RGB(255, 255, 255));
}

// A source pixel equal to the key leaves the destination as it was. The key lies on both sides of
// the copied pixel, so the row has to continue after a skipped one.
TEST(CopyRect, SkipsTheKeyColourEverywhere) {
  Bitmap src = Solid(3, 1, RGB(255, 0, 255));
  src.SetPixel(1, 0, RGB(5, 5, 5));
  Bitmap dst = Solid(3, 1, RGB(1, 1, 1));
  CopyRect(dst, Rect{0, 0, 3, 1}, src, Rect{0, 0, 3, 1}, RGB(255, 0, 255));
  EXPECT_EQ(dst.PixelAt(0, 0), RGB(1, 1, 1));
  EXPECT_EQ(dst.PixelAt(1, 0), RGB(5, 5, 5));
  EXPECT_EQ(dst.PixelAt(2, 0), RGB(1, 1, 1));
}

}  // namespace
}  // namespace ostaveen
