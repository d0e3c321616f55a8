// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game with no window, on a virtual clock: the form's timers tick exactly when the clock is
// advanced past their due times, in time order (ties in the order the timers were created);
// sounds, message boxes and errors become lines of output; message boxes are answered at once.
// Tests drive a game through this host directly; the replay language is built on it. Plain C++
// (no Qt), so the web page runs the same clock: text reaches the pictures through the painter a
// front end hands in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"

namespace ostaveen {

class Game;
class HandlerTimings;

// Draws one line of CP932 text with its top-left corner at (x, y), as Host::TextOut does.
using TextPainter = std::function<void(Bitmap& target, int x, int y, std::string_view textSjis,
                                       const FontState& font)>;

class HeadlessHost : public Host {
 public:
  // `out` receives the output lines; `seed` fixes every deal (--seed); text is drawn with
  // `painter` (e.g. qt::DrawText), or not at all when it is empty.
  HeadlessHost(std::ostream& out, std::optional<std::uint64_t> seed, TextPainter painter);

  // The game whose timers this host ticks (set once, before the game starts).
  void Attach(Game& game) { game_ = &game; }

  std::int64_t Now() const { return now_; }
  // Runs every tick that falls due within the next `ms` milliseconds, in time order.
  void Advance(std::int64_t ms);
  bool FormHasClosed() const { return closed_; }
  // Every tick from now on has its wall time added to `timings` (none: no measuring).
  void MeasureTicks(HandlerTimings* timings) { timings_ = timings; }
  // Whether the game's work ahead (Game::Idle) runs after every tick, untimed, as a window runs
  // it when the tick is done. Off unless turned on.
  void RunIdleAfterTicks(bool on) { idleAfterTicks_ = on; }

  // Host
  void TimerChanged(Timer& timer, TimerChange change) override;
  void MenuChanged(MenuItem&) override {}
  void TextOut(Bitmap& target, int x, int y, std::string_view textSjis,
               const FontState& font) override;
  void PlaySound(int effectNo, const std::filesystem::path& file,
                 std::string_view gameName) override;
  void ShowMessage(std::string_view textSjis) override;
  void ReportError(std::string_view textUtf8) override;
  std::uint64_t DealSeed() override;
  void FormClosed() override;
  void ScreenChanged() override {
    if (OnScreenChanged) OnScreenChanged();
  }

  // Every line written so far (tests read them).
  const std::vector<std::string>& Lines() const { return lines_; }
  // A hook for tests: called for every text drawn (after drawing).
  std::function<void(int x, int y, std::string_view textSjis)> OnText;
  // A hook for tests: called at the end of every event, where a window shows what changed.
  std::function<void()> OnScreenChanged;

 private:
  void Emit(std::string line);
  void RunTick(Timer& timer);
  struct Due {
    bool Pending = false;
    std::int64_t At = 0;
  };
  std::ostream& out_;
  std::optional<std::uint64_t> seed_;
  TextPainter painter_;
  Game* game_ = nullptr;
  std::int64_t now_ = 0;
  std::map<Timer*, Due> due_;
  std::uint64_t dealCounter_ = 0;
  bool closed_ = false;
  std::vector<std::string> lines_;
  HandlerTimings* timings_ = nullptr;
  bool idleAfterTicks_ = false;
};

// Escapes line feeds as \n (and backslashes as \\), as the output lines write them.
std::string EscapeLine(std::string_view utf8);

}  // namespace ostaveen
