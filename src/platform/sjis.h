// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shift-JIS (code page 932) text. The script and every literal of the game stay CP932 bytes in
// the core; they are turned into Unicode only where text is drawn or printed.
#pragma once

#include <string>
#include <string_view>

namespace ostaveen::sjis {

// CP932 bytes to UTF-8. Bytes that are not valid CP932 become U+FFFD; never throws.
std::string ToUtf8(std::string_view cp932);
// UTF-8 to CP932 bytes, for the game's own literals. Characters CP932 lacks become "?".
std::string FromUtf8(std::string_view utf8);

// True when b opens a double-byte character (the lead byte ranges of CP932).
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace ostaveen::sjis
