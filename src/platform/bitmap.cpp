// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bitmap.h"

#include <algorithm>
#include <cassert>

namespace ostaveen {

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format) {
  pixels_.assign(Stride() * std::size_t(height_), 0);
}

Color Bitmap::PixelAt(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_);
  const std::uint8_t* row = Row(y);
  if (format_ == PixelFormat::Indexed8) {
    std::uint8_t i = row[x];
    return i < palette_.size() ? palette_[i] & 0xFFFFFFu : 0;
  }
  const std::uint8_t* p = row + std::size_t(x) * 4;
  return RGB(p[2], p[1], p[0]);
}

void Bitmap::SetPixel(int x, int y, Color c) {
  assert(format_ == PixelFormat::Bgrx32);
  assert(x >= 0 && y >= 0 && x < width_ && y < height_);
  std::uint8_t* p = Row(y) + std::size_t(x) * 4;
  p[0] = std::uint8_t(BlueOf(c));
  p[1] = std::uint8_t(GreenOf(c));
  p[2] = std::uint8_t(RedOf(c));
  p[3] = 0;
}

void Bitmap::Fill(Color c) {
  if (format_ == PixelFormat::Indexed8) {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t(c & 255));
    return;
  }
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* p = Row(y);
    for (int x = 0; x < width_; ++x, p += 4) {
      p[0] = std::uint8_t(BlueOf(c));
      p[1] = std::uint8_t(GreenOf(c));
      p[2] = std::uint8_t(RedOf(c));
      p[3] = 0;
    }
  }
}

void Bitmap::ConvertTo32() {
  if (format_ == PixelFormat::Bgrx32) return;
  Bitmap out(width_, height_, PixelFormat::Bgrx32);
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* src = Row(y);
    std::uint8_t* dst = out.Row(y);
    for (int x = 0; x < width_; ++x, dst += 4) {
      Color c = src[x] < palette_.size() ? palette_[src[x]] : 0;
      dst[0] = std::uint8_t(BlueOf(c));
      dst[1] = std::uint8_t(GreenOf(c));
      dst[2] = std::uint8_t(RedOf(c));
      dst[3] = 0;
    }
  }
  *this = std::move(out);
}

void Bitmap::Release() {
  *this = Bitmap();
}

}  // namespace ostaveen
