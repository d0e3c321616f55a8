// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/resources.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <fstream>
#include <system_error>

// One stat() gives the type, size and time of the archive; elsewhere std::filesystem asks thrice.
#if __has_include(<sys/stat.h>) && __has_include(<unistd.h>)
#include <sys/stat.h>
#define OSTAVEEN_POSIX_STAT 1
#else
#define OSTAVEEN_POSIX_STAT 0
#endif
// The archive read through a map of the file, where the system has one.
#if OSTAVEEN_POSIX_STAT && __has_include(<sys/mman.h>) && __has_include(<fcntl.h>) && \
    !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#define OSTAVEEN_MAP_ARCHIVE 1
#else
#define OSTAVEEN_MAP_ARCHIVE 0
#endif

#include "assets/blend.h"
#include "assets/bmp_decoder.h"
#include "layout/screen.h"
#include "platform/errors.h"
#include "scenario/script_store.h"
#include "scenario/script_text.h"

namespace ostaveen {

// One question to the file system: is the archive a file, and of what size and time.
std::optional<Resources::ArchiveStamp> Resources::LookUpArchive() {
  if (eventLookup_) return *eventLookup_;
  const auto& path = ArchivePath();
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
  if (pictures_->stamp != stamp) {
    pictures_->pictures.clear();
    heldForEvent_.clear();
    DropAhead();
    pictures_->stamp = stamp;
  }
}

// The whole archive file mapped, with what tells that file from any other: its device and
// inode, size and time. A file changed in place shows through the map as it is; one replaced
// or changed in size is mapped anew.
struct Resources::ArchiveMap {
  const std::uint8_t* Bytes = nullptr;
  std::uint64_t Size = 0;
  std::uint64_t Device = 0, Inode = 0;
  std::int64_t Time = 0;
  ArchiveMap() = default;
  ArchiveMap(const ArchiveMap&) = delete;
  ArchiveMap& operator=(const ArchiveMap&) = delete;
  ~ArchiveMap() {
#if OSTAVEEN_MAP_ARCHIVE
    if (Bytes != nullptr) ::munmap(const_cast<std::uint8_t*>(Bytes), std::size_t(Size));
#endif
  }
};

Resources::Resources(std::filesystem::path dataRoot, ScriptStore& script)
    : archivePath_(std::move(dataRoot) / kArchiveName), script_(script) {}

Resources::~Resources() = default;

void Resources::MapArchive(bool on) {
  mapArchive_ = on && OSTAVEEN_MAP_ARCHIVE;
  if (!mapArchive_) map_.reset();
}

// The file is opened at every read, as a plain read would open it, and so fails the same way
// when it has gone; only the map is kept while the file stays the same.
const Resources::ArchiveMap* Resources::Mapped() {
  if (!mapArchive_) return nullptr;
#if OSTAVEEN_MAP_ARCHIVE
  const int fd = ::open(ArchivePath().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError("Cannot open file \"" + std::string(kArchiveName) + "\"");
  struct stat st;
  const bool known = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const std::int64_t time = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  if (known && map_ && map_->Device == std::uint64_t(st.st_dev) &&
      map_->Inode == std::uint64_t(st.st_ino) && map_->Size == std::uint64_t(st.st_size) &&
      map_->Time == time) {
    ::close(fd);
    return map_.get();
  }
  map_.reset();
  auto map = std::make_unique<ArchiveMap>();
  if (known && st.st_size > 0) {
    void* bytes = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (bytes != MAP_FAILED) map->Bytes = static_cast<const std::uint8_t*>(bytes);
  }
  ::close(fd);
  if (map->Bytes == nullptr) return nullptr;  // read as a plain file instead
  map->Size = std::uint64_t(st.st_size);
  map->Device = std::uint64_t(st.st_dev);
  map->Inode = std::uint64_t(st.st_ino);
  map->Time = time;
  map_ = std::move(map);
  return map_.get();
#else
  return nullptr;
#endif
}

// The buffer is not cleared first: the read fills it, or fails.
std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>> Resources::ReadBytes(
    std::uint64_t offset, std::uint64_t maxBytes) {
  std::ifstream in(ArchivePath(), std::ios::binary);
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

namespace {

// The full-screen backgrounds (title, menus, gallery, free game, board, story) and the CGs: each
// is drawn whole into the back buffer once when its screen is composed, so keeping them would
// only hold a megabyte or two apiece for the next visit.
bool DrawnOncePerScreen(int slot) {
  return (slot >= slot::kTitleBackground && slot <= slot::kFreeGameOverlay) ||
         slot == slot::kBoardBackground ||
         (slot > slot::kStoryBackgroundBase && slot <= slot::kStoryBackgroundBase + 4) ||
         (slot > slot::kPictureBase && slot <= slot::kPictureBase + 6);
}

}  // namespace

// A picture stored as plain rows, open for reading its rows straight from the file.
struct Resources::StoredRows {
  std::ifstream In;
  const std::uint8_t* Mapped = nullptr;  // the picture's bytes in the archive's map, if mapped
  std::uint64_t Offset = 0;              // of the picture in the archive
  BmpRowLayout Layout;

  // Picture rows [top, bottom), each handed to `row` (its picture row, its stored bytes) in the
  // order they are stored, read in blocks of about 64 kB (at least one row) through one buffer.
  template <typename Row>
  void Read(int top, int bottom, Row&& row) {
    const BmpInfo& info = Layout.Info;
    const int firstStored = info.TopDown ? top : info.Height - bottom;
    const int storedRows = bottom - top;
    if (storedRows <= 0) return;
    if (Mapped != nullptr) {  // the rows where they lie, which the layout says the picture has
      const std::uint8_t* first = Mapped + Layout.PixelOffset;
      for (int stored = firstStored; stored < firstStored + storedRows; ++stored)
        row(info.TopDown ? stored : info.Height - 1 - stored,
            first + std::size_t(stored) * Layout.Stride);
      return;
    }
    const int rowsPerBlock = int(std::max<std::size_t>(1, (std::size_t(64) << 10) / Layout.Stride));
    std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>> block(
        std::size_t(std::min(rowsPerBlock, storedRows)) * Layout.Stride);
    In.seekg(
        std::streamoff(Offset + Layout.PixelOffset + std::uint64_t(firstStored) * Layout.Stride));
    for (int done = 0; done < storedRows; done += rowsPerBlock) {
      const int rows = std::min(rowsPerBlock, storedRows - done);
      // The picture's last stored row may end without its padding.
      const bool last = firstStored + done + rows == info.Height;
      const std::size_t bytes =
          std::size_t(rows - 1) * Layout.Stride + (last ? Layout.RowBytes : Layout.Stride);
      if (!In.read(reinterpret_cast<char*>(block.data()), std::streamsize(bytes))) {
        throw FileError("Read error on file \"" + std::string(Resources::kArchiveName) + "\"");
      }
      for (int i = 0; i < rows; ++i) {
        const int stored = firstStored + done + i;
        row(info.TopDown ? stored : info.Height - 1 - stored,
            block.data() + std::size_t(i) * Layout.Stride);
      }
    }
  }
};

namespace {

// The bytes a picture has in the mapped archive, as a whole read would take them.
std::span<const std::uint8_t> SlotBytes(const Resources::ArchiveMap& map, int slot) {
  const std::uint64_t offset = kImageOffsets[std::size_t(slot)];
  if (offset >= map.Size) return {};
  return {map.Bytes + offset,
          std::size_t(std::min<std::uint64_t>(map.Size - offset, ImageSlotSpan(slot)))};
}

// Reads the picture's headers, with every check DecodeBmp makes; none for a picture that is not
// stored as plain rows (it is decoded whole).
std::optional<Resources::StoredRows> OpenStoredRows(const std::filesystem::path& archive, int slot,
                                                    const Resources::ArchiveMap* map) {
  Resources::StoredRows rows;
  if (map != nullptr) {
    rows.Offset = kImageOffsets[std::size_t(slot)];
    const std::span<const std::uint8_t> bytes = SlotBytes(*map, slot);
    const auto layout =
        PlainRowLayout(bytes.first(std::min(bytes.size(), kBmpHeadBytes)), bytes.size());
    if (!layout) return std::nullopt;
    rows.Mapped = bytes.data();
    rows.Layout = *layout;
    return rows;
  }
  rows.In.open(archive, std::ios::binary);
  if (!rows.In)
    throw FileError("Cannot open file \"" + std::string(Resources::kArchiveName) + "\"");
  rows.In.seekg(0, std::ios::end);
  const std::uint64_t fileSize = std::uint64_t(rows.In.tellg());
  rows.Offset = kImageOffsets[std::size_t(slot)];
  // The bytes the picture has, as a whole read would take them.
  const std::size_t size =
      rows.Offset >= fileSize
          ? 0
          : std::size_t(std::min<std::uint64_t>(fileSize - rows.Offset, ImageSlotSpan(slot)));
  std::uint8_t head[kBmpHeadBytes];
  const std::size_t headBytes = std::min(size, kBmpHeadBytes);
  rows.In.seekg(std::streamoff(rows.Offset));
  if (headBytes > 0 && !rows.In.read(reinterpret_cast<char*>(head), std::streamsize(headBytes)))
    throw FileError("Read error on file \"" + std::string(Resources::kArchiveName) + "\"");
  const auto layout = PlainRowLayout(std::span(head, headBytes), size);
  if (!layout) return std::nullopt;
  rows.Layout = *layout;
  return rows;
}

}  // namespace

void Resources::CheckSlot(int slot) const {
  if (slot < 0 || slot >= kImageSlotCount)
    throw GameError("No image slot " + std::to_string(slot) + " in the archive");
}

// The pictures lie back to back, so a picture ends where the next slot (or the script) begins:
// reading its span is enough, and a broken header cannot pull in more.
// A picture of plain rows is decoded row by row straight from the file, without first reading
// all of its bytes into a buffer; the other kinds are read whole and decoded.
Bitmap Resources::DecodeSlot(int slot) {
  Bitmap picture;
  DecodeSlotInto(slot, picture);
  return picture;
}

void Resources::DecodeSlotInto(int slot, Bitmap& picture) {
  DecodeSlotInto(slot, OpenStoredRows(ArchivePath(), slot, Mapped()), picture);
}

// `rows`: the slot opened as plain rows, or none for a picture that is not stored so.
void Resources::DecodeSlotInto(int slot, std::optional<StoredRows> rows, Bitmap& picture) {
  if (rows) {
    const BmpInfo& info = rows->Layout.Info;
    picture.Reshape(info.Width, info.Height);
    rows->Read(0, info.Height, [&](int y, const std::uint8_t* stored) {
      ConvertPlainRow(rows->Layout, stored, 0, info.Width, picture.Row(y));
    });
    return;
  }
  if (const ArchiveMap* map = Mapped()) {
    picture = DecodeBmp(SlotBytes(*map, slot));
    return;
  }
  const auto bytes = ReadBytes(kImageOffsets[std::size_t(slot)], ImageSlotSpan(slot));
  picture = DecodeBmp(bytes);
}

bool Resources::Kept(int slot) const {
  return pictures_->keepAll || !DrawnOncePerScreen(slot);
}

std::shared_ptr<const Bitmap> Resources::Held(int slot) const {
  if (auto it = pictures_->pictures.find(slot); it != pictures_->pictures.end()) return it->second;
  if (auto it = heldForEvent_.find(slot); it != heldForEvent_.end()) return it->second;
  return nullptr;
}

std::shared_ptr<const Bitmap> Resources::SharedArchiveImage(int slot) {
  CheckSlot(slot);
  CheckStamp();
  if (auto held = Held(slot)) return held;
  auto picture = std::make_shared<const Bitmap>(DecodeSlot(slot));
  if (Kept(slot)) {
    pictures_->pictures.emplace(slot, picture);
  } else {
    if (eventDepth_ == 0) heldForEvent_.clear();
    heldForEvent_.emplace(slot, picture);
  }
  return picture;
}

void Resources::LoadArchiveImage(int slot, Bitmap& bitmap) {
  CheckSlot(slot);
  CheckStamp();
  if (auto held = Held(slot)) {
    bitmap.ShareOf(std::move(held));
    return;
  }
  if (pictures_->keepAll) {
    bitmap.ShareOf(SharedArchiveImage(slot));
    return;
  }
  // The picture decoded ahead is the one the decode below would make, down to its noted change.
  if (Bitmap* ahead = ReadyAhead(slot)) {
    std::swap(bitmap, *ahead);
    DropAhead();
    return;
  }
  DecodeSlotInto(slot, bitmap);
}

void Resources::DrawImagePiece(int slot, Bitmap& target, std::optional<Rect> piece, Point at) {
  CheckSlot(slot);
  CheckStamp();
  const auto copy = [&](const Bitmap& pic) {
    const Rect src = piece.value_or(Rect{0, 0, pic.Width(), pic.Height()});
    CopyRect(target, RectWH(at.X, at.Y, src.Width(), src.Height()), pic, src);
  };
  if (Kept(slot) || Held(slot)) {
    copy(*SharedArchiveImage(slot));
    return;
  }
  // The draw from the file's rows is this very copy from the decoded picture.
  if (Bitmap* ahead = ReadyAhead(slot); ahead != nullptr && ahead_.PlainRows) {
    const bool fills = &target == &BackBuffer && FillsBackBuffer(*ahead, piece, at);
    const bool topFills = &target == &BackBuffer && TopFillsBackBuffer(*ahead, piece, at);
    const bool samePixels = (fills || topFills) && BackBufferHoldsAhead();
    const std::uint64_t before = BackBufferPixelsStamp();
    const ArchiveStamp read = ahead_.Stamp;
    if (fills) {
      TakeIntoBackBuffer(*ahead);
      DropAhead();
    } else if (topFills) {
      ShowTopInBackBuffer(*ahead);
      DropAhead();
    } else {
      copy(*ahead);
    }
    if (samePixels) samePixels_ = SamePixels{before, BackBuffer.WriteStamp()};
    if (fills || topFills) backHolds_ = BackHolds{slot, read, BackBuffer.WriteStamp()};
    return;
  }
  auto rows = OpenStoredRows(ArchivePath(), slot, Mapped());
  if (!rows) {
    copy(*SharedArchiveImage(slot));
    return;
  }
  const BmpInfo& info = rows->Layout.Info;
  DrawStoredRows(*rows, target, piece.value_or(Rect{0, 0, info.Width, info.Height}), at);
}

// A picture of the destination's own size stretches onto it unscaled, which is the plain draw:
// from the file's rows when it is stored as rows and not kept. A picture held for the event, or
// kept, is stretched from where it is held.
void Resources::DrawImageStretched(int slot, Bitmap& target, const Rect& dst) {
  CheckSlot(slot);
  CheckStamp();
  if (Kept(slot) || Held(slot)) {
    StretchHeld(SharedArchiveImage(slot), target, dst);
    return;
  }
  // The draws below, from the same decoded picture; an unscaled draw of plain rows that covers
  // the back buffer, as DrawImagePiece makes it, hands the picture over.
  if (Bitmap* ahead = ReadyAhead(slot)) {
    if (ahead_.PlainRows && ahead->Width() == dst.Width() && ahead->Height() == dst.Height() &&
        &target == &BackBuffer && FillsBackBuffer(*ahead, std::nullopt, Point{dst.Left, dst.Top})) {
      TakeIntoBackBuffer(*ahead);
      DropAhead();
    } else if (StretchedAheadFits(target, dst)) {
      // The old back buffer's storage serves the next stretch ahead where the front end keeps
      // storage; the picture is let go as once taken whole, so that its storage can take a tall
      // CG's when the back buffer lets that go (KeepBackBufferRows).
      SwapInDrawnBackBuffer(ahead_.Stretched);
      DropAhead();
    } else {
      CopyRect(target, dst, *ahead, Rect{0, 0, ahead->Width(), ahead->Height()});
    }
    return;
  }
  auto rows = OpenStoredRows(ArchivePath(), slot, Mapped());
  if (rows && rows->Layout.Info.Width == dst.Width() && rows->Layout.Info.Height == dst.Height()) {
    DrawStoredRows(*rows, target, Rect{0, 0, dst.Width(), dst.Height()}, Point{dst.Left, dst.Top});
    return;
  }
  // Decoded into storage of its own that stays for the next stretch: a fresh picture would have
  // its pages faulted in inside the event. Emptied again, so it holds no picture past the draw.
  // The rows opened above are read on, not opened again.
  DecodeSlotInto(slot, std::move(rows), stretchSource_);
  CopyRect(target, dst, stretchSource_,
           Rect{0, 0, stretchSource_.Width(), stretchSource_.Height()});
  stretchSource_.Reshape(0, 0);
}

void Resources::StretchHeld(const std::shared_ptr<const Bitmap>& picture, Bitmap& target,
                            const Rect& dst) {
  const bool onBack = &target == &BackBuffer;
  if (onBack && lastStretch_ && lastStretch_->BackStamp == BackBuffer.WriteStamp() &&
      lastStretch_->Dst == dst && lastStretch_->SourceStamp == picture->WriteStamp() &&
      lastStretch_->Source.lock() == picture) {
    if (lastStretch_->Noted.IsEmpty()) return;  // the copy neither wrote nor noted anything
    BackBuffer.NoteChange(lastStretch_->Noted);
    BackBuffer.Data();  // the write stamp moves on, as at the copy's writes
    lastStretch_->BackStamp = BackBuffer.WriteStamp();
    return;
  }
  const Rect noted =
      CopyRect(target, dst, *picture, Rect{0, 0, picture->Width(), picture->Height()});
  if (onBack)
    lastStretch_ = LastStretch{picture, picture->WriteStamp(), dst, noted, BackBuffer.WriteStamp()};
}

// Decoded as the event's own read would decode it. The archive is asked about once; a read that
// fails leaves nothing ahead, and the event that needs the picture reads it again and reports.
// A picture already held is not looked at again: its use checks the stamp.
void Resources::WorkAhead(int slot, bool compareWithBack) {
  if (!WorksAhead(slot)) return DropAhead();
  if (ahead_.Slot != slot) {
    const auto stamp = LookUpArchive();
    if (!stamp) return DropAhead();
    ForgetAhead();  // the storage it has serves the decode
    try {
      auto rows = OpenStoredRows(ArchivePath(), slot, Mapped());
      ahead_.PlainRows = rows.has_value();
      DecodeSlotInto(slot, std::move(rows), ahead_.Picture);
      ahead_.Slot = slot;
      ahead_.Stamp = *stamp;
    } catch (...) {
      DropAhead();
      return;
    }
  }
  WorkAheadOnBackBuffer(compareWithBack);
}

namespace {

// The back buffer's draws the work ahead prepares for a picture: a stretch over all of it (a
// story's background of another size), or the plain draw at (0, 0) that covers it (a CG shown
// again) with every byte it has.
bool StretchedOverBack(const Bitmap& back, const Bitmap& picture) {
  return !back.Empty() && !picture.Empty() &&
         (picture.Width() != back.Width() || picture.Height() < back.Height());
}

}  // namespace

bool Resources::BackBufferWorkWaiting(bool compareWithBack) const {
  if (ahead_.Slot < 0) return false;
  const Bitmap& back = BackBuffer;
  const Bitmap& picture = ahead_.Picture;
  if (StretchedOverBack(back, picture)) return ahead_.StretchedFrom != back.WriteStamp();
  const bool covers = FillsBackBuffer(picture, std::nullopt, Point{0, 0}) ||
                      TopFillsBackBuffer(picture, std::nullopt, Point{0, 0});
  return compareWithBack && ahead_.PlainRows && covers && ahead_.ComparedAt != back.WriteStamp();
}

// Made again only when the back buffer was written since; the copy of the back buffer reuses
// the storage of the last one.
void Resources::WorkAheadOnBackBuffer(bool compareWithBack) {
  if (!BackBufferWorkWaiting(compareWithBack)) return;
  const Bitmap& back = BackBuffer;
  const Bitmap& picture = ahead_.Picture;
  if (StretchedOverBack(back, picture)) {
    ahead_.Stretched = back;
    ahead_.Stretched.ForgetChanges();
    ahead_.Over = Rect{0, 0, back.Width(), back.Height()};
    CopyRect(ahead_.Stretched, ahead_.Over, picture, Rect{0, 0, picture.Width(), picture.Height()});
    ahead_.StretchedFrom = back.WriteStamp();
    return;
  }
  // Both are 32-bit and as wide, with their rows back to back: the back buffer's bytes are the
  // picture's first rows' bytes, or the draw changes some. Known without looking when the back
  // buffer got them from the same slot's picture, read from the archive as it is now.
  ahead_.ComparedAt = back.WriteStamp();
  if (backHolds_ && backHolds_->Slot == ahead_.Slot && backHolds_->Read == ahead_.Stamp &&
      backHolds_->Back == back.WriteStamp()) {
    ahead_.BackHoldsPicture = true;
    return;
  }
  const std::size_t bytes = back.Stride() * std::size_t(back.Height());
  ahead_.BackHoldsPicture = std::memcmp(back.Data(), picture.Data(), bytes) == 0;
}

bool Resources::StretchedAheadFits(const Bitmap& target, const Rect& dst) const {
  return &target == &BackBuffer && ahead_.StretchedFrom == BackBuffer.WriteStamp() &&
         dst == ahead_.Over && ahead_.Stretched.Width() == BackBuffer.Width() &&
         ahead_.Stretched.Height() == BackBuffer.Height();
}

std::uint64_t Resources::BackBufferPixelsStamp() const {
  const std::uint64_t now = BackBuffer.WriteStamp();
  return samePixels_ && samePixels_->Now == now ? samePixels_->Before : now;
}

bool Resources::BackBufferHoldsAhead() const {
  return ahead_.BackHoldsPicture && ahead_.ComparedAt == BackBuffer.WriteStamp();
}

void Resources::SwapInDrawnBackBuffer(Bitmap& drawn) {
  std::array<Rect, Bitmap::kMaxChanges> noted{}, made{};
  const auto before = BackBuffer.Changes();
  const std::size_t count = std::min(before.size(), noted.size());
  std::copy_n(before.begin(), count, noted.begin());
  const auto draw = drawn.Changes();
  const std::size_t drawCount = std::min(draw.size(), made.size());
  std::copy_n(draw.begin(), drawCount, made.begin());
  std::swap(BackBuffer, drawn);
  BackBuffer.ForgetChanges();
  for (std::size_t i = 0; i < count; ++i) BackBuffer.NoteChange(noted[i]);
  for (std::size_t i = 0; i < drawCount; ++i) BackBuffer.NoteChange(made[i]);
}

Bitmap* Resources::ReadyAhead(int slot) {
  if (ahead_.Slot != slot || slot < 0) return nullptr;
  if (pictures_->stamp != ahead_.Stamp || ahead_.Picture.Empty()) {
    DropAhead();
    return nullptr;
  }
  return &ahead_.Picture;
}

// No picture held, and nothing worked out from one; the storage stays.
void Resources::ForgetAhead() {
  ahead_.Slot = -1;
  ahead_.StretchedFrom.reset();
  ahead_.ComparedAt.reset();
  ahead_.BackHoldsPicture = false;
}

// Dropped or used up, its storage (or what the picture took the place of) goes, or stays for the
// next decode ahead when the front end keeps it (see KeepAheadStorage).
void Resources::DropAhead() {
  ForgetAhead();
  if (keepAheadStorage_) {
    ahead_.Picture.Reshape(0, 0);
    ahead_.Stretched.Reshape(0, 0);
  } else {
    ahead_.Picture = Bitmap();
    ahead_.Stretched = Bitmap();
  }
}

// Only two 32-bit pictures without palettes: the copy would write every pixel of the back
// buffer whole, fourth bytes included, so that nothing of what it held stays.
bool Resources::FillsBackBuffer(const Bitmap& picture, std::optional<Rect> piece, Point at) const {
  const Bitmap& back = BackBuffer;
  const Rect whole{0, 0, picture.Width(), picture.Height()};
  return at == Point{0, 0} && piece.value_or(whole) == whole && !picture.Empty() &&
         picture.Format() == PixelFormat::Bgrx32 && picture.Palette().empty() &&
         back.Format() == PixelFormat::Bgrx32 && back.Palette().empty() &&
         back.Width() == picture.Width() && back.Height() == picture.Height();
}

// The back buffer notes the whole picture changed, after what it had noted, as the copy notes it.
void Resources::TakeIntoBackBuffer(Bitmap& picture) {
  picture.ForgetChanges();
  picture.NoteChange(Rect{0, 0, picture.Width(), picture.Height()});
  SwapInDrawnBackBuffer(picture);
}

bool Resources::TopFillsBackBuffer(const Bitmap& picture, std::optional<Rect> piece,
                                   Point at) const {
  const Bitmap& back = BackBuffer;
  const Rect whole{0, 0, picture.Width(), picture.Height()};
  return at == Point{0, 0} && piece.value_or(whole) == whole &&
         picture.Format() == PixelFormat::Bgrx32 && back.Format() == PixelFormat::Bgrx32 &&
         !back.Empty() && picture.Width() == back.Width() && picture.Height() > back.Height();
}

// The copy would note the whole back buffer changed, and so does the showing. The picture moves
// into backRows_ with its bytes where they are; the one shown before is shown no more.
void Resources::ShowTopInBackBuffer(Bitmap& picture) {
  Bitmap shown = std::move(picture);
  if (!BackBuffer.ShowRowsOf(shown, 0)) {
    CopyRect(BackBuffer, Rect{0, 0, BackBuffer.Width(), BackBuffer.Height()}, shown,
             Rect{0, 0, BackBuffer.Width(), BackBuffer.Height()});
    return;
  }
  backRows_ = std::move(shown);
}

// The picture's storage becomes the spare of the work ahead, where that keeps one and holds no
// picture.
void Resources::KeepBackBufferRows() {
  BackBuffer.KeepShownRows();
  if (backRows_.Empty()) return;
  if (keepAheadStorage_ && ahead_.Slot < 0) {
    backRows_.Reshape(0, 0);
    ahead_.Picture = std::move(backRows_);
  }
  backRows_ = Bitmap();
}

// Every picture but the backgrounds and CGs, decoded now so that no later event pays for its
// first decode. A picture that cannot be read is left to the draw that needs it, which reports
// it then, as it would have without this; so is everything when the archive is missing.
void Resources::DecodeKeptPictures() {
  const EventScope lookups(*this);
  if (!ArchiveExists()) return;
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    if (slot == slot::kTileSheet || !Kept(slot)) continue;  // the tile sheet is its owner's
    try {
      SharedArchiveImage(slot);
    } catch (const std::exception&) {
    }
  }
}

// As CopyRect from the decoded picture: nothing for an empty piece or target; the part of the
// piece that lies inside both the target and the picture, from the rows that show.
void Resources::DrawStoredRows(StoredRows& rows, Bitmap& target, const Rect& src, Point at) {
  const BmpInfo& info = rows.Layout.Info;
  if (src.Width() <= 0 || src.Height() <= 0 || target.Empty()) return;
  target.ConvertTo32();
  const Rect shown = IntersectRect(RectWH(at.X, at.Y, src.Width(), src.Height()),
                                   Rect{0, 0, target.Width(), target.Height()});
  const int dx = at.X - src.Left, dy = at.Y - src.Top;
  const Rect v = IntersectRect(shown, OffsetRect(Rect{0, 0, info.Width, info.Height}, dx, dy));
  if (v.IsEmpty()) return;
  target.NoteChange(v);
  rows.Read(v.Top - dy, v.Bottom - dy, [&](int y, const std::uint8_t* stored) {
    ConvertPlainRow(rows.Layout, stored, v.Left - dx, v.Width(),
                    target.Row(y + dy) + std::size_t(v.Left) * 4);
  });
}

void Resources::SetupResources(ResourceMode mode) {
  if (mode == ResourceMode::Create) {
    BackBuffer = Bitmap(kScreenWidth, kScreenHeight);
    backRows_ = Bitmap();
    TileSheet = Bitmap();
    script_.SetLines({});
    LoadScript();
    LoadArchiveImage(slot::kTileSheet, TileSheet);
  } else if (mode == ResourceMode::Free) {
    BackBuffer.Release();
    backRows_ = Bitmap();
    TileSheet.Release();
    script_.SetLines({});
    pictures_->pictures.clear();
    heldForEvent_.clear();
    pictures_->stamp.reset();
    ahead_ = AheadPicture();
    lastStretch_.reset();
  }
}

void Resources::LoadScript() {
  script_.SetLines({});
  OpenStamp();
  auto bytes = ReadBytes(kScriptOffset, UINT64_MAX);
  script_.SetLines(scenario::SplitScript(bytes));
}

}  // namespace ostaveen
