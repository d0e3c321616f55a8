// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/headless/headless_host.h"

#include "frontends/common/deal_seed.h"
#include "frontends/headless/handler_timings.h"
#include "platform/sjis.h"
#include "shell/game.h"

namespace ostaveen {

std::string EscapeLine(std::string_view utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out;
}

HeadlessHost::HeadlessHost(std::ostream& out, std::optional<std::uint64_t> seed,
                           TextPainter painter)
    : out_(out), seed_(seed), painter_(std::move(painter)) {}

void HeadlessHost::Emit(std::string line) {
  out_ << line << '\n';
  out_.flush();
  lines_.push_back(std::move(line));
}

void HeadlessHost::TimerChanged(Timer& timer, TimerChange change) {
  Due& d = due_[&timer];
  if (change == TimerChange::Stopped || timer.Interval() <= 0) {
    d.Pending = false;
    return;
  }
  // Started, or the interval of a running timer changed: the period starts again from now.
  d.Pending = true;
  d.At = now_ + timer.Interval();
}

void HeadlessHost::Advance(std::int64_t ms) {
  if (!game_ || ms < 0) return;
  const std::int64_t end = now_ + ms;
  const auto timers = game_->form.Timers();
  while (!closed_) {
    Timer* next = nullptr;
    std::int64_t at = end + 1;
    for (Timer* t : timers) {  // creation order breaks ties
      const Due& d = due_[t];
      if (t->Enabled() && d.Pending && d.At < at) {
        at = d.At;
        next = t;
      }
    }
    if (!next || at > end) break;
    now_ = at;
    // The next period is booked before the tick runs, so a handler that stops, restarts or
    // re-times its timer has the last word.
    due_[next].At = now_ + std::max(1, next->Interval());
    RunTick(*next);
    if (idleAfterTicks_ && !closed_) game_->Idle();
  }
  if (!closed_) now_ = end;
}

void HeadlessHost::RunTick(Timer& timer) {
  if (!timings_) {
    game_->Tick(timer);
    return;
  }
  // Filed under the interval the tick ran at, before the handler can re-time its timer.
  const int interval = timer.Interval();
  timings_->AddTick(timer.Name(), interval, TimeHandler([&] { game_->Tick(timer); }));
}

void HeadlessHost::TextOut(Bitmap& target, int x, int y, std::string_view textSjis,
                           const FontState& font) {
  if (painter_) painter_(target, x, y, textSjis, font);
  if (OnText) OnText(x, y, textSjis);
}

void HeadlessHost::PlaySound(int effectNo, const std::filesystem::path&,
                             std::string_view gameName) {
  Emit("sound " + std::to_string(effectNo) + " " + std::string(gameName));
}

void HeadlessHost::ShowMessage(std::string_view textSjis) {
  Emit("message " + EscapeLine(sjis::ToUtf8(textSjis)));
}

void HeadlessHost::ReportError(std::string_view textUtf8) {
  Emit("error " + EscapeLine(textUtf8));
}

std::uint64_t HeadlessHost::DealSeed() {
  if (seed_) return *seed_;
  return ClockDealSeed(dealCounter_);
}

void HeadlessHost::FormClosed() {
  closed_ = true;
  Emit("closed");
}

}  // namespace ostaveen
