// The gallery of unlocked CGs (screen 2) and the gallery item (screen 8).
#pragma once

namespace ostaveen {

class Game;

class Gallery {
 public:
  explicit Gallery(Game& game) : g_(game) {}
  void GalleryScreen(int phase);
  void GalleryPart(int state, int piece, int target);

 private:
  Game& g_;
};

}  // namespace ostaveen
