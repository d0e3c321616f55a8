// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A PNG writer in plain C++ for the web page, where the replay's `screenshot` and `backbuffer`
// commands have no Qt to write their pictures: 8-bit RGB, rows unfiltered, stored uncompressed
// (a picture of the game is written, not shipped). Used by the web front end only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/bitmap.h"

namespace ostaveen::web {

// The picture (Bgrx32, or Indexed8 through its palette) as the bytes of a PNG file.
std::vector<std::uint8_t> EncodePng(const Bitmap& picture);
// Writes EncodePng(picture) to `file`; false when the file cannot be written.
bool WritePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace ostaveen::web
