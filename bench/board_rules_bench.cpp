// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's per-take work: the deal (rejection sampling, as the game does it) and the recount
// of possible takes after every take.
#include <benchmark/benchmark.h>

#include "puzzle/board_rules.h"
#include "puzzle/deal_random.h"

namespace {

using namespace ostaveen::puzzle;

void BM_Deal(benchmark::State& state) {
  const int cols = int(state.range(0)), rows = int(state.range(1));
  DealRandom rng(1);
  Board board;
  for (auto _ : state) {
    Deal(board, cols, rows, rng);
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(BM_Deal)->Args({6, 6})->Args({8, 6});

void BM_CountMoves(benchmark::State& state) {
  const int cols = int(state.range(0)), rows = int(state.range(1));
  DealRandom rng(2);
  Board board;
  Deal(board, cols, rows, rng);
  for (auto _ : state) benchmark::DoNotOptimize(CountMoves(board));
}
BENCHMARK(BM_CountMoves)->Args({6, 6})->Args({8, 6});

}  // namespace
