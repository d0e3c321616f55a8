// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/launch/quick_replay.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "frontends/common/data_folder.h"
#include "frontends/common/game_text.h"
#include "frontends/common/prepared_lines.h"
#include "frontends/common/replay_run.h"
#include "frontends/common/text_store.h"

namespace ostaveen::launch {

namespace {

// A value the Qt program would read the same: Qt takes no option out of it and the locale's
// decoding leaves it as it is.
bool PlainValue(std::string_view value) {
  return !value.empty() && value.front() != '-' &&
         std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

std::optional<std::uint64_t> Number(std::string_view text) {
  std::uint64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// Every line the Qt program prepares before the opening's first tick is among the prepared ones.
bool AllPrepared(const PreparedLines& lines, const std::vector<std::string>& scriptLines) {
  const std::vector<std::string> sample{game_text::SampleLineSjis()};
  for (const int size : game_text::kPresetSizesPt)
    if (!lines.HasAll(sample, size)) return false;
  return lines.HasAll(game_text::CaptionsSjis(), game_text::kScriptSizePt) &&
         lines.HasAll(scriptLines, game_text::kScriptSizePt);
}

}  // namespace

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
    if (!PlainValue(value) && !(name == "replay" && value == "-")) return std::nullopt;
    if (name == "replay") {
      quick.ReplayFile = value;
    } else if (name == "data") {
      quick.DataDir = std::filesystem::path(value);
    } else {
      quick.Seed = Number(value);
      if (!quick.Seed) return std::nullopt;
    }
  }
  if (!replay) return std::nullopt;
  return quick;
}

std::optional<int> PlayQuickReplay(const QuickReplayWords& words,
                                   const std::function<const qt::ReplayServices*()>& startQt) {
  // Without --data the Qt program looks in the XDG data folders after the current one.
  const DataLookup data = FindDataFolder(words.DataDir, {"."});
  if (!data.Found) return std::nullopt;
  // As the Qt program sets it before Qt starts: the prepared text's set-up holds it, and Qt
  // started later finds it.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  KeepFreedPicturesInHeap();
  std::optional<PreparedText> prepared =
      TextStore::ForThisRun().Read(FontSetupLines(OSTAVEEN_QT_VERSION, "offscreen"));
  if (!prepared) return std::nullopt;

  PreparedLines lines(std::move(*prepared));
  const qt::ReplayServices* qt = nullptr;
  bool qtTried = false;
  // Qt, started once it is needed, draws every line from then on (it takes the prepared ones).
  const auto withQt = [&]() -> const qt::ReplayServices* {
    if (!qtTried) {
      qtTried = true;
      qt = startQt();
      if (qt) qt->UsePreparedText(lines.Release());
    }
    return qt;
  };
  ReplayOptions options;
  options.Seed = words.Seed;
  options.DataRoot = data.Root;
  options.Timings = words.Timings;
  options.Painter = [&](Bitmap& target, int x, int y, std::string_view textSjis,
                        const FontState& font) {
    if (!qt && lines.Draw(target, x, y, textSjis, font)) return;
    if (const qt::ReplayServices* services = withQt())
      services->DrawText(target, x, y, textSjis, font);
  };
  options.SavePicture = [&](const Bitmap& picture, const std::filesystem::path& file) {
    const qt::ReplayServices* services = withQt();
    return services && services->SavePng(picture, file);
  };
  options.PrepareGlyphs = [&](const std::vector<std::string>& scriptLines) {
    if (AllPrepared(lines, scriptLines)) return;
    if (const qt::ReplayServices* services = withQt()) {
      services->PrepareText();
      services->PrepareGlyphs(scriptLines);
    }
  };
  GrowHeapForPictures();
  const int code = RunReplayFile(words.ReplayFile, options);
  if (qt) qt->KeepShapedText();
  return code;
}

}  // namespace ostaveen::launch
