// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/bmp_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "platform/errors.h"
#include "platform/pixel_rows.h"

namespace ostaveen {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
// Every RLE row that is not skipped costs at least a two-byte line end, and a row is at most
// kMaxBmpDimension pixels wide; a picture larger than this for its bytes must lean on deltas or an
// early end-of-bitmap to skip most of itself, and we refuse it rather than allocate gigabytes for
// a few bytes of input.
constexpr std::uint64_t kMaxRlePixelsPerByte = kMaxBmpDimension / 2;
// And an RLE picture is at most 8192 x 8192 pixels whatever its bytes: past the per-byte bound,
// a few kilobytes of deltas could still ask for a gigabyte. The game's pictures are a small part
// of that.
constexpr std::uint64_t kMaxRlePixels = std::uint64_t(8192) * 8192;

[[noreturn]] void Fail(const std::string& why) {
  throw InvalidBitmapError(why);
}

// Little-endian fields; callers have checked that the bytes lie inside the span.
std::uint16_t U16(const std::uint8_t* p) {
  return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}
std::int32_t I32(const std::uint8_t* p) {
  return std::int32_t(U32(p));
}

// One colour channel of a 16- or 32-bit pixel, scaled to 0-255 with rounding so that the
// brightest value of any width is 255.
struct Channel {
  std::uint32_t Mask = 0;
  int Shift = 0;
  std::uint64_t Max = 0;

