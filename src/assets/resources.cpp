// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/resources.h"

#include <fstream>
#include <system_error>

// One stat() gives the type, size and time of the archive; elsewhere std::filesystem asks thrice.
#if __has_include(<sys/stat.h>) && __has_include(<unistd.h>)
#include <sys/stat.h>
#define OSTAVEEN_POSIX_STAT 1
#else
#define OSTAVEEN_POSIX_STAT 0
#endif

#include "assets/bmp_decoder.h"
#include "platform/errors.h"
#include "scenario/script_text.h"
#include "shell/game.h"

namespace ostaveen {

// One question to the file system: is the archive a file, and of what size and time.
std::optional<Resources::ArchiveStamp> Resources::LookUpArchive() {
  if (eventLookup_) return *eventLookup_;
  const auto path = g_.PathOf(kArchiveName);
  std::optional<ArchiveStamp> found;
#if OSTAVEEN_POSIX_STAT
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    found = ArchiveStamp{std::uintmax_t(st.st_size),
                         std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
#else
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    const auto size = std::filesystem::file_size(path, ec);
    const auto time = std::filesystem::last_write_time(path, ec);
    if (!ec) found = ArchiveStamp{size, std::int64_t(time.time_since_epoch().count())};
  }
#endif
  if (eventDepth_ > 0) eventLookup_ = found;
  return found;
}

bool Resources::ArchiveExists() {
  return LookUpArchive().has_value();
}

Resources::ArchiveStamp Resources::OpenStamp() {
  const auto stamp = LookUpArchive();
  if (!stamp) throw FileError("Cannot open file \"" + std::string(kArchiveName) + "\"");
  return *stamp;
}

void Resources::CheckStamp() {
  const ArchiveStamp stamp = OpenStamp();
  if (cachedStamp_ != stamp) {
    cache_.clear();
    cachedStamp_ = stamp;
  }
}

// The buffer is not cleared first: the read fills it, or fails.
std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>> Resources::ReadBytes(
    std::uint64_t offset, std::uint64_t maxBytes) {
  std::ifstream in(g_.PathOf(kArchiveName), std::ios::binary);
  if (!in) throw FileError("Cannot open file \"" + std::string(kArchiveName) + "\"");
  in.seekg(0, std::ios::end);
  const std::uint64_t size = std::uint64_t(in.tellg());
  if (offset >= size) return {};
  const std::uint64_t count = std::min<std::uint64_t>(size - offset, maxBytes);
  std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>> bytes(count);
  in.seekg(std::streamoff(offset));
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count));
  if (!in) throw FileError("Read error on file \"" + std::string(kArchiveName) + "\"");
  return bytes;
}

// The pictures lie back to back, so a picture ends where the next slot (or the script) begins:
// reading its span is enough, and a broken header cannot pull in more.
Bitmap Resources::DecodeSlot(int slot) {
  const auto bytes = ReadBytes(kImageOffsets[std::size_t(slot)], ImageSlotSpan(slot));
  return DecodeBmp(bytes);
}

std::shared_ptr<const Bitmap> Resources::SharedArchiveImage(int slot) {
  if (slot < 0 || slot >= kImageSlotCount)
    throw GameError("No image slot " + std::to_string(slot) + " in the archive");
  CheckStamp();
  auto it = cache_.find(slot);
  if (it != cache_.end()) return it->second;
  auto picture = std::make_shared<const Bitmap>(DecodeSlot(slot));
  cache_.emplace(slot, picture);
  return picture;
}

void Resources::LoadArchiveImage(int slot, Bitmap& bitmap) {
  if (slot < 0 || slot >= kImageSlotCount)
    throw GameError("No image slot " + std::to_string(slot) + " in the archive");
  CheckStamp();
  if (auto it = cache_.find(slot); it != cache_.end()) {
    bitmap = *it->second;
    return;
  }
  bitmap = DecodeSlot(slot);
}

void Resources::SetupResources(int mode) {
  if (mode == 0) {
    BackBuffer = Bitmap(640, 480);
    TileSheet = Bitmap();
    g_.script.SetLines({});
    LoadScript();
    LoadArchiveImage(18, TileSheet);
  } else if (mode == 1) {
    BackBuffer.Release();
    TileSheet.Release();
    g_.script.SetLines({});
    cache_.clear();
    cachedStamp_.reset();
  }
}

void Resources::LoadScript() {
  g_.script.SetLines({});
  OpenStamp();
  auto bytes = ReadBytes(kScriptOffset, UINT64_MAX);
  g_.script.SetLines(scenario::SplitScript(bytes));
}

}  // namespace ostaveen
