// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the BMP decoder turns the game's usual pictures into bitmaps: the 640x480 24-bit
// backgrounds are decoded from the archive every time they are drawn, the 8-bit masks often.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "assets/bmp_decoder.h"

namespace {

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

// A bottom-up BMP with a 40-byte header, a full palette for 8 bits, and patterned pixels.
std::vector<std::uint8_t> MakePicture(int width, int height, int bpp) {
  const std::size_t paletteBytes = bpp == 8 ? 1024 : 0;
  const std::size_t stride = (std::size_t(width) * bpp + 31) / 32 * 4;
  const std::size_t pixelOffset = 54 + paletteBytes;
  std::vector<std::uint8_t> b(pixelOffset + stride * std::size_t(height));
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, std::uint32_t(b.size()));
  Put32(b, 10, std::uint32_t(pixelOffset));
  Put32(b, 14, 40);
  Put32(b, 18, std::uint32_t(width));
  Put32(b, 22, std::uint32_t(height));
  b[26] = 1;
  b[28] = std::uint8_t(bpp);
  for (std::size_t i = 0; i < paletteBytes; ++i) b[54 + i] = std::uint8_t(i);
  for (std::size_t i = pixelOffset; i < b.size(); ++i) b[i] = std::uint8_t(i * 7);
  return b;
}

void BM_DecodeBackground24(benchmark::State& state) {
  const std::vector<std::uint8_t> file = MakePicture(640, 480, 24);
  for (auto _ : state) benchmark::DoNotOptimize(ostaveen::DecodeBmp(file));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(file.size()));
}
BENCHMARK(BM_DecodeBackground24);

void BM_DecodePicture8(benchmark::State& state) {
  const std::vector<std::uint8_t> file = MakePicture(640, 480, 8);
  for (auto _ : state) benchmark::DoNotOptimize(ostaveen::DecodeBmp(file));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(file.size()));
}
BENCHMARK(BM_DecodePicture8);

void BM_DecodeFaceMask8(benchmark::State& state) {
  const std::vector<std::uint8_t> file = MakePicture(100, 100, 8);
  for (auto _ : state) benchmark::DoNotOptimize(ostaveen::DecodeBmp(file));
}
BENCHMARK(BM_DecodeFaceMask8);

}  // namespace
