// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the script's text layer on any text. The split follows its rule; the index answers
// every lookup as the first-match scan from line 0 does; EqualsIgnoreCase agrees with FoldCase; a
// Value reads as the number rule says; a message block found through the index is the block of
// the scan.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz/support/check.h"
#include "fuzz/support/script_checks.h"
#include "scenario/script_text.h"

namespace {

using namespace ostaveen::scenario;

// Keys worth looking up: every line whole (a label) and its Name, each also with the case of its
// ASCII letters turned round and with a trailing blank. A bounded number, as each linear lookup
// scans the whole script.
std::vector<std::string> ProbeKeys(const std::vector<std::string>& lines) {
  constexpr std::size_t kMaxKeys = 32;
  std::set<std::string> keys{""};
  for (const std::string& line : lines) {
    if (keys.size() >= kMaxKeys) break;
    for (std::string key : {line, std::string(NameOf(line))}) {
      keys.insert(key + " ");
      keys.insert(key);
      for (char& c : key)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = char(c ^ 0x20);
      keys.insert(key);
    }
  }
  return {keys.begin(), keys.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> text(data, size);
  const std::vector<std::string> lines = SplitScript(text);
  ostaveen::fuzz::CheckSplit(text, lines);
  FUZZ_CHECK(SplitScript(std::string_view(reinterpret_cast<const char*>(data), size)) == lines,
             "the two splits disagree");

  const ScriptIndex index(lines);
  const std::vector<std::string> keys = ProbeKeys(lines);
  for (const std::string& key : keys) {
    const int line = FindLabelLinear(lines, key);
    FUZZ_CHECK(index.FindLabel(key) == line, "the index finds another label line than the scan");
    FUZZ_CHECK(index.Value(key) == ScriptValueLinear(lines, key),
               "the index reads another Value than the scan");
    FUZZ_CHECK(MessageBlockLines(lines, key) == MessageBlockAt(lines, line),
               "the message block differs by the way its label was found");
    const std::string folded = FoldCase(key);
    FUZZ_CHECK(folded.size() == key.size() && FoldCase(folded) == folded,
               "folding changes the length, or folds twice");
  }
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const std::string& a = keys[i];
    const std::string& b = keys[i + 1];
    FUZZ_CHECK(EqualsIgnoreCase(a, b) == (FoldCase(a) == FoldCase(b)),
               "EqualsIgnoreCase disagrees with FoldCase");
  }
  for (const std::string& line : lines) {
    if (IsNameValueLine(line)) {
      FUZZ_CHECK(std::string(NameOf(line)) + "=" + std::string(ValueOf(line)) == line,
                 "Name and Value do not make the line");
    }
    FUZZ_CHECK(ReadNumber(ValueOf(line)) == ostaveen::fuzz::ReferenceNumber(ValueOf(line)),
               "a Value reads as another number");
    FUZZ_CHECK(ReadNumber(line) == ostaveen::fuzz::ReferenceNumber(line),
               "a line reads as another number");
  }
  return 0;
}
