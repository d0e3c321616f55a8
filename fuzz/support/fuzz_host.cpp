// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/support/fuzz_host.h"

#include <algorithm>

#include "shell/game.h"

namespace ostaveen::fuzz {

// Keeps a due time for each timer and fires the timers in time order as the virtual clock moves. A
// reported change other than a stop counts the whole interval again from now_. Advance then picks
// the earliest pending entry of an enabled timer.
void FuzzHost::TimerChanged(Timer& timer, TimerChange change) {
  Due& d = due_[&timer];
  if (change == TimerChange::Stopped || timer.Interval() <= 0) {
    d.Pending = false;
    return;
  }
  d.Pending = true;
  d.At = now_ + timer.Interval();
}

void FuzzHost::Advance(std::int64_t ms) {
  if (!game_ || ms < 0) return;
  const std::int64_t end = now_ + ms;
  const auto timers = game_->form.Timers();
  while (!closed_) {
    Timer* next = nullptr;
    std::int64_t at = end + 1;
    for (Timer* t : timers) {
      const Due& d = due_[t];
      if (t->Enabled() && d.Pending && d.At < at) {
        at = d.At;
        next = t;
      }
    }
    if (!next || at > end) break;
    now_ = at;
    // Set before the tick, so a TimerChanged call during it has the last word.
    due_[next].At = now_ + std::max(1, next->Interval());
    game_->Tick(*next);
  }
  if (!closed_) now_ = end;
}

}  // namespace ostaveen::fuzz
