// The two drawing services the menu screens share: message windows of four styles that print a
// labelled block of the script, and the interface pieces of the parts sheet in their looks.
#pragma once

namespace ostaveen {

class Game;

class MessageWindows {
 public:
  explicit MessageWindows(Game& game) : g_(game) {}
  void ShowMessageBlock(int kind, int n);
  void DrawPart(int state, int piece, int target);

 private:
  Game& g_;
};

}  // namespace ostaveen
