// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Our own demo data set: an archive built to the game's layout (75 pictures at the game's own
// offsets, then the script) and the four sound effects, all generated, the same bytes every run;
// and the game's icon, drawn from the same art.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ostaveen::demo {

// The whole archive file data/pela_t.red.
std::vector<std::uint8_t> BuildDemoArchive();
// Writes DIR/data/pela_t.red and DIR/data/wav/{01,zr_6,03,04}.wav. Throws on a write error.
void WriteDemoData(const std::filesystem::path& dir);

// The game's icon, in the sizes of the desktop's hicolor icon theme (pixels).
inline constexpr std::array<int, 7> kIconSizes = {16, 24, 32, 48, 64, 128, 256};
// Writes DIR/NxN/apps/NAME.png for every size N, the layout of an icon theme. Throws on a write
// error.
void WriteIcons(const std::filesystem::path& dir, const std::string& name);

}  // namespace ostaveen::demo
