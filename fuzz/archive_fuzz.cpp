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

// A slot's bytes as the input leaves them: the demo archive's with the patches that touch them.
// Each copy is exactly as long as the bytes the game would read, so a read past them is one past
// the allocation.
class SlotBytes {
 public:
  SlotBytes(std::span<const std::uint8_t> demo, const std::vector<Patch>& patches,
            std::uint64_t begin)
      : demo_(demo), patches_(patches), begin_(begin) {}

  std::unique_ptr<std::uint8_t[]> First(std::size_t count) const {
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[std::max<std::size_t>(count, 1)]);
    if (count > 0) std::memcpy(copy.get(), demo_.data() + begin_, count);
    for (const Patch& p : patches_) {
      if (p.Bytes.empty() || p.At >= begin_ + count || p.At + p.Bytes.size() <= begin_) continue;
      const std::uint64_t from = std::max(p.At, begin_);
      const std::uint64_t to = std::min(p.At + p.Bytes.size(), begin_ + count);
      std::memcpy(copy.get() + (from - begin_), p.Bytes.data() + (from - p.At), to - from);
    }
    return copy;
  }

 private:
  std::span<const std::uint8_t> demo_;
  const std::vector<Patch>& patches_;
  std::uint64_t begin_;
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
void ReadSlot(const SlotBytes& slot, std::size_t size) {
  constexpr std::int64_t kMostPixelsDecoded = 256 * 256;
  const std::size_t headBytes = std::min(size, kBmpHeadBytes);
  const auto head = slot.First(headBytes);
  const RowReaderAnswer answer = AskRowReader({head.get(), headBytes}, size);
  const std::optional<BmpRowLayout>& rows = answer.Rows;
  const bool rowsRefused = answer.Refused;
  const auto pixels = [](const BmpInfo& info) { return std::int64_t(info.Width) * info.Height; };
  if (rows && pixels(rows->Info) > kMostPixelsDecoded) return;

  const auto whole = slot.First(size);
  const std::span<const std::uint8_t> bytes(whole.get(), size);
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
    ReadSlot(SlotBytes(demo, none, 0), 0);
    return true;
  }();
  (void)checked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t>& demo = fuzz::DemoArchive();
  CheckDemoSlotsOnce(demo);
  const Overlay overlay = ReadOverlay({data, size});

  std::uint64_t fileSize = overlay.Script ? kScriptOffset + overlay.Script->size() : demo.size();
  if (overlay.End) fileSize = std::min<std::uint64_t>(fileSize, *overlay.End % (fileSize + 1));

  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    const std::uint64_t begin = kImageOffsets[std::size_t(slot)];
    const std::uint64_t span = ImageSlotSpan(slot);
    const std::uint64_t length = begin >= fileSize ? 0 : std::min(span, fileSize - begin);
    const auto touches = [&](const Patch& p) {
      return !p.Bytes.empty() && p.At < begin + length && p.At + p.Bytes.size() > begin;
    };
    const bool patched = std::any_of(overlay.Patches.begin(), overlay.Patches.end(), touches);
    // A slot neither cut short by the end of the file nor changed reads as checked once.
    if (length == 0)
      CheckEmptySlotOnce(demo);
    else if (patched || length != span)
      ReadSlot(SlotBytes(demo, overlay.Patches, begin), length);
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
