// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names for the cases of parameterised tests, so ctest lists each case by what it checks
// ("Cases/SplitScriptTest.GivesTheLinesOfTheText/LoneCR") rather than by its bytes.
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace ostaveen::testing {

namespace case_name_detail {

// A sign as a word of a test name; letters and digits stand for themselves.
inline std::string SignWord(unsigned char c) {
  switch (c) {
    case ' ':
      return "Blank";
    case '\t':
      return "Tab";
    case '$':
      return "Dollar";
    case '-':
      return "Minus";
    case '+':
      return "Plus";
    case '.':
      return "Point";
    case '=':
      return "Equals";
    case '@':
      return "At";
    case '`':
      return "Grave";
    case '[':
      return "Bracket";
    case '{':
      return "Brace";
    default: {
      char hex[8];
      std::snprintf(hex, sizeof hex, "Byte%02X", unsigned(c));
      return hex;
    }
  }
}

}  // namespace case_name_detail

// The name of a case described in words: the words joined, each begun with a capital ("lone CR"
// gives "LoneCR"). Signs within a word are dropped ("one-byte" gives "OneByte"); a sign standing
// as a word of its own is spelled out ("= first" gives "EqualsFirst").
inline std::string CaseName(std::string_view what) {
  std::string name;
  std::size_t at = 0;
  while (at < what.size()) {
    std::size_t end = what.find(' ', at);
    if (end == std::string_view::npos) end = what.size();
    const std::string_view word = what.substr(at, end - at);
    at = end + 1;
    if (word.size() == 1 && !std::isalnum(static_cast<unsigned char>(word[0]))) {
      name += case_name_detail::SignWord(static_cast<unsigned char>(word[0]));
      continue;
    }
    bool start = true;
    for (const char ch : word) {
      const auto c = static_cast<unsigned char>(ch);
      if (!std::isalnum(c)) {
        start = true;
        continue;
      }
      name += start ? char(std::toupper(c)) : char(c);
      start = false;
    }
  }
  return name.empty() ? "Empty" : name;
}

// The name of a case named by its input text, every sign and blank spelled out so that texts
// which differ only in them get different names ("12 " gives "12Blank", "-$10" "MinusDollar10").
inline std::string SpelledName(std::string_view text) {
  std::string name;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    name += std::isalnum(c) ? std::string(1, ch) : case_name_detail::SignWord(c);
  }
  return name.empty() ? "Empty" : name;
}

}  // namespace ostaveen::testing
