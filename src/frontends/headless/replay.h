// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replay language: one command a line (wait, press, release, move, click, menu, call, close,
// state, screenshot, backbuffer; blank lines and # comments ignored) driving a game on the
// virtual clock of the headless host. A bug report can be a replay file. Plain C++: the front
// end that runs a replay (the Qt program, or the web page) hands in how text is drawn and how a
// picture is written as PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/headless_host.h"

namespace ostaveen {

// Writes a picture as a PNG file; false when the file cannot be written.
using PictureWriter = std::function<bool(const Bitmap& picture, const std::filesystem::path& file)>;

struct ReplayOptions {
  std::optional<std::uint64_t> Seed;
  std::filesystem::path DataRoot = ".";
  TextPainter Painter;        // e.g. qt::DrawText; empty: no text is drawn
  PictureWriter SavePicture;  // e.g. qt::SavePng; empty: screenshots cannot be written
  bool Timings = false;       // --timings
  // Run once the game has read its script, before the opening's first tick: e.g.
  // qt::PrepareGlyphs, so that no player's event pays for loading the script's glyphs.
  std::function<void(const std::vector<std::string>& scriptLinesSjis)> PrepareGlyphs;
};

// Runs the replay read from `in`; output lines go to `out`, a malformed line is reported on
// `err` as "replay: line N: why". Returns the exit code: 0 at the end of the input or when the
// form has closed, 2 on a malformed line. With `Timings`, the wall time of every handler goes to
// `err` at exit as one line, `timings ` and a JSON object (docs/replay.md).
int RunReplay(std::istream& in, std::ostream& out, std::ostream& err, const ReplayOptions& options);

// Tunes the process's heap for a replay's pictures (glibc only; elsewhere it does nothing). It
// changes the whole process, so the program that runs a replay calls it once, before RunReplay
// and before it starts any thread of its own.
void KeepFreedPicturesInHeap();
// Then grows the heap once by what a whole trial holds, its pages written to, so that no event
// faults them in (glibc only; elsewhere it does nothing).
void GrowHeapForPictures();

}  // namespace ostaveen
