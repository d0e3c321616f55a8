// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: it only chooses which side runs. A replay whose text an earlier run prepared
// runs without Qt (the ostaveen-replay module, quick_replay.h); everything else, the window first
// of all, is the Qt side's (the ostaveen-qt module, frontends/qt/program_module.h), given the
// command line as it came.

#include <optional>
#include <string>
#include <vector>

#include "frontends/launch/modules.h"
#include "frontends/launch/replay_words.h"

namespace {

constexpr int kExitNoQt = 1;

}  // namespace

int main(int argc, char** argv) {
  using namespace ostaveen::launch;
  // Qt keeps a reference to the count for as long as it runs, which may be past main's end.
  static int qtArgc = 0;
  qtArgc = argc;
  const std::vector<std::string> words(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);
  if (const std::optional<QuickReplayWords> quick = QuickReplayOf(words)) {
    const auto startQt = [&]() -> const ostaveen::qt::ReplayServices* {
      const ostaveen::qt::ProgramModule* qt = LoadProgramModule();
      return qt ? qt->StartReplayServices(qtArgc, argv) : nullptr;
    };
    if (const ReplayModule* replay = LoadReplayModule())
      if (const std::optional<int> code = replay->Play(*quick, startQt)) return *code;
  }
  const ostaveen::qt::ProgramModule* qt = LoadProgramModule();
  if (!qt) return kExitNoQt;
  return qt->RunProgram(qtArgc, argv);
}
