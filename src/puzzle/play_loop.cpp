#include "puzzle/play_loop.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 4): the play loop.
void PlayLoop::EnterBoard() {}
void PlayLoop::J_TimerTimer() {}
void PlayLoop::Shi_TimerTimer() {}
void PlayLoop::BoardDisplay(int) {}
void PlayLoop::BoardCommand(int) {}
void PlayLoop::CheckEnd() {}

}  // namespace ostaveen
