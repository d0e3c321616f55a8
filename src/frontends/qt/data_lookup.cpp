// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/data_lookup.h"

#include <QFile>
#include <QStandardPaths>

namespace ostaveen::qt {

std::vector<std::filesystem::path> DataFolderCandidates() {
  std::vector<std::filesystem::path> folders{"."};
  // $XDG_DATA_HOME (or ~/.local/share), then each folder of $XDG_DATA_DIRS (or /usr/local/share
  // and /usr/share).
  for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    folders.push_back(std::filesystem::path(QFile::encodeName(base).toStdString()) / "ostaveen");
  return folders;
}

}  // namespace ostaveen::qt
