// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of ostaveen: the forms of every option, the words it refuses, and the first
// look at the words as given, while Qt's own options are still among them.
#include <gtest/gtest.h>

#include "frontends/qt/command_line.h"

namespace ostaveen::qt {
namespace {

CommandLine Parse(QStringList words) {
  words.prepend("ostaveen");
  return ParseCommandLine(words);
}

TEST(CommandLine, ReadsEveryOptionInItsForms) {
  struct Case {
    QStringList words;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> data;
    std::optional<std::string> replay;
    bool timings;
  } cases[] = {
      {{}, {}, {}, {}, false},
      {{"--seed", "3"}, 3, {}, {}, false},
      {{"--seed=3"}, 3, {}, {}, false},
      {{"-seed", "18446744073709551615"}, 18446744073709551615u, {}, {}, false},
      {{"--data", "/games/ost"}, {}, "/games/ost", {}, false},
      {{"--data=my data"}, {}, "my data", {}, false},
      {{"--replay", "-", "--timings", "--seed", "0"}, 0, {}, "-", true},
      {{"--replay=trial.replay", "--data", "."}, {}, ".", "trial.replay", false},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.words);
    SCOPED_TRACE(c.words.join(' ').toStdString());
    EXPECT_EQ(line.Error, "");
    EXPECT_EQ(line.Seed, c.seed);
    EXPECT_EQ(line.DataDir, c.data);
    EXPECT_EQ(line.ReplayFile, c.replay);
    EXPECT_EQ(line.Timings, c.timings);
    EXPECT_FALSE(line.Help);
    EXPECT_FALSE(line.Version);
  }
}

TEST(CommandLine, RefusesWhatMakesNoCommand) {
  struct Case {
    QStringList words;
    std::string error;
  } cases[] = {
      {{"--seed", "x"}, "--seed needs a non-negative number, not x"},
      {{"--seed=-1"}, "--seed needs a non-negative number, not -1"},
      {{"--seed=18446744073709551616"},
       "--seed needs a non-negative number, not 18446744073709551616"},
      {{"--seed="}, "--seed needs a non-negative number, not "},
      {{"--seed"}, "Missing value after '--seed'."},
      {{"--replay"}, "Missing value after '--replay'."},
      {{"--frobnicate"}, "Unknown option 'frobnicate'."},
      {{"data"}, "unexpected argument 'data'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Parse(c.words).Error, c.error) << c.words.join(' ').toStdString();
}

TEST(CommandLine, HelpVersionAndReplayAreSeenAmongQtsOwnOptions) {
  // Before the application object exists its options are still there: the first look must find
  // --help, --version and --replay all the same.
  const CommandLine help = Parse({"-platform", "offscreen", "--help"});
  EXPECT_TRUE(help.Help);
  EXPECT_TRUE(Parse({"-h"}).Help);
  EXPECT_TRUE(Parse({"-display", ":1", "--version"}).Version);
  const CommandLine replay = Parse({"-platform", "offscreen", "--replay", "-", "--seed=3"});
  EXPECT_EQ(replay.ReplayFile, "-");
  EXPECT_FALSE(
      replay.Error.empty());  // the first look's errors are Qt's words; they are not reported
}

}  // namespace
}  // namespace ostaveen::qt
