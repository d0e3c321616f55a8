// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game finds its data: the order of the folders, the first one that holds the archive,
// --data, and what standard error says when no folder does.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <fstream>
#include <map>

#include "frontends/qt/data_lookup.h"

namespace ostaveen::qt {
namespace {

namespace fs = std::filesystem;

// A temporary tree of folders, some of them holding data/pela_t.red.
class Folders : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(testing::TempDir()) /
            ("data_lookup_" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Folder(const std::string& name, bool withArchive) {
    const fs::path folder = root_ / name;
    fs::create_directories(folder / "data");
    if (withArchive) std::ofstream(folder / "data" / "pela_t.red") << "BM";
    return folder;
  }
  fs::path root_;
};

TEST_F(Folders, TheFirstFolderThatHoldsTheArchiveWins) {
  const fs::path here = Folder("here", false), home = Folder("home", true),
                 local = Folder("local", false), shared = Folder("shared", true);
  // A folder with data/ but no archive, and one whose archive is a folder, do not count.
  fs::create_directories(local / "data" / "pela_t.red");
  const std::vector<fs::path> all{here, home, local, shared};

  DataLookup found = FindDataFolder(std::nullopt, all);
  EXPECT_TRUE(found.Found);
  EXPECT_EQ(found.Root, home);
  EXPECT_EQ(found.Searched, all);

  EXPECT_EQ(FindDataFolder(std::nullopt, {here, local, shared}).Root, shared);

  // --data is the only folder looked at, even when another one holds the archive.
  found = FindDataFolder(here, all);
  EXPECT_FALSE(found.Found);
  EXPECT_EQ(found.Root, here);
  EXPECT_EQ(found.Searched, std::vector<fs::path>{here});
  EXPECT_TRUE(FindDataFolder(shared, all).Found);
}

TEST_F(Folders, NothingFoundLeavesTheFirstFolderAndNamesEveryOne) {
  const fs::path a = Folder("a", false), b = root_ / "never-made";
  const DataLookup none = FindDataFolder(std::nullopt, {a, b});
  EXPECT_FALSE(none.Found);
  EXPECT_EQ(none.Root, a);  // the game shows its own message about the missing file there
  EXPECT_EQ(NotFoundReport(none),
            "ostaveen: data/pela_t.red is in none of the folders searched:\n  " + a.string() +
                "\n  " + b.string() + "\nostaveen: --data DIR names the folder that holds data/\n");
}

TEST(DataFolderCandidates, CurrentFolderThenDataHomeThenEachDataDir) {
  // The variables as the desktop sets them; restored afterwards for the other tests.
  std::map<const char*, QByteArray> saved;
  for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"}) saved[name] = qgetenv(name);
  qputenv("XDG_DATA_HOME", "/home/player/.local/share");
  qputenv("XDG_DATA_DIRS", "/opt/games/share:/usr/share");
  const std::vector<fs::path> folders = DataFolderCandidates();
  for (const auto& [name, value] : saved) value.isNull() ? qunsetenv(name) : qputenv(name, value);

  EXPECT_EQ(folders, (std::vector<fs::path>{".", "/home/player/.local/share/ostaveen",
                                            "/opt/games/share/ostaveen", "/usr/share/ostaveen"}));
}

}  // namespace
}  // namespace ostaveen::qt