  explicit Channel(std::uint32_t mask = 0) : Mask(mask) {
    if (mask == 0) return;
    Shift = std::countr_zero(mask);
    Max = (std::uint64_t(1) << std::popcount(mask)) - 1;
  }
  std::uint8_t Of(std::uint32_t pixel) const {
    if (Max == 0) return 0;
    std::uint64_t v = (pixel & Mask) >> Shift;
    return std::uint8_t((v * 255 + Max / 2) / Max);
  }
};

// Everything the headers say about where and how the pixels lie.
struct Layout {
  BmpInfo Info;
  bool Os2 = false;
  std::uint32_t PixelOffset = 0;
  std::size_t PaletteOffset = 0;
  std::size_t PaletteEntrySize = 4;
  std::size_t PaletteCount = 0;          // entries to read, at most 2^bpp
  std::array<std::uint32_t, 3> Masks{};  // red, green, blue
};

bool IsKnownHeaderSize(std::uint32_t size) {
  switch (size) {
    case 12:
    case 16:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124:
      return true;
    default:
      return false;
  }
}

bool IsContiguous(std::uint32_t mask) {
  if (mask == 0) return true;
  std::uint32_t shifted = mask >> std::countr_zero(mask);
  return (shifted & (shifted + 1)) == 0;
}

void CheckMasks(const std::array<std::uint32_t, 3>& masks, int bitsPerPixel) {
  std::uint32_t seen = 0;
  std::uint32_t allowed = bitsPerPixel == 32 ? 0xFFFFFFFFu : (1u << bitsPerPixel) - 1;
  for (std::uint32_t mask : masks) {
    if (!IsContiguous(mask)) Fail("bit-field mask is not one run of bits");
    if (mask & ~allowed) Fail("bit-field mask is wider than the pixel");
    if (mask & seen) Fail("bit-field masks overlap");
    seen |= mask;
  }
}

// Width, height, planes, bit count and compression, from either header family.
void ReadDimensions(std::span<const std::uint8_t> data, Layout& layout) {
  const std::uint8_t* h = data.data() + kFileHeaderSize;
  BmpInfo& info = layout.Info;
  std::int64_t width = 0;
  std::int64_t height = 0;
  int planes = 0;
  std::uint32_t compression = kBmpRgb;
  if (info.HeaderSize == 12) {
    // OS/2 1.x core header: 16-bit unsigned sizes, so never top-down.
    width = U16(h + 4);
    height = U16(h + 6);
    planes = U16(h + 8);
    info.BitsPerPixel = U16(h + 10);
  } else {
    width = I32(h + 4);
    height = I32(h + 8);
    planes = U16(h + 12);
    info.BitsPerPixel = U16(h + 14);
    if (info.HeaderSize >= 40) compression = U32(h + 16);
  }
  if (compression > 0xFF) Fail("unknown compression " + std::to_string(compression));
  if (layout.Os2 && compression == 3) compression = kBmpOs2Huffman1D;
  if (layout.Os2 && compression == 4) compression = kBmpOs2Rle24;
  info.Compression = int(compression);

  if (planes != 1) Fail("plane count must be 1, not " + std::to_string(planes));
  if (width <= 0) Fail("width must be positive, not " + std::to_string(width));
  if (height == 0) Fail("height is 0");
  info.TopDown = height < 0;
  if (height < 0) height = -height;
  if (width > kMaxBmpDimension || height > kMaxBmpDimension) {
    Fail("size " + std::to_string(width) + "x" + std::to_string(height) + " is too large");
  }
  info.Width = int(width);
  info.Height = int(height);
}

void CheckFormat(const Layout& layout) {
  const BmpInfo& info = layout.Info;
  const int bpp = info.BitsPerPixel;
  switch (info.Compression) {
    case kBmpRgb:
      if (layout.Info.HeaderSize == 12 ? (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24)
                                       : (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8 &&
                                          bpp != 16 && bpp != 24 && bpp != 32)) {
        Fail("unsupported bit count " + std::to_string(bpp));
      }
      break;
    case kBmpRle8:
      if (bpp != 8) Fail("RLE8 needs 8 bits per pixel, not " + std::to_string(bpp));
      break;
    case kBmpRle4:
      if (bpp != 4) Fail("RLE4 needs 4 bits per pixel, not " + std::to_string(bpp));
      break;
    case kBmpBitfields:
    case kBmpAlphaBitfields:
      if (bpp != 16 && bpp != 32) {
        Fail("bit fields need 16 or 32 bits per pixel, not " + std::to_string(bpp));
      }
      break;
    case kBmpJpeg:
      Fail("embedded JPEG pictures are not supported");
    case kBmpPng:
      Fail("embedded PNG pictures are not supported");
    case kBmpOs2Huffman1D:
      Fail("OS/2 Huffman compression is not supported");
    case kBmpOs2Rle24:
      Fail("OS/2 RLE24 compression is not supported");
    default:
      Fail("unknown compression " + std::to_string(info.Compression));
  }
  if (info.TopDown && (info.Compression == kBmpRle8 || info.Compression == kBmpRle4)) {
    Fail("an RLE bitmap cannot be top-down");
  }
}

// The colour masks, and where the headers (with masks that follow a 40-byte header) end.
std::size_t ReadMasks(std::span<const std::uint8_t> data, std::size_t size, Layout& layout) {
  const BmpInfo& info = layout.Info;
  std::size_t headersEnd = kFileHeaderSize + std::size_t(info.HeaderSize);
  const bool bitfields =
      info.Compression == kBmpBitfields || info.Compression == kBmpAlphaBitfields;
  if (!bitfields) {
    if (info.BitsPerPixel == 16) layout.Masks = {0x7C00, 0x03E0, 0x001F};
    if (info.BitsPerPixel == 32) layout.Masks = {0xFF0000, 0x00FF00, 0x0000FF};
    return headersEnd;
  }
  std::size_t masksAt = kFileHeaderSize + 40;
  if (info.HeaderSize == 40) {
    headersEnd += info.Compression == kBmpAlphaBitfields ? 16 : 12;
    if (size < headersEnd) Fail("bit-field masks are truncated");
  }
  for (int i = 0; i < 3; ++i) layout.Masks[i] = U32(data.data() + masksAt + 4 * i);
  CheckMasks(layout.Masks, info.BitsPerPixel);
  return headersEnd;
}

void ReadPaletteExtent(std::span<const std::uint8_t> data, std::size_t size, std::size_t headersEnd,
                       Layout& layout) {
  const BmpInfo& info = layout.Info;
  layout.PaletteOffset = headersEnd;
  layout.PaletteEntrySize = info.HeaderSize == 12 ? 3 : 4;
  if (info.BitsPerPixel > 8) return;
  const std::size_t full = std::size_t(1) << info.BitsPerPixel;
  if (info.HeaderSize < 40) {
    // OS/2 headers have no colour count: the table fills the gap before the pixels, up to full
    // size (short tables are seen in the wild).
    std::size_t gap = layout.PixelOffset - headersEnd;
    layout.PaletteCount = std::min(full, gap / layout.PaletteEntrySize);
    return;
  }
  std::uint64_t declared = U32(data.data() + kFileHeaderSize + 32);
  if (declared == 0) declared = full;
  if (headersEnd + declared * layout.PaletteEntrySize > size) {
    Fail("colour table of " + std::to_string(declared) + " entries runs past the end");
  }
  layout.PaletteCount = std::min<std::size_t>(full, declared);
}

// The headers' checks, for a picture of `size` bytes of which `data` holds at least the first
// kBmpHeadBytes (or all): the headers end within them.
Layout ReadLayout(std::span<const std::uint8_t> data, std::size_t size) {
  if (size < kFileHeaderSize) Fail("file header is truncated");
  if (data[0] != 'B' || data[1] != 'M') Fail("no BM signature");
  if (size < kFileHeaderSize + 4) Fail("info header is truncated");
  Layout layout;
  const std::uint32_t headerSize = U32(data.data() + kFileHeaderSize);
  if (!IsKnownHeaderSize(headerSize))
    Fail("unknown info header size " + std::to_string(headerSize));
  if (size < kFileHeaderSize + headerSize) Fail("info header is truncated");
  layout.Info.HeaderSize = int(headerSize);
  layout.Os2 = headerSize == 12 || headerSize == 16 || headerSize == 64;
  ReadDimensions(data, layout);
  CheckFormat(layout);
  const std::size_t headersEnd = ReadMasks(data, size, layout);

  layout.PixelOffset = U32(data.data() + 10);
  if (layout.PixelOffset < headersEnd) Fail("pixel data offset points into the headers");
  if (layout.PixelOffset > size) Fail("pixel data offset lies past the end");
  ReadPaletteExtent(data, size, headersEnd, layout);
  return layout;
}

Layout ReadLayout(std::span<const std::uint8_t> data) {
  return ReadLayout(data, data.size());
}

// Bytes a stored row takes, and bytes all rows take (the last row's padding is not needed, so
// a picture that ends at its last pixel byte will do); refused when `size` holds fewer.
struct RowExtent {
  std::uint64_t Stride = 0;
  std::uint64_t RowBytes = 0;
};

RowExtent CheckRowsPresent(const Layout& layout, std::size_t size) {
  const BmpInfo& info = layout.Info;
  RowExtent e;
  e.Stride = (std::uint64_t(info.Width) * info.BitsPerPixel + 31) / 32 * 4;
  e.RowBytes = (std::uint64_t(info.Width) * info.BitsPerPixel + 7) / 8;
  const std::uint64_t needed = e.Stride * std::uint64_t(info.Height - 1) + e.RowBytes;
  const std::uint64_t available = size - layout.PixelOffset;
  if (needed > available) {
    Fail("pixel data is truncated (" + std::to_string(available) + " of " + std::to_string(needed) +
         " bytes)");
  }
  return e;
}

bool IsPlainRows(const Layout& layout) {
  const BmpInfo& info = layout.Info;
  const bool stored = info.Compression == kBmpRgb || info.Compression == kBmpBitfields ||
                      info.Compression == kBmpAlphaBitfields;
  return stored && (info.BitsPerPixel == 24 ||
                    (info.BitsPerPixel == 32 &&
                     layout.Masks == std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF}));
}

