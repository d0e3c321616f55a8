// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the game's text (CP932 bytes) onto its bitmaps with QPainter, in the font the game asks
// for ("ＭＳ ゴシック"), with Japanese gothic substitutes where that face is missing. Shared by the
// window and the headless front end; a QGuiApplication must exist.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/host.h"

namespace ostaveen::qt {

// Registers the substitutes for the game's font (once per process; harmless to repeat).
void InstallFontSubstitutes();

// One line of text with its top-left corner at (x, y) on a Bgrx32 bitmap. Points are at 96 dpi.
void DrawText(Bitmap& target, int x, int y, std::string_view textSjis, const FontState& font);

// Finds the game's face at every size the font presets use and draws a line of kana, kanji and
// Latin letters with each (into a scratch picture), so that Qt has found and loaded the font
// before the game draws its first text: the front ends call it before the opening's first
// tick, not in a player's first event.
void PrepareText();

// Draws every character of the given lines (the script) once, at the size the script's lines
// are drawn at, into a scratch picture. Qt keeps each glyph it has measured and rendered for the
// rest of the run, so a page of the story draws from those instead of loading its glyphs from the
// font file, about 40 microseconds each, inside the click that shows it. The front ends call it
// once the game has read its script, before the opening's first tick.
void PrepareGlyphs(const std::vector<std::string>& linesSjis);

}  // namespace ostaveen::qt
