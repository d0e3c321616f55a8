// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How often a random deal of the game's board sizes can be cleared, and how long the solver
// takes per deal. The deals are seeded, so the share is the same on every run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "solver/solver.h"

namespace {

using ostaveen::puzzle::Board;
using ostaveen::puzzle::DealRandom;

constexpr int kDeals = 200;

void BM_SolveRandomDeals(benchmark::State& state) {
  const int cols = static_cast<int>(state.range(0));
  const int rows = static_cast<int>(state.range(1));
  int clearable = 0;
  std::uint64_t boardsSearched = 0;
  for (auto _ : state) {
    clearable = 0;
    boardsSearched = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
      DealRandom rng(static_cast<std::uint64_t>(deal) + 1);
      Board board;
      ostaveen::puzzle::Deal(board, cols, rows, rng);
      ostaveen::puzzle::SolverStats stats;
      const auto takes = ostaveen::puzzle::Solve(board, &stats);
      benchmark::DoNotOptimize(takes);
      if (takes) ++clearable;
      boardsSearched += stats.BoardsSearched;
    }
  }
  state.counters["clearable_share"] = double(clearable) / kDeals;
  state.counters["boards_per_deal"] = double(boardsSearched) / kDeals;
  state.counters["time_per_deal"] =
      benchmark::Counter(double(kDeals) * double(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SolveRandomDeals)->Args({6, 6})->Args({8, 6})->Unit(benchmark::kMillisecond);

}  // namespace
