// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/sound.h"

#include <system_error>

#include "platform/menu_item.h"

namespace ostaveen {

// Maps an effect to its wave file and passes it to the host. PlaySoundEffect returns silently when
// the menu item is unchecked, the effect has no file name or the file is missing.
std::string_view Sound::FileOf(SoundEffect effect) {
  switch (effect) {
    case SoundEffect::Click:
      return "data/wav/01.wav";
    case SoundEffect::Tile:
      return "data/wav/zr_6.wav";
    case SoundEffect::PlayStart:
      return "data/wav/03.wav";
    case SoundEffect::Refusal:
      return "data/wav/04.wav";
  }
  return "";
}

void Sound::PlaySoundEffect(SoundEffect effect) {
  if (!soundOn_.Checked()) return;
  const std::string_view name = FileOf(effect);
  if (name.empty()) return;
  std::error_code ec;
  const auto path = dataRoot_ / name;
  // With an error_code a failed lookup doesn't throw; it counts as no file.
  if (!std::filesystem::is_regular_file(path, ec)) return;
  host_.PlaySound(int(effect), path, name);
}

}  // namespace ostaveen
