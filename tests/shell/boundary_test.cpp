// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The event boundary: what escapes an event is reported and the game goes on; bad data in its own
// words, a fault of the game itself as an internal error, which the tests' harness refuses.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/errors.h"
#include "support/game_harness.h"

namespace ostaveen {
namespace {

using testing::DataDir;
using testing::GameHarness;

struct EscapeCase {
  const char* Name;
  std::function<void()> Throw;
  std::string Reported;  // the error line
  bool Internal;
};
void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.Name;
}

class BoundaryTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(BoundaryTest, ReportsWhatEscapesAnEventAndGoesOn) {
  const EscapeCase& c = GetParam();
  DataDir dir;
  GameHarness h(dir.Root());
  h.ExpectInternalErrors();
  h.StartToTitle();
  MenuItem probe("Probe", "probe");
  probe.OnClick = [&](MenuItem&) { c.Throw(); };
  h.ClearLines();
  h.game.MenuClick(probe);
  EXPECT_EQ(h.NewLines(), std::vector<std::string>{c.Reported});
  EXPECT_EQ(testing::InternalErrors(h.NewLines()).size(), c.Internal ? 1u : 0u);
  // The game goes on: the next command is taken as ever.
  h.game.MenuClick(h.game.form.OFF1);
  EXPECT_TRUE(h.game.form.OFF1.Checked());
  EXPECT_FALSE(h.game.Closed());
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, BoundaryTest,
    ::testing::Values(EscapeCase{"BadData", [] { throw ListIndexError(7); },
                                 "error List index out of bounds (7)", false},
                      EscapeCase{"FaultOfTheGame", [] { throw std::logic_error("a broken rule"); },
                                 "error Internal error of the game: a broken rule", true},
                      EscapeCase{"NoKnownKind", [] { throw 42; },
                                 "error Internal error of the game: an exception of no known kind",
                                 true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace ostaveen
