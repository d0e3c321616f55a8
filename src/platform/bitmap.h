// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's picture type: a width x height grid of pixels in one of two formats.
//   Bgrx32   - four bytes a pixel, blue, green, red and a fourth byte the blends leave alone;
//   Indexed8 - one palette index a pixel. Opacity masks are 8-bit images whose index bytes are
//              read directly as opacities, so decoding keeps them as they are.
// Rows are stored top-down, each Stride() bytes long, and addressed one at a time with Row(y).
// Plain C++: no window system, no file access.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_rows.h"

namespace ostaveen {

enum class PixelFormat { Bgrx32, Indexed8 };

// Colours are 0x00RRGGBB, the layout of a Bgrx32 pixel read as a little-endian word.
using Color = std::uint32_t;
constexpr Color RGB(int r, int g, int b) {
  return (Color(r & 255) << 16) | (Color(g & 255) << 8) | Color(b & 255);
}
constexpr int RedOf(Color c) {
  return int((c >> 16) & 255);
}
constexpr int GreenOf(Color c) {
  return int((c >> 8) & 255);
}
constexpr int BlueOf(Color c) {
  return int(c & 255);
}

// Storage whose new bytes are left as they come: for bytes that are written before any is read.
template <typename T>
struct UninitializedAllocator : std::allocator<T> {
  UninitializedAllocator() = default;
  template <typename U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// The bytes of a picture in one block, zeroed or as they come. Copies are one memcpy (a vector
// of bytes with an allocator of its own copies them one by one). A store can also read the bytes
// of a picture that nothing changes (one kept decoded for many readers) where they are: its first
// access that may write takes a copy of its own.
class PixelStore {
 public:
  enum class Start { Zeroed, AsTheyCome };
  PixelStore() = default;
  PixelStore(std::size_t size, Start start);
  PixelStore(const PixelStore& other);
  PixelStore& operator=(const PixelStore& other);
  PixelStore(PixelStore&& other) noexcept;
  PixelStore& operator=(PixelStore&& other) noexcept;
  ~PixelStore() = default;

  std::uint8_t* Data() {
    if (shared_) Unshare();
    return bytes_.get();
  }
  const std::uint8_t* Data() const { return shared_ ? shared_.get() : bytes_.get(); }
  std::size_t Size() const { return size_; }
  bool Shares() const { return shared_ != nullptr; }
  // Reads the `size` bytes at `bytes`, kept alive and unchanged by their owner, until a write.
  void Share(std::shared_ptr<const std::uint8_t> bytes, std::size_t size);
  // Makes the store `size` bytes long, as they come: the block is kept when it is large enough,
  // else given back before a new one is taken (nothing of the old bytes is kept).
  void Resize(std::size_t size);

  friend bool operator==(const PixelStore& a, const PixelStore& b);

 private:
  void Unshare();
  // The bytes begin on a cache line, and so do the rows of a picture whose rows are a multiple
  // of 64 bytes long (the screen's): a strip of such a picture lies on as few lines as it can.
  struct LineDelete {
    void operator()(std::uint8_t* bytes) const noexcept;
  };
  using LineBytes = std::unique_ptr<std::uint8_t[], LineDelete>;
  static LineBytes NewBytes(std::size_t size);
  LineBytes bytes_;
  std::shared_ptr<const std::uint8_t> shared_;  // when set, the bytes read (bytes_ is unused)
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;  // of bytes_
};

class Bitmap {
 public:
  Bitmap() = default;
  // A black (all zero) picture. Sizes below 0 are taken as 0.
  Bitmap(int width, int height, PixelFormat format = PixelFormat::Bgrx32);
  // A picture whose pixels are not set yet: for code that writes every one before any is read
  // (a decoder, a conversion), so that the bytes are not cleared first for nothing.
  static Bitmap Uninitialized(int width, int height, PixelFormat format = PixelFormat::Bgrx32);
  // The picture made width x height of `format` in place, its pixels not set (as Uninitialized)
  // and its palette emptied; the storage it has is kept and reused, so a picture read again and
  // again at about the same size (the CG viewer's) takes no new memory each time.
  void Reshape(int width, int height, PixelFormat format = PixelFormat::Bgrx32);

  // A copy has its own pixels, also when the picture copied shows another one's rows.
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  int BytesPerPixel() const { return format_ == PixelFormat::Bgrx32 ? 4 : 1; }
  std::size_t Stride() const { return std::size_t(width_) * BytesPerPixel(); }

  // Writable rows are always the picture's own: asking for one ends a showing of another
  // picture's rows first (see ShowRowsOf).
  std::uint8_t* Row(int y) {
    KeepShownRows();
    ++writeStamp_;
    return pixels_.Data() + std::size_t(y) * Stride();
  }
  const std::uint8_t* Row(int y) const { return Pixels() + std::size_t(y) * Stride(); }
  std::uint8_t* Data() {
    KeepShownRows();
    ++writeStamp_;
    return pixels_.Data();
  }
  const std::uint8_t* Data() const { return Pixels(); }

