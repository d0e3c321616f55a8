// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry. A replay whose text an earlier run prepared runs here without Qt
// (quick_replay.h); everything else, the window first of all, is the Qt side's, loaded as a
// module (frontends/qt/program_module.h) and given the command line as it came.

#include <string>
#include <vector>

#include "frontends/common/replay_run.h"
#include "frontends/launch/qt_program.h"
#include "frontends/launch/quick_replay.h"

namespace {

constexpr int kExitNoQt = 1;

}  // namespace

int main(int argc, char** argv) {
  using namespace ostaveen::launch;
  // Qt keeps a reference to the count for as long as it runs, which may be past main's end.
  static int qtArgc = 0;
  qtArgc = argc;
  const std::vector<std::string> words(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);
  if (const auto quick = QuickReplayOf(words)) {
    const auto startQt = [&]() -> const ostaveen::qt::ReplayServices* {
      const ostaveen::qt::ProgramModule* module = LoadProgramModule();
      return module ? module->StartReplayServices(qtArgc, argv) : nullptr;
    };
    if (const std::optional<int> code = PlayQuickReplay(*quick, startQt))
      return ostaveen::EndReplay(*code);
  }
  const ostaveen::qt::ProgramModule* module = LoadProgramModule();
  if (!module) return kExitNoQt;
  return module->RunProgram(qtArgc, argv);
}
