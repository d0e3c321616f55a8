// The character animation: small animated details pasted over the current full-screen picture
// (the title, and CGs in story scenes). Each CG has a set of up to four tracks; each track plays
// one animation whose frame is a fixed function of its kind and the tick counter of Ani_Timer.
#pragma once

#include <cstdint>

#include "platform/one_based.h"

namespace ostaveen {

class Game;

class Animation {
 public:
  explicit Animation(Game& game) : g_(game) {}

  int AnimEnabled = 0;
  OneBased<int, 4> AnimTracks;
  int AnimSetNo = 0;

  void CharacterAnimation(int mode);
  void Ani_TimerTimer();
  void AnimationStep();
  void DrawAnimFrame(int track, int frame);

 private:
  Game& g_;
};

}  // namespace ostaveen
