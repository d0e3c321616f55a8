// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the game's text (CP932 bytes) onto its bitmaps with QPainter, in the font the game asks
// for ("ＭＳ ゴシック"), with Japanese gothic substitutes where that face is missing. Shared by the
// window and the headless front end; a QGuiApplication must exist.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bitmap.h"
#include "platform/host.h"

namespace ostaveen::qt {

// Registers the substitutes for the game's font (once per process; harmless to repeat).
void InstallFontSubstitutes();

// One front end's text: the fonts it has made, one per face and pixel size, with their metrics.
class TextPainter {
 public:
  // Finds the game's face at every size the font presets use and draws a line of kana, kanji
  // and Latin letters with each, so that the game's first text pays nothing for finding and
  // loading the font: the front ends call it before the opening's first tick.
  void Prepare();
  // One line of text with its top-left corner at (x, y) on a Bgrx32 bitmap. Points are at 96 dpi.
  void Draw(Bitmap& target, int x, int y, std::string_view textSjis, const FontState& font);

 private:
  struct Face {
    QFont Font;
    QFontMetrics Metrics;
  };
  const Face& FaceOf(const std::string& nameSjis, int sizePt);
  std::map<std::pair<std::string, int>, Face> faces_;
};

}  // namespace ostaveen::qt
