// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The CP932 code table the text codec (sjis.cpp) reads: plain data, written at build time by
// our host tool tools/cp932_table from the C library's converter and never kept in the sources,
// so every build of the game (native or WebAssembly) decodes every byte sequence the same way
// without needing a converter at run time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ostaveen::sjis::cp932 {

constexpr std::int32_t kNotACode = -1;  // a byte that is no character and opens none
constexpr std::int32_t kLeadByte = -2;  // a byte that opens a two-byte code

// By byte value: the Unicode code point of that one-byte code, kLeadByte or kNotACode.
extern const std::int32_t kSingleByte[256];
// By byte value: 1 + the row of kDoubleByte that holds the codes this lead byte opens; 0 for a
// byte that is no lead byte.
extern const std::uint8_t kLeadRow[256];
// By row and trail byte: the code point of the two-byte code, 0 where the pair is no character.
extern const std::uint16_t kDoubleByte[][256];

// The way back: every code point CP932 can write, sorted by code point. Code is the byte of a
// one-byte code (below 0x100), lead byte * 256 + trail byte, or kWritesNothing for the code
// points the converter drops without a trace (the tag characters).
constexpr std::uint16_t kWritesNothing = 0xFFFF;
struct Encoding {
  std::uint32_t CodePoint;
  std::uint16_t Code;
};
extern const Encoding kEncodings[];
extern const std::size_t kEncodingCount;

}  // namespace ostaveen::sjis::cp932
