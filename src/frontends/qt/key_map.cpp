// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/key_map.h"

#include "shell/game.h"

namespace ostaveen {

KeyCommand KeyCommandOf(int key, Qt::KeyboardModifiers modifiers) {
  // Shift and the keypad's own flag do not change what a key means here, Ctrl, Alt and Meta do.
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  for (const KeyBinding& b : kKeyBindings)
    if (b.Key == key && held == b.Modifiers) return b.Command;
  return KeyCommand::None;
}

bool ClickAnywhereScreen(const Game& g) {
  using Outcome = PlayLoop::Outcome;
  switch (g.screen.ScreenNo) {
    case ScreenId::CgViewer:
    case ScreenId::Story:
    case ScreenId::DemoEnd:
    case ScreenId::Outcome:
      return true;
    case ScreenId::Briefing: {
      const Outcome outcome = g.play.PuzzleOutcome;
      if (g.stages.GroupNo == kFreeGameGroup && outcome != Outcome::None) return true;
      // The briefing, the lost picture.
      return outcome == Outcome::None || outcome == Outcome::StuckWithoutLives ||
             outcome == Outcome::GaveUp;
    }
    default:
      return false;
  }
}

bool OnStoryPage(const Game& g) {
  return g.screen.ScreenNo == ScreenId::Story && !g.form.TransitionRunning() && !g.cg.GalleryView &&
         g.story.ScriptPos > 0 && !g.story.Backlog.Pages().empty();
}

}  // namespace ostaveen
