// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the data archive as the game reads it. Every image slot is read from its compiled-
// in offset, at most its span (a picture ends where the next slot begins) and nothing past the end
// of the file, and decoded; the script runs from its offset to the end of the file and is split
// into lines. The file is the demo archive with the input laid over it, so that a run changes a
// few places of a real archive instead of mutating 17 MB. The input is a list of records:
//   0-74  slot k: offset in the slot (LE16), length (LE16), then that many bytes (or what is left)
//   75    the script: the rest of the input replaces everything from the script's offset
//   76    the file ends early, at (LE32 modulo its size plus one) bytes
// and any other first byte counts modulo 77. Slots the input leaves alone are not read again:
// their bytes are those of the demo archive, checked once, and decode to the same picture; nor
// are the slots that lie wholly past the end of the file, which all read as no bytes. The
// pictures are checked against their headers (see ReadSlot); the decoder's own target looks at
// every pixel.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "assets/archive_layout.h"
#include "assets/bmp_decoder.h"
#include "fuzz/support/bmp_checks.h"
#include "fuzz/support/check.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/script_checks.h"
#include "platform/errors.h"
#include "scenario/script_text.h"

namespace {

using namespace ostaveen;

constexpr int kScriptRecord = kImageSlotCount;
constexpr int kEndRecord = kImageSlotCount + 1;

struct Patch {
  std::uint64_t At;  // offset in the file
  std::span<const std::uint8_t> Bytes;
};

struct Overlay {
  std::vector<Patch> Patches;
  std::optional<std::span<const std::uint8_t>> Script;
  std::optional<std::uint64_t> End;
};

std::uint32_t Little(std::span<const std::uint8_t>& in, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes && !in.empty(); ++i) {
    v |= std::uint32_t(in[0]) << (8 * i);
    in = in.subspan(1);
  }
  return v;
}

Overlay ReadOverlay(std::span<const std::uint8_t> in) {
  Overlay o;
  while (!in.empty()) {
    const int op = in[0] % (kEndRecord + 1);
    in = in.subspan(1);
    if (op == kScriptRecord) {
      o.Script = in;
      break;
    }
    if (op == kEndRecord) {
      o.End = Little(in, 4);
      continue;
    }
    const std::uint32_t at = Little(in, 2) % ImageSlotSpan(op);
    const std::uint32_t wanted = Little(in, 2);  // read before the rest is measured
    const std::size_t length = std::min<std::size_t>(wanted, in.size());
    o.Patches.push_back({kImageOffsets[std::size_t(op)] + at, in.first(length)});
    in = in.subspan(length);
  }
  return o;
}

// The demo archive's slots decode, each checked once.
void CheckDemoSlotsOnce(std::span<const std::uint8_t> demo) {
  static const bool checked = [demo] {
    for (int slot = 0; slot < kImageSlotCount; ++slot) {
      const auto bytes = demo.subspan(kImageOffsets[std::size_t(slot)], ImageSlotSpan(slot));
      FUZZ_CHECK(fuzz::DecodeAndCheck(bytes, fuzz::Thoroughness::Everything),
                 "a slot of the demo archive does not decode");
    }
    return true;
  }();
  (void)checked;
}

// The demo archive's slot in a block exactly as long as the slot, made the first time a run
// reads the slot whole and kept: runs lay their patches over it and take them off again.
std::uint8_t* KeptSlot(std::span<const std::uint8_t> demo, int slot) {
  static std::array<std::unique_ptr<std::uint8_t[]>, kImageSlotCount> kept;
  std::unique_ptr<std::uint8_t[]>& block = kept[std::size_t(slot)];
  if (!block) {
    const std::size_t span = ImageSlotSpan(slot);
    block.reset(new std::uint8_t[std::max<std::size_t>(span, 1)]);
    std::memcpy(block.get(), demo.data() + kImageOffsets[std::size_t(slot)], span);
  }
  return block.get();
}

// A slot's bytes as the input leaves them: the demo archive's with the patches that touch them,
// the first `length` of them (the slot's span, or less where the file ends). Each block given out
// is exactly as long as the bytes the game would read, so a read past them is one past the block.
class SlotBytes {
 public:
  SlotBytes(std::span<const std::uint8_t> demo, const std::vector<Patch>& patches, int slot,
            std::size_t length)
      : demo_(demo),
        patches_(patches),
        slot_(slot),
        begin_(kImageOffsets[std::size_t(slot)]),
        length_(length) {}
  SlotBytes(const SlotBytes&) = delete;
  SlotBytes& operator=(const SlotBytes&) = delete;
  ~SlotBytes() { TakeOffPatches(); }

