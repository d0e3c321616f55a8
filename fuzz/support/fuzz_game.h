// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The demo data set for the fuzz targets, and a fresh game on it for every run. The data set is
// the one the build writes (build/demo/, or the folder OSTAVEEN_FUZZ_DATA names); games see it
// through a private folder of links, so a test save lands there and not in the build. The
// pictures decoded from the archive are shared by every game of the process: they depend on the
// archive's bytes only, which no target changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "fuzz/support/fuzz_host.h"
#include "shell/game.h"

namespace ostaveen::fuzz {

// What a game's archive holds: the demo archive, or only its pictures (for a target that gives
// the game a script of its own and need not have the demo script read first).
enum class Script { Demo, None };

// The folder that holds data/pela_t.red and data/wav/.
const std::filesystem::path& DataRoot(Script script = Script::Demo);
// The bytes of the demo archive.
const std::vector<std::uint8_t>& DemoArchive();

class FuzzGame {
 public:
  // The form has been created: the opening's wipe is about to start.
  explicit FuzzGame(Script script = Script::Demo);
  FuzzGame(const FuzzGame&) = delete;
  FuzzGame& operator=(const FuzzGame&) = delete;

  FuzzHost host;
  Game game;
};

}  // namespace ostaveen::fuzz
