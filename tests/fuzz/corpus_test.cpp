// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fuzz targets' corpora as tests: every target (fuzz/) runs its committed seeds
// (fuzz/corpus/TARGET/), the seeds the build makes from the demo data (build/fuzz/seeds/TARGET/)
// and the inputs of its saved findings (fuzz/findings/TARGET/), the decoder also the BMP suite
// (tests/data/bmpsuite/), so every change is tried on them without clang. A target that finds a
// fault aborts with its reason, which fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define OSTAVEEN_FUZZ_TARGET(name) \
  extern "C" int OstaveenFuzz_##name(const std::uint8_t* data, std::size_t size);
OSTAVEEN_FUZZ_TARGET(bmp_decoder)
OSTAVEEN_FUZZ_TARGET(archive)
OSTAVEEN_FUZZ_TARGET(script_text)
OSTAVEEN_FUZZ_TARGET(story_player)
OSTAVEEN_FUZZ_TARGET(replay)
OSTAVEEN_FUZZ_TARGET(prepared_text)
#undef OSTAVEEN_FUZZ_TARGET

namespace ostaveen {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* Name;
  int (*OneInput)(const std::uint8_t*, std::size_t);
};

std::ostream& operator<<(std::ostream& os, const Target& t) {
  return os << t.Name;
}

// The decoder also reads every picture of the BMP suite.
std::vector<fs::path> InputsOf(const std::string& target) {
  std::vector<fs::path> files;
  for (const fs::path& dir :
       {fs::path(OSTAVEEN_FUZZ_DIR) / "corpus" / target, fs::path(OSTAVEEN_FUZZ_SEEDS) / target,
        fs::path(OSTAVEEN_FUZZ_DIR) / "findings" / target}) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
        files.push_back(entry.path());
  }
  if (target == "bmp_decoder") {
    std::error_code ec;
    const fs::path suite = fs::path(OSTAVEEN_SOURCE_DIR) / "tests" / "data" / "bmpsuite";
    for (const auto& entry : fs::recursive_directory_iterator(suite, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".bmp")
        files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, RunsEverySeedAndFinding) {
  const Target& t = GetParam();
  const std::vector<fs::path> inputs = InputsOf(t.Name);
  ASSERT_FALSE(inputs.empty()) << "no seeds for " << t.Name;
  for (const fs::path& file : inputs) {
    SCOPED_TRACE(file.string());
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // An exact copy, so that a read past the input's end is one past its allocation.
    const std::unique_ptr<std::uint8_t[]> exact(
        new std::uint8_t[std::max<std::size_t>(bytes.size(), 1)]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    EXPECT_EQ(t.OneInput(exact.get(), bytes.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(Target{"bmp_decoder", OstaveenFuzz_bmp_decoder},
                                           Target{"archive", OstaveenFuzz_archive},
                                           Target{"script_text", OstaveenFuzz_script_text},
                                           Target{"story_player", OstaveenFuzz_story_player},
                                           Target{"replay", OstaveenFuzz_replay},
                                           Target{"prepared_text", OstaveenFuzz_prepared_text}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace ostaveen
