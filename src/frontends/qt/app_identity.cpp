// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/app_identity.h"

#include <QDirIterator>

namespace ostaveen::qt {

QIcon GameIcon() {
  // The resources hold the theme's own layout: /icons/hicolor/NxN/apps/ID.png.
  QIcon icon;
  QDirIterator it(QStringLiteral(":/icons/hicolor"), {QString::fromLatin1(kApplicationId) + ".png"},
                  QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) icon.addFile(it.next());
  return icon;
}

}  // namespace ostaveen::qt
