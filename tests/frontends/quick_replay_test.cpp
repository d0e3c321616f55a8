// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command lines a replay without Qt takes: only those the Qt program would read the same way;
// every other one goes to the Qt program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/launch/replay_words.h"

namespace ostaveen {
namespace {

using Words = std::vector<std::string>;

TEST(QuickReplayWords, ReadsTheReplaysOwnOptionsInEveryFormTheQtProgramTakes) {
  const auto quick = launch::QuickReplayOf(
      {"-replay=trial.replay", "--seed", "20261218", "-timings", "--data=/srv/game data"});
  ASSERT_TRUE(quick.has_value());
  EXPECT_EQ(quick->ReplayFile, "trial.replay");
  EXPECT_EQ(quick->Seed, 20261218u);
  EXPECT_TRUE(quick->Timings);
  EXPECT_EQ(quick->DataDir, std::filesystem::path("/srv/game data"));

  const auto plain = launch::QuickReplayOf({"--replay", "-"});
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->ReplayFile, "-");
  EXPECT_FALSE(plain->Seed.has_value());
  EXPECT_FALSE(plain->DataDir.has_value());
  EXPECT_FALSE(plain->Timings);
}

TEST(QuickReplayWords, LeavesEveryOtherCommandLineToTheQtProgram) {
  const Words refused[] = {
      {},                                           // the window
      {"--seed", "3"},                              // no replay
      {"--replay"},                                 // no file
      {"--replay="},                                // an empty name
      {"--replay", "a", "--replay", "b"},           // twice: the Qt program takes the last
      {"--replay", "a", "--timings", "--timings"},  //
      {"--replay", "a", "extra"},                   // a word that is no option
      {"--", "--replay", "a"},                      //
      {"--help"},                                   //
      {"--replay", "a", "--version"},               //
      {"--replay", "a", "-platform", "offscreen"},  // Qt's own option
      {"--replay", "-platform"},                    // Qt would take it out first
      {"--replay", "a", "--timings=1"},             // a value after a switch
      {"--replay", "a", "--seed", "x"},             // the Qt program reports these
      {"--replay", "a", "--seed", "-1"},            //
      {"--replay", "a", "--seed", "18446744073709551616"},
      {"--replay", "a", "--seed", ""},     //
      {"--replay", "caf\xc3\xa9.replay"},  // decoded by the locale there
      {"--replay", "a\tb"},                //
      {"--replay", "a", "--data"},         //
  };
  for (const Words& words : refused) {
    std::string shown;
    for (const std::string& w : words) shown += "[" + w + "]";
    EXPECT_FALSE(launch::QuickReplayOf(words).has_value()) << shown;
  }
}

}  // namespace
}  // namespace ostaveen
