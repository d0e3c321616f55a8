// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gallery: the grid of CG slots (screen 2), lit where the picture was unlocked during the
// run, and the gallery item (screen 8), the picture full screen with a small panel that opens it
// in the CG viewer or goes back to the grid. Reads the progress record and the CG table; the
// pictures themselves are loaded by the CG viewer.
#pragma once

#include "platform/geometry.h"

namespace ostaveen {

class Game;

class Gallery {
 public:
  explicit Gallery(Game& game) : g_(game) {}

  // Phases: 0 enter the grid, 1 press on a slot, 2 press feedback, 3 release on the grid, 4 enter
  // the item, 5 activate the item, 6 press on the item, 7 release on the item, 8 the slot labels,
  // 9 show the item again (after the CG viewer).
  void GalleryScreen(int phase);
  // Pieces: 6 the slot of CgNo, 50 the item panel, 51-54 its four places.
  void GalleryPart(int state, int piece, int target);

  // The rectangle of grid slot n (1-63); empty outside.
  static Rect SlotRect(int n);
  // True when slot n can be opened.
  bool SlotUnlocked(int n) const;

 private:
  void EnterGrid();
  void PressSlot();
  void PressFeedback();
  void EnterItem();
  void ActivateItem();
  void PressItem();
  void ReleaseItem();
  void DrawLabels();
  void ShowItemAgain();
  Game& g_;
};

}  // namespace ostaveen