  // Shows rows top to top + Height() - 1 of `source` as this picture's pixels without copying
  // them: the CG pan moves its window down a tall picture this way at every tick. It takes a
  // source as wide as this picture, both 32-bit, that holds those rows; otherwise nothing changes
  // and the answer is false. The owner of `source` calls KeepShownRows on this picture before it
  // changes or frees `source`. Anything that writes to this picture (through Row(), Data() or the
  // drawing operations) copies the shown rows into its own storage first, which it kept.
  bool ShowRowsOf(const Bitmap& source, int top);
  // The rows shown from another picture copied into this one's own storage, which it shows from
  // then on; nothing when it shows its own.
  void KeepShownRows() {
    if (shown_ != nullptr) [[unlikely]]
      CopyInShownRows();
  }
  // Whether it shows another picture's rows (ShowRowsOf), which that picture may change.
  bool ShowsRows() const { return shown_ != nullptr; }
  // Whether the pixels are read where another picture keeps them (ShareOf) rather than owned.
  bool SharesPixels() const { return pixels_.Shares(); }

  // The palette of an Indexed8 picture (0x00RRGGBB entries; indexes past its end read black).
  std::vector<Color>& Palette() {
    ++writeStamp_;
    return palette_;
  }
  const std::vector<Color>& Palette() const { return palette_; }
  // The palette as 32-bit pixels, for the row loops: fourth bytes 0, missing entries black.
  void PaletteTable(pixels::PixelTable& table) const;

  // The colour of one pixel, through the palette for Indexed8. (x, y) must lie inside.
  Color PixelAt(int x, int y) const;
  // Sets one pixel of a Bgrx32 picture (the fourth byte becomes 0). (x, y) must lie inside.
  void SetPixel(int x, int y, Color c);
  // The index byte of an Indexed8 picture (an opacity for masks). (x, y) must lie inside.
  std::uint8_t IndexAt(int x, int y) const { return Row(y)[x]; }

  void Fill(Color c);
  // Turns an Indexed8 picture into Bgrx32 through its palette; a Bgrx32 one is left alone.
  void ConvertTo32();
  // Drops the pixels: the picture becomes 0 x 0.
  void Release();
  // Becomes a picture equal to `picture`, whose pixels are read where they are until the first
  // access that may change them (Row(), Data(), a drawing operation) takes a copy of its own.
  // `picture` must not change while it is shared; a new picture has changed all over.
  void ShareOf(std::shared_ptr<const Bitmap> picture);

  // What changed since the changes were last forgotten, so that a window can show just that
  // again: the drawing operations (the copies, blends and shades of assets/blend.h, Fill,
  // ConvertTo32, SetPixel, and the game's text and picture drawing) note the rectangles they
  // write; a new picture has changed all over. Raw writes through Row() and Data() note nothing,
  // so code that writes that way notes what it wrote. At most kMaxChanges rectangles are kept;
  // one more merges them all into the rectangle around them.
  static constexpr int kMaxChanges = 8;
  void NoteChange(const Rect& r);  // clipped to the picture; empty rectangles are dropped
  std::span<const Rect> Changes() const { return {changes_.data(), std::size_t(changeCount_)}; }
  void ForgetChanges() { changeCount_ = 0; }

  // A count that moves on at every access that may change the pixels or the palette (Row(),
  // Data() and Palette() for writing, the drawing operations, anything that gives the picture
  // other pixels: an assignment, a swap, ShareOf, ShowRowsOf, Reshape) and never goes back. Work
  // done ahead from this picture serves later only while the count is the one it was done at.
  // It belongs to the picture object, not to its pixels: it is not copied or moved with them.
  std::uint64_t WriteStamp() const { return writeStamp_; }

  // Pictures are equal when their sizes, formats, pixels and palettes are; not their changes.
  friend bool operator==(const Bitmap& a, const Bitmap& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.format_ == b.format_ &&
           a.pixels_.Size() == b.pixels_.Size() &&
           std::equal(a.Pixels(), a.Pixels() + a.pixels_.Size(), b.Pixels()) &&
           a.palette_ == b.palette_;
  }

 private:
  const std::uint8_t* Pixels() const { return shown_ != nullptr ? shown_ : pixels_.Data(); }
  void CopyInShownRows();
  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::Bgrx32;
  PixelStore pixels_;
  std::vector<Color> palette_;
  std::array<Rect, kMaxChanges> changes_{};
  int changeCount_ = 0;
  std::uint64_t writeStamp_ = 0;
  // The first of the rows shown from another picture (ShowRowsOf), or null for the own ones.
  const std::uint8_t* shown_ = nullptr;
};

}  // namespace ostaveen
