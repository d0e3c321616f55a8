// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The per-pixel work of every frame, each beside a plain memory copy of the bytes it writes (the
// limit such work can reach): our BMP decoder beside Qt's own reader on the same bytes, an 8-bit
// picture decoded and turned into 32 bits beside Qt doing the same, the wipe's soft edge (one
// 32 x 480 strip through its mask), the shade of the narration window, the stretch of the plain
// picture to the whole screen; and whole timer ticks, on the demo data: of a wipe into the title
// and of the CG pan.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <QImage>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "assets/bmp_decoder.h"
#include "copy_yardstick.h"
#include "demo/demo_data.h"
#include "demo_folder.h"
#include "frontends/headless/headless_host.h"
#include "shell/game.h"

namespace {

using namespace ostaveen;
using bench::CopyBytes;

std::span<const std::uint8_t> Slot(int slot) {
  static const std::vector<std::uint8_t> archive = demo::BuildDemoArchive();
  return std::span(archive).subspan(kImageOffsets[std::size_t(slot)], ImageSlotSpan(slot));
}

std::size_t DecodedBytes(std::span<const std::uint8_t> bmp) {
  const BmpInfo info = ReadBmpInfo(bmp);
  return std::size_t(info.Width) * std::size_t(info.Height) * 4;
}

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

// A 640 x 480 background stored with a 256-colour palette, as another data set may hold one.
std::span<const std::uint8_t> Background8() {
  static const std::vector<std::uint8_t> file = [] {
    const std::size_t pixelOffset = 54 + 1024;
    std::vector<std::uint8_t> b(pixelOffset + 640 * 480);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, std::uint32_t(pixelOffset));
    Put32(b, 14, 40);
    Put32(b, 18, 640);
    Put32(b, 22, 480);
    b[26] = 1;
    b[28] = 8;
    for (std::size_t i = 0; i < 1024; ++i) b[54 + i] = std::uint8_t(i * 13);
    for (std::size_t i = pixelOffset; i < b.size(); ++i) b[i] = std::uint8_t(i * 7 + i / 640);
    return b;
  }();
  return file;
}

void BM_DecodeOurs(benchmark::State& state) {
  auto bytes = Slot(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBmp(bytes));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
// Slot 19 is a 640 x 480 background, slot 40 the 640 x 1000 CG.
BENCHMARK(BM_DecodeOurs)->Arg(19)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_DecodeOutputMemcpy(benchmark::State& state) {
  CopyBytes(state, DecodedBytes(Slot(int(state.range(0)))));
}
BENCHMARK(BM_DecodeOutputMemcpy)->Arg(19)->Arg(40)->Unit(benchmark::kMicrosecond);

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

// An 8-bit picture decoded and turned into 32-bit pixels through its palette. Slot 5 is the
// outcome banner's mask, 306 x 62.
void BM_Decode8To32Ours(benchmark::State& state, std::span<const std::uint8_t> bytes) {
  for (auto _ : state) {
    Bitmap picture = DecodeBmp(bytes);
    picture.ConvertTo32();
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK_CAPTURE(BM_Decode8To32Ours, slot5, Slot(5))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Decode8To32Ours, background640, Background8())->Unit(benchmark::kMicrosecond);

void BM_Decode8To32Qt(benchmark::State& state, std::span<const std::uint8_t> bytes) {
  for (auto _ : state) {
    QImage image;
    image.loadFromData(bytes.data(), int(bytes.size()), "BMP");
    benchmark::DoNotOptimize(image.convertToFormat(QImage::Format_RGB32));
  }
}
BENCHMARK_CAPTURE(BM_Decode8To32Qt, slot5, Slot(5))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Decode8To32Qt, background640, Background8())->Unit(benchmark::kMicrosecond);

void BM_Decode8To32OutputMemcpy(benchmark::State& state, std::span<const std::uint8_t> bytes) {
  CopyBytes(state, DecodedBytes(bytes));
}
BENCHMARK_CAPTURE(BM_Decode8To32OutputMemcpy, slot5, Slot(5))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Decode8To32OutputMemcpy, background640, Background8())
    ->Unit(benchmark::kMicrosecond);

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

// A masked picture whose rows end past the last whole vector (as a speaker's face may): the
// last pixels of every row take the row's last vector again.
void BM_BlendMaskedRaggedRows(benchmark::State& state) {
  const int width = int(state.range(0));
  Bitmap dest(640, 480);
  Bitmap face(width, 160);
  face.Fill(RGB(30, 140, 220));
  Bitmap mask(width, 160, PixelFormat::Indexed8);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < width; ++x) mask.Row(y)[x] = std::uint8_t((x * 7 + y * 3) & 255);
  for (auto _ : state) {
    BlendMasked(dest, Point{200, 100}, face, mask);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BlendMaskedRaggedRows)->Arg(96)->Arg(110)->Unit(benchmark::kMicrosecond);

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

void BM_ShadeOutputMemcpy(benchmark::State& state) {
  CopyBytes(state, std::size_t(615 - 25) * (460 - 380) * 4);
}
BENCHMARK(BM_ShadeOutputMemcpy)->Unit(benchmark::kMicrosecond);