  std::size_t Length() const { return length_; }

  // The first `count` bytes in a block of their own.
  std::unique_ptr<std::uint8_t[]> First(std::size_t count) const {
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[std::max<std::size_t>(count, 1)]);
    if (count > 0) std::memcpy(copy.get(), demo_.data() + begin_, count);
    LayPatches(copy.get(), count);
    return copy;
  }

  // All of them. A slot read to its end is the kept copy of the demo's slot with the patches laid
  // over it (until this goes): a run then copies the bytes it changes, not the slot, which can be
  // a megabyte. A slot that the end of the file cuts short is copied.
  std::span<const std::uint8_t> Whole() {
    if (length_ != ImageSlotSpan(slot_)) {
      if (!cut_) cut_ = First(length_);
      return {cut_.get(), length_};
    }
    if (!kept_) {
      kept_ = KeptSlot(demo_, slot_);
      LayPatches(kept_, length_);
    }
    return {kept_, length_};
  }

 private:
  // The part of each patch that falls inside the first `count` bytes, in the input's order.
  template <typename Visit>
  void ForEachPatchedRange(std::size_t count, Visit visit) const {
    for (const Patch& p : patches_) {
      if (p.Bytes.empty() || p.At >= begin_ + count || p.At + p.Bytes.size() <= begin_) continue;
      const std::uint64_t from = std::max(p.At, begin_);
      const std::uint64_t to = std::min(p.At + p.Bytes.size(), begin_ + count);
      visit(p, from, to);
    }
  }
  void LayPatches(std::uint8_t* bytes, std::size_t count) const {
    ForEachPatchedRange(count, [&](const Patch& p, std::uint64_t from, std::uint64_t to) {
      std::memcpy(bytes + (from - begin_), p.Bytes.data() + (from - p.At), to - from);
    });
  }
  void TakeOffPatches() {
    if (!kept_) return;
    ForEachPatchedRange(length_, [&](const Patch&, std::uint64_t from, std::uint64_t to) {
      std::memcpy(kept_ + (from - begin_), demo_.data() + from, to - from);
    });
  }

  std::span<const std::uint8_t> demo_;
  const std::vector<Patch>& patches_;
  int slot_;
  std::uint64_t begin_;
  std::size_t length_;
  std::uint8_t* kept_ = nullptr;         // the kept copy, patched, when Whole gave it out
  std::unique_ptr<std::uint8_t[]> cut_;  // the copy of a slot cut short
};

struct RowReaderAnswer {
  std::optional<BmpRowLayout> Rows;  // none: not plain rows, or refused
  bool Refused = false;
};

// Asked in a function of its own: g++ 12 at -O2 left an optional assigned inside a try block
// uninitialised once the call threw (valgrind saw the read).
RowReaderAnswer AskRowReader(std::span<const std::uint8_t> head, std::size_t size) {
  try {
    return {PlainRowLayout(head, size), false};
  } catch (const InvalidBitmapError&) {
    return {std::nullopt, true};
  }
}

// A slot of `size` bytes as the game reads it: its headers from its first kBmpHeadBytes, as for
// a picture read row by row, then the whole of it when it is not stored as plain rows. Its pixels
// are decoded when the picture is small: decoding a 640 x 480 picture under the sanitizers takes
// milliseconds, which would make this target as slow as the decoder's own on big pictures; the
// decoder's target decodes every kind in full. Where the pixels are decoded, the row reader's
// answer is held to the whole decode's: the same pictures refused, the same size read.
void ReadSlot(SlotBytes& slot) {
  const std::size_t size = slot.Length();
  constexpr std::int64_t kMostPixelsDecoded = 256 * 256;
  const std::size_t headBytes = std::min(size, kBmpHeadBytes);
  const auto head = slot.First(headBytes);
  const RowReaderAnswer answer = AskRowReader({head.get(), headBytes}, size);
  const std::optional<BmpRowLayout>& rows = answer.Rows;
  const bool rowsRefused = answer.Refused;
  const auto pixels = [](const BmpInfo& info) { return std::int64_t(info.Width) * info.Height; };
  if (rows && pixels(rows->Info) > kMostPixelsDecoded) return;

  const std::span<const std::uint8_t> bytes = slot.Whole();
  BmpInfo info;
  try {
    info = ReadBmpInfo(bytes);
  } catch (const InvalidBitmapError&) {
    FUZZ_CHECK(!rows, "the row reader takes headers that the decoder refuses");
    return;
  }
  if (!rows && !rowsRefused && pixels(info) > kMostPixelsDecoded) return;
  const bool decoded = fuzz::DecodeAndCheck(bytes, fuzz::Thoroughness::Headers);
  if (rowsRefused) FUZZ_CHECK(!decoded, "the row reader refuses a picture that decodes");
  if (rows) {
    FUZZ_CHECK(decoded, "the row reader takes a picture that does not decode");
    FUZZ_CHECK(rows->Info.Width == info.Width && rows->Info.Height == info.Height,
               "the row reader reads another size than the decoder");
  }
}

