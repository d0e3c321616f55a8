// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse input of the screen image. The three events are routed by ScreenNo to the current
// screen's handler with a fixed code; most screens first turn the pointer position into a button
// number with a table-driven hit test over rows and columns of equal buttons. The button found at
// the press stays in PressedButton until the release, so a screen acts on release only for the
// button that was pressed, and no hover feedback runs while one is held.
// Presses and releases reach the screens in turn: a left press while an earlier one is still held
// (its release lost, or a second pointing device) first completes the held one with its release,
// as if that had come just before. So a take on the board, made at the press, always gets the
// release that starts its removal.
#pragma once

#include <cstdint>
#include <span>

#include "platform/geometry.h"
#include "platform/one_based.h"

namespace ostaveen {

class Game;
enum class MouseButton;

// A row or column of equal buttons.
struct ButtonStrip {
  int Left, Top, Width, Height, GapX, GapY, Count;
};

constexpr int kRow = 1;
constexpr int kColumn = 2;

// The 1-based number of the button under (x, y), 0 if none; any other orientation gives 0.
int HitStrip(int orientation, int x, int y, const ButtonStrip& strip);

// What HitButton reads of the game: the screen and the page it shows.
struct HitContext {
  int ScreenNo = 0;
  int TitleMode = 0;
  int GroupNo = 0;
  int Difficulty = 0;
};
// The current screen's button number (0 = none), for screens 1, 3, 4, 8, 10, 13 and 15.
int HitButtonAt(const HitContext& context, int x, int y);
// The gallery's slot number 1-63, 0 = none.
int HitGalleryButton(int x, int y);

class Input {
 public:
  explicit Input(Game& game) : g_(game) {}

  int PressedButton = 0;
  OneBased<std::uint8_t, 12> ButtonEnabled;

  int HitButton(int x, int y) const;

  void ImageBaMouseDown(MouseButton button, int x, int y);
  void ImageBaMouseUp(MouseButton button, int x, int y);
  void ImageBaMouseMove(int x, int y);

 private:
  void HoverFreeGame(int x, int y);
  void ReleaseToScreen();
  Game& g_;
  bool leftHeld_ = false;  // a left press reached a screen and its release has not come
};

}  // namespace ostaveen
