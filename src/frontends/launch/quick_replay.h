// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A replay without Qt: when its text was all prepared by an earlier run under the same font
// set-up (frontends/common/text_store.h), a replay needs Qt for nothing until a line that was
// not prepared, a solid brush or a screenshot comes, and loading Qt's libraries and starting Qt
// is about a quarter of a whole trial's replay. It then runs with the text drawn from the
// prepared masks, and Qt is started only at the moment it is needed, with the prepared text
// handed to its painter. The output is the Qt program's, byte for byte.
//
// Only words whose meaning cannot depend on Qt are read here; any other command line (Qt's own
// options, --help, an error, data that is neither in the folder given nor in the current one) goes
// to the Qt program, which reads it as it always has.
#pragma once

#include <functional>
#include <optional>

#include "frontends/launch/replay_words.h"
#include "frontends/qt/program_module.h"

namespace ostaveen::launch {

// Runs the replay without Qt, starting Qt through `startQt` only if it needs it, when its data
// folder is the one given or the current folder and its prepared text can be read; gives the
// exit code then. Nothing (nothing done that the Qt program would not do too: the heap tuned,
// QT_QPA_PLATFORM set to offscreen) otherwise.
std::optional<int> PlayQuickReplay(const QuickReplayWords& words,
                                   const std::function<const qt::ReplayServices*()>& startQt);

}  // namespace ostaveen::launch
