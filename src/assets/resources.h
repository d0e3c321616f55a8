// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data archive data/pela_t.red and the objects made from it that live for the whole run:
// the back buffer in which screens are composed, and the tile sheet. Every picture is read by
// its slot from the compiled-in offset table. The pieces sheets, faces, masks and frames, which
// the screens cut or draw many times, are kept decoded between draws; the backgrounds and CGs,
// drawn whole once per screen, are read again each time (drawn straight from the file's rows
// where they can be) and held no longer than the event that reads them. Every event still tests
// that the archive exists (once, however many pictures it draws), and a changed archive is read
// again. The script is read here too and handed to the script store. Files are named relative to
// the game's data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "assets/archive_layout.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace ostaveen {

class ScriptStore;

// SetupResources's modes.
enum class ResourceMode {
  Create = 0,  // the back buffer, the tile sheet and the script
  Free = 1,
};

class Resources {
 public:
  Resources(std::filesystem::path dataRoot, ScriptStore& script);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  Bitmap BackBuffer;  // 640x480; empty before SetupResources(0) and after SetupResources(1)
  Bitmap TileSheet;   // image slot 18

  static constexpr std::string_view kArchiveName = "data/pela_t.red";

  bool ArchiveExists();
  // Reads image slot `slot` into `bitmap` (its own size and format). Throws FileError when the
  // archive cannot be opened, InvalidBitmapError when the slot holds no readable BMP, GameError
  // for a slot outside the table. A picture read this way is not kept (the tile sheet is kept
  // by its owner) unless a draw has kept it already.
  // The bitmap's own storage is reused where the picture is stored as plain rows; a picture
  // kept decoded is shared (read where it is kept until the bitmap is drawn on).
  void LoadArchiveImage(int slot, Bitmap& bitmap);
  // The same picture without a copy, valid until the next archive read (and no longer than the
  // event, for a background or a CG).
  const Bitmap& ArchiveImage(int slot) { return *SharedArchiveImage(slot); }
  // The same, held for as long as the caller keeps it (a later read may drop the kept pictures).
  std::shared_ptr<const Bitmap> SharedArchiveImage(int slot);
  // Draws rectangle `piece` of the picture of `slot` (the whole picture when none) unscaled with
  // its top-left corner at `at` onto `target`, exactly as a copy from ArchiveImage(slot) would; a
  // background or a CG stored as plain rows goes from the file's rows straight into the target,
  // only the rows that show, without a picture in between.
  void DrawImagePiece(int slot, Bitmap& target, std::optional<Rect> piece, Point at);
  // Draws the picture of `slot` stretched over `dst` of `target`, exactly as a copy from
  // ArchiveImage(slot) would; one of that very size goes from the file's rows as DrawImagePiece.
  void DrawImageStretched(int slot, Bitmap& target, const Rect& dst);
  // Decodes every picture that is kept once read (all but the backgrounds, the CGs and the tile
  // sheet), so that no event pays for a first decode: for a front end, before the first tick.
  // What cannot be read is left for the draw that needs it to report.
  void DecodeKeptPictures();
  void SetupResources(ResourceMode mode);
  void LoadScript();
  // Work done ahead, between events, when a front end has nothing else to do: the picture of
  // `slot` (a background or a CG, which is otherwise read from the file at every use) decoded
  // now, so that the event that reads it finds it ready; a picture that fills the back buffer
  // then just takes the back buffer's place. It serves only while the archive keeps the size and
  // time it was read at, and only where that event would have read the file, with the very
  // pixels that read gives. Any other picture held ahead is dropped (none is held for a kept
  // slot, or for -1), and so is this one when it cannot be read: the event reports that as ever.
  //
  // The picture's draw into the back buffer is worked ahead too, from the back buffer as it is
  // then: a picture of another size is stretched over a copy of it, which the event's stretch
  // over the whole back buffer then swaps in. With `compareWithBack` (for a screen that shows
  // itself again from the back buffer, whose write stamp must then stay), a picture that fills
  // the back buffer is compared with it, and an event that would draw the very pixels the back
  // buffer holds leaves them where they are. Either serves only while the back buffer has not
  // been written since (its WriteStamp); otherwise the event draws as ever.
  void WorkAhead(int slot, bool compareWithBack = false);
  int AheadSlot() const { return ahead_.Slot; }  // the slot held decoded ahead, or -1
  // Whether WorkAhead would hold that slot's picture (not for kept ones, nor outside the table).
  bool WorksAhead(int slot) const { return slot >= 0 && slot < kImageSlotCount && !Kept(slot); }
  // The rows the back buffer shows of another picture (a tall CG's top, taken from the work
  // ahead) become its own, and that picture goes: for between events.
  void KeepBackBufferRows();
  // Whether the work ahead keeps one block of a picture's size from one decode to the next: no
  // fresh pages to fault in at every decode, for a front end that cares for speed more than for
  // the memory in use. Off unless a front end turns it on.
  void KeepAheadStorage(bool on) { keepAheadStorage_ = on; }
  bool HoldsBackBufferRows() const { return !backRows_.Empty(); }
  // Whether WorkAhead(slot) has the back buffer's draw of the picture it holds still to work out
  // (the back buffer was written since): for a front end that asks before it runs the idle work.
  bool BackBufferWorkWaiting(bool compareWithBack) const;
  // The back buffer's write stamp, or an earlier one whose pixels it is known to hold still: a
  // CG drawn over the very pixels it holds (found so ahead) takes its storage in as ever, and
  // work ahead done from the back buffer before that draw still serves after it.
  std::uint64_t BackBufferPixelsStamp() const;

