// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse input of the screen image. The three events go to the current screen through the screen
// machine's table, after the guards that hold for every screen: only the left button presses
// and releases, nothing while a wipe runs, no hover while a button is held or the board moves.
// Most screens turn the pointer position into a button number with the hit tests of
// layout/button_strip.h; the button found at the press stays in PressedButton until the release,
// so a screen acts on release only for the button that was pressed.
#pragma once

#include <cstdint>

#include "platform/one_based.h"

namespace ostaveen {

class Game;
enum class MouseButton;

class Input {
 public:
  explicit Input(Game& game) : g_(game) {}

  int PressedButton = 0;
  OneBased<std::uint8_t, 12> ButtonEnabled;

  void ImageBaMouseDown(MouseButton button, int x, int y);
  void ImageBaMouseUp(MouseButton button, int x, int y);
  void ImageBaMouseMove(int x, int y);

 private:
  Game& g_;
};

}  // namespace ostaveen
