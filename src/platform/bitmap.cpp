// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bitmap.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace ostaveen {

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format) {
  // The storage leaves new bytes as they come (see Uninitialized): they are cleared here at once,
  // which is quicker than one by one.
  pixels_.resize(Stride() * std::size_t(height_));
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t(0));
  NoteChange(Rect{0, 0, width_, height_});
}

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      palette_(other.palette_),
      changes_(other.changes_),
      changeCount_(other.changeCount_) {
  pixels_.resize(other.pixels_.size());
  if (!pixels_.empty()) std::memcpy(pixels_.data(), other.Pixels(), pixels_.size());
}

// The storage is kept where it is large enough; where it is not, the old pixels are let go
// first rather than copied over.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  pixels_.clear();
  pixels_.resize(other.pixels_.size());
  if (!pixels_.empty()) std::memcpy(pixels_.data(), other.Pixels(), pixels_.size());
  palette_ = other.palette_;
  changes_ = other.changes_;
  changeCount_ = other.changeCount_;
  shown_ = nullptr;
  return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      pixels_(std::move(other.pixels_)),
      palette_(std::move(other.palette_)),
      changes_(other.changes_),
      changeCount_(other.changeCount_),
      shown_(std::exchange(other.shown_, nullptr)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  pixels_ = std::move(other.pixels_);
  palette_ = std::move(other.palette_);
  changes_ = other.changes_;
  changeCount_ = other.changeCount_;
  shown_ = std::exchange(other.shown_, nullptr);
  return *this;
}

Bitmap Bitmap::Uninitialized(int width, int height, PixelFormat format) {
  Bitmap b;
  b.width_ = std::max(width, 0);
  b.height_ = std::max(height, 0);
  b.format_ = format;
  b.pixels_.resize(b.Stride() * std::size_t(b.height_));
  b.NoteChange(Rect{0, 0, b.width_, b.height_});
  return b;
}

void Bitmap::Reshape(int width, int height, PixelFormat format) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  format_ = format;
  shown_ = nullptr;  // the pixels are not set: nothing to keep of the rows shown
  const std::size_t bytes = Stride() * std::size_t(height_);
  // Growing keeps nothing of the old pixels: let them go first rather than copy them over.
  if (bytes > pixels_.capacity()) {
    pixels_.clear();
    pixels_.shrink_to_fit();
  }
  pixels_.resize(bytes);
  palette_.clear();
  changeCount_ = 0;
  NoteChange(Rect{0, 0, width_, height_});
}

// A rectangle inside one already noted adds nothing; one that holds noted ones replaces them.
void Bitmap::NoteChange(const Rect& r) {
  const Rect c = IntersectRect(r, Rect{0, 0, width_, height_});
  if (c.IsEmpty()) return;
  const auto holds = [](const Rect& outer, const Rect& inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
           outer.Bottom >= inner.Bottom;
  };
  int kept = 0;
  for (int i = 0; i < changeCount_; ++i) {
    if (holds(changes_[std::size_t(i)], c)) return;
    if (!holds(c, changes_[std::size_t(i)]))
      changes_[std::size_t(kept++)] = changes_[std::size_t(i)];
  }
  changeCount_ = kept;
  if (changeCount_ < kMaxChanges) {
    changes_[std::size_t(changeCount_++)] = c;
    return;
  }
  Rect around = c;
  for (int i = 0; i < changeCount_; ++i) {
    const Rect& o = changes_[std::size_t(i)];
    around = Rect{std::min(around.Left, o.Left), std::min(around.Top, o.Top),
                  std::max(around.Right, o.Right), std::max(around.Bottom, o.Bottom)};
  }
  changes_[0] = around;
  changeCount_ = 1;
}

void Bitmap::PaletteTable(pixels::PixelTable& table) const {
  const std::size_t known = std::min<std::size_t>(palette_.size(), 256);
  for (std::size_t i = 0; i < known; ++i) table[i] = palette_[i] & 0xFFFFFFu;
  std::fill(table + known, table + 256, 0u);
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
  NoteChange(Rect{x, y, x + 1, y + 1});
}

// The rows stay where they are: a picture as wide as this one has its rows back to back, so
// the window is just where it starts.
bool Bitmap::ShowRowsOf(const Bitmap& source, int top) {
  if (&source == this || source.shown_ != nullptr || format_ != PixelFormat::Bgrx32 ||
      source.format_ != PixelFormat::Bgrx32 || source.width_ != width_ || Empty() || top < 0 ||
      top > source.height_ - height_)
    return false;
  shown_ = source.pixels_.data() + std::size_t(top) * Stride();
  NoteChange(Rect{0, 0, width_, height_});
  return true;
}

// The own storage kept its size all along: one copy, no allocation.
void Bitmap::CopyInShownRows() {
  const std::uint8_t* from = std::exchange(shown_, nullptr);
  std::memcpy(pixels_.data(), from, pixels_.size());
}

// The first row pixel by pixel, every other row a copy of it.
void Bitmap::Fill(Color c) {
  NoteChange(Rect{0, 0, width_, height_});
  shown_ = nullptr;  // every pixel is written: nothing to keep of the rows shown
  if (format_ == PixelFormat::Indexed8) {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t(c & 255));
    return;
  }
  if (Empty()) return;
  const std::uint32_t word = c & 0xFFFFFFu;
  std::uint8_t* first = Row(0);
  for (int x = 0; x < width_; ++x) std::memcpy(first + std::size_t(x) * 4, &word, 4);
  for (int y = 1; y < height_; ++y) std::memcpy(Row(y), first, Stride());
}

void Bitmap::ConvertTo32() {
  if (format_ == PixelFormat::Bgrx32) return;
  pixels::PixelTable table;
  PaletteTable(table);
  Bitmap out = Uninitialized(width_, height_, PixelFormat::Bgrx32);
  for (int y = 0; y < height_; ++y) pixels::ExpandIndexed(Row(y), table, out.Row(y), width_);
  *this = std::move(out);
}

void Bitmap::Release() {
  *this = Bitmap();
}

}  // namespace ostaveen
