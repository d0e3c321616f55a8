// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal's random generator: a small portable generator of our own (xoshiro256** seeded by
// splitmix64), so one seed gives the same deal on every platform and standard library.
// Plain C++ only; it never reads a clock itself: the caller brings the clock reading and its own
// call counter to MixSeed, and keeps the generator.
#pragma once

#include <array>
#include <cstdint>

namespace ostaveen::puzzle {

class DealRandom {
 public:
  explicit DealRandom(std::uint64_t seed);

  // Uniform on 0 .. n - 1, without the bias of a plain modulo; 0 when n is 0.
  std::uint32_t Below(std::uint32_t n);

  // The next raw 64-bit output.
  std::uint64_t Next();

 private:
  std::array<std::uint64_t, 4> state_{};
};

// A seed for one deal from a clock reading (nanoseconds, any epoch) and a counter that the caller
// increments at every deal. For one clock reading, different counters always give different
// seeds, so two deals within the same tick of a coarse clock still differ.
std::uint64_t MixSeed(std::uint64_t clockNanos, std::uint64_t callCounter);

}  // namespace ostaveen::puzzle
