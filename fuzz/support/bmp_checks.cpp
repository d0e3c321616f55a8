// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/support/bmp_checks.h"

#include <optional>

#include "assets/bmp_decoder.h"
#include "fuzz/support/check.h"
#include "platform/errors.h"

namespace ostaveen::fuzz {

// Reads the headers and decodes the same bytes separately, then holds the two answers against each
// other. A header refusal only leaves `info` empty instead of returning, since the decode must
// still get the chance to disagree with it. Any exception other than InvalidBitmapError passes
// through to the caller.
bool DecodeAndCheck(std::span<const std::uint8_t> data, Thoroughness how) {
  std::optional<BmpInfo> info;
  try {
    info = ReadBmpInfo(data);
  } catch (const InvalidBitmapError&) {
  }
  Bitmap picture;
  try {
    picture = DecodeBmp(data);
  } catch (const InvalidBitmapError&) {
    return false;
  }
  // Comes before the checks below, which read through `info`.
  FUZZ_CHECK(info.has_value(), "a picture decoded whose headers are refused");
  FUZZ_CHECK(picture.Width() == info->Width && picture.Height() == info->Height,
             "the picture's size is not its header's");
  const bool indexed =
      info->BitsPerPixel == 8 && (info->Compression == kBmpRgb || info->Compression == kBmpRle8);
  FUZZ_CHECK(picture.Format() == (indexed ? PixelFormat::Indexed8 : PixelFormat::Bgrx32),
             "the pixel format does not follow the bit count");
  if (indexed)
    FUZZ_CHECK(picture.Palette().size() == 256, "an 8-bit picture without 256 palette entries");
  if (how != Thoroughness::Everything) return true;
  // The offset 4 * x + 3 fits four-byte pixels only: for x = 2 it is byte 11.
  if (!indexed) {
    for (int y = 0; y < picture.Height(); ++y) {
      const std::uint8_t* row = picture.Row(y);
      for (int x = 0; x < picture.Width(); ++x)
        FUZZ_CHECK(row[4 * x + 3] == 0, "a 32-bit pixel whose fourth byte is not 0");
    }
  }
  FUZZ_CHECK(DecodeBmp(data) == picture, "two decodes give two pictures");
  return true;
}

}  // namespace ostaveen::fuzz
