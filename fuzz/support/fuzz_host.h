// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front end of the fuzz targets: the headless host's virtual clock (the very one the replay
// and the tests run on) with nothing attached: no text is drawn, no sound played and no line
// written, message boxes are answered at once, errors are only counted. Plain C++: no Qt, so runs
// stay fast.
#pragma once

#include <ostream>

#include "frontends/headless/headless_host.h"

namespace ostaveen::fuzz {

class FuzzHost : public HeadlessHost {
 public:
  FuzzHost() : HeadlessHost(nowhere_, kDealSeed, {}) {}

  int Errors() const { return errors_; }

  // Output lines cost a string each and nobody reads them.
  void PlaySound(int, const std::filesystem::path&, std::string_view) override {}
  void ShowMessage(std::string_view) override {}
  void ReportError(std::string_view) override { ++errors_; }

 private:
  static constexpr std::uint64_t kDealSeed = 1;  // every deal the same, as under --seed 1
  // Where the closing line goes: no buffer, so nothing is kept. Built after the headless host,
  // which only holds on to it until the form closes.
  std::ostream nowhere_{nullptr};
  int errors_ = 0;
};

}  // namespace ostaveen::fuzz
