// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data archive data/pela_t.red and the objects made from it that live for the whole run:
// the back buffer in which screens are composed, the tile sheet, and the script, which it hands
// to the script store. Every picture is read by its slot from the compiled-in offset table;
// decoded pictures are kept between draws, but every draw still tests that the archive exists,
// and a changed archive is read again. Files are named relative to the game's data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "assets/archive_layout.h"
#include "platform/bitmap.h"

namespace ostaveen {

class ScriptStore;

// SetupResources's modes.
enum class ResourceMode {
  Create = 0,  // the back buffer, the tile sheet and the script
  Free = 1,
};

class Resources {
 public:
  Resources(std::filesystem::path dataRoot, ScriptStore& script)
      : dataRoot_(std::move(dataRoot)), script_(script) {}

  Bitmap BackBuffer;  // 640x480; empty before SetupResources(0) and after SetupResources(1)
  Bitmap TileSheet;   // image slot 18

  static constexpr std::string_view kArchiveName = "data/pela_t.red";

  bool ArchiveExists() const;
  // Reads image slot `slot` into `bitmap` (its own size and format). Throws FileError when the
  // archive cannot be opened, InvalidBitmapError when the slot holds no readable BMP, GameError
  // for a slot outside the table.
  void LoadArchiveImage(int slot, Bitmap& bitmap);
  // The same picture without a copy, valid until the next archive read.
  const Bitmap& ArchiveImage(int slot);
  void SetupResources(ResourceMode mode);
  void LoadScript();

  struct ArchiveStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    friend bool operator==(const ArchiveStamp&, const ArchiveStamp&) = default;
  };
  // Decoded pictures by slot, kept while the archive's size and time stay the same.
  struct PictureCache {
    std::optional<ArchiveStamp> stamp;
    std::map<int, Bitmap> pictures;
  };
  // Shares one cache among games that read the same archive (a fuzz target makes a fresh game
  // for every run); the stamp still throws the pictures away when the archive changes.
  void SharePictures(std::shared_ptr<PictureCache> cache) { pictures_ = std::move(cache); }

 private:
  ArchiveStamp OpenStamp();  // throws FileError when the archive cannot be read
  std::vector<std::uint8_t> ReadBytes(std::uint64_t offset, std::uint64_t maxBytes);
  std::filesystem::path ArchivePath() const { return dataRoot_ / kArchiveName; }
  const std::filesystem::path dataRoot_;
  ScriptStore& script_;
  std::shared_ptr<PictureCache> pictures_ = std::make_shared<PictureCache>();
};

}  // namespace ostaveen
