// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding and loading the program's two sides, each a module of its own: the replay without Qt
// (ostaveen-replay, replay_module.h) and the Qt side (ostaveen-qt, frontends/qt/program_module.h).
// The program itself holds only the choice between them, so that a window carries nothing of
// the replay without Qt.
#pragma once

#include "frontends/launch/replay_module.h"
#include "frontends/qt/program_module.h"

namespace ostaveen::launch {

// The Qt side's entry points, the module loaded (once: later calls give the same); null, with
// one line on standard error, when it cannot be loaded.
const qt::ProgramModule* LoadProgramModule();

// The same for the replay without Qt; null, quietly, when it cannot be loaded (the Qt side then
// runs the replay).
const ReplayModule* LoadReplayModule();

}  // namespace ostaveen::launch
