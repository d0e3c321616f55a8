// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front end of the fuzz targets: the game on a virtual clock with nothing attached. Timers
// tick by the same rules as on the headless host (time order, ties in creation order, the next
// period booked before the tick runs); no text is drawn, no sound played, message boxes are
// answered at once, errors are only counted. Plain C++: no Qt, so runs stay fast.
#pragma once

#include <cstdint>
#include <map>

#include "platform/host.h"

namespace ostaveen {
class Game;
}

namespace ostaveen::fuzz {

class FuzzHost : public Host {
 public:
  void Attach(Game& game) { game_ = &game; }
  // Runs every tick that falls due within the next `ms` milliseconds, in time order.
  void Advance(std::int64_t ms);
  std::int64_t Now() const { return now_; }
  bool FormHasClosed() const { return closed_; }
  int Errors() const { return errors_; }

  void TimerChanged(Timer& timer, TimerChange change) override;
  void MenuChanged(MenuItem&) override {}
  void TextOut(Bitmap&, int, int, std::string_view, const FontState&) override {}
  void PlaySound(int, const std::filesystem::path&, std::string_view) override {}
  void ShowMessage(std::string_view) override {}
  void ReportError(std::string_view) override { ++errors_; }
  std::uint64_t DealSeed() override { return 1; }
  void FormClosed() override { closed_ = true; }
  void ScreenChanged() override {}

 private:
  struct Due {
    bool Pending = false;
    std::int64_t At = 0;
  };
  Game* game_ = nullptr;
  std::int64_t now_ = 0;
  std::map<Timer*, Due> due_;
  bool closed_ = false;
  int errors_ = 0;
};

}  // namespace ostaveen::fuzz
