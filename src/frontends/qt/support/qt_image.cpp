// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/qt_image.h"

#include <QString>

namespace ostaveen::qt {

QImage ToQImage(const Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) line[x] = 0xFF000000u | bitmap.PixelAt(x, y);
  }
  return image;
}

Bitmap FromQImage(const QImage& image) {
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap out(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) out.SetPixel(x, y, line[x] & 0xFFFFFFu);
  }
  return out;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  return ToQImage(bitmap).save(QString::fromStdString(file.string()), "PNG");
}

}  // namespace ostaveen::qt