std::array<Color, 256> ReadPalette(std::span<const std::uint8_t> data, const Layout& layout) {
  std::array<Color, 256> palette{};  // entries the file lacks stay black
  const std::uint8_t* p = data.data() + layout.PaletteOffset;
  for (std::size_t i = 0; i < layout.PaletteCount; ++i, p += layout.PaletteEntrySize) {
    palette[i] = RGB(p[2], p[1], p[0]);
  }
  return palette;
}

void PutColor(std::uint8_t* dst, Color c) {
  dst[0] = std::uint8_t(BlueOf(c));
  dst[1] = std::uint8_t(GreenOf(c));
  dst[2] = std::uint8_t(RedOf(c));
  dst[3] = 0;
}

// One stored row into one picture row, for the uncompressed kinds.
class RowConverter {
 public:
  RowConverter(const Layout& layout, const std::array<Color, 256>& palette)
      : bpp_(layout.Info.BitsPerPixel),
        width_(layout.Info.Width),
        palette_(palette),
        red_(layout.Masks[0]),
        green_(layout.Masks[1]),
        blue_(layout.Masks[2]),
        plain32_(layout.Masks == std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF}) {}

  void Convert(const std::uint8_t* src, std::uint8_t* dst) const {
    switch (bpp_) {
      case 1:
      case 2:
      case 4:
        ConvertPacked(src, dst);
        break;
      case 8:
        std::memcpy(dst, src, std::size_t(width_));
        break;
      case 16:
        Convert16(src, dst);
        break;
      case 24:
        Convert24(src, dst);
        break;
      case 32:
        Convert32(src, dst);
        break;
    }
  }

 private:
  void ConvertPacked(const std::uint8_t* src, std::uint8_t* dst) const {
    const int perByte = 8 / bpp_;
    const unsigned valueMask = (1u << bpp_) - 1;
    for (int x = 0; x < width_; ++x, dst += 4) {
      int shift = 8 - bpp_ * (x % perByte + 1);
      PutColor(dst, palette_[(src[x / perByte] >> shift) & valueMask]);
    }
  }
  void Convert16(const std::uint8_t* src, std::uint8_t* dst) const {
    for (int x = 0; x < width_; ++x, src += 2, dst += 4) {
      std::uint32_t px = U16(src);
      dst[0] = blue_.Of(px);
      dst[1] = green_.Of(px);
      dst[2] = red_.Of(px);
      dst[3] = 0;
    }
  }
  void Convert24(const std::uint8_t* src, std::uint8_t* dst) const {
    pixels::Expand24(src, dst, width_);
  }
  void Convert32(const std::uint8_t* src, std::uint8_t* dst) const {
    if (plain32_) {
      pixels::CopyColour(src, dst, width_, 0);
      return;
    }
    for (int x = 0; x < width_; ++x, src += 4, dst += 4) {
      std::uint32_t px = U32(src);
      dst[0] = blue_.Of(px);
      dst[1] = green_.Of(px);
      dst[2] = red_.Of(px);
      dst[3] = 0;
    }
  }

  int bpp_;
  int width_;
  const std::array<Color, 256>& palette_;
  Channel red_, green_, blue_;
  bool plain32_;
};

