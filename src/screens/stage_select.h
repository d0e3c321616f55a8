// The stage select (screen 4): a group, then a difficulty, then a stage of the group.
#pragma once

namespace ostaveen {

class Game;

class StageSelect {
 public:
  explicit StageSelect(Game& game) : g_(game) {}
  void StageSelectScreen(int phase, int arg);

 private:
  Game& g_;
};

}  // namespace ostaveen
