#include "screens/title.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 6): this screen.
void TitleScreens::OpeningScreen() {}
void TitleScreens::TitleScreen(int) {}
void TitleScreens::DrawTitlePart(int, int, int) {}

}  // namespace ostaveen
