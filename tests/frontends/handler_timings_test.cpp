// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of the --timings report: nearest-rank percentiles, the maximum, and one series per
// timer name and interval.
#include <gtest/gtest.h>

#include "frontends/headless/handler_timings.h"

namespace ostaveen {
namespace {

using std::chrono::microseconds;

// A nearest-rank percentile is a sample that was really added, never an average of two: sort the n
// samples and take the one at rank p * n / 100, rounded up and counted from 1. For {3, 1, 2, 4},
// p50 is rank 2, giving 2, and p99 is rank 3.96, rounded up to 4, giving 4.
TEST(HandlerTimings, PercentilesAreNearestRank) {
  // Read unsorted, rank 50 would give 51 here instead of 50.
  std::vector<int> backwards;  // 1..100 given backwards
  for (int i = 100; i >= 1; --i) backwards.push_back(i);
  // With 200 samples p99 is rank 198, still among the 199 ones.
  std::vector<int> oneSlow(199, 1);  // one slow tick in 200
  oneSlow.push_back(900);
  struct Case {
    std::vector<int> samplesUs;
    const char* figures;
  } cases[] = {
      {{}, "\"count\":0,\"p50_us\":0.0,\"p99_us\":0.0,\"max_us\":0.0"},
      {{7}, "\"count\":1,\"p50_us\":7.0,\"p99_us\":7.0,\"max_us\":7.0"},
      {{3, 1, 2, 4}, "\"count\":4,\"p50_us\":2.0,\"p99_us\":4.0,\"max_us\":4.0"},
      {backwards, "\"count\":100,\"p50_us\":50.0,\"p99_us\":99.0,\"max_us\":100.0"},
      // The slow one stays out of p99 but is the maximum.
      {oneSlow, "\"count\":200,\"p50_us\":1.0,\"p99_us\":1.0,\"max_us\":900.0"},
  };
  for (const Case& c : cases) {
    HandlerTimings t;
    for (int us : c.samplesUs) t.AddEvent("move", microseconds(us));
    // The closing brace in the pattern makes an added field fail too.
    EXPECT_NE(t.Json().find("\"move\":{" + std::string(c.figures) + "}"), std::string::npos)
        << t.Json();
  }
}

// Ticks go in out of order, yet the expected keys are sorted as text: "CG" before "Cha", and "/50"
// before "/500".
TEST(HandlerTimings, OneSeriesPerTimerAndInterval) {
  HandlerTimings t;
  t.AddTick("Cha_Timer", 500, microseconds(10));
  t.AddTick("Cha_Timer", 50, microseconds(20));
  t.AddTick("Cha_Timer", 50, microseconds(30));
  // Given in nanoseconds to show that fractions of a microsecond survive, as 1.3.
  t.AddTick("CG_Timer", 40, std::chrono::nanoseconds(1300));
  // The whole text is compared, so field order counts, and events without samples still appear
  // with zeros.
  EXPECT_EQ(t.Json(),
            "{\"timers\":{"
            "\"CG_Timer/40\":{\"name\":\"CG_Timer\",\"interval_ms\":40,\"count\":1,"
            "\"p50_us\":1.3,\"p99_us\":1.3,\"max_us\":1.3},"
            "\"Cha_Timer/50\":{\"name\":\"Cha_Timer\",\"interval_ms\":50,\"count\":2,"
            "\"p50_us\":20.0,\"p99_us\":30.0,\"max_us\":30.0},"
            "\"Cha_Timer/500\":{\"name\":\"Cha_Timer\",\"interval_ms\":500,\"count\":1,"
            "\"p50_us\":10.0,\"p99_us\":10.0,\"max_us\":10.0}},"
            "\"events\":{"
            "\"press\":{\"count\":0,\"p50_us\":0.0,\"p99_us\":0.0,\"max_us\":0.0},"
            "\"release\":{\"count\":0,\"p50_us\":0.0,\"p99_us\":0.0,\"max_us\":0.0},"
            "\"move\":{\"count\":0,\"p50_us\":0.0,\"p99_us\":0.0,\"max_us\":0.0},"
            "\"menu\":{\"count\":0,\"p50_us\":0.0,\"p99_us\":0.0,\"max_us\":0.0}}}");
}

}  // namespace
}  // namespace ostaveen