// The plain picture (slot 1, 64 x 48) stretched over the whole screen, as the opening, the
// briefing and the story scenes draw it.
void BM_StretchImage(benchmark::State& state) {
  const Bitmap picture = DecodeBmp(Slot(1));
  Bitmap screen(640, 480);
  for (auto _ : state) {
    CopyRect(screen, Rect{0, 0, 640, 480}, picture, Rect{0, 0, picture.Width(), picture.Height()});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StretchImage)->Unit(benchmark::kMicrosecond);

void BM_StretchOutputMemcpy(benchmark::State& state) {
  CopyBytes(state, 640 * 480 * 4);
}
BENCHMARK(BM_StretchOutputMemcpy)->Unit(benchmark::kMicrosecond);

// A game on the demo data, run up to its idle title.
struct TitleGame {
  std::ostringstream out;
  HeadlessHost host{out, 1, nullptr};
  Game game;
  explicit TitleGame(const std::filesystem::path& root, bool mapped = false) : game(host, root) {
    host.Attach(game);
    game.res.MapArchive(mapped);
    game.Start();
    host.Advance(3000);
  }
};

// One whole tick of the wipe into the title, as the timer runs it through the event boundary:
// tick 0 composes the title in the back buffer and draws the first soft edge, tick 10 reveals a
// strip and draws the next edge, tick 21 activates the title (buttons, animation).
void RunTitleWipeTick(benchmark::State& state, bool mapped) {
  TitleGame t(bench::DemoRoot(), mapped);
  Timer& cha = t.game.form.Cha_Timer;
  const int tick = int(state.range(0));
  for (auto _ : state) {
    t.game.screen.ChangeScreen(ScreenId::Title);
    cha.Tag = tick;
    t.game.Tick(cha);
    benchmark::ClobberMemory();
  }
  if (!t.host.Lines().empty()) state.SkipWithError(t.host.Lines().front().c_str());
}
void BM_TitleWipeTick(benchmark::State& state) {
  RunTitleWipeTick(state, false);
}
BENCHMARK(BM_TitleWipeTick)->Arg(0)->Arg(10)->Arg(21)->Unit(benchmark::kMicrosecond);

// Tick 0 with the archive read through its map, as the replay reads it.
void BM_TitleWipeTickMapped(benchmark::State& state) {
  RunTitleWipeTick(state, true);
}
BENCHMARK(BM_TitleWipeTickMapped)->Arg(0)->Unit(benchmark::kMicrosecond);

// One tick of the pan down the 640 x 1000 CG (picture 1), as CG_Timer runs it; the pan is
// started again, untimed, before it would reach the top and end.
void BM_CgPanTick(benchmark::State& state) {
  TitleGame t(bench::DemoRoot());
  Timer& timer = t.game.form.CG_Timer;
  for (auto _ : state) {
    if (!timer.Enabled() || t.game.cg.CGScrollY <= 0) {
      state.PauseTiming();
      t.game.stages.CgNo = 1;
      t.game.cg.EnterCGViewer();
      timer.SetEnabled(true);
      state.ResumeTiming();
    }
    t.game.Tick(timer);
    benchmark::ClobberMemory();
  }
  if (!t.host.Lines().empty()) state.SkipWithError(t.host.Lines().front().c_str());
}
BENCHMARK(BM_CgPanTick)->Unit(benchmark::kMicrosecond);

// What a pan tick moved before: the 640 x 480 window copied onto the screen.
void BM_CgPanOutputMemcpy(benchmark::State& state) {
  CopyBytes(state, 640 * 480 * 4);
}
BENCHMARK(BM_CgPanOutputMemcpy)->Unit(benchmark::kMicrosecond);

// The wipe's middle ticks (1 to 20) as they run in play: each right after the one before, the
// first right after tick 0 composed the title, so the strips come as cold as they do in a game.
// The time is that of the twenty ticks together.
void BM_TitleWipeMiddleTicks(benchmark::State& state) {
  TitleGame t(bench::DemoRoot());
  Timer& cha = t.game.form.Cha_Timer;
  for (auto _ : state) {
    state.PauseTiming();
    t.game.screen.ChangeScreen(ScreenId::Title);
    cha.Tag = 0;
    t.game.Tick(cha);
    state.ResumeTiming();
    for (int tick = 1; tick <= 20; ++tick) t.game.Tick(cha);
    benchmark::ClobberMemory();
  }
  if (!t.host.Lines().empty()) state.SkipWithError(t.host.Lines().front().c_str());
}
BENCHMARK(BM_TitleWipeMiddleTicks)->Unit(benchmark::kMicrosecond);

// The twenty ticks' copies of the strips and soft edges, as one memory copy: the bytes they
// write (a 32 x 480 strip revealed and another blended at each tick).
void BM_WipeMiddleTicksOutputMemcpy(benchmark::State& state) {
  std::vector<std::uint8_t> from(32 * 480 * 4 * 2, 7), to(from.size());
  for (auto _ : state) {
    for (int tick = 1; tick <= 20; ++tick) {
      std::memcpy(to.data(), from.data(), from.size());
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_WipeMiddleTicksOutputMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
