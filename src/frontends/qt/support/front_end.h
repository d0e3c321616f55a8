// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small services that both front ends (the window and the headless replay) and the tools share:
// CP932 text as a QString, the clock-based seed of a deal, and keeping Qt's desktop notes off
// standard error.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

namespace ostaveen::qt {

QString FromSjis(std::string_view textSjis);

// The seed of a deal without --seed: the clock's nanoseconds mixed with a per-deal counter that
// the caller keeps, so two deals within one clock step still differ.
std::uint64_t ClockDealSeed(std::uint64_t& dealCounter);

// Standard error carries the program's own one-line reports; only Qt's critical and fatal
// messages still reach it.
void KeepQtNotesOffStderr();

}  // namespace ostaveen::qt
