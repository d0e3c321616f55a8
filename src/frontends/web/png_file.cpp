// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/web/png_file.h"

#include <array>
#include <fstream>
#include <string_view>

namespace ostaveen::web {
namespace {

// Flattens a bitmap into rows of RGB bytes, wraps them in a zlib stream and frames that as PNG
// chunks, all in memory before anything reaches the disk. EncodePng drives the steps: ZlibStored
// packs the rows, and PutChunk adds each chunk's length and its checksum from Crc32. The helpers
// append to the caller's vector, so the order of calls is the order of bytes in the file.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting on entry and on exit lets an earlier result be passed as `crc` to continue over more
  // bytes; zero bytes give `crc` back.
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, std::uint32_t(data.size()));
  // An offset, since the inserts may reallocate. It is taken after the length because the CRC
  // covers only type and data.
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// The rows as a zlib stream of stored deflate blocks (at most 65535 bytes each).
std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::size_t at = 0;
  // The body runs once even for empty input, as the stream needs a final block. A 640 x 480
  // picture has 480 * 1921 = 922080 bytes: 14 full blocks and a last one of 4590.
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(std::uint8_t(n & 0xFF));
    z.push_back(std::uint8_t(n >> 8));
    // The length's complement, which a decoder checks against the length; both go low byte first,
    // unlike the checksum below.
    z.push_back(std::uint8_t(~n & 0xFF));
    z.push_back(std::uint8_t((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
    at += n;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;  // Adler-32
  for (std::uint8_t byte : raw) {
    // Reducing at every byte keeps both sums under 65521, so each fits its 16-bit half.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(z, (b << 16) | a);
  return z;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& picture) {
  const int w = picture.Width(), h = picture.Height();
  std::vector<std::uint8_t> raw;
  raw.reserve(std::size_t(h) * (std::size_t(w) * 3 + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < w; ++x) {
      const Color c = picture.PixelAt(x, y);
      raw.push_back(std::uint8_t(RedOf(c)));
      raw.push_back(std::uint8_t(GreenOf(c)));
      raw.push_back(std::uint8_t(BlueOf(c)));
    }
  }
  std::vector<std::uint8_t> header;
  PutBigEndian(header, std::uint32_t(w));
  PutBigEndian(header, std::uint32_t(h));
  header.insert(header.end(),
                {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", ZlibStored(raw));
  PutChunk(png, "IEND", {});
  return png;
}

bool WritePng(const Bitmap& picture, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> png = EncodePng(picture);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  // Flushing first brings out errors of buffered writes; a failed open also ends up false here.
  return bool(out.flush());
}

}  // namespace ostaveen::web
