// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A replay line's words are split at the blanks of the classic locale, all of them and only them:
// a file written on another system (tabs, a carriage return before each line end) reads as the
// same commands, and bytes of other text are never taken for blanks.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frontends/headless/replay_parser.h"
#include "shell/game.h"

namespace ostaveen {
namespace {

using K = ReplayCommand::Kind;

TEST(ReplayParser, SplitsWordsAtEveryBlankAndOnlyAtBlanks) {
  struct Case {
    const char* Line;
    K What;
    long long Ms;
    int X, Y;
    const char* Argument;
  };
  const Case cases[] = {
      {"wait 50", K::Wait, 50, 0, 0, ""},
      {"wait\t50\r", K::Wait, 50, 0, 0, ""},
      {"  click  12\t34  ", K::Click, 0, 12, 34, ""},
      {"\v\fstate\f", K::State, 0, 0, 0, ""},
      {"press 3 4 right\r", K::Press, 0, 3, 4, ""},
      {"screenshot a\xA0"
       "b.png",
       K::Screenshot, 0, 0, 0,
       "a\xA0"
       "b.png"},
      {"menu \x82\xa0\x85", K::Menu, 0, 0, 0, "\x82\xa0\x85"},
  };
  for (const Case& c : cases) {
    const std::optional<ReplayCommand> got = ParseReplayLine(c.Line);
    ASSERT_TRUE(got.has_value()) << c.Line;
    EXPECT_EQ(got->What, c.What) << c.Line;
    EXPECT_EQ(got->Ms, c.Ms) << c.Line;
    EXPECT_EQ(got->X, c.X) << c.Line;
    EXPECT_EQ(got->Y, c.Y) << c.Line;
    EXPECT_EQ(got->Argument, c.Argument) << c.Line;
  }
  EXPECT_EQ(ParseReplayLine("press 3 4 right")->Button, MouseButton::Right);
  for (const char* nothing : {"", "   \t\r", "# a comment", "\t#x 1 2"})
    EXPECT_FALSE(ParseReplayLine(nothing).has_value()) << nothing;
}

TEST(ReplayParser, NamesTheWordThatIsNoNumber) {
  struct Case {
    const char* Line;
    const char* Why;
  };
  const Case cases[] = {
      {"wait 5\x85", "MS is not a number: 5\x85"},
      {"wait 5\xA0", "MS is not a number: 5\xA0"},
      {"click 1 2 3", "wrong number of arguments for click"},
      {"press\t1\t2\tright\textra", "wrong number of arguments for press"},
  };
  for (const Case& c : cases) {
    try {
      ParseReplayLine(c.Line);
      ADD_FAILURE() << c.Line << " parsed";
    } catch (const ReplayLineError& e) {
      EXPECT_EQ(e.Why, c.Why) << c.Line;
    }
  }
}

}  // namespace
}  // namespace ostaveen
