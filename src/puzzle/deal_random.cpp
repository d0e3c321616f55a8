// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/deal_random.h"

namespace ostaveen::puzzle {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

// The splitmix64 finaliser: a bijection on 64 bits that spreads every input bit over the output.
constexpr std::uint64_t Mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

DealRandom::DealRandom(std::uint64_t seed) {
  // splitmix64 never yields four zero words in a row, so xoshiro never starts in its dead state.
  for (std::uint64_t& word : state_) {
    seed += kGoldenGamma;
    word = Mix64(seed);
  }
}

std::uint64_t DealRandom::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

std::uint32_t DealRandom::Below(std::uint32_t n) {
  if (n == 0) return 0;
  // Lemire's multiply-and-reject: the high half of x * n is uniform once the low half is outside
  // the short stretch that would give the smaller results one extra chance.
  const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
  for (;;) {
    const auto x = static_cast<std::uint32_t>(Next() >> 32);
    const std::uint64_t product = static_cast<std::uint64_t>(x) * n;
    if (static_cast<std::uint32_t>(product) >= threshold) {
      return static_cast<std::uint32_t>(product >> 32);
    }
  }
}

std::uint64_t MixSeed(std::uint64_t clockNanos, std::uint64_t callCounter) {
  // Mix64 is a bijection and so is xor with a fixed clock reading: distinct counters stay distinct.
  return Mix64(clockNanos ^ Mix64(callCounter + kGoldenGamma));
}

}  // namespace ostaveen::puzzle
