// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the story scene player on a fuzzed script. A fresh game on the demo data reads the
// input as its script, enters a scene the way the stage select does and is clicked through it: a
// bounded run of clicks, each after the wipe, as long as the scene (or its CG) is shown. The first
// byte chooses the scene (bits 0-1: StageInGroup 0-3), the clicks (bits 2-4: 1 to 8) and the
// pause before each (bits 5-6: 0, 50, 200 or 450 ms; the longer ones let the page prompt blink
// and animation frames run; a CG is clicked away after one step of its pan at most); the rest is
// the script's text, split as the game splits the archive's. Bad script
// is reported by the game and play goes on, so errors are expected; a crash, a sanitizer report
// or a broken invariant is not.
//
// For speed the run skips what only draws or reads what the run does not use: the demo script
// (the game's archive holds its pictures only), the opening (the scene starts at the pace of wipes
// it leaves behind), and the middle ticks of every wipe, which copy strips of the back buffer onto
// the screen; each wipe still enters its screen at its first tick and activates it at its last.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/support/check.h"
#include "fuzz/support/fuzz_game.h"
#include "scenario/script_text.h"

namespace {

using namespace ostaveen;

constexpr int kWipePaceMs = 50;  // Cha_Timer after the opening
constexpr int kFirstTick = 0, kLastTick = 21;
constexpr int kMaxWipesInARow = 64;
constexpr int kCgStepMs = 40;  // CG_Timer at the normal pan speed

// From a wipe's first tick straight to its last; an activation that starts the next wipe (a
// background change shows its page at the end of its own wipe) goes on the same way.
void FinishWipes(fuzz::FuzzGame& f) {
  Timer& cha = f.game.form.Cha_Timer;
  for (int i = 0; i < 2 * kMaxWipesInARow && cha.Enabled() && !f.host.FormHasClosed(); ++i) {
    if (cha.Tag > kFirstTick && cha.Tag < kLastTick) cha.Tag = kLastTick;
    f.host.Advance(cha.Interval());
  }
}

bool InScene(const Game& g) {
  return g.screen.ScreenNo == ScreenId::Story || g.screen.ScreenNo == ScreenId::CgViewer;
}

void CheckState(const Game& g) {
  FUZZ_CHECK(
      g.story.ScriptPos >= 0 && std::size_t(g.story.ScriptPos) <= g.script.Lines().size() + 1,
      "ScriptPos left the script");
  FUZZ_CHECK(int(g.screen.ScreenNo) >= 0 && int(g.screen.ScreenNo) < kScreenCount,
             "ScreenNo is no screen");
  for (int box = 1; box <= 4; ++box) {
    const int face = g.story.WindowFaces[box];
    FUZZ_CHECK(face >= 0 && face <= 10, "a speech box holds a face that does not exist");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int scene = data[0] & 3;
  const int clicks = 1 + ((data[0] >> 2) & 7);
  constexpr int kPausesMs[] = {0, 50, 200, 450};
  const int pauseMs = kPausesMs[(data[0] >> 5) & 3];
  fuzz::FuzzGame f(fuzz::Script::None);
  Game& g = f.game;
  g.script.SetLines(scenario::SplitScript(std::span(data + 1, size - 1)));
  g.form.Cha_Timer.SetInterval(kWipePaceMs);
  g.stages.GroupNo = 1;
  g.stages.StageInGroup = scene;
  g.screen.ChangeScreen(ScreenId::Story);
  for (int i = 0; i < clicks && !f.host.FormHasClosed(); ++i) {
    FinishWipes(f);
    CheckState(g);
    if (!InScene(g)) break;
    f.host.Advance(g.screen.ScreenNo == ScreenId::CgViewer ? std::min(pauseMs, kCgStepMs)
                                                           : pauseMs);
    g.MouseDown(MouseButton::Left, 320, 240);
    g.MouseUp(MouseButton::Left, 320, 240);
    CheckState(g);
  }
  return 0;
}
