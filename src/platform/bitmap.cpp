// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bitmap.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <utility>

#include "platform/pixel_store_blocks.h"

namespace ostaveen {

namespace {
// Holds a picture's pixels in line-aligned blocks and tracks what was written to them. A picture
// reads its pixels from rows shown from another picture if there are any, else from its store,
// which owns its block or shares bytes it must not write. Writable access first copies shown rows
// in, then takes the store's own copy of shared bytes, so a write lands in owned memory. The write
// stamp and the list of changed rectangles are kept apart: raw writes move the stamp but leave the
// noting to the caller.
constexpr std::align_val_t kLine = kPixelLine;
}  // namespace

// The aligned form of delete has to match the aligned new in NewBytes; a plain delete[] on such a
// block is undefined.
void PixelStore::LineDelete::operator()(std::uint8_t* bytes) const noexcept {
  ::operator delete[](bytes, kLine);
}

// The bytes are left as they come.
PixelStore::LineBytes PixelStore::NewBytes(std::size_t size) {
  // An empty store has a null block, which is why the copies here test the size before they call
  // memcpy.
  if (size == 0) return nullptr;
  return LineBytes(static_cast<std::uint8_t*>(::operator new[](size, kLine)));
}

// Either way the block ends in LineDelete, so NewZeroedPixels has to return memory which that
// aligned delete accepts.
PixelStore::PixelStore(std::size_t size, Start start)
    : bytes_(start == Start::Zeroed && size > 0
                 ? LineBytes(static_cast<std::uint8_t*>(NewZeroedPixels(size)))
                 : NewBytes(size)),
      size_(size),
      capacity_(size) {}

// A copy of a sharing store shares the same bytes.
PixelStore::PixelStore(const PixelStore& other)
    : PixelStore(other.shared_ ? 0 : other.size_, Start::AsTheyCome) {
  // A sharing source was given size 0 above, so no block is allocated just to be dropped by Share.
  if (other.shared_) {
    Share(other.shared_, other.size_);
  } else if (size_ > 0) {
    std::memcpy(bytes_.get(), other.bytes_.get(), size_);
  }
}

PixelStore& PixelStore::operator=(const PixelStore& other) {
  if (this == &other) return *this;
  if (other.shared_) {
    Share(other.shared_, other.size_);
    return *this;
  }
  // Also lets go of bytes this store was sharing, so the memcpy below writes to its own block.
  Resize(other.size_);
  if (size_ > 0) std::memcpy(bytes_.get(), other.bytes_.get(), size_);
  return *this;
}

// The source's capacity must fall to 0 along with its block, or a later Resize on it would take
// the null block as large enough.
PixelStore::PixelStore(PixelStore&& other) noexcept
    : bytes_(std::move(other.bytes_)),
      shared_(std::move(other.shared_)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

PixelStore& PixelStore::operator=(PixelStore&& other) noexcept {
  bytes_ = std::move(other.bytes_);
  shared_ = std::move(other.shared_);
  size_ = std::exchange(other.size_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  return *this;
}

// A null pointer leaves the store empty whatever `size` says.
void PixelStore::Share(std::shared_ptr<const std::uint8_t> bytes, std::size_t size) {
  bytes_.reset();
  capacity_ = 0;
  shared_ = std::move(bytes);
  size_ = shared_ ? size : 0;
}

// The shared bytes are let go last: this store may be their only remaining owner, and they are the
// source of the copy.
void PixelStore::Unshare() {
  LineBytes own = NewBytes(size_);
  if (size_ > 0) std::memcpy(own.get(), shared_.get(), size_);
  bytes_ = std::move(own);
  capacity_ = size_;
  shared_.reset();
}

// Shrinking keeps the capacity: a block of 4000 bytes resized to 1000 and then to 3000 is never
// reallocated.
void PixelStore::Resize(std::size_t size) {
  if (shared_) {
    shared_.reset();
    capacity_ = 0;
  }
  if (size > capacity_) {
    bytes_.reset();  // first: the old block and the new one are never held at once
    capacity_ = 0;
    bytes_ = NewBytes(size);
    capacity_ = size;
  }
  size_ = size;
}

bool operator==(const PixelStore& a, const PixelStore& b) {
  return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.Data(), b.Data(), a.size_) == 0);
}

// The store's size comes from Stride(), so width_, height_ and format_ must stay declared before
// pixels_. A 640 x 480 Bgrx32 picture has a stride of 2560 and takes 1228800 bytes.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      format_(format),
      pixels_(Stride() * std::size_t(height_), PixelStore::Start::Zeroed) {
  NoteChange(Rect{0, 0, width_, height_});
}

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      pixels_(other.shown_ != nullptr
                  ? PixelStore(other.pixels_.Size(), PixelStore::Start::AsTheyCome)
                  : other.pixels_),
      palette_(other.palette_),
      changes_(other.changes_),
      changeCount_(other.changeCount_) {
  // The sizes agree because ShowRowsOf accepts only a source of the same width and format, and
  // leaves this storage at its full size.
  if (other.shown_ != nullptr && pixels_.Size() > 0)
    std::memcpy(pixels_.Data(), other.shown_, pixels_.Size());
}

// The storage is kept where it is large enough; where it is not, the old pixels are let go
// first rather than copied over.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this == &other) return *this;
  ++writeStamp_;
  shown_ = nullptr;
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  if (other.shown_ != nullptr) {
    pixels_.Resize(other.pixels_.Size());
    if (pixels_.Size() > 0) std::memcpy(pixels_.Data(), other.shown_, pixels_.Size());
  } else {
    pixels_ = other.pixels_;
  }
  palette_ = other.palette_;
  changes_ = other.changes_;
  changeCount_ = other.changeCount_;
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
  // A vector moved onto itself has an unspecified value, so the palette could be lost without this
  // test.
  if (this == &other) return *this;
  ++writeStamp_;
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
  b.pixels_ = PixelStore(b.Stride() * std::size_t(b.height_), PixelStore::Start::AsTheyCome);
  b.NoteChange(Rect{0, 0, b.width_, b.height_});
  return b;
}

