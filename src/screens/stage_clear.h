// The stage clear screen (screen 10) after the scene that follows a won stage.
#pragma once

namespace ostaveen {

class Game;

class StageClear {
 public:
  explicit StageClear(Game& game) : g_(game) {}
  void ResultScreen(int phase);
  void ResultPart(int state, int piece, int target);

 private:
  Game& g_;
};

}  // namespace ostaveen
