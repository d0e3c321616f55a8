// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/headless/handler_timings.h"

#include <algorithm>
#include <cstdio>

namespace ostaveen {

namespace {

using Duration = HandlerTimings::Clock::duration;

double Micros(Duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The nearest-rank percentile of sorted samples: the smallest sample that at least p % of all
// samples do not exceed.
Duration Percentile(const std::vector<Duration>& sorted, int p) {
  if (sorted.empty()) return Duration::zero();
  std::size_t rank = (sorted.size() * std::size_t(p) + 99) / 100;
  return sorted[std::max<std::size_t>(rank, 1) - 1];
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// "count", "p50_us", "p99_us" and "max_us" of one series, without the braces.
std::string Figures(std::vector<Duration> samples) {
  std::sort(samples.begin(), samples.end());
  const Duration max = samples.empty() ? Duration::zero() : samples.back();
  return "\"count\":" + std::to_string(samples.size()) +
         ",\"p50_us\":" + Number(Micros(Percentile(samples, 50))) +
         ",\"p99_us\":" + Number(Micros(Percentile(samples, 99))) +
         ",\"max_us\":" + Number(Micros(max));
}

}  // namespace

void HandlerTimings::AddTick(const std::string& timerName, int intervalMs, Duration took) {
  ticks_[TimerKey{timerName, intervalMs}].push_back(took);
}

void HandlerTimings::AddEvent(const std::string& kind, Duration took) {
  events_[kind].push_back(took);
}

std::string HandlerTimings::Json() const {
  std::string out = "{\"timers\":{";
  bool first = true;
  for (const auto& [key, samples] : ticks_) {
    if (!first) out += ',';
    first = false;
    // Timer names are the form's component names: plain ASCII, nothing to escape.
    out += "\"" + key.Name + "/" + std::to_string(key.IntervalMs) + "\":{\"name\":\"" + key.Name +
           "\",\"interval_ms\":" + std::to_string(key.IntervalMs) + "," + Figures(samples) + "}";
  }
  out += "},\"events\":{";
  first = true;
  for (const char* kind : kEventKinds) {
    if (!first) out += ',';
    first = false;
    const auto it = events_.find(kind);
    out += "\"" + std::string(kind) + "\":{" +
           Figures(it == events_.end() ? std::vector<Duration>{} : it->second) + "}";
  }
  out += "}}";
  return out;
}

}  // namespace ostaveen
