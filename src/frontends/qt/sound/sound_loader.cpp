// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's side: finding and loading the module.

#include <QCoreApplication>
#include <QLibrary>

#include "frontends/qt/sound/sound_channel.h"

namespace ostaveen::qt {

std::unique_ptr<SoundChannel> LoadSoundChannel(QObject* parent) {
  // The module is never unloaded: its sounds live as long as the window.
  // Beside the program (the build folder), below the program's prefix (an installed game moved
  // elsewhere; the Debian package keeps it with the games, in lib/games), then where it was
  // installed.
  const QString program = QCoreApplication::applicationDirPath();
  const QString places[] = {program + "/ostaveen-sound",
                            program + "/../" OSTAVEEN_SOUND_MODULE_SUBDIR "/ostaveen-sound",
                            program + "/../lib/games/ostaveen/ostaveen-sound",
                            QString::fromUtf8(OSTAVEEN_SOUND_MODULE_DIR "/ostaveen-sound")};
  for (const QString& place : places) {
    QLibrary module(place);
    if (auto make = reinterpret_cast<MakeSoundChannel>(module.resolve(kMakeSoundChannel)))
      return std::unique_ptr<SoundChannel>(make(parent));
  }
  return nullptr;
}

}  // namespace ostaveen::qt
