// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wall time of every handler a replay runs (--timings), taken with the steady clock around
// each event at the front end's side of the boundary: one series per timer name and interval,
// one per kind of player event. The core never sees this clock; it runs on the virtual one.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace ostaveen {

class HandlerTimings {
 public:
  using Clock = std::chrono::steady_clock;

  // The kinds of player event the report always lists, in this order.
  static constexpr const char* kEventKinds[] = {"press", "release", "move", "menu"};

  void AddTick(const std::string& timerName, int intervalMs, Clock::duration took);
  void AddEvent(const std::string& kind, Clock::duration took);

  // `{"timers":{"Cha_Timer/50":{"name":…,"interval_ms":…,"count":…,"p50_us":…,"p99_us":…,
  // "max_us":…},…},"events":{"press":{"count":…,"p50_us":…,"p99_us":…,"max_us":…},…}}`.
  // Percentiles are nearest-rank; a series with no sample reports zeros.
  std::string Json() const;

 private:
  struct TimerKey {
    std::string Name;
    int IntervalMs = 0;
    friend bool operator<(const TimerKey& a, const TimerKey& b) {
      return std::tie(a.Name, a.IntervalMs) < std::tie(b.Name, b.IntervalMs);
    }
  };
  std::map<TimerKey, std::vector<Clock::duration>> ticks_;
  std::map<std::string, std::vector<Clock::duration>> events_;
};

// Runs one handler and answers how long it took on the steady clock.
template <typename Handler>
HandlerTimings::Clock::duration TimeHandler(Handler&& handler) {
  const auto start = HandlerTimings::Clock::now();
  handler();
  return HandlerTimings::Clock::now() - start;
}

}  // namespace ostaveen
