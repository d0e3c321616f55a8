// The opening (screen 0) and the title menu (screen 1) with its confirmed choices.
#pragma once

namespace ostaveen {

class Game;

class TitleScreens {
 public:
  explicit TitleScreens(Game& game) : g_(game) {}
  void OpeningScreen();
  void TitleScreen(int phase);
  void DrawTitlePart(int state, int piece, int target);

 private:
  Game& g_;
};

}  // namespace ostaveen
