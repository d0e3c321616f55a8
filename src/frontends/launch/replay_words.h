// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command lines a replay without Qt (quick_replay.h) takes. Only words whose meaning cannot
// depend on Qt are read here; any other command line (Qt's own options, --help, an error) goes to
// the Qt side, which reads it as it always has.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostaveen::launch {

struct QuickReplayWords {
  std::string ReplayFile;                        // --replay FILE ("-": standard input)
  std::optional<std::filesystem::path> DataDir;  // --data DIR
  std::optional<std::uint64_t> Seed;             // --seed N
  bool Timings = false;                          // --timings
};

// The replay that `words` (the program's name left out) ask for, when they are only the
// replay's own options, each once, as `--name value`, `--name=value` or with a single dash, their
// values plain printable ASCII that does not start with a dash (or the replay's "-"); nothing
// otherwise.
std::optional<QuickReplayWords> QuickReplayOf(const std::vector<std::string>& words);

}  // namespace ostaveen::launch
