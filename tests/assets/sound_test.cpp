// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound effects: the menu's check mark, the effect table, the file test before every sound.
#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace ostaveen {
namespace {

using testing::DataDir;
using testing::GameHarness;

TEST(Sound, PlaysTheFourEffectsByTheirFiles) {
  DataDir dir;
  GameHarness h(dir.Root());
  for (int n : {0, 1, 2, 3, 4, 5, -1}) h.game.sound.PlaySoundEffect(SoundEffect(n));
  EXPECT_EQ(h.Lines(),
            (std::vector<std::string>{"sound 1 data/wav/01.wav", "sound 2 data/wav/zr_6.wav",
                                      "sound 3 data/wav/03.wav", "sound 4 data/wav/04.wav"}));
}

TEST(Sound, SilentWhenSwitchedOffOrTheFileIsMissing) {
  DataDir dir;
  GameHarness h(dir.Root());
  h.game.form.ON1.SetChecked(false);
  h.game.sound.PlaySoundEffect(SoundEffect::Click);
  h.game.form.ON1.SetChecked(true);
  dir.RemoveSounds();
  h.game.sound.PlaySoundEffect(SoundEffect::Tile);
  EXPECT_TRUE(h.Lines().empty());
}

}  // namespace
}  // namespace ostaveen
