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
// their bytes are those of the demo archive, checked once, and decode to the same picture. The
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

// A slot as the game reads it. Its pixels are decoded when the picture is small: decoding a
// 640 x 480 picture under the sanitizers takes milliseconds, which would make this target as
// slow as the decoder's own on big pictures; the decoder's target decodes every kind in full.
void ReadSlot(std::span<const std::uint8_t> bytes) {
  constexpr std::int64_t kMostPixelsDecoded = 256 * 256;
  BmpInfo info;
  try {
    info = ReadBmpInfo(bytes);
  } catch (const InvalidBitmapError&) {
    return;
  }
  if (std::int64_t(info.Width) * info.Height <= kMostPixelsDecoded)
    fuzz::DecodeAndCheck(bytes, fuzz::Thoroughness::Headers);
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
    const auto read = std::span(demo).subspan(std::size_t(begin), std::size_t(length));
    if (!patched) {
      // A slot cut short by the end of the file, or not changed at all (checked once).
      if (length != span) ReadSlot(read);
      continue;
    }
    // Not a vector: a patched slot is copied whole, and zero-filling up to 1.9 MB first would
    // cost as much again.
    const std::unique_ptr<std::uint8_t[]> copy(
        new std::uint8_t[std::max<std::size_t>(read.size(), 1)]);
    const std::span<std::uint8_t> bytes(copy.get(), read.size());
    if (!read.empty()) std::memcpy(bytes.data(), read.data(), read.size());
    for (const Patch& p : overlay.Patches) {
      if (!touches(p)) continue;
      const std::uint64_t from = std::max(p.At, begin);
      const std::uint64_t to = std::min(p.At + p.Bytes.size(), begin + length);
      std::memcpy(bytes.data() + (from - begin), p.Bytes.data() + (from - p.At), to - from);
    }
    ReadSlot(bytes);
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
