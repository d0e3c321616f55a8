// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replay language: its commands, its output lines and its errors.
#include <gtest/gtest.h>

#include <sstream>

#include "frontends/headless/replay.h"
#include "support/game_harness.h"

namespace ostaveen {
namespace {

using testing::DataDir;

struct ReplayRun {
  int code;
  std::string out;
  std::string err;
};

ReplayRun RunScript(const DataDir& dir, const std::string& script,
                    std::optional<std::uint64_t> seed = {}) {
  std::istringstream in(script);
  std::ostringstream out, err;
  ReplayOptions options;
  options.DataRoot = dir.Root();
  options.Seed = seed;
  int code = RunReplay(in, out, err, options);
  // A replay may meet bad data; a fault of the game itself fails the test.
  EXPECT_EQ(out.str().find("error " + std::string(kInternalErrorPrefix)), std::string::npos);
  return {code, out.str(), err.str()};
}

TEST(Replay, StateFollowsTheVirtualClock) {
  DataDir dir;
  auto r = RunScript(dir, "state\n# comment\n\n   \nwait 600\nstate\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("state {\"Time\":0,"), std::string::npos);
  EXPECT_NE(r.out.find("state {\"Time\":600,"), std::string::npos);
  EXPECT_NE(r.out.find("\"Cha_Timer\":{\"Enabled\":true,\"Interval\":500,\"Tag\":1}"),
            std::string::npos);
}

TEST(Replay, MalformedLinesStopWithCodeTwo) {
  DataDir dir;
  struct Case {
    const char* script;
    const char* err;
  } cases[] = {{"state\nfrobnicate 1\n", "replay: line 2: unknown command: frobnicate\n"},
               {"wait\n", "replay: line 1: wrong number of arguments for wait\n"},
               {"wait ten\n", "replay: line 1: MS is not a number: ten\n"},
               {"wait -5\n", "replay: line 1: MS must not be negative\n"},
               {"press 1 2 sideways\n", "replay: line 1: unknown mouse button: sideways\n"},
               {"menu NoSuchItem\n", "replay: line 1: no menu item NoSuchItem\n"}};
  for (const Case& c : cases) {
    auto r = RunScript(dir, c.script);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(Replay, MenuRefusesWhatAPlayerCannotReachCallDoesNot) {
  DataDir dir;
  auto r =
      RunScript(dir, "menu Test_Btn\nmenu Game_Btn1\nmenu OFF1\nwait 3000\nmenu OFF1\nstate\n");
  EXPECT_NE(r.out.find("error menu Test_Btn is not available\n"), std::string::npos);
  EXPECT_NE(r.out.find("error menu Game_Btn1 is not available\n"), std::string::npos);
  // During the opening's transition the setting is ignored; after it, it takes.
  EXPECT_NE(r.out.find("\"OFF1\":{\"Caption\":\"OFF\",\"Checked\":true"), std::string::npos);
  auto c = RunScript(dir, "wait 3000\ncall Text_Btn\nstate\n");
  EXPECT_EQ(c.out.find("error"), std::string::npos);
}

TEST(Replay, CloseEndsTheReplay) {
  DataDir dir;
  auto r = RunScript(dir, "wait 3000\nclose\nstate\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "closed\n");
}

TEST(Replay, MissingArchive) {
  DataDir dir;
  dir.RemoveArchive();
  auto r = RunScript(dir, "click 10 10\nstate\n");
  EXPECT_EQ(r.out.rfind("message ファイルが足りません\\n\n", 0), 0u);
  EXPECT_NE(r.out.find("\"FormTag\":1"), std::string::npos);
  EXPECT_NE(r.out.find("\"ImageBaVisible\":false"), std::string::npos);
}

}  // namespace
}  // namespace ostaveen
