// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form timer as the game uses it: Enabled, Interval, Tag and a tick handler. The timer itself
// keeps no clock; a scheduler (the front end: Qt timers or the virtual clock) is told of every
// change that matters and delivers the ticks through the game's event boundary.
// The timer rules: enabling a running timer changes nothing; changing the interval
// of a running timer restarts its period from now; disabling drops its pending tick.
#pragma once

#include <functional>
#include <string>

namespace ostaveen {

class Timer;

enum class TimerChange { Started, Stopped, Restarted };

class TimerScheduler {
 public:
  virtual ~TimerScheduler() = default;
  virtual void TimerChanged(Timer& timer, TimerChange change) = 0;
};

class Timer {
 public:
  Timer(std::string name, int intervalMs) : name_(std::move(name)), interval_(intervalMs) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }
  void SetEnabled(bool on);
  void SetInterval(int ms);

  // The timer's own integer, used by the game as a counter or flag.
  int Tag = 0;
  // Run by the scheduler at every tick (through the game's event boundary).
  std::function<void()> OnTimer;

  void AttachScheduler(TimerScheduler* scheduler) { scheduler_ = scheduler; }

 private:
  void Notify(TimerChange change) {
    if (scheduler_) scheduler_->TimerChanged(*this, change);
  }
  std::string name_;
  int interval_;
  bool enabled_ = false;
  TimerScheduler* scheduler_ = nullptr;
};

inline void Timer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  Notify(on ? TimerChange::Started : TimerChange::Stopped);
}

inline void Timer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) Notify(TimerChange::Restarted);
}

}  // namespace ostaveen
