// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a replay keeps the text it prepared, between runs: a file in the user's cache folder
// that holds it with the fingerprint of the font set-up it was prepared under. A replay whose
// set-up still matches that fingerprint draws those lines without Qt: it neither loads Qt nor
// asks fontconfig for its configuration, which is most of its start-up; any other set-up
// prepares its text as always and writes the file anew. Plain C++: the fingerprint itself is
// taken on the Qt side (qt/support/font_setup.h), which alone can ask what Qt has loaded.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "frontends/common/prepared_text.h"

namespace ostaveen {

// The first lines of a fingerprint, the ones that name no file: Qt's version and platform, then
// the environment variables Qt, fontconfig and FreeType read, one line each.
std::string FontSetupLines(std::string_view qtVersion, std::string_view platform);

// Adds the fingerprint's line for a file or folder: its absolute path, a tab, and its size,
// modification time and inode ("-" when it is not there). Paths that are not absolute, or that a
// line cannot hold, are left out.
void AddFingerprintPath(std::string& fingerprint, const std::string& path);

// Whether the set-up a fingerprint describes is the set-up now: its first lines are `setupLines`
// and each file and folder it names is unchanged. Asks nothing of fontconfig, so that a replay
// whose text is prepared never reads its configuration.
bool FontSetupStillHolds(std::string_view fingerprint, std::string_view setupLines);

class TextStore {
 public:
  // The store of this run: the file `prepared-text-TAG` in ostaveen's cache folder
  // ($XDG_CACHE_HOME/ostaveen, else ~/.cache/ostaveen), TAG named after the program's path;
  // unusable when neither folder can be named.
  static TextStore ForThisRun();
  explicit TextStore(std::filesystem::path file) : file_(std::move(file)) {}

  bool Usable() const { return !file_.empty(); }
  // The text the file holds when it is whole and its set-up still holds (see FontSetupStillHolds).
  std::optional<PreparedText> Read(std::string_view setupLines) const;
  // Writes the text under that fingerprint, through a new file renamed over the old one, so that
  // a run reading it at the same moment sees the old file or the new one whole; false when that
  // fails or the fingerprint is empty (nothing else happens then: the next run prepares its text
  // again).
  bool Write(const PreparedText& text, std::string_view fingerprint) const;

 private:
  std::filesystem::path file_;
};

}  // namespace ostaveen
