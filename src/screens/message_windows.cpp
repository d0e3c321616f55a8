#include "screens/message_windows.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 6): message windows.
void MessageWindows::ShowMessageBlock(int, int) {}
void MessageWindows::DrawPart(int, int, int) {}

}  // namespace ostaveen
