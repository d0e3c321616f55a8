// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How failed checks print the game's codes: by their numbers, as the state line shows them.
#pragma once

#include <ostream>

#include "puzzle/play_loop.h"
#include "shell/screen.h"

namespace ostaveen {

inline void PrintTo(ScreenId id, std::ostream* os) {
  *os << "screen " << int(id);
}
inline void PrintTo(PlayLoop::Step step, std::ostream* os) {
  *os << "PuzzleStep " << int(step);
}
inline void PrintTo(PlayLoop::Outcome outcome, std::ostream* os) {
  *os << "PuzzleOutcome " << int(outcome);
}

}  // namespace ostaveen
