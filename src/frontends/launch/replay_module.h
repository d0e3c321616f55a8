// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replay without Qt is a module of its own, ostaveen-replay (beside the program in the build
// folder, in LIBDIR/ostaveen once installed): the game core with the prepared text drawn from its
// masks (quick_replay.h). Both sides are built from the same sources by the same build, so this
// table may speak C++.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "frontends/launch/replay_words.h"
#include "frontends/qt/program_module.h"

namespace ostaveen::launch {

struct ReplayModule {
  // As in qt::ProgramModule: the module's version and the size of this table.
  const char* Version;
  std::size_t TableSize;
  // Runs the replay without Qt when it can (then the process ends here, with its exit code, once
  // the output is out; or the code is given back where it must end the ordinary way); nothing
  // when the Qt side must run it. `startQt` starts Qt if the replay needs it after all.
  std::optional<int> (*Play)(const QuickReplayWords& words,
                             const std::function<const qt::ReplayServices*()>& startQt);
};

}  // namespace ostaveen::launch

// The module's one entry, found by this name.
#define OSTAVEEN_REPLAY_MODULE_ENTRY "ostaveen_replay_module"
extern "C" const ostaveen::launch::ReplayModule* ostaveen_replay_module();
