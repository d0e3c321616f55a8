// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game finds its data when it is not told (--data): the current folder first, where
// it has always looked, then $XDG_DATA_HOME/ostaveen, then each $XDG_DATA_DIRS entry +
// /ostaveen, where an installed game keeps its demo data. The first folder that holds
// data/pela_t.red wins (frontends/common/data_folder.h).
#pragma once

#include <filesystem>
#include <vector>

#include "frontends/common/data_folder.h"

namespace ostaveen::qt {

using ostaveen::DataLookup;
using ostaveen::FindDataFolder;
using ostaveen::NotFoundReport;

// The folders looked at, in order: "." and then the XDG data folders (through QStandardPaths).
std::vector<std::filesystem::path> DataFolderCandidates();

}  // namespace ostaveen::qt
