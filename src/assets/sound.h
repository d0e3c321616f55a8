// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four sound effects: 1 the click of an accepted press, 2 the tile sound, 3 the start of
// play, 4 a refusal. Played fire-and-forget on one channel, only while "ON" is checked in the
// menu (its check mark is the only on/off state), and only when the file is there.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/host.h"

namespace ostaveen {

class MenuItem;

enum class SoundEffect {
  Click = 1,  // an accepted press
  Tile = 2,   // select, deselect, take, and every tick of the deal appearing
  PlayStart = 3,
  Refusal = 4,
};

class Sound {
 public:
  // Sound is on while `soundOn` (the menu's "ON") is checked; the files lie in `dataRoot`.
  Sound(Host& host, const MenuItem& soundOn, std::filesystem::path dataRoot)
      : host_(host), soundOn_(soundOn), dataRoot_(std::move(dataRoot)) {}
  void PlaySoundEffect(SoundEffect effect);
  static std::string_view FileOf(SoundEffect effect);  // "" for numbers without an effect

 private:
  Host& host_;
  const MenuItem& soundOn_;
  const std::filesystem::path dataRoot_;
};

}  // namespace ostaveen
