// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/sound.h"

#include <system_error>

#include "shell/game.h"

namespace ostaveen {

std::string_view Sound::FileOf(int no) {
  switch (no) {
    case 1:
      return "data/wav/01.wav";
    case 2:
      return "data/wav/zr_6.wav";
    case 3:
      return "data/wav/03.wav";
    case 4:
      return "data/wav/04.wav";
    default:
      return "";
  }
}

void Sound::PlaySoundEffect(int no) {
  if (!g_.form.ON1.Checked()) return;
  const std::string_view name = FileOf(no);
  if (name.empty()) return;
  std::error_code ec;
  const auto path = g_.PathOf(name);
  if (!std::filesystem::is_regular_file(path, ec)) return;
  g_.host.PlaySound(no, path, name);
}

}  // namespace ostaveen
