// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a replay keeps the text it prepared, between runs: a file in the user's cache folder
// that holds it with the fingerprint of the font set-up it was prepared under. A replay whose
// set-up has the same fingerprint draws those lines without asking Qt for a font, which is most
// of its start-up; any other set-up prepares its text as always and writes the file anew.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "frontends/qt/support/prepared_text.h"

namespace ostaveen::qt {

// What decides the pixels of a prepared line, as far as a program can see it without asking Qt
// for a font: this program's file, the Qt version and platform, the libraries that shape and
// render glyphs, fontconfig's configuration files and font folders (each with its size and
// modification time: a font installed or removed changes its folder's), and the environment
// variables Qt and fontconfig read. Empty where fontconfig cannot be asked (no file is used
// then). Needs the font configuration read (FontConfigurationRead) and a QGuiApplication.
std::string FontSetupFingerprint();

class TextStore {
 public:
  // The store of this run: the file `prepared-text` in ostaveen's cache folder
  // ($XDG_CACHE_HOME/ostaveen, else ~/.cache/ostaveen) and the fingerprint now; unusable when
  // neither folder can be named or there is no fingerprint.
  static TextStore ForThisRun();
  TextStore(std::filesystem::path file, std::string fingerprint)
      : file_(std::move(file)), fingerprint_(std::move(fingerprint)) {}

  bool Usable() const { return !file_.empty() && !fingerprint_.empty(); }
  // The text the file holds when it is whole and was prepared under this fingerprint.
  std::optional<PreparedText> Read() const;
  // Writes the text through a new file renamed over the old one, so that a run reading it at the
  // same moment sees the old file or the new one whole; false when that fails (nothing else
  // happens then: the next run prepares its text again).
  bool Write(const PreparedText& text) const;

 private:
  std::filesystem::path file_;
  std::string fingerprint_;
};

}  // namespace ostaveen::qt
