// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the game's text (CP932 bytes) onto its bitmaps in the font the game asks for
// ("ＭＳ ゴシック"), with Japanese gothic substitutes where that face is missing, pixel for pixel
// as QPainter::drawText draws it. Each line is shaped once and kept; its glyphs' coverage is
// taken once from the painter and then blended straight into the picture, once a line's first
// draw has shown that the blend gives the painter's very pixels (the painter draws otherwise).
// Shared by the window and the headless front end; a QGuiApplication must exist.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontends/common/prepared_text.h"
#include "platform/bitmap.h"
#include "platform/host.h"

namespace ostaveen::qt {

// Registers the substitutes for the game's font (once per process; harmless to repeat).
void InstallFontSubstitutes();

// One line of text with its top-left corner at (x, y) on a Bgrx32 bitmap. Points are at 96 dpi.
void DrawText(Bitmap& target, int x, int y, std::string_view textSjis, const FontState& font);

// Finds the game's face at every size the font presets use and prepares a line of kana, kanji and
// Latin letters with each (shaped, its glyphs' coverage taken, the face proven by one draw into
// a scratch picture), so that Qt has found and loaded the font before the game draws its first
// text, and shapes the lines the game's own screens draw (the briefing's conditions, the stage
// titles, the gallery's labels, ...): the front ends call it before the opening's first tick,
// not in a player's first event.
void PrepareText();

// Shapes every given line (the script) at the size the script's lines are drawn at and takes its
// glyphs' coverage, so that a page of the story draws from those instead of loading its glyphs
// from the font file (about 40 microseconds each) and shaping its lines inside the click that
// shows it. The front ends call it once the game has read its script, before the opening's
// first tick.
void PrepareGlyphs(const std::vector<std::string>& linesSjis);

// The lines prepared so far that blend from masks (see prepared_text.h), for a later run.
PreparedText PreparedTextNow();
// Takes in prepared lines from an earlier run on the same font set-up: they are drawn from their
// masks, and neither their face nor their shaping is asked of Qt until a line that is not among
// them needs it. Lines already here stay as they are.
void UsePreparedText(PreparedText text);
// Whether a line has been shaped since prepared text was last taken in (or at all, when none
// was): then PreparedTextNow() holds more than was taken in.
bool TextShapedSinceRead();

}  // namespace ostaveen::qt
