// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front end's text drawing, as the game's pages ask for it: one line of the story (beside a
// copy of the pixels its glyphs cover), and a whole briefing page (title, board size, four
// conditions, the prompt mark), and a number of two characters; and the glyph blend alone, with
// each instruction set. The lines land on their own earlier drawing: what a line costs does not
// depend on the pixels under it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "copy_yardstick.h"
#include "frontends/common/glyph_blend.h"
#include "frontends/qt/support/text_painter.h"
#include "platform/sjis.h"

namespace {

using namespace ostaveen;

// Text needs Qt's font database: one application for the whole benchmark run, without a screen.
void NeedApplication() {
  static int argc = 1;
  static char name[] = "ostaveen_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QGuiApplication(argc, argv);
    qt::InstallFontSubstitutes();
    qt::PrepareText();
    return a;
  }();
  (void)app;
}

// A picture with something under the text: a gradient, as a background would be.
Bitmap Background() {
  Bitmap b(640, 480);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, RGB(x / 3, y / 2, (x + y) / 5));
  return b;
}

struct Line {
  int X, Y;
  std::string Sjis;
};

FontState White(int sizePt = 12) {
  FontState f;
  f.NameSjis = sjis::FromUtf8("ＭＳ ゴシック");
  f.SizePt = sizePt;
  return f;
}

std::vector<Line> BriefingPage() {
  const char* utf8[] = {"ストーリーモード　初級",
                        "縦　8×横　12",
                        "＜条件＞",
                        "LIFE×３回…RETRY出来る回数です。",
                        "HINT×３回…HINTを押すと取れるコマを",
                        "　　　　　　明るく表示します。",
                        "▼"};
  const int tops[] = {212, 242, 272, 292, 312, 332, 400};
  std::vector<Line> page;
  for (int i = 0; i < 7; ++i)
    page.push_back({i == 6 ? 600 : 180, tops[i], sjis::FromUtf8(utf8[i])});
  return page;
}

void DrawLines(benchmark::State& state, const std::vector<Line>& lines) {
  NeedApplication();
  Bitmap target = Background();
  const FontState font = White();
  for (auto _ : state) {
    for (const Line& l : lines) qt::DrawText(target, l.X, l.Y, l.Sjis, font);
    benchmark::ClobberMemory();
  }
}

const Line& StoryLine() {
  static const Line line{160, 380, sjis::FromUtf8("「……ここが、あの噂の屋敷なのね。」")};
  return line;
}

void BM_TextOneLine(benchmark::State& state) {
  DrawLines(state, {StoryLine()});
}
BENCHMARK(BM_TextOneLine)->Unit(benchmark::kMicrosecond);

// The box of pixels a line's drawing changes: its text drawn on black, and the ink found.
struct InkBox {
  int Left, Top, Right, Bottom;
  std::size_t Bytes() const { return 4 * std::size_t(Right - Left) * std::size_t(Bottom - Top); }
};

InkBox InkOf(const Line& line) {
  NeedApplication();
  Bitmap picture(640, 480);
  qt::DrawText(picture, line.X, line.Y, line.Sjis, White());
  InkBox box{picture.Width(), picture.Height(), 0, 0};
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if ((picture.PixelAt(x, y) & 0xffffff) != 0)
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
               std::max(box.Bottom, y + 1)};
  return box;
}

// The yardstick of BM_TextOneLine: a copy of the bytes of the box its glyphs change.
void BM_TextOneLineMemcpy(benchmark::State& state) {
  bench::CopyBytes(state, InkOf(StoryLine()).Bytes());
}
BENCHMARK(BM_TextOneLineMemcpy)->Unit(benchmark::kMicrosecond);

// One glyph of the script's size (16 x 16 coverage bytes, every level) blended with each
// instruction set the processor runs, the plain loop last: the argument indexes
// glyphs::RunnableBlenders().
void BM_BlendGlyph(benchmark::State& state) {
  const auto blenders = glyphs::RunnableBlenders();
  const auto which = std::size_t(state.range(0));
  if (which >= blenders.size()) {
    state.SkipWithError("no such instruction set here");
    return;
  }
  constexpr int kSide = 16;
  Bitmap target = Background();
  std::vector<std::uint8_t> coverage(kSide * kSide);
  for (std::size_t i = 0; i < coverage.size(); ++i) coverage[i] = std::uint8_t(i * 37);
  const glyphs::CoverageBlock block{target.Row(100) + 4 * 200,
                                    std::ptrdiff_t(target.Stride()),
                                    coverage.data(),
                                    kSide,
                                    kSide,
                                    kSide};
  for (auto _ : state) {
    blenders[which].Blend(block, 0xffffffffu);
    benchmark::ClobberMemory();
  }
  state.SetLabel(blenders[which].Target);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * 4 * kSide * kSide);
}
BENCHMARK(BM_BlendGlyph)->DenseRange(0, 4)->Unit(benchmark::kNanosecond);

// A number of the gallery's: a line of two characters, where the work around the glyphs shows.
void BM_TextShortLine(benchmark::State& state) {
  DrawLines(state, {{320, 240, " 7"}});
}
BENCHMARK(BM_TextShortLine)->Unit(benchmark::kMicrosecond);

void BM_TextBriefingPage(benchmark::State& state) {
  DrawLines(state, BriefingPage());
}
BENCHMARK(BM_TextBriefingPage)->Unit(benchmark::kMicrosecond);

}  // namespace
