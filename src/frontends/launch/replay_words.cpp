// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/launch/replay_words.h"

#include <algorithm>
#include <string_view>

#include "frontends/common/deal_seed.h"

namespace ostaveen::launch {

namespace {

// A value the Qt program would read the same: Qt takes no option out of it and the locale's
// decoding leaves it as it is.
bool PlainValue(std::string_view value) {
  // The empty test must come first, since front() on an empty view is undefined. Bytes from 0x80
  // up fail whether char is signed or not.
  return !value.empty() && value.front() != '-' &&
         std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

}  // namespace

// One pass over the words; the first that does not fit gives up the whole line, so no half-read
// command leaves here.
std::optional<QuickReplayWords> QuickReplayOf(const std::vector<std::string>& words) {
  QuickReplayWords quick;
  bool replay = false, data = false, seed = false, timings = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string_view word = words[i];
    if (word.starts_with("--"))
      word.remove_prefix(2);
    else if (word.starts_with("-"))
      word.remove_prefix(1);
    else
      return std::nullopt;
    // For `seed=3` equals is 4 and the name is `seed`; without `=` it is npos, and substr takes
    // the whole word.
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    if (name == "timings") {
      if (timings || equals != std::string_view::npos) return std::nullopt;
      timings = quick.Timings = true;
      continue;
    }
    bool* seen = name == "replay" ? &replay
                 : name == "data" ? &data
                 : name == "seed" ? &seed
                                  : nullptr;
    if (!seen || *seen) return std::nullopt;
    *seen = true;
    std::string_view value;
    if (equals != std::string_view::npos)
      value = word.substr(equals + 1);
    else if (i + 1 < words.size())
      value = words[++i];
    // An option that ends the line, such as a last `--seed`, reaches here with an empty value and
    // is refused.
    if (!PlainValue(value) && !(name == "replay" && value == "-")) return std::nullopt;
    if (name == "replay") {
      quick.ReplayFile = value;
    } else if (name == "data") {
      quick.DataDir = std::filesystem::path(value);
    } else {
      // ParseCommandLine reads seeds with the same function, so both agree on the number; a seed
      // refused here gets its error message there.
      quick.Seed = SeedFromText(value);
      if (!quick.Seed) return std::nullopt;
    }
  }
  if (!replay) return std::nullopt;
  return quick;
}

}  // namespace ostaveen::launch
