// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test support: data folders (the demo data set, or a copy of it whose script or pictures a test
// replaces) and a game on the headless host's virtual clock, with helpers to click and wait.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/headless_host.h"
#include "platform/bitmap.h"
#include "shell/game.h"
#include "support/printers.h"

namespace ostaveen::testing {

// The demo archive's bytes, built once per test run.
const std::vector<std::uint8_t>& DemoArchiveBytes();

// A fresh folder with data/pela_t.red and data/wav/*.wav, removed when the object goes.
// A new empty folder of its own under the temporary folder (test runs of other checkouts on the
// same machine never share it).
std::filesystem::path MakeTempDir();

class DataDir {
 public:
  DataDir();  // the demo data set
  ~DataDir();
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Archive() const { return root_ / "data" / "pela_t.red"; }
  // Replaces the script part of the archive (UTF-8 text, turned into CP932 as it is).
  void SetScript(std::string_view utf8);
  // Replaces the script part with raw bytes.
  void SetScriptBytes(std::string_view bytes);
  // Puts a BMP file's bytes at image slot `slot` (it must fit the slot's span).
  void SetImageBytes(int slot, const std::vector<std::uint8_t>& bmp);
  // A 24-bit BMP of the picture (Bgrx32 or Indexed8 through its palette), or an 8-bit one.
  static std::vector<std::uint8_t> Bmp24(const Bitmap& picture);
  static std::vector<std::uint8_t> Bmp8(const Bitmap& indexed);
  void RemoveArchive();
  void RemoveSounds();

 private:
  void Rewrite();
  std::vector<std::uint8_t>& ArchiveBytes();  // a copy of the demo archive, made on first change
  std::filesystem::path root_;
  std::vector<std::uint8_t> archive_;
};

// A game on the virtual clock. Text is drawn only when `drawText` is true (slower).
class GameHarness {
 public:
  explicit GameHarness(const std::filesystem::path& root, std::optional<std::uint64_t> seed = 1,
                       bool drawText = false);
  void Start() { game.Start(); }
  // Starts the game and waits until the title has been wiped in and activated.
  void StartToTitle();
  void Wait(std::int64_t ms) { host.Advance(ms); }
  // Waits until no transition runs (at most `limitMs`).
  void WaitTransition(std::int64_t limitMs = 5000);
  void Click(int x, int y) {
    game.MouseDown(MouseButton::Left, x, y);
    game.MouseUp(MouseButton::Left, x, y);
  }
  void Press(int x, int y) { game.MouseDown(MouseButton::Left, x, y); }
  void Release(int x, int y) { game.MouseUp(MouseButton::Left, x, y); }
  void Move(int x, int y) { game.MouseMove(x, y); }

  // Output lines so far, and those starting with a prefix ("sound ", "error ", "message ").
  std::vector<std::string> Lines() const { return host.Lines(); }
  std::vector<std::string> LinesStartingWith(std::string_view prefix) const;
  // Forgets the output so far (so a test can look at what one step printed).
  void ClearLines() { seen_ = host.Lines().size(); }
  std::vector<std::string> NewLines() const;

  Bitmap& Screen() { return game.form.ImageBa.Picture; }
  Bitmap& Back() { return game.res.BackBuffer; }

  std::ostringstream out;
  HeadlessHost host;
  Game game;

 private:
  std::size_t seen_ = 0;
};

}  // namespace ostaveen::testing
