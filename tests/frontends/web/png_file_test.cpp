// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's own PNG writer (the replay's screenshots there): what it writes must read back,
// pixel for pixel, with another decoder (Qt's), also when the picture needs several stored
// blocks, and an Indexed8 picture goes through its palette.
#include <gtest/gtest.h>
#include <QImage>

#include "frontends/qt/support/qt_image.h"
#include "frontends/web/png_file.h"

namespace ostaveen::web {
namespace {

Bitmap ReadBack(const std::vector<std::uint8_t>& png) {
  QImage image;
  EXPECT_TRUE(image.loadFromData(png.data(), int(png.size()), "PNG"));
  return qt::FromQImage(image);
}

TEST(WebPngFile, ReadsBackPixelForPixel) {
  struct Case {
    int width, height;
  } cases[] = {{1, 1}, {3, 2}, {640, 480}};  // 640 x 480 needs many 64 KiB blocks
  for (const Case& c : cases) {
    Bitmap picture(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) picture.SetPixel(x, y, RGB(x * 7, y * 13, (x ^ y) * 3));
    EXPECT_EQ(ReadBack(EncodePng(picture)), picture) << c.width << " x " << c.height;
  }
}

TEST(WebPngFile, WritesAnIndexedPictureThroughItsPalette) {
  Bitmap indexed(2, 1, PixelFormat::Indexed8);
  indexed.Palette() = {RGB(10, 20, 30), RGB(200, 100, 50)};
  indexed.Row(0)[1] = 1;
  Bitmap expected(2, 1);
  expected.SetPixel(0, 0, RGB(10, 20, 30));
  expected.SetPixel(1, 0, RGB(200, 100, 50));
  EXPECT_EQ(ReadBack(EncodePng(indexed)), expected);
}

TEST(WebPngFile, SaysWhenTheFileCannotBeWritten) {
  EXPECT_FALSE(WritePng(Bitmap(2, 2), OSTAVEEN_BIN_DIR "/no-such-folder/shot.png"));
}

}  // namespace
}  // namespace ostaveen::web
