// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state line of the replay language: one JSON object with the game-wide state, the timers
// and the menu, for tests and tools to read.
#pragma once

#include <cstdint>
#include <string>

namespace ostaveen {

class Game;
class HeadlessHost;

// `timeMs` is the game's clock (the virtual clock of a replay, or the time since the start).
std::string StateJson(Game& game, std::int64_t timeMs);
std::string StateJson(Game& game, const HeadlessHost& host);

}  // namespace ostaveen
