// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text script as the game reads it: splitting the archive's text into lines, the line kinds
// (label, name/value, page break, block end), the number reading of a Value, and the lookups that
// always take the first match from line 0. Plain functions on plain lines, Shift-JIS bytes kept
// as stored; nothing here draws, keeps game state or touches a file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostaveen::scenario {

// --- Splitting -----------------------------------------------------------------------------------

// CR, LF and the pair CR LF each end a line (LF CR is two line ends); a last line without a line
// end is still a line; the first NUL byte ends the text. Bytes stay as they are. Empty text gives
// no lines, and a text ending in a line end gives no empty line after it.
std::vector<std::string> SplitScript(std::span<const std::uint8_t> text);
std::vector<std::string> SplitScript(std::string_view text);

// --- Comparing and line kinds --------------------------------------------------------------------

// Equal ignoring the case of single-byte ASCII letters. The trail byte of a double-byte Shift-JIS
// character is compared exactly: "Ａ" (82 60) and "ａ" (82 81) differ, and so do 82 61 and 82 41.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The folded form behind EqualsIgnoreCase: a and b are equal ignoring case exactly when their
// folded forms are the same bytes. Used to key the lookup index.
std::string FoldCase(std::string_view text);

// A "=" that is not the line's first byte makes a name/value line.
bool IsNameValueLine(std::string_view line);
// Text before the first "=" / everything after it. Both are empty when the line has no "=".
std::string_view NameOf(std::string_view line);
std::string_view ValueOf(std::string_view line);
// Exactly the full-width "＜" (bytes 81 83), nothing around it.
bool IsPageBreak(std::string_view line);
// Exactly "END" in upper case.
bool IsBlockEnd(std::string_view line);

// A Value read as a signed 32-bit number: optional leading blanks (spaces), an optional "-" or
// "+", then decimal digits, or hexadecimal digits after a "$", "x", "X", "0x" or "0X" prefix (at
// most eight significant digits, taken as a 32-bit pattern, so "$FFFFFFFF" is -1; a sign before
// the prefix negates that pattern, so "-$10" is -16). Nothing may follow the digits. Anything
// else - empty, no digits, a stray character, a decimal outside the int32 range, a ninth
// significant hex digit - reads as 0.
std::int32_t ReadNumber(std::string_view value);

// --- Lookups: always the first match scanning from line 0 ----------------------------------------

// Index of the first line equal to `key` ignoring case; -1 when none is.
int FindLabelLinear(const std::vector<std::string>& lines, std::string_view key);
// Number of the first name/value line whose Name equals `name` ignoring case; 0 when no line
// defines it or its Value is not a number.
std::int32_t ScriptValueLinear(const std::vector<std::string>& lines, std::string_view name);

// The same two lookups answered from tables built once from the lines. The answers are those of
// the linear scans; the index keeps the folded text it needs, so it stays valid after the lines
// go, but it has to be rebuilt whenever the script is loaded again. Building it takes a handful
// of blocks whatever the script's length: the game builds one for every script it loads.
class ScriptIndex {
 public:
  ScriptIndex() = default;
  explicit ScriptIndex(const std::vector<std::string>& lines);

  int FindLabel(std::string_view key) const;
  std::int32_t Value(std::string_view name) const;

 private:
  // A distinct folded key: its bytes in folded_ and what the lookup answers for it (the first
  // line's index for a label, the first definition's number for a Name).
  struct Entry {
    std::size_t Begin = 0;
    std::size_t Length = 0;
    std::int32_t Answer = 0;
  };
  // Open addressing: each slot holds an index into entries_ plus one, 0 when free.
  struct Table {
    std::vector<std::uint32_t> Slots;
    std::uint32_t Mask = 0;
  };

  // The new entry for folded_'s bytes from `begin`, or nothing when the key is there already.
  Entry* Insert(Table& table, std::size_t begin, std::size_t length);
  const Entry* Find(const Table& table, std::string_view key) const;
  std::string_view KeyOf(const Entry& e) const;

  std::string folded_;  // every line folded, one after the other
  std::vector<Entry> entries_;
  Table labels_;  // whole lines
  Table names_;   // Names of name/value lines
};

// --- Message blocks ------------------------------------------------------------------------------

// The lines of the message block whose label line is `labelLine`: the line after it always, then
// each following line up to (not including) the first line that is exactly "END". Every line of
// a block is text whatever its kind. A missing label (-1, or any index outside the script) gives
// no lines rather than printing the script from its first line, and a block that reaches the end
// of the script without "END" stops at the last line. The views point into `lines`.
std::vector<std::string_view> MessageBlockAt(const std::vector<std::string>& lines, int labelLine);
// The same, finding the label with the linear scan.
std::vector<std::string_view> MessageBlockLines(const std::vector<std::string>& lines,
                                                std::string_view label);

}  // namespace ostaveen::scenario
