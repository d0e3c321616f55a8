#include "screens/briefing.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 6): this screen.
void Briefing::BriefingScreen(int) {}
void Briefing::DrawStageTitle(int, int, int) {}

}  // namespace ostaveen