void Bitmap::Reshape(int width, int height, PixelFormat format) {
  ++writeStamp_;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  format_ = format;
  shown_ = nullptr;  // the pixels are not set: nothing to keep of the rows shown
  const std::size_t bytes = Stride() * std::size_t(height_);
  pixels_.Resize(bytes);
  palette_.clear();
  // Old rectangles go first: one left from an 800 x 600 picture would hold the new 640 x 480 one,
  // and NoteChange would keep the stale one.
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
    // No noted rectangle holds another, so if this one holds `c`, none before it was inside `c`:
    // nothing has been moved yet and the list is intact.
    if (holds(changes_[std::size_t(i)], c)) return;
    if (!holds(c, changes_[std::size_t(i)]))
      changes_[std::size_t(kept++)] = changes_[std::size_t(i)];
  }
  changeCount_ = kept;
  if (changeCount_ < kMaxChanges) {
    changes_[std::size_t(changeCount_++)] = c;
    return;
  }
  // The merged rectangle may cover unchanged pixels: {0, 0, 10, 10} and {90, 90, 100, 100} give
  // {0, 0, 100, 100}. It leaves seven places free again.
  Rect around = c;
  for (int i = 0; i < changeCount_; ++i) {
    const Rect& o = changes_[std::size_t(i)];
    around = Rect{std::min(around.Left, o.Left), std::min(around.Top, o.Top),
                  std::max(around.Right, o.Right), std::max(around.Bottom, o.Bottom)};
  }
  changes_[0] = around;
  changeCount_ = 1;
}

// With a palette of 16 entries, 16 to 255 are filled with 0, so the row loops can look up any
// index byte without a range test.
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
  // Row() has moved the stamp but notes nothing. Right and bottom are exclusive: pixel (5, 7) is
  // {5, 7, 6, 8}.
  NoteChange(Rect{x, y, x + 1, y + 1});
}

// The rows stay where they are: a picture as wide as this one has its rows back to back, so
// the window is just where it starts.
bool Bitmap::ShowRowsOf(const Bitmap& source, int top) {
  // A source that itself shows rows is refused, since its own storage does not hold what it
  // displays. For a source 1200 high and a window of 480, `top` may be 0 to 720; a source shorter
  // than the window fails for every `top`.
  if (&source == this || source.shown_ != nullptr || format_ != PixelFormat::Bgrx32 ||
      source.format_ != PixelFormat::Bgrx32 || source.width_ != width_ || Empty() || top < 0 ||
      top > source.height_ - height_)
    return false;
  ++writeStamp_;
  shown_ = source.pixels_.Data() + std::size_t(top) * Stride();
  NoteChange(Rect{0, 0, width_, height_});
  return true;
}

// The own storage kept its size all along: one copy, no allocation.
void Bitmap::CopyInShownRows() {
  const std::uint8_t* from = std::exchange(shown_, nullptr);
  std::memcpy(pixels_.Data(), from, pixels_.Size());
}

// The first row pixel by pixel, every other row a copy of it.
void Bitmap::Fill(Color c) {
  ++writeStamp_;
  NoteChange(Rect{0, 0, width_, height_});
  shown_ = nullptr;  // every pixel is written: nothing to keep of the rows shown
  if (format_ == PixelFormat::Indexed8) {
    if (pixels_.Size() > 0) std::memset(pixels_.Data(), int(c & 255), pixels_.Size());
    return;
  }
  if (Empty()) return;
  const std::uint32_t word = c & 0xFFFFFFu;
  std::uint8_t* first = Row(0);
  for (int x = 0; x < width_; ++x) std::memcpy(first + std::size_t(x) * 4, &word, 4);
  // `first` stays valid: Row(0) already made the storage this picture's own, so later Row() calls
  // do not move it.
  for (int y = 1; y < height_; ++y) std::memcpy(Row(y), first, Stride());
}

// Built in a second picture, since each index byte becomes four. The move then empties the
// palette, notes the whole picture as changed and moves the stamp.
void Bitmap::ConvertTo32() {
  if (format_ == PixelFormat::Bgrx32) return;
  pixels::PixelTable table;
  PaletteTable(table);
  Bitmap out = Uninitialized(width_, height_, PixelFormat::Bgrx32);
  // Both pictures have their rows back to back: the whole picture is one run of pixels.
  pixels::ExpandIndexed(Row(0), table, out.Row(0), width_ * height_);
  *this = std::move(out);
}

// The assignment keeps this object's stamp counting upward instead of starting again at 0.
void Bitmap::Release() {
  *this = Bitmap();
}

void Bitmap::ShareOf(std::shared_ptr<const Bitmap> picture) {
  if (!picture) {
    Release();
    return;
  }
  ++writeStamp_;
  shown_ = nullptr;
  width_ = picture->width_;
  height_ = picture->height_;
  format_ = picture->format_;
  palette_ = picture->palette_;
  const std::size_t size = picture->pixels_.Size();
  const std::uint8_t* bytes = picture->pixels_.Data();
  // The pointer handed over owns the whole picture but points at its bytes, so the picture lives
  // as long as they are shared. Size and address are read beforehand because `picture` is moved
  // from here.
  pixels_.Share(std::shared_ptr<const std::uint8_t>(std::move(picture), bytes), size);
  changeCount_ = 0;
  NoteChange(Rect{0, 0, width_, height_});
}

}  // namespace ostaveen
