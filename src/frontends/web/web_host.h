// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in a web page. The browser's clock drives the form's timers by the window's timer
// rules; the text, the sounds, the message boxes, the menu bar and the shown picture belong to
// the page, reached through the few page functions of page_bridge.h. Nothing here knows the
// page's elements, and the core knows nothing of the page. Plain C++ (the clock is handed in),
// so tests run it with a clock of their own and a page of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "platform/host.h"

namespace ostaveen {

class Game;

namespace web {

// One line of CP932 text drawn by the page's canvas (in IPAGothic) into a Bgrx32 bitmap, with
// its top-left corner at (x, y) as the window draws it. Serves the live game and the replays.
void DrawTextWithCanvas(Bitmap& target, int x, int y, std::string_view textSjis,
                        const FontState& font);

class WebHost : public Host {
 public:
  // `seed` fixes every deal (as --seed does); otherwise each deal is seeded from the clock.
  // `clockMs` reads the browser's clock (performance.now(), in milliseconds).
  WebHost(std::optional<std::uint64_t> seed, std::function<double()> clockMs);

  // The game whose timers this host ticks (set once, before the game starts).
  void Attach(Game& game) { game_ = &game; }

  // Milliseconds since the host was made, on the browser's clock.
  std::int64_t NowMs() const;
  // Runs every tick that is due by now, in time order (ties in the order the timers were
  // created). Like a window's timer, a timer that fell behind ticks once and goes on a period
  // from now; it never makes up the ticks it missed.
  void RunDueTicks();
  // Milliseconds until the next tick falls due (0 when one is due already), -1 when none will.
  double MsToNextTick() const;
  bool FormHasClosed() const { return closed_; }

  // Host
  void TimerChanged(Timer& timer, TimerChange change) override;
  void MenuChanged(MenuItem& item) override;
  void TextOut(Bitmap& target, int x, int y, std::string_view textSjis,
               const FontState& font) override;
  void PlaySound(int effectNo, const std::filesystem::path& file,
                 std::string_view gameName) override;
  void ShowMessage(std::string_view textSjis) override;
  void ReportError(std::string_view textUtf8) override;
  std::uint64_t DealSeed() override;
  void FormClosed() override;
  void ScreenChanged() override;

 private:
  double Clock() const { return clockMs_(); }
  struct Due {
    bool Pending = false;
    double At = 0;  // on Clock()
  };
  std::optional<std::uint64_t> seed_;
  std::function<double()> clockMs_;
  std::uint64_t dealCounter_ = 0;
  Game* game_ = nullptr;
  double start_;
  std::map<Timer*, Due> due_;
  bool closed_ = false;
};

}  // namespace web
}  // namespace ostaveen
