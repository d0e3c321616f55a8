// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program runs a replay as a process, whether Qt runs it or it runs without Qt: the
// replay file opened (or standard input), and the end of the process once its output is out.
#pragma once

#include <string>

#include "frontends/headless/replay.h"

namespace ostaveen {

// Runs the replay in `fileName` ("-" for standard input) with output on standard output and
// reports on standard error; a file that cannot be opened is reported, exit code 2.
int RunReplayFile(const std::string& fileName, const ReplayOptions& options);

// Ends the replay's process with `code` as soon as its output is out: taking down Qt, its fonts
// and the text cache piece by piece would only cost time, as the system frees all of it at once.
// Built with the sanitizers it returns `code` instead, so that the process ends the ordinary way
// and the leak check still runs.
int EndReplay(int code);

}  // namespace ostaveen
