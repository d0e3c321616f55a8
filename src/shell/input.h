// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse input of the screen image. The three events go to the current screen through the screen
// machine's table, after the guards that hold for every screen: only the left button presses
// and releases, nothing while a wipe runs, no hover while a button is held or the board moves.
// Most screens turn the pointer position into a button number with the hit tests of
// layout/button_strip.h; the button found at the press stays in PressedButton until the release,
// so a screen acts on release only for the button that was pressed.
// Presses and releases reach the screens in turn: a left press while an earlier one is still held
// (its release lost, or a second pointing device) first completes the held one with its release,
// as if that had come just before. So a take on the board, made at the press, always gets the
// release that starts its removal.
#pragma once

namespace ostaveen {

class Form;
class ScreenMachine;
struct Buttons;

enum class MouseButton { Left, Right, Middle };

class Input {
 public:
  Input(const Form& form, ScreenMachine& screen, Buttons& buttons)
      : form_(form), screen_(screen), buttons_(buttons) {}

  void ImageBaMouseDown(MouseButton button, int x, int y);
  void ImageBaMouseUp(MouseButton button, int x, int y);
  void ImageBaMouseMove(int x, int y);

 private:
  void ReleaseToScreen();
  const Form& form_;
  ScreenMachine& screen_;
  Buttons& buttons_;
  bool leftHeld_ = false;  // a left press reached a screen and its release has not come
};

}  // namespace ostaveen
