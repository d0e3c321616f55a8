// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The soak: seeded random play through the whole game on the demo data, with the invariants of
// soak_driver.h checked after every event. OSTAVEEN_SOAK_EVENTS sets the events of each seed and
// OSTAVEEN_SOAK_SEED adds a seed of its own (scripts/soak runs a long one). A finding is shrunk
// to a short replay, printed and written to build/soak/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "soak/soak_driver.h"
#include "support/game_harness.h"

namespace ostaveen::testing::soak {
namespace {

constexpr std::uint64_t kDefaultEvents = 2000;

std::uint64_t EventsPerSeed() {
  const char* text = std::getenv("OSTAVEEN_SOAK_EVENTS");
  return text ? std::strtoull(text, nullptr, 10) : kDefaultEvents;
}

// "screen:events" for every screen reached.
std::string ScreensText(const std::array<std::uint64_t, 16>& events) {
  std::string text;
  for (std::size_t s = 0; s < events.size(); ++s)
    if (events[s] > 0)
      text += (text.empty() ? "" : " ") + std::to_string(s) + ":" + std::to_string(events[s]);
  return text;
}

void Report(std::uint64_t seed, const Stats& s) {
  std::cout << "soak seed " << seed << ": " << s.Events << " events, " << s.Sessions
            << " sessions, " << s.StatesChecked << " board states checked, " << s.Takes
            << " takes, " << s.BoardsCleared
            << " boards cleared, events by screen: " << ScreensText(s.EventsOnScreen) << std::endl;
}

// Writes the shrunk reproduction beside the build's programs and fails with it.
void FailWith(std::uint64_t seed, const DataDir& data, const Finding& found) {
  const Finding shortest = Shrink(data.Root(), found);
  const std::string replay = ReplayText(shortest.DealSeed, shortest.Events);
  const auto dir = std::filesystem::path(OSTAVEEN_BIN_DIR).parent_path() / "soak";
  std::filesystem::create_directories(dir);
  const auto file = dir / ("finding-" + std::to_string(seed) + ".replay");
  std::ofstream(file) << replay;
  ADD_FAILURE() << found.What << "\nafter event " << found.Events.size() << " of its session ("
                << shortest.Events.size() << " events in the shortest reproduction, written to "
                << file.string() << "):\n"
                << replay;
}

class SoakTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SoakTest, RandomPlayKeepsTheBoardWholeAfterEveryEvent) {
  const char* own = std::getenv("OSTAVEEN_SOAK_SEED");
  const std::uint64_t seed = own ? std::strtoull(own, nullptr, 10) + GetParam() : GetParam();
  DataDir data;
  Soak soak(data.Root(), seed);
  const std::optional<Finding> found = soak.Run(EventsPerSeed());
  Report(seed, soak.Statistics());
  if (found) return FailWith(seed, data, *found);
  // A soak that no longer reaches the board in play would pass without testing anything.
  EXPECT_GT(soak.Statistics().StatesChecked, 0u);
  EXPECT_GT(soak.Statistics().Takes, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace
}  // namespace ostaveen::testing::soak