Bitmap DecodeUncompressed(std::span<const std::uint8_t> data, const Layout& layout,
                          const std::array<Color, 256>& palette) {
  const BmpInfo& info = layout.Info;
  const std::uint64_t stride = CheckRowsPresent(layout, data.size()).Stride;
  // Every row is written below, so the picture's bytes are not cleared first.
  Bitmap bitmap =
      Bitmap::Uninitialized(info.Width, info.Height,
                            info.BitsPerPixel == 8 ? PixelFormat::Indexed8 : PixelFormat::Bgrx32);
  const RowConverter converter(layout, palette);
  const std::uint8_t* pixels = data.data() + layout.PixelOffset;
  for (int y = 0; y < info.Height; ++y) {
    const int stored = info.TopDown ? y : info.Height - 1 - y;
    converter.Convert(pixels + std::size_t(stored) * stride, bitmap.Row(y));
  }
  return bitmap;
}

// Walks an RLE4/RLE8 stream, rows counted from the bottom, calling put(x, row, index) for every
// pixel it sets. Runs that leave their row and deltas that leave the picture are refused rather
// than clipped: they only occur in damaged files. The stream ends at its end-of-bitmap code or
// once the last row is closed, so nothing after the picture is read.
template <int Bits, typename Put>
void WalkRle(std::span<const std::uint8_t> s, int width, int height, Put put) {
  std::size_t pos = 0;
  int x = 0;
  int row = 0;
  auto need = [&](std::size_t bytes) {
    if (s.size() - pos < bytes) Fail("RLE data ends before the end-of-bitmap code");
  };
  while (row < height) {
    need(2);
    const int count = s[pos];
    const int value = s[pos + 1];
    pos += 2;
    if (count > 0) {
      if (count > width - x) Fail("RLE run goes past the end of a row");
      for (int i = 0; i < count; ++i) {
        put(x + i, row, Bits == 8 ? value : (i % 2 ? value & 15 : value >> 4));
      }
      x += count;
    } else if (value == 0) {  // end of line
      x = 0;
      ++row;
    } else if (value == 1) {  // end of bitmap
      return;
    } else if (value == 2) {  // delta
      need(2);
      const int dx = s[pos];
      const int dy = s[pos + 1];
      pos += 2;
      if (dx > width - x || dy > height - row) Fail("RLE delta moves outside the picture");
      x += dx;
      row += dy;
    } else {  // literal run of `value` pixels, padded to a 16-bit boundary
      const std::size_t bytes = Bits == 8 ? std::size_t(value) : std::size_t(value + 1) / 2;
      if (value > width - x) Fail("RLE literal run goes past the end of a row");
      need(bytes);
      for (int i = 0; i < value; ++i) {
        const int b = Bits == 8 ? s[pos + i] : s[pos + i / 2];
        put(x + i, row, Bits == 8 ? b : (i % 2 ? b & 15 : b >> 4));
      }
      x += value;
      pos += std::min(s.size() - pos, (bytes + 1) & ~std::size_t(1));
    }
  }
}

