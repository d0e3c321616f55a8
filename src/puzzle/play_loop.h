// The board screen's play loop: entering the board, the deal appearing kind by kind, play with
// the three board buttons, the two-tick removal sequence after every take, the test for a
// cleared or stuck board, and the outcome screen 9 with its blinking continue prompt.
#pragma once

namespace ostaveen {

class Game;

class PlayLoop {
 public:
  explicit PlayLoop(Game& game) : g_(game) {}

  int PuzzleStep = 0;
  int TilesLeft = 0;
  int MovesLeft = 0;
  int PuzzleOutcome = 0;
  int Lives = 0;
  int Hints = 0;

  void EnterBoard();
  void J_TimerTimer();
  void Shi_TimerTimer();
  void BoardDisplay(int step);
  void BoardCommand(int code);
  void CheckEnd();

 private:
  Game& g_;
};

}  // namespace ostaveen
