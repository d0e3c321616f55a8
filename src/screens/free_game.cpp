#include "screens/free_game.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 6): this screen.
void FreeGame::FreeGameScreen(int) {}
void FreeGame::FreeGamePart(int, int, int) {}
void FreeGame::DemoEndScreen(int) {}

}  // namespace ostaveen