Bitmap DecodeRle(std::span<const std::uint8_t> data, const Layout& layout,
                 const std::array<Color, 256>& palette) {
  const BmpInfo& info = layout.Info;
  const std::span<const std::uint8_t> stream = data.subspan(layout.PixelOffset);
  if (std::uint64_t(info.Width) * std::uint64_t(info.Height) >
      kMaxRlePixelsPerByte * stream.size()) {
    Fail("RLE data is too short for a " + std::to_string(info.Width) + "x" +
         std::to_string(info.Height) + " picture");
  }
  if (std::uint64_t(info.Width) * std::uint64_t(info.Height) > kMaxRlePixels) {
    Fail("a " + std::to_string(info.Width) + "x" + std::to_string(info.Height) +
         " RLE picture is too large");
  }
  const int h = info.Height;
  if (info.Compression == kBmpRle8) {
    Bitmap bitmap(info.Width, h, PixelFormat::Indexed8);
    WalkRle<8>(stream, info.Width, h, [&](int x, int row, int index) {
      bitmap.Row(h - 1 - row)[x] = std::uint8_t(index);
    });
    return bitmap;
  }
  Bitmap bitmap(info.Width, h, PixelFormat::Bgrx32);
  WalkRle<4>(stream, info.Width, h, [&](int x, int row, int index) {
    PutColor(bitmap.Row(h - 1 - row) + std::size_t(x) * 4, palette[index]);
  });
  return bitmap;
}

}  // namespace

BmpInfo ReadBmpInfo(std::span<const std::uint8_t> data) {
  return ReadLayout(data).Info;
}

Bitmap DecodeBmp(std::span<const std::uint8_t> data) {
  const Layout layout = ReadLayout(data);
  const std::array<Color, 256> palette = ReadPalette(data, layout);
  const bool rle = layout.Info.Compression == kBmpRle8 || layout.Info.Compression == kBmpRle4;
  Bitmap bitmap =
      rle ? DecodeRle(data, layout, palette) : DecodeUncompressed(data, layout, palette);
  if (bitmap.Format() == PixelFormat::Indexed8) {
    bitmap.Palette().assign(palette.begin(), palette.end());
  }
  return bitmap;
}

std::optional<BmpRowLayout> PlainRowLayout(std::span<const std::uint8_t> head, std::size_t size) {
  if (head.size() < std::min(size, kBmpHeadBytes)) return std::nullopt;
  const Layout layout = ReadLayout(head, size);
  if (!IsPlainRows(layout)) return std::nullopt;
  const RowExtent extent = CheckRowsPresent(layout, size);
  return BmpRowLayout{layout.Info, layout.PixelOffset, std::size_t(extent.Stride),
                      std::size_t(extent.RowBytes)};
}

void ConvertPlainRow(const BmpRowLayout& layout, const std::uint8_t* storedRow, int first,
                     int count, std::uint8_t* dst) {
  if (layout.Info.BitsPerPixel == 24)
    pixels::Expand24(storedRow + std::size_t(first) * 3, dst, count);
  else
    pixels::CopyColour(storedRow + std::size_t(first) * 4, dst, count, 0);
}

const char* CompressionName(int compression) {
  switch (compression) {
    case kBmpRgb:
      return "RGB";
    case kBmpRle8:
      return "RLE8";
    case kBmpRle4:
      return "RLE4";
    case kBmpBitfields:
      return "BITFIELDS";
    case kBmpJpeg:
      return "JPEG";
    case kBmpPng:
      return "PNG";
    case kBmpAlphaBitfields:
      return "ALPHABITFIELDS";
    case kBmpOs2Huffman1D:
      return "HUFFMAN1D";
    case kBmpOs2Rle24:
      return "RLE24";
    default:
      return "unknown";
  }
}

}  // namespace ostaveen
