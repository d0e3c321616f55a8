// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/script_text.h"

#include <algorithm>
#include <cstring>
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

// FoldCase's bytes, written to `out`, which has room for text.size() of them. This loop and
// HashFolded's stay out of line so that the fuzz programs can leave them uninstrumented
// (fuzz/coverage_ignore.txt): they run a byte at a time over every line of every script loaded,
// and their branches only follow the letters' case.
[[gnu::noinline]] void FoldInto(std::string_view text, char* out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    out[i] = FoldAscii(c);  // a lead byte is no ASCII letter, so it stays as it is
    if (sjis::IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < text.size()) {
      ++i;
      out[i] = text[i];  // the trail byte as it is
    }
  }
}

// A hash of folded text for the lookup index: FNV-1a.
[[gnu::noinline]] std::uint32_t HashFolded(std::string_view folded) {
  std::uint32_t h = 2166136261u;
  for (const char c : folded) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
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

// The line ends are found with memchr, a search for each kind that is only repeated once the
// split has passed its last find: a script has thousands of lines, split at every load.
std::vector<std::string> SplitScript(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const auto next = [end](const char* from, char c) {
    const void* at = from < end ? std::memchr(from, c, std::size_t(end - from)) : nullptr;
    return at ? static_cast<const char*>(at) : end;
  };
  std::size_t ends = 0;
  for (const char c : {'\r', '\n'})
    for (const char* at = next(begin, c); at != end; at = next(at + 1, c)) ++ends;
  std::vector<std::string> lines;
  lines.reserve(ends + 1);
  const char* cr = next(begin, '\r');
  const char* lf = next(begin, '\n');
  for (const char* start = begin; start < end;) {
    const char* stop = std::min(cr, lf);
    lines.emplace_back(start, stop);
    if (stop == end) break;
    start = stop + 1;
    if (stop == cr && start == lf) ++start;  // CR LF is one line end
    if (cr < start) cr = next(start, '\r');
    if (lf < start) lf = next(start, '\n');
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
  std::string folded(text.size(), '\0');
  FoldInto(text, folded.data());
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

namespace {

// Twice as many slots as keys at most can come, so probes stay short.
std::vector<std::uint32_t> FreeSlots(std::size_t keys, std::uint32_t& mask) {
  mask = 0;
  if (keys == 0) return {};  // an empty script is loaded at every start: no block for it
  std::size_t slots = 1;
  while (slots < 2 * keys) slots *= 2;
  mask = std::uint32_t(slots - 1);
  return std::vector<std::uint32_t>(slots, 0);
}

std::size_t SlotOf(std::uint32_t hash, std::uint32_t mask) {
  return (hash ^ (hash >> 15)) & mask;
}

}  // namespace

ScriptIndex::ScriptIndex(const std::vector<std::string>& lines) {
  std::size_t bytes = 0, definitions = 0;
  for (const std::string& line : lines) {
    bytes += line.size();
    if (IsNameValueLine(line)) ++definitions;
  }
  folded_.resize(bytes);
  entries_.reserve(lines.size() + definitions);  // never moves: Insert hands out pointers
  labels_.Slots = FreeSlots(lines.size(), labels_.Mask);
  names_.Slots = FreeSlots(definitions, names_.Mask);
  // A key already there came from an earlier line, which is the one the linear scan would find.
  // A Name is the start of its line, and folds as the start of the line does.
  std::size_t begin = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    FoldInto(line, folded_.data() + begin);
    if (Entry* label = Insert(labels_, begin, line.size())) label->Answer = int(i);
    if (IsNameValueLine(line)) {
      if (Entry* name = Insert(names_, begin, NameOf(line).size()))
        name->Answer = ReadNumber(ValueOf(line));
    }
    begin += line.size();
  }
}

ScriptIndex::Entry* ScriptIndex::Insert(Table& table, std::size_t begin, std::size_t length) {
  const std::string_view key(folded_.data() + begin, length);
  for (std::size_t slot = SlotOf(HashFolded(key), table.Mask);; slot = (slot + 1) & table.Mask) {
    const std::uint32_t taken = table.Slots[slot];
    if (taken == 0) {
      entries_.push_back({begin, length, 0});
      table.Slots[slot] = std::uint32_t(entries_.size());
      return &entries_.back();
    }
    if (KeyOf(entries_[taken - 1]) == key) return nullptr;
  }
}

const ScriptIndex::Entry* ScriptIndex::Find(const Table& table, std::string_view key) const {
  if (table.Slots.empty()) return nullptr;
  const std::string folded = FoldCase(key);
  for (std::size_t slot = SlotOf(HashFolded(folded), table.Mask);; slot = (slot + 1) & table.Mask) {
    const std::uint32_t taken = table.Slots[slot];
    if (taken == 0) return nullptr;
    if (KeyOf(entries_[taken - 1]) == folded) return &entries_[taken - 1];
  }
}

std::string_view ScriptIndex::KeyOf(const Entry& e) const {
  return std::string_view(folded_.data() + e.Begin, e.Length);
}

int ScriptIndex::FindLabel(std::string_view key) const {
  const Entry* e = Find(labels_, key);
  return e ? e->Answer : -1;
}

std::int32_t ScriptIndex::Value(std::string_view name) const {
  const Entry* e = Find(names_, name);
  return e ? e->Answer : 0;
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
