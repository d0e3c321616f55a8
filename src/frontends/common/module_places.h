// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program finds its own modules (the Qt side, ostaveen-qt; the window's sound,
// ostaveen-sound): beside the program (the build folder), below the program's prefix (an
// installed game moved elsewhere; the Debian package keeps them with the games, in lib/games),
// then where they were installed.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace ostaveen {

// The files to try for the module `name` (without its ".so"), in order.
std::vector<std::filesystem::path> ModulePlaces(std::string_view name);

}  // namespace ostaveen
