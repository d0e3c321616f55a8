#include "screens/stage_clear.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 6): this screen.
void StageClear::ResultScreen(int) {}
void StageClear::ResultPart(int, int, int) {}

}  // namespace ostaveen
