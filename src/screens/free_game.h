// The free game setup (screen 15) and the end of the trial (screen 7).
#pragma once

namespace ostaveen {

class Game;

class FreeGame {
 public:
  explicit FreeGame(Game& game) : g_(game) {}
  void FreeGameScreen(int phase);
  void FreeGamePart(int state, int piece, int target);
  void DemoEndScreen(int phase);

 private:
  Game& g_;
};

}  // namespace ostaveen
