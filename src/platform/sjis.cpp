// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sjis.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/cp932_table.h"

namespace ostaveen::sjis {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

bool IsTrail(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

struct Decoded {
  std::uint32_t CodePoint;
  std::size_t Length;
};

// The well-formed UTF-8 character at `at`: the shortest form, no surrogate, at most U+10FFFF.
std::optional<Decoded> NextUtf8(std::string_view in, std::size_t at) {
  const auto b0 = static_cast<unsigned char>(in[at]);
  std::size_t length = 0;
  std::uint32_t cp = 0, least = 0;
  if (b0 < 0x80) return Decoded{b0, 1};
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, cp = b0 & 0x1F, least = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, cp = b0 & 0x0F, least = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, cp = b0 & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (in.size() - at < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(in[at + i]);
    if (!IsTrail(b)) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return Decoded{cp, length};
}

std::optional<std::uint16_t> CodeOf(std::uint32_t cp) {
  const cp932::Encoding* begin = cp932::kEncodings;
  const cp932::Encoding* end = begin + cp932::kEncodingCount;
  const auto* it = std::lower_bound(
      begin, end, cp, [](const cp932::Encoding& e, std::uint32_t c) { return e.CodePoint < c; });
  if (it == end || it->CodePoint != cp) return std::nullopt;
  return it->Code;
}

}  // namespace

// A byte that starts no character (or a lead byte whose pair is no character) becomes U+FFFD and
// only that byte is passed over, so the byte after it is read afresh.
std::string ToUtf8(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 2);
  for (std::size_t i = 0; i < cp932.size();) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    const std::int32_t single = cp932::kSingleByte[b];
    if (single >= 0) {
      AppendUtf8(out, std::uint32_t(single));
      ++i;
      continue;
    }
    if (single == cp932::kLeadByte && i + 1 < cp932.size()) {
      const auto trail = static_cast<unsigned char>(cp932[i + 1]);
      const std::uint16_t cp = cp932::kDoubleByte[cp932::kLeadRow[b] - 1][trail];
      if (cp != 0) {
        AppendUtf8(out, cp);
        i += 2;
        continue;
      }
    }
    out += kReplacement;
    ++i;
  }
  return out;
}

// A character CP932 lacks, or a byte that starts no well-formed UTF-8 character, becomes one "?"
// and is passed over together with the continuation bytes that follow it.
std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    if (const auto c = NextUtf8(utf8, i)) {
      if (const auto code = CodeOf(c->CodePoint)) {
        if (*code < 0x100) {
          out += char(*code);
        } else if (*code != cp932::kWritesNothing) {
          out += char(*code >> 8);
          out += char(*code & 0xFF);
        }
        i += c->Length;
        continue;
      }
    }
    out += '?';
    ++i;
    while (i < utf8.size() && IsTrail(static_cast<unsigned char>(utf8[i]))) ++i;
  }
  return out;
}

}  // namespace ostaveen::sjis
