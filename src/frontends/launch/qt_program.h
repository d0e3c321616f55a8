// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding and loading the game's Qt side (frontends/qt/program_module.h).
#pragma once

#include "frontends/qt/program_module.h"

namespace ostaveen::launch {

// The Qt module's entry points, the module loaded (once: later calls give the same); null, with
// one line on standard error, when no module can be loaded.
const qt::ProgramModule* LoadProgramModule();

}  // namespace ostaveen::launch
