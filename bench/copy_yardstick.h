// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick the pixel benchmarks stand beside: a plain copy of as many bytes as they write.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace ostaveen::bench {

// Copies `bytes` bytes from one buffer to another on every iteration.
inline void CopyBytes(benchmark::State& state, std::size_t bytes) {
  std::vector<std::uint8_t> from(bytes, 7), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

}  // namespace ostaveen::bench
