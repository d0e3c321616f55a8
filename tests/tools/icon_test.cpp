// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's icon as the generator writes it for the icon theme: one file per size, where the
// theme looks for it, square, with clear corners around an opaque picture.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "demo/demo_data.h"

namespace ostaveen::demo {
namespace {

TEST(GameIconFiles, OneSquareFilePerSizeWithClearCorners) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "ostaveen_icon_test";
  std::filesystem::remove_all(dir);
  WriteIcons(dir, "org.example.Game");
  for (int n : kIconSizes) {
    const std::string edge = std::to_string(n);
    const auto file = dir / (edge + "x" + edge) / "apps" / "org.example.Game.png";
    const QImage icon(QString::fromStdString(file.string()));
    ASSERT_FALSE(icon.isNull()) << file;
    EXPECT_EQ(icon.size(), QSize(n, n));
    EXPECT_TRUE(icon.hasAlphaChannel()) << n;
    for (QPoint corner : {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1)})
      EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << n << " at " << corner.x() << "," << corner.y();
    EXPECT_EQ(qAlpha(icon.pixel(n / 2, n / 2)), 255) << n;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ostaveen::demo
