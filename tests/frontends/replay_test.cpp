// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replay language: its commands, its output lines and its errors.
#include <gtest/gtest.h>

#include <algorithm>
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
                    std::optional<std::uint64_t> seed = {}, bool timings = false) {
  std::istringstream in(script);
  std::ostringstream out, err;
  ReplayOptions options;
  options.DataRoot = dir.Root();
  options.Seed = seed;
  options.Timings = timings;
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

// The opening ticks three times at 500 ms, then the title's wipe 21 times at 50 ms: each
// interval is its own series, and the player's events are counted by kind, a click as a press
// and a release. The report is the last line on the error stream, after a malformed line's
// report too; standard output does not change.
TEST(Replay, TimingsReportEveryHandlerAtExit) {
  DataDir dir;
  const std::string script = "wait 3000\nclick 10 10\nmove 5 5\nstate\n";
  const auto plain = RunScript(dir, script, 1);
  const auto timed = RunScript(dir, script, 1, true);
  EXPECT_EQ(timed.code, 0);
  EXPECT_EQ(timed.out, plain.out);
  EXPECT_EQ(plain.err, "");
  ASSERT_EQ(timed.err.rfind("timings {\"timers\":{", 0), 0u) << timed.err;
  EXPECT_EQ(std::count(timed.err.begin(), timed.err.end(), '\n'), 1);
  for (const char* part :
       {"\"Cha_Timer/500\":{\"name\":\"Cha_Timer\",\"interval_ms\":500,\"count\":3,",
        "\"Cha_Timer/50\":{\"name\":\"Cha_Timer\",\"interval_ms\":50,\"count\":21,",
        "\"events\":{\"press\":{\"count\":1,", "\"release\":{\"count\":1,",
        "\"move\":{\"count\":1,", "\"menu\":{\"count\":0,"}) {
    EXPECT_NE(timed.err.find(part), std::string::npos) << part;
  }
  const auto broken = RunScript(dir, "menu OFF1\nfrobnicate\n", 1, true);
  EXPECT_EQ(broken.code, 2);
  EXPECT_EQ(broken.err.rfind("replay: line 2: unknown command: frobnicate\ntimings {", 0), 0u)
      << broken.err;
  EXPECT_NE(broken.err.find("\"menu\":{\"count\":1,"), std::string::npos);
}

}  // namespace
}  // namespace ostaveen
