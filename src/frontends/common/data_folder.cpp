// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/common/data_folder.h"

#include <system_error>

namespace ostaveen {

namespace {

// Picks the data folder by probing for one marker file, and words the message for when no folder
// has it. FindDataFolder fills Searched before it probes, so the list is complete even when an
// early folder wins, and NotFoundReport prints that list.
constexpr const char* kArchive = "data/pela_t.red";

bool HoldsArchive(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / kArchive, ec);
}

}  // namespace

DataLookup FindDataFolder(const std::optional<std::filesystem::path>& given,
                          const std::vector<std::filesystem::path>& candidates) {
  DataLookup lookup;
  lookup.Searched = given ? std::vector<std::filesystem::path>{*given} : candidates;
  for (const auto& folder : lookup.Searched) {
    if (HoldsArchive(folder)) {
      lookup.Root = folder;
      lookup.Found = true;
      return lookup;
    }
  }
  // front() on an empty list is undefined, so the current folder stands in; Found stays false.
  lookup.Root = lookup.Searched.empty() ? std::filesystem::path(".") : lookup.Searched.front();
  return lookup;
}

std::string NotFoundReport(const DataLookup& lookup) {
  std::string text = "ostaveen: ";
  text += kArchive;
  text += " is in none of the folders searched:\n";
  for (const auto& folder : lookup.Searched) {
    std::error_code ec;
    std::filesystem::path shown = std::filesystem::absolute(folder, ec).lexically_normal();
    // When no absolute path can be formed, the folder is shown as it was given.
    if (ec) shown = folder;
    if (shown.filename().empty() && shown.has_parent_path() && shown != shown.root_path())
      shown = shown.parent_path();  // "/home/me/." reads "/home/me"
    text += "  " + shown.string() + "\n";
  }
  return text + "ostaveen: --data DIR names the folder that holds data/\n";
}

}  // namespace ostaveen
