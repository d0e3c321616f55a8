#include "scenario/character_animation.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 5): the animation. Stopping is needed by the shell already.
void Animation::CharacterAnimation(int mode) {
  if (mode == 0) {
    g_.form.Ani_Timer.SetEnabled(false);
    AnimSetNo = 0;
    AnimEnabled = 0;
    AnimTracks.Fill(0);
  }
}
void Animation::Ani_TimerTimer() {}
void Animation::AnimationStep() {}
void Animation::DrawAnimFrame(int, int) {}

}  // namespace ostaveen
