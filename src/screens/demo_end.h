// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of the trial (screen 7), reached by the story's end-of-trial command: a closing line
// over the plain picture, a click sound at the press, and back to the title at the release.
#pragma once

#include "shell/screen.h"

namespace ostaveen {

class Drawing;
class ScreenMachine;
class Sound;

class DemoEndScreen : public Screen {
 public:
  DemoEndScreen(Drawing& draw, Sound& sound, ScreenMachine& screen)
      : draw_(draw), sound_(sound), screen_(screen) {}

  void Enter() override;              // phase 0
  void Activate() override;           // phase 1
  void Press(int x, int y) override;  // the click sound
  void Release() override;            // phase 2 private:
  Drawing& draw_;
  Sound& sound_;
  ScreenMachine& screen_;
};

}  // namespace ostaveen
