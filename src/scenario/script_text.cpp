// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/script_text.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/sjis.h"

namespace ostaveen::scenario {
namespace {

constexpr char kPageBreak[] = "\x81\x83";  // the full-width "＜"
constexpr std::string_view kBlockEnd = "END";

char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Value of one hexadecimal digit, or -1.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hex digits as a 32-bit pattern; nothing when there are none, a stray character, or more than
// eight significant digits (leading zeros do not count).
std::optional<std::uint32_t> ReadHexPattern(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t pattern = 0;
  for (char c : digits) {
    int d = HexDigit(c);
    if (d < 0 || pattern > 0x0FFFFFFFu) return std::nullopt;
    pattern = (pattern << 4) | std::uint32_t(d);
  }
  return pattern;
}

// Decimal digits with the sign applied; nothing when there are none, a stray character, or the
// number lies outside the int32 range.
std::optional<std::int32_t> ReadDecimal(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return std::int32_t(negative ? -magnitude : magnitude);
}

// The hex prefix at the start of `rest`, or 0 when there is none.
std::size_t HexPrefixLength(std::string_view rest) {
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) return 1;
  if (rest.starts_with("0x") || rest.starts_with("0X")) return 2;
  return 0;
}

}  // namespace

std::vector<std::string> SplitScript(std::span<const std::uint8_t> text) {
  return SplitScript(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

std::vector<std::string> SplitScript(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    // Equal here means both bytes are the same lead byte, as folding only touches ASCII letters;
    // the trail byte after it may look like a letter but is part of another character.
    if (sjis::IsLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      ++i;
      if (a[i] != b[i]) return false;
    }
  }
  return true;
}

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    if (sjis::IsLeadByte(static_cast<unsigned char>(folded[i]))) {
      ++i;  // keep the trail byte as it is
    } else {
      folded[i] = FoldAscii(folded[i]);
    }
  }
  return folded;
}

// The "=" byte (0x3D) lies below every Shift-JIS trail byte (40-7E, 80-FC), so the first "="
// byte of a line is always a real "=" character, never the second half of a kanji.
bool IsNameValueLine(std::string_view line) {
  std::size_t eq = line.find('=');
  return eq != std::string_view::npos && eq > 0;
}

std::string_view NameOf(std::string_view line) {
  std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
}

std::string_view ValueOf(std::string_view line) {
  std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

bool IsPageBreak(std::string_view line) {
  return line == kPageBreak;
}

bool IsBlockEnd(std::string_view line) {
  return line == kBlockEnd;
}

std::int32_t ReadNumber(std::string_view value) {
  std::size_t pos = value.find_first_not_of(' ');
  if (pos == std::string_view::npos) return 0;
  std::string_view rest = value.substr(pos);
  bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);

  if (std::size_t prefix = HexPrefixLength(rest); prefix > 0) {
    std::optional<std::uint32_t> pattern = ReadHexPattern(rest.substr(prefix));
    if (!pattern) return 0;
    // The sign negates the 32-bit pattern; the wrap keeps "-$80000000" the lowest int32.
    return static_cast<std::int32_t>(negative ? 0u - *pattern : *pattern);
  }
  return ReadDecimal(rest, negative).value_or(0);
}

int FindLabelLinear(const std::vector<std::string>& lines, std::string_view key) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (EqualsIgnoreCase(lines[i], key)) return int(i);
  }
  return -1;
}

std::int32_t ScriptValueLinear(const std::vector<std::string>& lines, std::string_view name) {
  for (const std::string& line : lines) {
    if (IsNameValueLine(line) && EqualsIgnoreCase(NameOf(line), name)) {
      return ReadNumber(ValueOf(line));
    }
  }
  return 0;
}

ScriptIndex::ScriptIndex(const std::vector<std::string>& lines) {
  // try_emplace keeps the entry of the first line, which is the one the linear scan would find.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    firstLineOf_.try_emplace(FoldCase(line), int(i));
    if (IsNameValueLine(line)) {
      valueOfName_.try_emplace(FoldCase(NameOf(line)), ReadNumber(ValueOf(line)));
    }
  }
}

int ScriptIndex::FindLabel(std::string_view key) const {
  auto it = firstLineOf_.find(FoldCase(key));
  return it == firstLineOf_.end() ? -1 : it->second;
}

std::int32_t ScriptIndex::Value(std::string_view name) const {
  auto it = valueOfName_.find(FoldCase(name));
  return it == valueOfName_.end() ? 0 : it->second;
}

std::vector<std::string_view> MessageBlockAt(const std::vector<std::string>& lines, int labelLine) {
  std::vector<std::string_view> block;
  if (labelLine < 0) return block;
  std::size_t i = std::size_t(labelLine) + 1;
  if (i >= lines.size()) return block;
  // The line right after the label belongs to the block even when it reads "END".
  block.emplace_back(lines[i]);
  for (++i; i < lines.size() && !IsBlockEnd(lines[i]); ++i) block.emplace_back(lines[i]);
  return block;
}

std::vector<std::string_view> MessageBlockLines(const std::vector<std::string>& lines,
                                                std::string_view label) {
  return MessageBlockAt(lines, FindLabelLinear(lines, label));
}

}  // namespace ostaveen::scenario
