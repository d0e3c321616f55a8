// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seed of a deal when no --seed fixes it, for every front end: the clock read here, outside
// the game core, which never reads a real clock. Plain C++, no Qt.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostaveen {

// The clock's nanoseconds mixed with a per-deal counter that the caller keeps, so two deals
// within one clock step still differ.
std::uint64_t ClockDealSeed(std::uint64_t& dealCounter);

// The seed --seed N gives: N in decimal digits only, within 64 bits; nothing otherwise. (Inline:
// the program reads it before it loads the game.)
inline std::optional<std::uint64_t> SeedFromText(std::string_view text) {
  std::uint64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace ostaveen
