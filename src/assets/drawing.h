// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing primitives every screen uses: pictures from the archive drawn plain, stretched,
// cut out, colour-keyed or blended through a mask, into the back buffer (target 1) or onto the
// screen image (any other target); the shade of a rectangle; the font presets of the two
// canvases; and text, which the front end draws. Every primitive that reads the archive first
// tests that it exists and does nothing at all when it does not.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/host.h"

namespace ostaveen {

class Resources;

// Where a primitive draws: into BackBuffer, or onto the screen image.
enum class DrawTarget { Screen = 0, Back = 1 };

// What ShadeRect darkens, and where the result goes.
enum class ShadeMode {
  BackInPlace = 0,    // the composed picture itself, in the back buffer
  BackToScreen = 1,   // the back buffer's picture, darkened onto the screen
  ScreenInPlace = 2,  // what the screen shows now, over any earlier darkening
};

// The font and brush presets of the two canvases (SetFont's modes).
enum class FontPreset {
  White = 0,         // "ＭＳ ゴシック", clear brush, white, 12 pt, on both canvases
  LargeWhite = 1,    // screen: white, 18 pt
  Black = 2,         // both canvases: black, 12 pt
  SmallWhite = 3,    // screen: white, 10 pt
  WhiteOnBlack = 4,  // screen: white on black boxes, 12 pt
};

class Drawing {
 public:
  // `screen` is the screen image's bitmap.
  Drawing(Bitmap& screen, Resources& res, Host& host);

  FontState ScreenFont;  // the screen canvas
  FontState BackFont;    // the back buffer's canvas

  Bitmap& Screen() { return screen_; }
  Bitmap& Back();
  Bitmap& TargetBitmap(DrawTarget target) { return target == DrawTarget::Back ? Back() : Screen(); }

  void DrawImage(int x, int y, int slot, DrawTarget target);
  void StretchImage(int slot, DrawTarget target);
  void CopyImageRect(const Rect& src, const Rect& dst, int slot, DrawTarget target);
  void DrawTransparent(const Rect& src, const Rect& dst, int slot, DrawTarget target);
  void DrawMasked(int x, int y, int imageSlot, int maskSlot, Bitmap& dest);
  void ShadeRect(ShadeMode mode, const Rect& r);
  void SetFont(FontPreset preset);
  void DrawCG(int x, int y, int pictureNo, DrawTarget target);
  // Picture `pictureNo` drawn at (x, y) onto the screen and then into the back buffer, as DrawCG
  // to each, for a picture kept decoded between draws (an animation frame). Where a picture
  // already shows exactly these pixels it is left as it is and no change is noted: the idle
  // title pastes the same frame five times a second.
  void DrawKeptCGOnBoth(int x, int y, int pictureNo);

  // Text at a point (its top-left corner), with the target canvas's current font.
  void TextOut(DrawTarget target, int x, int y, std::string_view textSjis);
  // Copies rectangle r of BackBuffer onto the same rectangle of the screen (erases what was
  // drawn only on the screen there).
  // Where the rows the screen and the back buffer differ in are known (CompareScreenWithBack)
  // and neither has been written since, only those rows are copied: the same pixels.
  void RestoreFromBack(const Rect& r);
  // Work ahead, between events, for a screen whose next event is likely to restore the whole
  // screen from the back buffer: which rows of the two differ, found now. It stays known until
  // either picture is written.
  void CompareScreenWithBack();
  // Whether CompareScreenWithBack has anything to do (either picture was written since).
  bool ScreenComparisonWaiting() const;

 private:
  Bitmap& screen_;
  Resources& res_;
  Host& host_;
  // The game's one font name, in the script's encoding: "White" sets it at every page.
  const std::string gothicSjis_;
  // DrawTransparent's cut-out piece, when it must be made, in storage kept from call to call.
  Bitmap piece_;
  // What CompareScreenWithBack found: whether each row differs, at the two write stamps.
  struct RowsCompared {
    std::uint64_t ScreenAt = 0, BackAt = 0;
    bool Known = false;
    std::vector<std::uint8_t> Differs;
  };
  RowsCompared compared_;
  // Whether the screen and the back buffer are alike for the comparison: same size, 32-bit,
  // the screen with rows of its own (the back buffer's shown rows change only with its stamp).
  bool ComparableWithBack() const;
};

}  // namespace ostaveen
