// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replay language's lines read into commands, without running them: plain C++, no game, no
// Qt, no file. The replay (replay.h) runs the commands on a game; the replay fuzz target reads
// lines with it too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostaveen {

enum class MouseButton;

// A line that is not a command of the language; Why says what is wrong with it.
struct ReplayLineError {
  std::string Why;
};

struct ReplayCommand {
  enum class Kind {
    Wait,
    Press,
    Release,
    Move,
    Click,
    Menu,
    Call,
    Close,
    State,
    Screenshot,
    Backbuffer
  };
  Kind What = Kind::Wait;
  long long Ms = 0;      // wait
  int X = 0, Y = 0;      // press, release, move, click
  MouseButton Button{};  // press, release (left when the line names none)
  std::string Argument;  // menu, call: the component name; screenshot, backbuffer: the file
};

// The command of one line (without its line end); nothing for a blank line or a comment (first
// word starting with "#"). Throws ReplayLineError for a malformed line: an unknown command, a
// wrong number of words, a number that is not one, a negative wait or an unknown mouse button.
std::optional<ReplayCommand> ParseReplayLine(std::string_view line);

}  // namespace ostaveen
