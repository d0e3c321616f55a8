#include "screens/stage_select.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 6): this screen.
void StageSelect::StageSelectScreen(int, int) {}

}  // namespace ostaveen
