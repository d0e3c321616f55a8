// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing the folder the game reads its data from, among the folders it may look in: the first
// that holds data/pela_t.red wins. The core is given that one folder and never searches itself.
// Where the game looks when it is not told (--data) is the front end's (qt/data_lookup.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostaveen {

struct DataLookup {
  std::filesystem::path Root;                   // the folder the game is given
  bool Found = false;                           // Root holds data/pela_t.red
  std::vector<std::filesystem::path> Searched;  // every folder looked at, in order
};

// The folder named by --data when there is one (then only it is looked at), otherwise the first
// candidate that holds data/pela_t.red. When none does, Root is the first folder looked at, so
// the game shows its own message about the missing file.
DataLookup FindDataFolder(const std::optional<std::filesystem::path>& given,
                          const std::vector<std::filesystem::path>& candidates);

// The lines for standard error when nothing was found: the file, and every folder searched.
std::string NotFoundReport(const DataLookup& lookup);

}  // namespace ostaveen
