// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input.h"

#include "shell/game.h"

namespace ostaveen {

void Input::ImageBaMouseDown(MouseButton button, int x, int y) {
  if (button != MouseButton::Left || g_.form.TransitionRunning()) return;
  PressedButton = 0;
  g_.screen.Current().Press(x, y);
}

void Input::ImageBaMouseUp(MouseButton button, int x, int y) {
  (void)x;
  (void)y;  // screens act on the button under the press, not under the release
  if (button != MouseButton::Left || g_.form.TransitionRunning()) return;
  if (g_.screen.ScreenNo == ScreenId::Opening) return;  // PressedButton is not touched there
  g_.screen.Current().Release();
  PressedButton = 0;
}

void Input::ImageBaMouseMove(int x, int y) {
  const Form& f = g_.form;
  if (f.Cha_Timer.Enabled() || f.J_Timer.Enabled() || f.Shi_Timer.Enabled()) return;
  if (PressedButton > 0) return;
  g_.screen.Current().Hover(x, y);
}

}  // namespace ostaveen
