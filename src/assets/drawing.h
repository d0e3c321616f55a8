// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing primitives every screen uses: pictures from the archive drawn plain, stretched,
// cut out, colour-keyed or blended through a mask, into the back buffer (target 1) or onto the
// screen image (any other target); the shade of a rectangle; the font presets of the two
// canvases; and text, which the front end draws. Every primitive that reads the archive first
// tests that it exists and does nothing at all when it does not.
#pragma once

#include <string_view>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/host.h"

namespace ostaveen {

class Game;

constexpr int kToBack = 1;    // draw into BackBuffer
constexpr int kToScreen = 0;  // draw onto the screen image (any value other than 1)

class Drawing {
 public:
  explicit Drawing(Game& game);

  FontState ScreenFont;  // the screen canvas
  FontState BackFont;    // the back buffer's canvas

  Bitmap& Screen();
  Bitmap& Back();
  Bitmap& TargetBitmap(int target) { return target == kToBack ? Back() : Screen(); }

  void DrawImage(int x, int y, int slot, int target);
  void StretchImage(int slot, int target);
  void CopyImageRect(const Rect& src, const Rect& dst, int slot, int target);
  void DrawTransparent(const Rect& src, const Rect& dst, int slot, int target);
  void DrawMasked(int x, int y, int imageSlot, int maskSlot, Bitmap& dest);
  void ShadeRect(int mode, const Rect& r);
  void SetFont(int mode);
  void DrawCG(int x, int y, int pictureNo, int target);

  // Text at a point (its top-left corner), with the target canvas's current font.
  void TextOut(int target, int x, int y, std::string_view textSjis);
  // Copies rectangle r of BackBuffer onto the same rectangle of the screen (erases what was
  // drawn only on the screen there).
  void RestoreFromBack(const Rect& r);

 private:
  Game& g_;
};

}  // namespace ostaveen
