// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/key_map.h"

#include "shell/game.h"

namespace ostaveen {

namespace {
constexpr int kFreeGameGroup = 7;
}  // namespace

KeyCommand KeyCommandOf(int key, Qt::KeyboardModifiers modifiers) {
  // Shift and the keypad's own flag do not change what a key means here, Ctrl, Alt and Meta do.
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  for (const KeyBinding& b : kKeyBindings)
    if (b.Key == key && held == b.Modifiers) return b.Command;
  return KeyCommand::None;
}

bool ClickAnywhereScreen(const Game& g) {
  switch (g.screen.ScreenNo) {
    case screen_no::kCgViewer:
    case screen_no::kStory:
    case screen_no::kDemoEnd:
    case screen_no::kOutcome:
      return true;
    case screen_no::kBriefing: {
      const int outcome = g.play.PuzzleOutcome;
      if (g.stages.GroupNo == kFreeGameGroup && outcome != 0) return true;  // its outcome
      return outcome == 0 || outcome == 3 || outcome == 5;  // the briefing, the lost picture
    }
    default:
      return false;
  }
}

bool OnStoryPage(const Game& g) {
  return g.screen.ScreenNo == screen_no::kStory && !g.form.TransitionRunning() &&
         g.form.CG_Timer.Tag != 1 && g.story.ScriptPos > 0 && !g.story.Backlog.Pages().empty();
}

}  // namespace ostaveen
