// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Script lookups on a 5000-line script: a name defined near the end, found by the linear scan
// from line 0 and by the index, plus the cost of building the index once per load.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "scenario/script_text.h"

namespace {

using ostaveen::scenario::FindLabelLinear;
using ostaveen::scenario::ScriptIndex;
using ostaveen::scenario::ScriptValueLinear;

constexpr int kScriptLines = 5000;

// Narration, page breaks, scene labels and definitions, the way a script mixes them; the last
// definition is the one looked up.
std::vector<std::string> MakeScript() {
  std::vector<std::string> lines;
  lines.reserve(kScriptLines);
  for (int i = 0; lines.size() + 2 < kScriptLines; ++i) {
    switch (i % 4) {
      case 0:
        lines.push_back("*e_1_" + std::to_string(i));
        break;
      case 1:
        lines.push_back("word" + std::to_string(i) + "=" + std::to_string(i));
        break;
      case 2:
        lines.push_back("\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8 narration line");
        break;
      default:
        lines.push_back("\x81\x83");
        break;
    }
  }
  lines.push_back("*Label_Near_End");
  lines.push_back("Name_Near_End=42");
  return lines;
}

void BM_ValueLinear(benchmark::State& state) {
  const std::vector<std::string> lines = MakeScript();
  for (auto _ : state) benchmark::DoNotOptimize(ScriptValueLinear(lines, "name_near_end"));
}
BENCHMARK(BM_ValueLinear);

void BM_ValueIndexed(benchmark::State& state) {
  const ScriptIndex index(MakeScript());
  for (auto _ : state) benchmark::DoNotOptimize(index.Value("name_near_end"));
}
BENCHMARK(BM_ValueIndexed);

void BM_LabelLinear(benchmark::State& state) {
  const std::vector<std::string> lines = MakeScript();
  for (auto _ : state) benchmark::DoNotOptimize(FindLabelLinear(lines, "*label_near_end"));
}
BENCHMARK(BM_LabelLinear);

void BM_LabelIndexed(benchmark::State& state) {
  const ScriptIndex index(MakeScript());
  for (auto _ : state) benchmark::DoNotOptimize(index.FindLabel("*label_near_end"));
}
BENCHMARK(BM_LabelIndexed);

void BM_BuildIndex(benchmark::State& state) {
  const std::vector<std::string> lines = MakeScript();
  for (auto _ : state) benchmark::DoNotOptimize(ScriptIndex(lines));
}
BENCHMARK(BM_BuildIndex);

}  // namespace
