// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/support/fuzz_game.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "assets/archive_layout.h"
#include "fuzz/support/check.h"

namespace ostaveen::fuzz {

namespace {

std::filesystem::path DemoDir() {
  if (const char* dir = std::getenv("OSTAVEEN_FUZZ_DATA")) return dir;
  return OSTAVEEN_FUZZ_DEMO_DIR;
}

// A folder of links to the demo files, or to the archive cut before its script that the build
// writes (a copy when another data set is named), removed when the process ends.
struct PrivateRoot {
  explicit PrivateRoot(Script script) {
    namespace fs = std::filesystem;
    const fs::path demo = DemoDir();
    FUZZ_CHECK(fs::is_regular_file(demo / "data" / "pela_t.red"),
               "the demo data set is missing: build it, or name its folder in OSTAVEEN_FUZZ_DATA");
    std::random_device entropy;
    for (;;) {
      path = fs::temp_directory_path() / ("ostaveen-fuzz-" + std::to_string(entropy()));
      std::error_code ec;
      if (fs::create_directories(path / "data" / "wav", ec)) break;
    }
    const fs::path archive = demo / "data" / "pela_t.red";
    const fs::path picturesOnly = OSTAVEEN_FUZZ_PICTURES;
    if (script == Script::Demo) {
      Link(archive, path / "data" / "pela_t.red");
    } else if (fs::is_regular_file(picturesOnly) && std::getenv("OSTAVEEN_FUZZ_DATA") == nullptr) {
      Link(picturesOnly, path / "data" / "pela_t.red");  // the build's
    } else {
      fs::copy_file(archive, path / "data" / "pela_t.red");
      fs::resize_file(path / "data" / "pela_t.red", kScriptOffset);
    }
    for (const auto& wav : fs::directory_iterator(demo / "data" / "wav"))
      fs::create_symlink(fs::absolute(wav.path()), path / "data" / "wav" / wav.path().filename());
  }
  // A hard link where the file system allows one: the game looks the archive up a few times in
  // every run, and a symbolic link into the build makes each look-up walk both paths.
  static void Link(const std::filesystem::path& file, const std::filesystem::path& link) {
    std::error_code ec;
    std::filesystem::create_hard_link(file, link, ec);
    if (ec) std::filesystem::create_symlink(std::filesystem::absolute(file), link);
  }
  ~PrivateRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// One cache for each archive, so that games of both kinds can take turns in one process. Each
// keeps every picture: a run would otherwise read the tile sheet, its backgrounds and its CGs
// from the file again, as the run before did.
std::shared_ptr<Resources::PictureCache> KeepingCache() {
  auto cache = std::make_shared<Resources::PictureCache>();
  cache->keepAll = true;
  return cache;
}

std::shared_ptr<Resources::PictureCache> SharedPictures(Script script) {
  static const auto demo = KeepingCache();
  static const auto picturesOnly = KeepingCache();
  return script == Script::Demo ? demo : picturesOnly;
}

}  // namespace

const std::filesystem::path& DataRoot(Script script) {
  static const PrivateRoot withScript(Script::Demo);
  if (script == Script::Demo) return withScript.path;
  static const PrivateRoot picturesOnly(Script::None);
  return picturesOnly.path;
}

const std::vector<std::uint8_t>& DemoArchive() {
  static const std::vector<std::uint8_t> bytes = [] {
    const auto file = DataRoot() / "data" / "pela_t.red";
    std::vector<std::uint8_t> b(std::filesystem::file_size(file));
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(b.data()), std::streamsize(b.size()));
    FUZZ_CHECK(in && !b.empty(), "the demo archive cannot be read");
    return b;
  }();
  return bytes;
}

FuzzGame::FuzzGame(Script script) : game(host, DataRoot(script)) {
  host.Attach(game);
  game.res.SharePictures(SharedPictures(script));
  game.Start();
}

}  // namespace ostaveen::fuzz
