// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The BMP reader behind every picture of the game: the archive holds Windows bitmaps back to back,
// and each is decoded from the first byte of its file header. Plain C++ on a byte span: no file
// access, no Qt. Bad input raises InvalidBitmapError; nothing outside the span is ever read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/bitmap.h"

namespace ostaveen {

// Compression codes as the Windows headers store them. OS/2 2.x headers reuse 3 and 4 for
// Huffman 1D and RLE24; those are reported under their own numbers so the two never collide.
enum BmpCompression : int {
  kBmpRgb = 0,
  kBmpRle8 = 1,
  kBmpRle4 = 2,
  kBmpBitfields = 3,
  kBmpJpeg = 4,
  kBmpPng = 5,
  kBmpAlphaBitfields = 6,
  kBmpOs2Huffman1D = 0x103,
  kBmpOs2Rle24 = 0x104,
};

struct BmpInfo {
  int Width = 0;
  int Height = 0;  // always positive; TopDown tells the row order
  int BitsPerPixel = 0;
  int Compression = kBmpRgb;
  bool TopDown = false;
  int HeaderSize = 0;  // size of the info header: 12, 16, 40, 52, 56, 64, 108 or 124
};

// The largest width and height we accept; anything bigger is refused before allocating.
constexpr int kMaxBmpDimension = 32768;

// Reads and checks the file header and the info header. `data` starts at the "BM" signature and
// may run on past the image. Throws InvalidBitmapError.
BmpInfo ReadBmpInfo(std::span<const std::uint8_t> data);

// Decodes one BMP. 8-bit pictures (uncompressed or RLE8) come out as Indexed8 with their index
// bytes untouched and a 256-entry palette (entries the file lacks are black); every other kind
// comes out as Bgrx32 with the fourth byte 0. Pixels an RLE stream skips are index 0 / black.
// Positions stored in the BMP count from data[0]; nothing after the image's pixels is read.
// Refused with InvalidBitmapError and a short reason: truncated headers, colour tables or rows;
// sizes over kMaxBmpDimension, or an RLE picture too large for its bytes or over 8192 x 8192
// pixels in all; RLE runs that leave their row and deltas that leave the picture (damaged files,
// not clipped); top-down RLE; embedded JPEG/PNG, OS/2 Huffman and RLE24; bit counts and masks
// that do not fit together.
// Colour profiles are not applied: colours come out as stored.
Bitmap DecodeBmp(std::span<const std::uint8_t> data);

// Reading a picture row by row, for a reader that fetches its bytes in pieces instead of whole:
// `head` holds the picture's first kBmpHeadBytes bytes (or all of them, if it has fewer) and
// `size` is the number of bytes it has in all. For a picture stored as plain rows of 24- or
// 32-bit pixels the answer says where its rows lie, after every check DecodeBmp makes (the same
// InvalidBitmapError for the same faults); the other kinds answer none and are decoded whole.
constexpr std::size_t kBmpHeadBytes = 256;
struct BmpRowLayout {
  BmpInfo Info;
  std::size_t PixelOffset = 0;  // of the first stored row, from the picture's first byte
  std::size_t Stride = 0;    // from one stored row to the next (rows are bottom-up unless TopDown)
  std::size_t RowBytes = 0;  // of pixels in a row; the last stored row may end right there
};
std::optional<BmpRowLayout> PlainRowLayout(std::span<const std::uint8_t> head, std::size_t size);
// Pixels [first, first + count) of one stored row as 32-bit pixels (fourth byte 0), as
// DecodeBmp gives them.
void ConvertPlainRow(const BmpRowLayout& layout, const std::uint8_t* storedRow, int first,
                     int count, std::uint8_t* dst);

// "RGB", "RLE8", "BITFIELDS", ... for listings; "unknown" for codes no BMP uses.
const char* CompressionName(int compression);

}  // namespace ostaveen