  // Reads the pictures through a map of the archive file, kept while the file stays the same,
  // instead of reading each picture's bytes: no copy of them, but every page read stays counted
  // in the process's memory. Off unless a front end turns it on; where the system maps no
  // files, pictures are read as ever. Changed or missing archives behave just the same.
  void MapArchive(bool on);

  struct StoredRows;  // a picture stored as plain rows, read from the file row by row
  struct ArchiveMap;  // the archive file mapped

  struct ArchiveStamp {
    std::uintmax_t size = 0;
    std::int64_t time = 0;  // of the last change, in the file system's own units
    friend bool operator==(const ArchiveStamp&, const ArchiveStamp&) = default;
  };
  // The pieces sheets, faces, masks and frames decoded, by slot, kept while the archive's size
  // and time stay the same.
  struct PictureCache {
    std::optional<ArchiveStamp> stamp;
    std::map<int, std::shared_ptr<const Bitmap>> pictures;
    // Every picture read is kept, the backgrounds, the CGs and the tile sheet too: for a cache
    // that many short games share one after the other, each of which would read them again.
    bool keepAll = false;
  };
  // Shares one cache among games that read the same archive (a fuzz target makes a fresh game
  // for every run); the stamp still throws the pictures away when the archive changes. A picture
  // drawn from the cache is the one a read from the file gives.
  void SharePictures(std::shared_ptr<PictureCache> cache) { pictures_ = std::move(cache); }

  // While an event runs (Game's boundary), what the file system says about the archive is asked
  // once and remembered until the event ends; outside events it is asked at every use.
  class EventScope {
   public:
    explicit EventScope(Resources& res) : res_(res) {
      ++res_.eventDepth_;
      res_.ForgetArchiveState();
    }
    ~EventScope() {
      if (--res_.eventDepth_ == 0) res_.heldForEvent_.clear();
      res_.ForgetArchiveState();
    }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

   private:
    Resources& res_;
  };