// A slot wholly past the end of the file reads as no bytes at all, whichever slot it is: checked
// once. A file cut early leaves dozens of them, and each refusal is a thrown error, which the
// sanitizers make cost as much as a whole run of the reader.
void CheckEmptySlotOnce(std::span<const std::uint8_t> demo) {
  static const bool checked = [demo] {
    const std::vector<Patch> none;
    SlotBytes empty(demo, none, 0, 0);
    ReadSlot(empty);
    return true;
  }();
  (void)checked;
}

// The bytes of each slot that a file of `fileSize` bytes holds.
using SlotLengths = std::array<std::size_t, kImageSlotCount>;
SlotLengths SlotLengthsIn(std::uint64_t fileSize) {
  SlotLengths lengths{};
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    const std::uint64_t begin = kImageOffsets[std::size_t(slot)];
    const std::uint64_t span = ImageSlotSpan(slot);
    lengths[std::size_t(slot)] =
        begin >= fileSize ? 0 : std::size_t(std::min(span, fileSize - begin));
  }
  return lengths;
}

// Which slots a patch changes. The target's own bookkeeping, kept out of the coverage
// (fuzz/coverage_ignore.txt): it compares every patch with every slot at every run.
[[gnu::noinline]] std::array<bool, kImageSlotCount> PatchedSlots(const std::vector<Patch>& patches,
                                                                 const SlotLengths& lengths) {
  std::array<bool, kImageSlotCount> patched{};
  for (const Patch& p : patches) {
    if (p.Bytes.empty()) continue;
    for (int slot = 0; slot < kImageSlotCount; ++slot) {
      const std::uint64_t begin = kImageOffsets[std::size_t(slot)];
      if (p.At < begin + lengths[std::size_t(slot)] && p.At + p.Bytes.size() > begin)
        patched[std::size_t(slot)] = true;
    }
  }
  return patched;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t>& demo = fuzz::DemoArchive();
  CheckDemoSlotsOnce(demo);
  const Overlay overlay = ReadOverlay({data, size});

  std::uint64_t fileSize = overlay.Script ? kScriptOffset + overlay.Script->size() : demo.size();
  if (overlay.End) fileSize = std::min<std::uint64_t>(fileSize, *overlay.End % (fileSize + 1));

  const SlotLengths lengths = SlotLengthsIn(fileSize);
  const std::array<bool, kImageSlotCount> patched = PatchedSlots(overlay.Patches, lengths);
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    const std::size_t length = lengths[std::size_t(slot)];
    // A slot neither cut short by the end of the file nor changed reads as checked once.
    if (length == 0) {
      CheckEmptySlotOnce(demo);
    } else if (patched[std::size_t(slot)] || length != ImageSlotSpan(slot)) {
      SlotBytes bytes(demo, overlay.Patches, slot, length);
      ReadSlot(bytes);
    }
  }

  if (overlay.Script || fileSize < demo.size()) {
    std::span<const std::uint8_t> script;
    if (overlay.Script)
      script = overlay.Script->first(
          std::size_t(fileSize > kScriptOffset ? fileSize - kScriptOffset : 0));
    else if (fileSize > kScriptOffset)
      script = std::span(demo).subspan(kScriptOffset, std::size_t(fileSize - kScriptOffset));
    fuzz::CheckSplit(script, scenario::SplitScript(script));
  }
  return 0;
}
