// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seed of a deal when no --seed fixes it, for every front end: the clock read here, outside
// the game core, which never reads a real clock. Plain C++, no Qt.
#pragma once

#include <cstdint>

namespace ostaveen {

// The clock's nanoseconds mixed with a per-deal counter that the caller keeps, so two deals
// within one clock step still differ.
std::uint64_t ClockDealSeed(std::uint64_t& dealCounter);

}  // namespace ostaveen
