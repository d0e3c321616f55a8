// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's side: finding and loading the module.

#include <QFile>
#include <QLibrary>

#include "frontends/common/module_places.h"
#include "frontends/qt/sound/sound_channel.h"

namespace ostaveen::qt {

std::unique_ptr<SoundChannel> LoadSoundChannel(QObject* parent) {
  // The module is never unloaded: its sounds live as long as the window.
  for (std::filesystem::path place : ModulePlaces("ostaveen-sound")) {
    // Named without its suffix, which QLibrary adds as the system has it.
    QLibrary module(QFile::decodeName(place.replace_extension().c_str()));
    if (auto make = reinterpret_cast<MakeSoundChannel>(module.resolve(kMakeSoundChannel)))
      return std::unique_ptr<SoundChannel>(make(parent));
  }
  return nullptr;
}

}  // namespace ostaveen::qt
