// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text the painter has prepared (each line's glyph masks and their places, with the metrics
// of its face), as plain data that a replay keeps in a file between runs: the next run on the
// same font set-up then draws those lines without asking Qt for a font, a shaping or a glyph.
// Encoding and decoding need no Qt. The file is the user's, and so untrusted: decoding checks
// every size and index and answers nothing for a file it cannot take whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostaveen {

struct PreparedText {
  struct Face {
    std::string NameSjis;
    int SizePt = 0;
    int Ascent = 0;
    int Height = 0;
    friend bool operator==(const Face&, const Face&) = default;
  };
  // A glyph's coverage, as the text painter blends it (see GlyphMask there).
  struct Mask {
    int Left = 0, Top = 0;
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Coverage;  // Width x Height, row after row
    friend bool operator==(const Mask&, const Mask&) = default;
  };
  struct Glyph {
    std::uint32_t Mask = 0;  // index into Masks
    int X = 0, Y = 0;        // from the line's text point, in whole pixels
    friend bool operator==(const Glyph&, const Glyph&) = default;
  };
  struct Line {
    std::uint32_t Face = 0;  // index into Faces
    std::string TextSjis;
    std::vector<Glyph> Glyphs;
    friend bool operator==(const Line&, const Line&) = default;
  };
  std::vector<Face> Faces;
  std::vector<Mask> Masks;
  std::vector<Line> Lines;
  friend bool operator==(const PreparedText&, const PreparedText&) = default;
};

// The file's checksum (FNV-1a, 64 bits) of `bytes`: a file ends with that of all its bytes
// before it, little-endian.
std::uint64_t PreparedTextChecksum(std::span<const std::uint8_t> bytes);

// The bytes of a prepared-text file, which holds `fingerprint`: the font set-up the text was
// prepared under.
std::vector<std::uint8_t> EncodePreparedText(const PreparedText& text,
                                             std::string_view fingerprint);

// The fingerprint a prepared-text file says it was prepared under (nothing when it has none); the
// rest of the file is not looked at.
std::optional<std::string> FingerprintOfPreparedText(std::span<const std::uint8_t> bytes);

// The prepared text a file holds, when it is whole, well formed and was prepared under exactly
// `fingerprint`; nothing otherwise.
std::optional<PreparedText> DecodePreparedText(std::span<const std::uint8_t> bytes,
                                               std::string_view fingerprint);

}  // namespace ostaveen
