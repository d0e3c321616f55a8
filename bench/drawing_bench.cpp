// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The per-pixel work of every frame: our BMP decoder beside Qt's own reader on the same bytes,
// the wipe's soft edge (one 32 x 480 strip through its mask) beside a plain copy of as many bytes,
// and the shade of the narration window.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <sstream>

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "assets/bmp_decoder.h"
#include "demo/demo_data.h"
#include "frontends/headless/headless_host.h"
#include "shell/game.h"

namespace {

using namespace ostaveen;

std::span<const std::uint8_t> Slot(int slot) {
  static const std::vector<std::uint8_t> archive = demo::BuildDemoArchive();
  return std::span(archive).subspan(kImageOffsets[std::size_t(slot)], ImageSlotSpan(slot));
}

void BM_DecodeOurs(benchmark::State& state) {
  auto bytes = Slot(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBmp(bytes));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
// Slot 19 is a 640 x 480 background, slot 40 the 640 x 1000 CG.
BENCHMARK(BM_DecodeOurs)->Arg(19)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_DecodeQt(benchmark::State& state) {
  auto bytes = Slot(int(state.range(0)));
  for (auto _ : state) {
    QImage image;
    image.loadFromData(bytes.data(), int(bytes.size()), "BMP");
    benchmark::DoNotOptimize(image);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_DecodeQt)->Arg(19)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_SoftEdgeBlend(benchmark::State& state) {
  Bitmap dest(640, 480);
  Bitmap strip(32, 480);
  strip.Fill(RGB(200, 100, 50));
  Bitmap mask(32, 480, PixelFormat::Indexed8);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 32; ++x) mask.Row(y)[x] = std::uint8_t(255 - x * 8);
  for (auto _ : state) {
    BlendMasked(dest, Point{320, 0}, strip, mask);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SoftEdgeBlend)->Unit(benchmark::kMicrosecond);

void BM_StripMemcpy(benchmark::State& state) {
  std::vector<std::uint8_t> from(32 * 480 * 4, 7), to(32 * 480 * 4);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StripMemcpy)->Unit(benchmark::kMicrosecond);

void BM_ShadeNarrationWindow(benchmark::State& state) {
  std::ostringstream out;
  HeadlessHost host(out, 1, nullptr);
  Game game(host, "/nonexistent");
  game.res.BackBuffer = Bitmap(640, 480);
  game.res.BackBuffer.Fill(RGB(255, 200, 100));
  game.form.ImageBa.Picture = Bitmap(640, 480);
  for (auto _ : state) {
    game.draw.ShadeRect(ShadeMode::BackToScreen, Rect{25, 380, 615, 460});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShadeNarrationWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
