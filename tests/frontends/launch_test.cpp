// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program and its two sides: the program says so when it cannot find or take its Qt side, and
// a replay still runs, with Qt, when the side without Qt is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ostaveen {
namespace {

namespace fs = std::filesystem;

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TEST_TMPDIR");
    dir_ =
        fs::path(tmp ? tmp : "/tmp") /
        ("launch_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir_ / "bin");
    fs::copy_file(fs::path(OSTAVEEN_BIN_DIR) / "ostaveen", dir_ / "bin" / "ostaveen");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Runs the copied program with `words`; its exit code, standard output and error in `out`.
  int Run(const std::string& words, std::string& out) const {
    const std::string command = "cd '" + dir_.string() + "' && XDG_CACHE_HOME='" +
                                (dir_ / "cache").string() + "' bin/ostaveen " + words +
                                " > out.txt 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(dir_ / "out.txt");
    out.assign(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Place(const char* from, const char* as) const {
    fs::copy_file(fs::path(OSTAVEEN_BIN_DIR) / from, dir_ / "bin" / as,
                  fs::copy_options::overwrite_existing);
  }

  fs::path dir_;
};

TEST_F(LaunchTest, SaysSoWhenItsQtSideIsMissingOrNotItsOwn) {
  if (fs::exists(fs::path(OSTAVEEN_MODULE_DIR) / "ostaveen-qt.so"))
    GTEST_SKIP() << "an installed game's Qt side would be found";
  std::string out;
  EXPECT_EQ(Run("--version", out), 1);
  EXPECT_NE(out.find("cannot load the game's Qt module (ostaveen-qt.so)"), std::string::npos)
      << out;
  Place("ostaveen-sound.so", "ostaveen-qt.so");  // a module, but not the Qt side
  EXPECT_EQ(Run("--version", out), 1);
  EXPECT_NE(out.find("is not the game's ostaveen-qt module"), std::string::npos) << out;
  Place("ostaveen-qt.so", "ostaveen-qt.so");
  EXPECT_EQ(Run("--version", out), 0);
  EXPECT_EQ(out, "ostaveen " OSTAVEEN_VERSION "\n");
}

// Without the replay side, a replay on kept text runs with Qt and says the same.
TEST_F(LaunchTest, RunsAReplayWithQtWhereTheSideWithoutQtIsMissing) {
  Place("ostaveen-qt.so", "ostaveen-qt.so");
  std::ofstream(dir_ / "title.replay") << "wait 3000\nstate\n";
  const std::string words = "--data '" OSTAVEEN_DEMO_DIR "' --seed 7 --replay title.replay";
  std::string first, second, third;
  EXPECT_EQ(Run(words, first), 0);  // prepares and keeps the text
  EXPECT_NE(first.find("state "), std::string::npos) << first;
  EXPECT_EQ(Run(words, second), 0);
  EXPECT_EQ(second, first);
  Place("ostaveen-replay.so", "ostaveen-replay.so");
  EXPECT_EQ(Run(words, third), 0);
  EXPECT_EQ(third, first);
}

}  // namespace
}  // namespace ostaveen
