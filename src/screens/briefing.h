// The stage briefing and the puzzle outcome (screen 13), the step to the next stage, and the board
// taken up again after a retry (screen 14).
#pragma once

namespace ostaveen {

class Game;

class Briefing {
 public:
  explicit Briefing(Game& game) : g_(game) {}
  void BriefingScreen(int phase);
  void DrawStageTitle(int x, int y, int mode);

 private:
  Game& g_;
};

}  // namespace ostaveen