 private:
  void ForgetArchiveState() { eventLookup_.reset(); }
  std::optional<ArchiveStamp> LookUpArchive();  // none: no archive file
  ArchiveStamp OpenStamp();                     // throws FileError when there is no archive
  void CheckStamp();  // drops the kept pictures when the archive has changed
  std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>> ReadBytes(std::uint64_t offset,
                                                                            std::uint64_t maxBytes);
  Bitmap DecodeSlot(int slot);
  void DecodeSlotInto(int slot, Bitmap& picture);  // the same, into `picture`'s storage
  void DecodeSlotInto(int slot, std::optional<StoredRows> rows, Bitmap& picture);
  void CheckSlot(int slot) const;  // throws GameError for a slot outside the table
  std::shared_ptr<const Bitmap> Held(int slot) const;
  bool Kept(int slot) const;  // kept in the cache once read
  void DrawStoredRows(StoredRows& rows, Bitmap& target, const Rect& src, Point at);
  const ArchiveMap* Mapped();  // null when the archive is not read through a map
  // The picture decoded ahead for `slot` when it is still what the file holds (the stamp just
  // checked); null otherwise, and a stale one is dropped.
  Bitmap* ReadyAhead(int slot);
  void DropAhead();
  void ForgetAhead();
  // Whether `picture` drawn unscaled as `piece` (none: whole) at `at` covers all of the back
  // buffer, so that the back buffer can take the picture's pixels in place of its own.
  bool FillsBackBuffer(const Bitmap& picture, std::optional<Rect> piece, Point at) const;
  void TakeIntoBackBuffer(Bitmap& picture);
  // Whether `picture` drawn so covers the back buffer with its top rows (as wide, taller), which
  // the back buffer can then show where they are.
  bool TopFillsBackBuffer(const Bitmap& picture, std::optional<Rect> piece, Point at) const;
  void ShowTopInBackBuffer(Bitmap& picture);
  // The back buffer's draws of the picture held ahead, worked out from the back buffer as it is.
  void WorkAheadOnBackBuffer(bool compareWithBack);
  // Whether the stretch worked ahead is what the stretch of the picture held ahead over `dst` of
  // `target` would give now.
  bool StretchedAheadFits(const Bitmap& target, const Rect& dst) const;
  // Whether the back buffer holds just the pixels the draw of the picture held ahead at (0, 0)
  // would give it, found so ahead: then the draw changes no pixel (BackBufferPixelsStamp).
  bool BackBufferHoldsAhead() const;
  // The back buffer swapped with `drawn`, a copy of it that a draw was made on ahead, noting
  // what it had noted and then what that draw noted, as the draw itself would have.
  void SwapInDrawnBackBuffer(Bitmap& drawn);
  // A picture held in memory (kept, or held for the event) stretched over `dst` of `target`.
  void StretchHeld(const std::shared_ptr<const Bitmap>& picture, Bitmap& target, const Rect& dst);
  // Made once: the look-up of every event needs no path built.
  const std::filesystem::path& ArchivePath() const { return archivePath_; }
  const std::filesystem::path archivePath_;
  ScriptStore& script_;
  std::shared_ptr<PictureCache> pictures_ = std::make_shared<PictureCache>();
  // Backgrounds and CGs read during the event under way (outside events: the last one read).
  std::map<int, std::shared_ptr<const Bitmap>> heldForEvent_;
  int eventDepth_ = 0;
  std::optional<std::optional<ArchiveStamp>> eventLookup_;  // the answer while an event runs
  // A picture stretched from the file, decoded into storage kept from one stretch to the next.
  Bitmap stretchSource_;
  struct AheadPicture {
    int Slot = -1;
    ArchiveStamp Stamp;
    bool PlainRows = false;  // stored as plain rows, which a draw reads from the file straight
    Bitmap Picture;
    // The back buffer, at write stamp StretchedFrom, with the picture stretched over Over of it.
    Bitmap Stretched;
    std::optional<std::uint64_t> StretchedFrom;
    Rect Over;
    // The back buffer's write stamp when it was compared with the picture, and what was found:
    // whether the picture's draw at (0, 0) would leave every byte of it as it was.
    std::optional<std::uint64_t> ComparedAt;
    bool BackHoldsPicture = false;
  };
  AheadPicture ahead_;
  bool keepAheadStorage_ = false;
  Bitmap backRows_;  // the picture whose rows the back buffer may show, until KeepBackBufferRows
  struct SamePixels {
    std::uint64_t Before = 0, Now = 0;  // write stamps of the back buffer with the same pixels
  };
  std::optional<SamePixels> samePixels_;
  // The back buffer, at write stamp Back, holds the pixels of slot Slot's picture read at Read
  // (drawn over all of it from the work ahead).
  struct BackHolds {
    int Slot = -1;
    ArchiveStamp Read;
    std::uint64_t Back = 0;
  };
  std::optional<BackHolds> backHolds_;
  // The last stretch of a held picture over the back buffer. Drawn again over a back buffer not
  // written since, the same copy writes the very bytes it already holds (every colour it covers
  // comes from the picture, the fourth bytes stay), so only its noted change and a move of the
  // write stamp are made again: a scene's background named line after line costs one stretch.
  // No pixels are kept. The picture is known by a weak pointer, so no picture made later in the
  // place of one let go is taken for it, and by its own write stamp.
  struct LastStretch {
    std::weak_ptr<const Bitmap> Source;
    std::uint64_t SourceStamp = 0;
    Rect Dst;
    Rect Noted;                   // what the copy noted changed; empty when it drew nothing
    std::uint64_t BackStamp = 0;  // the back buffer's write stamp after it
  };
  std::optional<LastStretch> lastStretch_;
  bool mapArchive_ = false;
  std::unique_ptr<ArchiveMap> map_;
};

}  // namespace ostaveen
