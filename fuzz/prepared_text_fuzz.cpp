// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the decoder of the replay's prepared-text file (the user's cache, so untrusted) on
// any bytes. The input is tried as a whole file, and as a file's body sealed with its checksum as
// the writer seals it, so that the fuzzer reaches past the checksum into the faces, masks and
// lines. Whatever decodes must hold only indexes in range and masks of their own size, and encode
// back to the very bytes it came from (the encoding has one form for each text), and every line
// of it draws, wherever it lands on a picture, without reading or writing outside either.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "frontends/common/prepared_lines.h"
#include "frontends/common/prepared_text.h"
#include "fuzz/support/check.h"

namespace {

using ostaveen::PreparedText;

// The body followed by its checksum, as the writer ends a file.
std::vector<std::uint8_t> Sealed(std::span<const std::uint8_t> body) {
  const std::uint64_t hash = ostaveen::PreparedTextChecksum(body);
  std::vector<std::uint8_t> file(body.begin(), body.end());
  for (int i = 0; i < 8; ++i) file.push_back(std::uint8_t(hash >> (8 * i)));
  return file;
}

// Each line drawn as a replay without Qt draws it, at the picture's corner and partly off it.
void DrawEveryLine(const PreparedText& text) {
  const ostaveen::PreparedLines lines(text);
  ostaveen::Bitmap picture(48, 24);
  for (const PreparedText::Line& l : text.Lines) {
    ostaveen::FontState font;
    font.NameSjis = text.Faces[l.Face].NameSjis;
    font.SizePt = text.Faces[l.Face].SizePt;
    for (const int at : {0, -20, 30}) lines.Draw(picture, at, at / 2, l.TextSjis, font);
  }
}

void CheckDecoded(std::span<const std::uint8_t> file) {
  const auto fingerprint = ostaveen::FingerprintOfPreparedText(file);
  if (!fingerprint) return;
  const auto text = ostaveen::DecodePreparedText(file, *fingerprint);
  if (!text) return;
  for (const PreparedText::Mask& m : text->Masks)
    FUZZ_CHECK(m.Width >= 0 && m.Height >= 0 &&
                   m.Coverage.size() == std::size_t(m.Width) * std::size_t(m.Height),
               "a mask's coverage is not its size");
  for (const PreparedText::Line& l : text->Lines) {
    FUZZ_CHECK(l.Face < text->Faces.size(), "a line's face is out of range");
    for (const PreparedText::Glyph& g : l.Glyphs)
      FUZZ_CHECK(g.Mask < text->Masks.size(), "a glyph's mask is out of range");
  }
  const std::vector<std::uint8_t> again = ostaveen::EncodePreparedText(*text, *fingerprint);
  FUZZ_CHECK(std::span<const std::uint8_t>(again).size() == file.size() &&
                 std::equal(again.begin(), again.end(), file.begin()),
             "a decoded file does not encode back to its bytes");
  DrawEveryLine(*text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  CheckDecoded(input);
  CheckDecoded(Sealed(input));
  return 0;
}
