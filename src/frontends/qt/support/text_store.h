// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a replay keeps the text it prepared, between runs: a file in the user's cache folder
// that holds it with the fingerprint of the font set-up it was prepared under. A replay whose
// set-up still matches that fingerprint draws those lines without asking Qt for a font, nor
// fontconfig for its configuration, which is most of its start-up; any other set-up prepares its
// text as always and writes the file anew.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "frontends/qt/support/prepared_text.h"

namespace ostaveen::qt {

// What decides the pixels of a prepared line, as far as a program can see it: the Qt version and
// platform and the environment variables Qt, fontconfig and FreeType read (one line each), then
// one line per file or folder with its size, modification time and inode ("-" when it is not
// there): this program's file, the libraries that shape and render glyphs, fontconfig's
// configuration files and their folders, its font folders (a font installed or removed changes
// its folder's time), and the places a user's own configuration and fonts would go. Asks
// fontconfig for its lists, so the configuration is read first if it is not yet; empty where
// fontconfig cannot be asked. Needs a QGuiApplication.
std::string FontSetupFingerprint();

// Whether the set-up a fingerprint describes is the set-up now: its first lines as they are now,
// and each file and folder it names unchanged. Asks nothing of fontconfig, so that a replay
// whose text is prepared never reads its configuration.
bool FontSetupStillHolds(std::string_view fingerprint);

class TextStore {
 public:
  // The store of this run: the file `prepared-text-TAG` in ostaveen's cache folder
  // ($XDG_CACHE_HOME/ostaveen, else ~/.cache/ostaveen), TAG named after the program's path;
  // unusable when neither folder can be named.
  static TextStore ForThisRun();
  explicit TextStore(std::filesystem::path file) : file_(std::move(file)) {}

  bool Usable() const { return !file_.empty(); }
  // The text the file holds when it is whole and its set-up still holds.
  std::optional<PreparedText> Read() const;
  // Writes the text under the set-up now, through a new file renamed over the old one, so that a
  // run reading it at the same moment sees the old file or the new one whole; false when that
  // fails (nothing else happens then: the next run prepares its text again).
  bool Write(const PreparedText& text) const;

 private:
  std::filesystem::path file_;
};

}  // namespace ostaveen::qt
