// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input.h"

#include "shell/buttons.h"
#include "shell/form.h"
#include "shell/screen_machine.h"

namespace ostaveen {

void Input::ImageBaMouseDown(MouseButton button, int x, int y) {
  if (button != MouseButton::Left || form_.TransitionRunning()) return;
  if (leftHeld_) {
    // The release that never came goes first; it may start a wipe, which this press then waits
    // for like any other.
    leftHeld_ = false;
    ReleaseToScreen();
    if (form_.TransitionRunning()) return;
  }
  leftHeld_ = true;
  buttons_.PressedButton = 0;
  screen_.Current().Press(x, y);
}

void Input::ImageBaMouseUp(MouseButton button, int x, int y) {
  (void)x;
  (void)y;  // screens act on the button under the press, not under the release
  if (button != MouseButton::Left) return;
  // The button is up even when a wipe swallows its release.
  leftHeld_ = false;
  if (form_.TransitionRunning()) return;
  ReleaseToScreen();
}

void Input::ReleaseToScreen() {
  if (screen_.ScreenNo == ScreenId::Opening) return;  // PressedButton is not touched there
  screen_.Current().Release();
  buttons_.PressedButton = 0;
}

void Input::ImageBaMouseMove(int x, int y) {
  if (form_.Cha_Timer.Enabled() || form_.J_Timer.Enabled() || form_.Shi_Timer.Enabled()) return;
  if (buttons_.PressedButton > 0) return;
  screen_.Current().Hover(x, y);
}

}  // namespace ostaveen
