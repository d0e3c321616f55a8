// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random-play soak: seeded sessions of presses, releases (also unpaired and out of order),
// moves, waits and menu commands sent through the game's event boundary on the headless host's
// virtual clock, with the game's invariants checked after every event. A finding keeps the events
// of its session, so it can be shrunk to a short reproduction and written as a replay file.
// The invariants are those of fuzz/support/game_invariants.h, shared with the replay fuzz target.
// Test support: drives a Game from outside as a player would, never reaches into its rooms to
// change them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/game.h"

namespace ostaveen::testing::soak {

enum class EventKind { Press, Release, Move, Wait, Menu, Call };

// One input event, as the replay language writes it.
struct Event {
  EventKind Kind = EventKind::Wait;
  int X = 0;
  int Y = 0;
  MouseButton Button = MouseButton::Left;
  int Ms = 0;
  std::string Menu;  // component name of the menu item (Menu: as a player chooses it; Call: its
                     // handler run whatever the item's state, which reaches the hidden items)
};

// The replay line of an event ("press 320 240", "wait 300", "menu Start_Btn", ...).
std::string ReplayLine(const Event& event);

// An invariant that failed, with every event of the session up to the one after which it did.
struct Finding {
  std::string What;
  std::uint64_t DealSeed = 0;
  std::vector<Event> Events;  // the last one is the event after which the check failed
};

// A replay file of the events: a comment line naming the seed, then one line per event.
std::string ReplayText(std::uint64_t dealSeed, const std::vector<Event>& events);

struct Stats {
  std::uint64_t Events = 0;
  std::uint64_t Sessions = 0;
  std::uint64_t StatesChecked = 0;  // checks with the board screen in play and nothing pending
  std::uint64_t Takes = 0;          // tiles taken, in pairs (the tile count fell by two)
  std::uint64_t BoardsCleared = 0;
  std::array<std::uint64_t, 16> EventsOnScreen{};  // by the screen shown after the event
};

class Soak {
 public:
  // Sessions play the game whose data lie in `dataRoot`; `seed` decides everything else.
  Soak(std::filesystem::path dataRoot, std::uint64_t seed);

  // Plays sessions until `events` events have been sent or an invariant fails.
  std::optional<Finding> Run(std::uint64_t events);
  const Stats& Statistics() const { return stats_; }

  // Events per session: a session ends when the game closes or after this many events.
  static constexpr int kSessionEvents = 3000;

 private:
  std::filesystem::path root_;
  std::uint64_t seed_;
  Stats stats_;
};

// Replays `events` on a fresh game with the deal seed; the index of the first event after which
// an invariant fails with a finding of the same kind as `what` (the text up to its first ':'),
// or nothing.
std::optional<std::size_t> ReplayFails(const std::filesystem::path& dataRoot,
                                       std::uint64_t dealSeed, const std::vector<Event>& events,
                                       const std::string& what);

// A short sequence of events that still shows the finding: the session cut after the failing
// event, then pieces removed as long as the same kind of failure stays. Every try replays the
// session from the start, so the search stops after kShrinkReplays of them with what it has.
constexpr int kShrinkReplays = 600;
Finding Shrink(const std::filesystem::path& dataRoot, const Finding& finding);

}  // namespace ostaveen::testing::soak
