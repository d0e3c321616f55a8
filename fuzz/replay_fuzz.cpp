// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the replay language. Every line is read with the replay's own parser; a command
// written back in the language's words reads as the same command again. The lines before the
// first malformed one then drive a fresh game on the demo data, as the replay would (state,
// screenshot and backbuffer are only read: they print or write files), within a bounded number
// of commands and of virtual time; after every command the game's screen must be one of its
// screens and its board whole. So this is also a soak whose events the fuzzer chooses.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/replay_parser.h"
#include "fuzz/support/check.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/game_invariants.h"

namespace {

using namespace ostaveen;
using K = ReplayCommand::Kind;

constexpr std::size_t kMaxCommands = 400;
constexpr long long kMaxVirtualMs = 60'000;

std::string ButtonWord(MouseButton b) {
  switch (b) {
    case MouseButton::Right:
      return " right";
    case MouseButton::Middle:
      return " middle";
    case MouseButton::Left:
      break;
  }
  return " left";
}

// The command in the language's own words.
std::string LineOf(const ReplayCommand& c) {
  const std::string at = " " + std::to_string(c.X) + " " + std::to_string(c.Y);
  switch (c.What) {
    case K::Wait:
      return "wait " + std::to_string(c.Ms);
    case K::Press:
      return "press" + at + ButtonWord(c.Button);
    case K::Release:
      return "release" + at + ButtonWord(c.Button);
    case K::Move:
      return "move" + at;
    case K::Click:
      return "click" + at;
    case K::Menu:
      return "menu " + c.Argument;
    case K::Call:
      return "call " + c.Argument;
    case K::Close:
      return "close";
    case K::State:
      return "state";
    case K::Screenshot:
      return "screenshot " + c.Argument;
    case K::Backbuffer:
      return "backbuffer " + c.Argument;
  }
  return "";
}

bool Same(const ReplayCommand& a, const ReplayCommand& b) {
  return a.What == b.What && a.Ms == b.Ms && a.X == b.X && a.Y == b.Y && a.Button == b.Button &&
         a.Argument == b.Argument;
}

// Runs one command as the replay does; false where the replay would stop.
bool Run(fuzz::FuzzGame& f, const ReplayCommand& c, long long& timeLeft) {
  Game& g = f.game;
  switch (c.What) {
    case K::Wait: {
      const long long ms = std::min(c.Ms, timeLeft);
      timeLeft -= ms;
      f.host.Advance(ms);
      break;
    }
    case K::Press:
      g.MouseDown(c.Button, c.X, c.Y);
      break;
    case K::Release:
      g.MouseUp(c.Button, c.X, c.Y);
      break;
    case K::Move:
      g.MouseMove(c.X, c.Y);
      break;
    case K::Click:
      g.MouseDown(MouseButton::Left, c.X, c.Y);
      g.MouseUp(MouseButton::Left, c.X, c.Y);
      break;
    case K::Menu:
    case K::Call: {
      MenuItem* item = g.form.FindMenuItem(c.Argument);
      if (!item) return false;  // the replay stops: no such menu item
      if (c.What == K::Call || item->Reachable()) g.MenuClick(*item);
      break;
    }
    case K::Close:
      g.Close();
      break;
    case K::State:
    case K::Screenshot:
    case K::Backbuffer:
      break;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<ReplayCommand> commands;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    try {
      const auto command = ParseReplayLine(line);
      if (!command) continue;
      const auto again = ParseReplayLine(LineOf(*command));
      FUZZ_CHECK(again && Same(*again, *command), "a command written back reads otherwise");
      commands.push_back(*command);
    } catch (const ReplayLineError& e) {
      FUZZ_CHECK(!e.Why.empty(), "a malformed line without a reason");
      break;
    }
  }
  if (commands.empty()) return 0;

  fuzz::FuzzGame f;
  long long timeLeft = kMaxVirtualMs;
  for (std::size_t i = 0; i < commands.size() && i < kMaxCommands; ++i) {
    if (f.host.FormHasClosed() || !Run(f, commands[i], timeLeft)) break;
    const std::string what = fuzz::CheckInvariants(f.game);
    FUZZ_CHECK(what.empty(), what.c_str());
    FUZZ_CHECK(f.host.Errors() == 0, "an error reached the error handler on the demo data");
  }
  return 0;
}
