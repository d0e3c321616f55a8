// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/common/deal_seed.h"

#include <chrono>

#include "puzzle/deal_random.h"

namespace ostaveen {

// Seeds a deal from the clock and the caller's counter, raised before use: a counter at 0 mixes in
// 1.
std::uint64_t ClockDealSeed(std::uint64_t& dealCounter) {
  const auto nanos = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return puzzle::MixSeed(std::uint64_t(nanos), ++dealCounter);
}

}  // namespace ostaveen
