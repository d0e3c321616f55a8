// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QColor>

#include "demo/demo_internal.h"

namespace ostaveen::demo {
namespace {

// Turns a QImage into the bytes of an uncompressed BMP, as 24-bit colour or as 8-bit grey with a
// palette. Both encoders convert the image to a known pixel format, let PutHeaders append the 54
// header bytes, then append the rows from last to first. Everything goes into one vector in file
// order, so the sizes given to PutHeaders must match what is appended after it. Numbers go out low
// byte first, whatever the host's byte order.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// File header and BITMAPINFOHEADER; rows are stored bottom-up, so the height is positive.
void PutHeaders(std::vector<std::uint8_t>& out, int width, int height, int bits,
                std::uint32_t paletteBytes, std::uint32_t imageBytes) {
  const std::uint32_t pixelOffset = 14 + 40 + paletteBytes;
  out.push_back('B');
  out.push_back('M');
  PutLe(out, pixelOffset + imageBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, pixelOffset, 4);
  PutLe(out, 40, 4);
  PutLe(out, std::uint32_t(width), 4);
  PutLe(out, std::uint32_t(height), 4);
  PutLe(out, 1, 2);
  PutLe(out, std::uint32_t(bits), 2);
  PutLe(out, 0, 4);  // BI_RGB
  PutLe(out, imageBytes, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, bits == 8 ? 256 : 0, 4);
  PutLe(out, 0, 4);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, so the stride is 16
  // and one zero follows each row.
  const std::uint32_t stride = (std::uint32_t(w) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  out.reserve(54 + stride * std::uint32_t(h));
  PutHeaders(out, w, h, 24, 0, stride * std::uint32_t(h));
  for (int y = h - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      out.push_back(std::uint8_t(qBlue(row[x])));
      out.push_back(std::uint8_t(qGreen(row[x])));
      out.push_back(std::uint8_t(qRed(row[x])));
    }
    for (std::uint32_t pad = std::uint32_t(w) * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

std::vector<std::uint8_t> EncodeBmp8Grey(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const int w = grey.width(), h = grey.height();
  const std::uint32_t stride = (std::uint32_t(w) + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  out.reserve(1078 + stride * std::uint32_t(h));
  PutHeaders(out, w, h, 8, 1024, stride * std::uint32_t(h));
  // The palette gives index N the grey level N. Its 256 entries of four bytes are the 1024 bytes
  // counted into the pixel offset.
  for (int level = 0; level < 256; ++level) {
    for (int c = 0; c < 3; ++c) out.push_back(std::uint8_t(level));
    out.push_back(0);
  }
  for (int y = h - 1; y >= 0; --y) {
    const std::uint8_t* row = grey.constScanLine(y);
    out.insert(out.end(), row, row + w);
    for (std::uint32_t pad = std::uint32_t(w); pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace ostaveen::demo
