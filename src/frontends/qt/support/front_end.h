// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small Qt services that both front ends (the window and the headless replay) and the tools
// share: CP932 text as a QString, keeping Qt's desktop notes off standard error, and reading the
// font configuration early. The clock's
// seed of a deal is plain C++ (frontends/common/deal_seed.h).
#pragma once

#include <QString>
#include <string_view>
#include <thread>

namespace ostaveen::qt {

QString FromSjis(std::string_view textSjis);

// Standard error carries the program's own one-line reports; only Qt's critical and fatal
// messages still reach it.
void KeepQtNotesOffStderr();

// Reads the system's font configuration (fontconfig's files, where Qt uses fontconfig) on a
// helper thread, begun before the application object is made: Qt's first font lookup, in the
// text preparation, then finds it read instead of parsing every file itself. The reading has
// ended once Wait() or the destructor returns; elsewhere neither does anything.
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
