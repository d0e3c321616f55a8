// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/launch/quick_replay.h"

#include <cstdlib>
#include <string_view>

#include "frontends/common/data_folder.h"
#include "frontends/common/game_text.h"
#include "frontends/common/prepared_lines.h"
#include "frontends/common/replay_run.h"
#include "frontends/common/text_store.h"
#include "frontends/launch/replay_module.h"

namespace ostaveen::launch {

namespace {

// Every line the Qt program prepares before the opening's first tick is among the prepared ones.
bool AllPrepared(const PreparedLines& lines, const std::vector<std::string>& scriptLines) {
  const std::vector<std::string> sample{game_text::SampleLineSjis()};
  for (const int size : game_text::kPresetSizesPt)
    if (!lines.HasAll(sample, size)) return false;
  return lines.HasAll(game_text::CaptionsSjis(), game_text::kScriptSizePt) &&
         lines.HasAll(scriptLines, game_text::kScriptSizePt);
}

}  // namespace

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

extern "C" const ostaveen::launch::ReplayModule* ostaveen_replay_module() {
  static const ostaveen::launch::ReplayModule module{
      OSTAVEEN_VERSION, sizeof(ostaveen::launch::ReplayModule),
      [](const ostaveen::launch::QuickReplayWords& words,
         const std::function<const ostaveen::qt::ReplayServices*()>& startQt) {
        const std::optional<int> code = ostaveen::launch::PlayQuickReplay(words, startQt);
        return code ? std::optional<int>(ostaveen::EndReplay(*code)) : code;
      }};
  return &module;
}
