// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ostaveen-fuzz-seeds ARCHIVE OUT: the larger seed corpora of the fuzz targets, made at build time
// from the demo archive: every picture of the archive and one small picture in every BMP kind the
// decoder reads (bmp_decoder), an overlay record for every slot and for the script (archive), the
// demo script (script_text) and its scenes (story_player). Plain C++, no game.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "assets/archive_layout.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using ostaveen::ImageSlotSpan;
using ostaveen::kImageOffsets;
using ostaveen::kImageSlotCount;
using ostaveen::kScriptOffset;

void Write(const fs::path& file, std::span<const std::uint8_t> bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void Put(Bytes& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

// --- One small picture in every kind of BMP ------------------------------------------------------

// 13 x 7: odd widths make every row need its padding; 16 colours, so the same picture serves
// every bit count.
constexpr int kW = 13, kH = 7;
int IndexAt(int x, int y) {
  return (x / 2 + y * 3) % 16;
}
std::uint32_t ColourOf(int index) {  // 0x00RRGGBB
  return std::uint32_t(index * 16) << 16 | std::uint32_t(255 - index * 16) << 8 |
         std::uint32_t((index * 37) & 255);
}

struct Kind {
  const char* Name;
  int HeaderSize;
  int Bits;
  int Compression;  // 0 RGB, 1 RLE8, 2 RLE4, 3 BITFIELDS, 6 ALPHABITFIELDS
  bool TopDown = false;
  std::uint32_t Masks[4] = {0, 0, 0, 0};
};

Bytes PixelRows(const Kind& k) {
  Bytes rows;
  for (int r = 0; r < kH; ++r) {
    const int y = k.TopDown ? r : kH - 1 - r;
    Bytes row;
    if (k.Bits <= 8) {
      std::uint32_t acc = 0;
      int filled = 0;
      for (int x = 0; x < kW; ++x) {
        acc = acc << k.Bits | std::uint32_t(IndexAt(x, y) & ((1 << k.Bits) - 1));
        filled += k.Bits;
        if (filled == 8) {
          row.push_back(std::uint8_t(acc));
          acc = 0;
          filled = 0;
        }
      }
      if (filled > 0) row.push_back(std::uint8_t(acc << (8 - filled)));
    } else {
      for (int x = 0; x < kW; ++x) {
        const std::uint32_t c = ColourOf(IndexAt(x, y));
        const std::uint32_t r8 = c >> 16 & 255, g8 = c >> 8 & 255, b8 = c & 255;
        if (k.Bits == 16 && k.Masks[1] == 0x07E0)
          Put(row, (r8 >> 3) << 11 | (g8 >> 2) << 5 | (b8 >> 3), 2);
        else if (k.Bits == 16)
          Put(row, (r8 >> 3) << 10 | (g8 >> 3) << 5 | (b8 >> 3), 2);
        else if (k.Bits == 24)
          Put(row, c, 3);
        else
          Put(row, c | 0x80000000u, 4);
      }
    }
    while (row.size() % 4) row.push_back(0);
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return rows;
}

// Runs of one index per row, then end of line; a delta and an absolute run in the middle, and the
// end of the picture.
Bytes RleRows(const Kind& k) {
  Bytes d;
  for (int y = kH - 1; y >= 0; --y) {
    int x = 0;
    if (y == 3) {  // absolute mode: three single pixels, padded to a word
      d.insert(d.end(), {0, 3});
      if (k.Bits == 8) {
        d.insert(d.end(), {std::uint8_t(IndexAt(0, y)), std::uint8_t(IndexAt(1, y)),
                           std::uint8_t(IndexAt(2, y)), 0});
      } else {
        d.insert(d.end(), {std::uint8_t(IndexAt(0, y) << 4 | IndexAt(1, y)),
                           std::uint8_t(IndexAt(2, y) << 4)});
      }
      x = 3;
    }
    while (x < kW) {
      int n = 1;
      while (x + n < kW && IndexAt(x + n, y) == IndexAt(x, y)) ++n;
      const std::uint8_t i = std::uint8_t(IndexAt(x, y));
      d.insert(d.end(), {std::uint8_t(n), k.Bits == 8 ? i : std::uint8_t(i << 4 | i)});
      x += n;
    }
    if (y == 1) {  // skip the last row with a delta, then end the picture
      d.insert(d.end(), {0, 2, 0, 1, 0, 1});
      return d;
    }
    d.insert(d.end(), {0, 0});
  }
  d.insert(d.end(), {0, 1});
  return d;
}

Bytes MakeBmp(const Kind& k) {
  const bool rle = k.Compression == 1 || k.Compression == 2;
  const Bytes pixels = rle ? RleRows(k) : PixelRows(k);
  const int paletteEntries = k.Bits <= 8 ? 1 << k.Bits : 0;
  const int entrySize = k.HeaderSize == 12 ? 3 : 4;
  const bool masksAfter = k.HeaderSize == 40 && (k.Compression == 3 || k.Compression == 6);
  const int maskBytes = masksAfter ? (k.Compression == 6 ? 16 : 12) : 0;
  const std::uint32_t offBits =
      14 + std::uint32_t(k.HeaderSize + maskBytes + paletteEntries * entrySize);
  Bytes b{'B', 'M'};
  Put(b, offBits + std::uint32_t(pixels.size()), 4);
  Put(b, 0, 4);
  Put(b, offBits, 4);
  Put(b, std::uint32_t(k.HeaderSize), 4);
  if (k.HeaderSize == 12) {
    Put(b, kW, 2);
    Put(b, kH, 2);
    Put(b, 1, 2);
    Put(b, std::uint32_t(k.Bits), 2);
  } else {
    Put(b, kW, 4);
    Put(b, std::uint32_t(k.TopDown ? -kH : kH), 4);
    Put(b, 1, 2);
    Put(b, std::uint32_t(k.Bits), 2);
    Put(b, std::uint32_t(k.Compression), 4);
    Put(b, std::uint32_t(pixels.size()), 4);
    Put(b, 2835, 4);
    Put(b, 2835, 4);
    Put(b, std::uint32_t(paletteEntries), 4);
    Put(b, 0, 4);
    for (int i = 0; i < 4 && 40 + 4 * i < k.HeaderSize; ++i) Put(b, k.Masks[i], 4);
    while (b.size() < 14 + std::size_t(k.HeaderSize)) b.push_back(0);
    for (int i = 0; i < maskBytes / 4; ++i) Put(b, k.Masks[i], 4);
  }
  for (int i = 0; i < paletteEntries; ++i) Put(b, ColourOf(i), entrySize);
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

void WriteKinds(const fs::path& dir) {
  const Kind kinds[] = {
      {"bits1", 40, 1, 0},
      {"bits4", 40, 4, 0},
      {"bits8", 40, 8, 0},
      {"rle8", 40, 8, 1},
      {"rle4", 40, 4, 2},
      {"bits16-555", 40, 16, 0},
      {"bits16-565", 40, 16, 3, false, {0xF800, 0x07E0, 0x001F, 0}},
      {"bits24", 40, 24, 0},
      {"bits24-topdown", 40, 24, 0, true},
      {"bits32", 40, 32, 0},
      {"bits32-bitfields", 40, 32, 3, false, {0xFF0000, 0xFF00, 0xFF, 0}},
      {"bits32-alphabitfields", 40, 32, 6, false, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
      {"v2-bits16", 52, 16, 3, false, {0xF800, 0x07E0, 0x001F, 0}},
      {"v3-bits32", 56, 32, 3, false, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
      {"v4-bits24", 108, 24, 0},
      {"v5-bits8", 124, 8, 0},
      {"os2-bits24", 12, 24, 0},
      {"os2-bits8", 12, 8, 0},
      {"os2v2-bits4", 64, 4, 0},
  };
  for (const Kind& k : kinds) Write(dir / (std::string("kind-") + k.Name + ".bmp"), MakeBmp(k));
}

// --- Seeds from the demo archive -----------------------------------------------------------------

// A slot's picture on its own: its span, cut to the size its file header gives when that fits.
std::span<const std::uint8_t> SlotPicture(std::span<const std::uint8_t> archive, int slot) {
  auto bytes = archive.subspan(kImageOffsets[std::size_t(slot)], ImageSlotSpan(slot));
  if (bytes.size() >= 14) {
    const std::uint32_t size = Get32(bytes, 2);
    if (size >= 14 && size <= bytes.size()) bytes = bytes.first(size);
  }
  return bytes;
}

std::string Two(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ostaveen-fuzz-seeds ARCHIVE OUT\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes archive((std::istreambuf_iterator<char>(in)), {});
    if (archive.size() <= kScriptOffset)
      throw std::runtime_error("no archive at " + std::string(argv[1]));
    const fs::path out = argv[2];
    const auto script = std::span(archive).subspan(kScriptOffset);

    WriteKinds(out / "bmp_decoder");
    for (int slot = 0; slot < kImageSlotCount; ++slot) {
      const auto picture = SlotPicture(archive, slot);
      Write(out / "bmp_decoder" / ("slot" + Two(slot) + ".bmp"), picture);
      // The archive overlay that writes the slot's headers over themselves.
      Bytes record{std::uint8_t(slot), 0, 0, 54, 0};
      record.insert(record.end(), picture.begin(),
                    picture.begin() + std::min<std::size_t>(54, picture.size()));
      Write(out / "archive" / ("slot" + Two(slot)), record);
    }
    Bytes scriptRecord{std::uint8_t(kImageSlotCount)};
    scriptRecord.insert(scriptRecord.end(), script.begin(), script.end());
    Write(out / "archive" / "script", scriptRecord);
    Bytes endRecord{std::uint8_t(kImageSlotCount + 1)};
    Put(endRecord, kImageOffsets[74] + 1000, 4);
    Write(out / "archive" / "end-in-slot74", endRecord);

    Write(out / "script_text" / "demo-script", script);
    for (int scene = 0; scene < 4; ++scene) {
      Bytes story{std::uint8_t(0x7C | scene)};  // 8 clicks, 450 ms before each
      story.insert(story.end(), script.begin(), script.end());
      Write(out / "story_player" / ("demo-scene" + std::to_string(scene)), story);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ostaveen-fuzz-seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
