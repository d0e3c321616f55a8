// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text every run of the game draws, known before it starts: the face and sizes of the
// game's font presets, and the lines the game's own screens draw. The front ends prepare these
// before the opening's first tick, so that no player's event shapes a line.
#pragma once

#include <string>
#include <vector>

namespace ostaveen::game_text {

// The sizes of the game's font presets (SetFont), in points.
inline constexpr int kPresetSizesPt[] = {10, 12, 18};
// The size the script's lines and the screens' captions are drawn at (the white and black
// presets).
inline constexpr int kScriptSizePt = 12;

// The face the game asks for, "ＭＳ ゴシック", in CP932.
std::string FaceNameSjis();

// A line of kana, kanji and Latin letters that proves a face at each preset size.
std::string SampleLineSjis();

// The lines the game's own screens draw (not the script's), at the script's size: the
// briefing's conditions, the stage clear's labels, the closing line, the stage titles, the
// gallery's labels, the board sizes, and the characters of the cleared-stage counts.
std::vector<std::string> CaptionsSjis();

}  // namespace ostaveen::game_text
