// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bridge between the game's pictures and Qt's: colours through the palette, the fourth byte
// (never part of a colour), and PNG files that read back as the picture at both compressions.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "frontends/qt/support/qt_image.h"

namespace ostaveen {
namespace {

TEST(QtImage, ColoursGoAcrossAndTheFourthByteDoesNot) {
  Bitmap pic(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) pic.SetPixel(x, y, RGB(x * 50, y * 80, 7));
  pic.Row(1)[4 * 2 + 3] = 0x5A;  // text drawn by Qt leaves 0xFF here; it is no colour
  const QImage image = qt::ToQImage(pic);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(image.pixel(2, 1), 0xFF000000u | RGB(100, 80, 7));
  EXPECT_EQ(image.pixel(4, 2), 0xFF000000u | RGB(200, 160, 7));
  pic.Row(1)[4 * 2 + 3] = 0;
  EXPECT_EQ(qt::FromQImage(image), pic);

  Bitmap indexed(3, 1, PixelFormat::Indexed8);
  indexed.Palette() = {RGB(1, 2, 3), RGB(250, 0, 9)};
  indexed.Row(0)[0] = 1;
  indexed.Row(0)[1] = 0;
  indexed.Row(0)[2] = 200;  // past the palette's end: black
  const QImage fromIndexed = qt::ToQImage(indexed);
  EXPECT_EQ(fromIndexed.pixel(0, 0), 0xFF000000u | RGB(250, 0, 9));
  EXPECT_EQ(fromIndexed.pixel(1, 0), 0xFF000000u | RGB(1, 2, 3));
  EXPECT_EQ(fromIndexed.pixel(2, 0), 0xFF000000u);
}

TEST(QtImage, PngFilesReadBackAsThePicture) {
  Bitmap pic(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) pic.SetPixel(x, y, RGB(x, y, x ^ y));
  const auto dir = std::filesystem::path(OSTAVEEN_BIN_DIR) / ".." / "qt_image_test";
  std::filesystem::create_directories(dir);
  for (auto compression : {qt::PngCompression::Small, qt::PngCompression::Fast}) {
    const auto file = dir / (compression == qt::PngCompression::Fast ? "fast.png" : "small.png");
    ASSERT_TRUE(qt::SavePng(pic, file, compression));
    EXPECT_EQ(qt::FromQImage(QImage(QString::fromStdString(file.string()))), pic);
  }
  EXPECT_FALSE(qt::SavePng(pic, dir / "no-such-folder" / "x.png"));
}

}  // namespace
}  // namespace ostaveen
