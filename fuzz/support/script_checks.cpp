// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/support/script_checks.h"

#include <limits>

#include "fuzz/support/check.h"

namespace ostaveen::fuzz {

// Works out by plain loops what splitting a script and reading a number give, as a second answer
// to compare with. CheckSplit stops at the first zero byte and counts CR, LF or CR LF as one line
// end. Empty lines are kept, but none is added after a final line end: "a\r\n\nb" gives "a", ""
// and "b".
void CheckSplit(std::span<const std::uint8_t> text, const std::vector<std::string>& lines) {
  std::vector<std::string> expected;
  std::string line;
  for (std::size_t i = 0; i < text.size() && text[i] != 0; ++i) {
    const char c = char(text[i]);
    if (c == '\r' || c == '\n') {
      expected.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) expected.push_back(line);
  FUZZ_CHECK(lines == expected, "the script's lines are not the text's");
}

std::int32_t ReferenceNumber(std::string_view v) {
  std::size_t i = 0;
  while (i < v.size() && v[i] == ' ') ++i;
  bool negative = false;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
  const std::string_view rest = v.substr(i);
  std::size_t prefix = 0;
  if (rest.starts_with("0x") || rest.starts_with("0X"))
    prefix = 2;
  else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X"))
    prefix = 1;
  const std::string_view digits = rest.substr(prefix);
  if (digits.empty()) return 0;
  if (prefix > 0) {
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        return 0;
      // Leading zeros do not count towards the eight digits that fill 32 bits: 0x000000001 is 1,
      // but 0x100000000 gives 0.
      if (significant > 0 || d != 0) ++significant;
      if (significant > 8) return 0;
      pattern = pattern << 4 | std::uint32_t(d);
    }
    // Unsigned negation wraps: -0x1 becomes 0xFFFFFFFF, returned as -1.
    if (negative) pattern = 0u - pattern;
    return std::int32_t(pattern);
  }
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    // Lets 2147483648 through for the sake of -2147483648; without a minus sign the last check
    // turns it into 0.
    if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1) return 0;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  return std::int32_t(value);
}

}  // namespace ostaveen::fuzz
