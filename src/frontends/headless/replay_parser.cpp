// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/headless/replay_parser.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "shell/game.h"

namespace ostaveen {

namespace {

// The words of a line, split at blanks as a stream in the classic locale splits them (a stream
// made for each of a replay's thousands of lines would cost more than the rest of its parse).
std::vector<std::string> Words(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::vector<std::string> words;
  for (std::size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;) {
    // The last word of a line has no blank after it, so the search gives npos and the minimum
    // brings that back to the line's size. In "wait 50" the second word runs from 5 to 7, and the
    // next search finds nothing and ends the loop.
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    words.emplace_back(line.substr(at, end - at));
    at = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

// The whole word has to be used up: "12px" stops the conversion early and is refused, as is a
// value too large for long long. A leading minus is read, a leading plus is not.
long long Number(const std::string& word, const char* what) {
  long long v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size())
    throw ReplayLineError{std::string(what) + " is not a number: " + word};
  return v;
}

// `least` and `most` count arguments without the command word itself, hence the + 1: press, with 2
// and 3, takes three or four words. Each branch below calls this before it indexes into `w`.
void Arity(const std::vector<std::string>& w, std::size_t least, std::size_t most) {
  if (w.size() < least + 1 || w.size() > most + 1)
    throw ReplayLineError{"wrong number of arguments for " + w[0]};
}

MouseButton ButtonOf(const std::vector<std::string>& w) {
  if (w.size() < 4 || w[3] == "left") return MouseButton::Left;
  if (w[3] == "right") return MouseButton::Right;
  if (w[3] == "middle") return MouseButton::Middle;
  throw ReplayLineError{"unknown mouse button: " + w[3]};
}

}  // namespace

std::optional<ReplayCommand> ParseReplayLine(std::string_view line) {
  const auto w = Words(line);
  // Words yields no empty word, so w[0][0] exists. A "#" further along starts no comment: "wait 5
  // # x" is four words and fails Arity.
  if (w.empty() || w[0][0] == '#') return std::nullopt;
  using K = ReplayCommand::Kind;
  ReplayCommand c;
  c.Button = MouseButton::Left;
  const std::string& cmd = w[0];
  if (cmd == "wait") {
    Arity(w, 1, 1);
    c.What = K::Wait;
    c.Ms = Number(w[1], "MS");
    // Only the wait is checked for its sign; coordinates may be negative.
    if (c.Ms < 0) throw ReplayLineError{"MS must not be negative"};
  } else if (cmd == "press" || cmd == "release") {
    Arity(w, 2, 3);
    c.What = cmd == "press" ? K::Press : K::Release;
    c.X = int(Number(w[1], "X"));
    c.Y = int(Number(w[2], "Y"));
    c.Button = ButtonOf(w);
  } else if (cmd == "move" || cmd == "click") {
    Arity(w, 2, 2);
    c.What = cmd == "move" ? K::Move : K::Click;
    c.X = int(Number(w[1], "X"));
    c.Y = int(Number(w[2], "Y"));
  } else if (cmd == "menu" || cmd == "call") {
    Arity(w, 1, 1);
    c.What = cmd == "menu" ? K::Menu : K::Call;
    // The argument is a single word, so a name with a blank in it would fail Arity.
    c.Argument = w[1];
  } else if (cmd == "close" || cmd == "state") {
    Arity(w, 0, 0);
    c.What = cmd == "close" ? K::Close : K::State;
  } else if (cmd == "screenshot" || cmd == "backbuffer") {
    Arity(w, 1, 1);
    c.What = cmd == "screenshot" ? K::Screenshot : K::Backbuffer;
    c.Argument = w[1];
  } else {
    throw ReplayLineError{"unknown command: " + cmd};
  }
  return c;
}

}  // namespace ostaveen
