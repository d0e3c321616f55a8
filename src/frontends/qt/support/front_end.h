// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small Qt services that both front ends (the window and the headless replay) and the tools
// share: CP932 text as a QString, keeping Qt's desktop notes off standard error, and reading the
// system's font configuration ahead of Qt. The clock's seed of a deal is plain C++
// (frontends/common/deal_seed.h).
#pragma once

#include <QString>
#include <string_view>
#include <thread>

namespace ostaveen::qt {

QString FromSjis(std::string_view textSjis);

// Standard error carries the program's own one-line reports; only Qt's critical and fatal
// messages still reach it.
void KeepQtNotesOffStderr();

// Reads the system's font configuration (fontconfig's files, where Qt finds its fonts through
// fontconfig) on a helper thread while the caller does work of its own that needs no Qt: the
// font database's first look-up, in the text preparation, then finds it read instead of
// parsing every file itself, about 15 ms. Wait() (or the destructor) returns once it is read;
// where Qt uses no fontconfig, nothing happens.
class FontConfigurationRead {
 public:
  FontConfigurationRead();
  FontConfigurationRead(const FontConfigurationRead&) = delete;
  FontConfigurationRead& operator=(const FontConfigurationRead&) = delete;
  ~FontConfigurationRead() { Wait(); }
  void Wait() {
    if (reader_.joinable()) reader_.join();
  }

 private:
  std::thread reader_;
};

}  // namespace ostaveen::qt
