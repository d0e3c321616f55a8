// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/qt_image.h"

#include <QImageWriter>
#include <QString>

#include "platform/pixel_rows.h"

namespace ostaveen::qt {

// Qt's RGB32 is our Bgrx32 with 0xFF in the fourth byte.
QImage ToQImage(const Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  pixels::PixelTable table;
  if (bitmap.Format() == PixelFormat::Indexed8) {
    bitmap.PaletteTable(table);
    for (auto& entry : table) entry |= 0xFF000000u;
  }
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::uint8_t* line = image.scanLine(y);
    if (bitmap.Format() == PixelFormat::Indexed8)
      pixels::ExpandIndexed(bitmap.Row(y), table, line, bitmap.Width());
    else
      pixels::CopyColour(bitmap.Row(y), line, bitmap.Width(), 0xFF);
  }
  return image;
}

Bitmap FromQImage(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap out = Bitmap::Uninitialized(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y)
    pixels::CopyColour(rgb.constScanLine(y), out.Row(y), rgb.width(), 0);
  return out;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file, PngCompression compression) {
  QImageWriter writer(QString::fromStdString(file.string()), "PNG");
  // Qt's PNG writer takes its compression on a scale of 0 to 100 and turns it into one of zlib's
  // levels: 15 falls on level 1, the quickest that still compresses (uncompressed pictures are
  // ten times larger, and not much quicker to write).
  if (compression == PngCompression::Fast) writer.setCompression(15);
  return writer.write(ToQImage(bitmap));
}

}  // namespace ostaveen::qt
