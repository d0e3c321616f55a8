// The state line of the replay language: one JSON object with the game-wide state, the timers
// and the menu, for tests and tools to read.
#pragma once

#include <string>

namespace ostaveen {

class Game;
class HeadlessHost;

std::string StateJson(Game& game, const HeadlessHost& host);

}  // namespace ostaveen
