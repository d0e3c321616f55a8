// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the idle title costs between two clicks: one tick of the character animation as
// Ani_Timer runs it through the event boundary (the title's frame pasted onto the screen and
// into the back buffer), and the colour-keyed piece of DrawTransparent (the board's continue
// prompt), each beside a memory copy of the bytes it writes.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "assets/archive_layout.h"
#include "assets/drawing.h"
#include "assets/resources.h"
#include "copy_yardstick.h"
#include "demo/demo_data.h"
#include "demo_folder.h"
#include "frontends/headless/headless_host.h"
#include "layout/board.h"
#include "shell/game.h"

namespace {

using namespace ostaveen;
using bench::CopyBytes;
namespace lay = layout::board;

// A game on the demo data, run up to its idle title, where only Ani_Timer runs.
struct IdleTitle {
  std::ostringstream out;
  HeadlessHost host{out, 1, nullptr};
  Game game;
  IdleTitle() : game(host, bench::DemoRoot()) {
    host.Attach(game);
    game.Start();
    host.Advance(3000);
  }
};

// Ticks one after the other, as the timer runs them: 30 in a row cover the title frame's whole
// cycle, so the time is the mean of the ticks that change the frame and those that do not.
void BM_IdleTitleAnimTick(benchmark::State& state) {
  IdleTitle t;
  Timer& ani = t.game.form.Ani_Timer;
  if (!ani.Enabled()) state.SkipWithError("Ani_Timer does not run on the idle title");
  for (auto _ : state) {
    t.game.Tick(ani);
    t.game.draw.Screen().ForgetChanges();
    benchmark::ClobberMemory();
  }
  if (!t.host.Lines().empty()) state.SkipWithError(t.host.Lines().front().c_str());
}
BENCHMARK(BM_IdleTitleAnimTick)->Unit(benchmark::kMicrosecond);

// What a tick writes: the 128 x 49 frame on the screen and in the back buffer.
void BM_IdleTitleAnimTickOutputMemcpy(benchmark::State& state) {
  CopyBytes(state, 2 * 128 * 49 * 4);
}
BENCHMARK(BM_IdleTitleAnimTickOutputMemcpy)->Unit(benchmark::kMicrosecond);

// The continue prompt's 53 x 20 piece, keyed by its top-left pixel, onto the screen.
void BM_DrawTransparent(benchmark::State& state) {
  IdleTitle t;
  Drawing& draw = t.game.draw;
  const Resources::EventScope oneEvent(t.game.res);  // the archive looked up once, as in play
  for (auto _ : state) {
    draw.DrawTransparent(lay::ContinuePromptFrame(1), lay::kContinuePromptPlace,
                         slot::kContinuePrompt, DrawTarget::Screen);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawTransparent)->Unit(benchmark::kMicrosecond);

void BM_DrawTransparentOutputMemcpy(benchmark::State& state) {
  CopyBytes(state, std::size_t(lay::kContinuePromptPlace.Width()) *
                       std::size_t(lay::kContinuePromptPlace.Height()) * 4);
}
BENCHMARK(BM_DrawTransparentOutputMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
