// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/resources.h"

#include <fstream>
#include <system_error>

#include "assets/bmp_decoder.h"
#include "layout/screen.h"
#include "platform/errors.h"
#include "scenario/script_store.h"
#include "scenario/script_text.h"

namespace ostaveen {

bool Resources::ArchiveExists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(ArchivePath(), ec);
}

Resources::ArchiveStamp Resources::OpenStamp() {
  std::error_code ec;
  const auto path = ArchivePath();
  ArchiveStamp stamp;
  stamp.size = std::filesystem::file_size(path, ec);
  if (!ec) stamp.time = std::filesystem::last_write_time(path, ec);
  if (ec) throw FileError("Cannot open file \"" + std::string(kArchiveName) + "\"");
  return stamp;
}

std::vector<std::uint8_t> Resources::ReadBytes(std::uint64_t offset, std::uint64_t maxBytes) {
  std::ifstream in(ArchivePath(), std::ios::binary);
  if (!in) throw FileError("Cannot open file \"" + std::string(kArchiveName) + "\"");
  in.seekg(0, std::ios::end);
  const std::uint64_t size = std::uint64_t(in.tellg());
  if (offset >= size) return {};
  const std::uint64_t count = std::min<std::uint64_t>(size - offset, maxBytes);
  std::vector<std::uint8_t> bytes(count);
  in.seekg(std::streamoff(offset));
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count));
  if (!in) throw FileError("Read error on file \"" + std::string(kArchiveName) + "\"");
  return bytes;
}

const Bitmap& Resources::ArchiveImage(int slot) {
  if (slot < 0 || slot >= kImageSlotCount)
    throw GameError("No image slot " + std::to_string(slot) + " in the archive");
  const ArchiveStamp stamp = OpenStamp();
  PictureCache& cache = *pictures_;
  if (cache.stamp != stamp) {
    cache.pictures.clear();
    cache.stamp = stamp;
  }
  auto it = cache.pictures.find(slot);
  if (it != cache.pictures.end()) return it->second;
  // The pictures lie back to back, so a picture ends where the next slot (or the script) begins:
  // reading its span is enough, and a broken header cannot pull in more.
  auto bytes = ReadBytes(kImageOffsets[std::size_t(slot)], ImageSlotSpan(slot));
  Bitmap picture = DecodeBmp(bytes);
  return cache.pictures.emplace(slot, std::move(picture)).first->second;
}

void Resources::LoadArchiveImage(int slot, Bitmap& bitmap) {
  bitmap = ArchiveImage(slot);
}

void Resources::SetupResources(ResourceMode mode) {
  if (mode == ResourceMode::Create) {
    BackBuffer = Bitmap(kScreenWidth, kScreenHeight);
    TileSheet = Bitmap();
    script_.SetLines({});
    LoadScript();
    LoadArchiveImage(slot::kTileSheet, TileSheet);
  } else if (mode == ResourceMode::Free) {
    BackBuffer.Release();
    TileSheet.Release();
    script_.SetLines({});
    pictures_->pictures.clear();
    pictures_->stamp.reset();
  }
}

void Resources::LoadScript() {
  script_.SetLines({});
  OpenStamp();
  auto bytes = ReadBytes(kScriptOffset, UINT64_MAX);
  script_.SetLines(scenario::SplitScript(bytes));
}

}  // namespace ostaveen
