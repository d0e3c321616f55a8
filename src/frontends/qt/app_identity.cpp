// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/app_identity.h"

#include <QDir>
#include <QFile>

namespace ostaveen::qt {

// The resources hold the theme's own layout: /icons/hicolor/NxN/apps/ID.png. The size folders
// are listed without a name filter: a filter is a pattern, and matching it would load and set up
// a whole regular expression engine for the window's lifetime, for seven file names.
QIcon GameIcon() {
  const QString root = QStringLiteral(":/icons/hicolor/");
  const QString file = QStringLiteral("/apps/") + QString::fromLatin1(kApplicationId) + ".png";
  QIcon icon;
  for (const QString& size : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString path = root + size + file;
    if (QFile::exists(path)) icon.addFile(path);
  }
  return icon;
}

}  // namespace ostaveen::qt
