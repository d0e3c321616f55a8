// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/web/web_host.h"

#include <algorithm>
#include <string>

#include "frontends/headless/headless_host.h"
#include "frontends/web/page_bridge.h"
#include "platform/sjis.h"
#include "shell/game.h"

namespace ostaveen::web {

void DrawTextWithCanvas(Bitmap& target, int x, int y, std::string_view textSjis,
                        const FontState& font) {
  if (target.Empty() || target.Format() != PixelFormat::Bgrx32 || textSjis.empty()) return;
  const std::string text = sjis::ToUtf8(textSjis);
  // Points at 96 dpi, rounded as the window rounds them (12 pt = 16 px).
  const int sizePx = std::max(1, (font.SizePt * 96 + 36) / 72);
  ostaveen_page_draw_text(target.Data(), target.Width(), target.Height(), int(target.Stride()), x,
                          y, text.data(), text.size(), sizePx, font.TextColor,
                          font.SolidBrush ? 1 : 0, font.BrushColor);
}

WebHost::WebHost(std::optional<std::uint64_t> seed, std::function<double()> clockMs)
    : seed_(seed), clockMs_(std::move(clockMs)), start_(Clock()) {}

std::int64_t WebHost::NowMs() const {
  return std::int64_t(Clock() - start_);
}

void WebHost::TimerChanged(Timer& timer, TimerChange change) {
  Due& d = due_[&timer];
  if (change == TimerChange::Stopped || timer.Interval() <= 0) {
    d.Pending = false;
    return;
  }
  // Started, or re-timed while running: the period starts again from now.
  d.Pending = true;
  d.At = Clock() + timer.Interval();
}

void WebHost::RunDueTicks() {
  if (!game_) return;
  const double now = Clock();
  const auto timers = game_->form.Timers();
  while (!closed_) {
    Timer* next = nullptr;
    for (Timer* t : timers) {  // creation order breaks ties
      const Due& d = due_[t];
      if (t->Enabled() && d.Pending && d.At <= now && (!next || d.At < due_[next].At)) next = t;
    }
    if (!next) break;
    // The next period is booked before the tick runs, so a handler that stops, restarts or
    // re-times its timer has the last word. A timer that fell a period behind skips what it
    // missed, so each timer ticks at most once here.
    Due& d = due_[next];
    d.At += std::max(1, next->Interval());
    if (d.At <= now) d.At = now + std::max(1, next->Interval());
    game_->Tick(*next);
  }
}

double WebHost::MsToNextTick() const {
  if (!game_ || closed_) return -1;
  double at = -1;
  for (Timer* t : game_->form.Timers()) {
    const auto it = due_.find(t);
    if (it == due_.end() || !t->Enabled() || !it->second.Pending) continue;
    if (at < 0 || it->second.At < at) at = it->second.At;
  }
  return at < 0 ? -1 : std::max(0.0, at - Clock());
}

void WebHost::MenuChanged(MenuItem& item) {
  const std::string caption = sjis::ToUtf8(item.Caption());
  ostaveen_page_menu_changed(item.Name().c_str(), caption.c_str(), item.Checked(), item.Enabled(),
                             item.Visible());
}

void WebHost::TextOut(Bitmap& target, int x, int y, std::string_view textSjis,
                      const FontState& font) {
  DrawTextWithCanvas(target, x, y, textSjis, font);
}

void WebHost::PlaySound(int, const std::filesystem::path& file, std::string_view) {
  const std::string path = file.string();
  ostaveen_page_play_sound(path.data(), path.size());
}

void WebHost::ShowMessage(std::string_view textSjis) {
  const std::string text = sjis::ToUtf8(textSjis);
  ostaveen_page_show_message(text.data(), text.size(), 0);
}

void WebHost::ReportError(std::string_view textUtf8) {
  ostaveen_page_show_message(textUtf8.data(), textUtf8.size(), 1);
}

std::uint64_t WebHost::DealSeed() {
  if (seed_) return *seed_;
  return ClockDealSeed(dealCounter_);
}

void WebHost::FormClosed() {
  closed_ = true;
  due_.clear();
  ostaveen_page_form_closed();
}

void WebHost::ScreenChanged() {
  ostaveen_page_screen_changed();
}

}  // namespace ostaveen::web
