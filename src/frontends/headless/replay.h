// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replay language: one command a line (wait, press, release, move, click, menu, call, close,
// state, screenshot, backbuffer; blank lines and # comments ignored) driving a game on the
// virtual clock of the headless host. A bug report can be a replay file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace ostaveen {

struct ReplayOptions {
  std::optional<std::uint64_t> Seed;
  std::filesystem::path DataRoot = ".";
  bool DrawText = true;  // needs a QGuiApplication
  bool Timings = false;  // --timings
};

// Runs the replay read from `in`; output lines go to `out`, a malformed line is reported on
// `err` as "replay: line N: why". Returns the exit code: 0 at the end of the input or when the
// form has closed, 2 on a malformed line.
int RunReplay(std::istream& in, std::ostream& out, std::ostream& err, const ReplayOptions& options);

}  // namespace ostaveen
