// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gallery: the grid of CG slots (screen 2), lit where the picture was unlocked during the
// run, and the gallery item (screen 8), the picture full screen with a small panel that opens it
// in the CG viewer or goes back to the grid. Reads the progress record and the CG table; the
// pictures themselves are loaded by the CG viewer.
#pragma once

#include "assets/drawing.h"
#include "platform/geometry.h"
#include "screens/message_windows.h"
#include "shell/screen.h"

namespace ostaveen {

class Game;

// Pieces of the gallery (GalleryPart).
namespace gallery_part {
constexpr int kSlot = 6;    // the slot of CgNo in the grid
constexpr int kPanel = 50;  // the item's panel; its four places are pieces 51-54
}  // namespace gallery_part

// Screen 2.
class GalleryScreen : public Screen {
 public:
  explicit GalleryScreen(Game& game) : g_(game) {}

  // The slot number 1-63 under (x, y), 0 = none.
  static int HitGalleryButton(int x, int y);
  // The rectangle of grid slot n (1-63); empty outside.
  static Rect SlotRect(int n);
  // True when slot n can be opened.
  bool SlotUnlocked(int n) const;

  void Enter() override;              // phase 0
  void Press(int x, int y) override;  // phases 1 and 2
  void Release() override;            // phase 3
  void PressFeedback();               // phase 2, also after a press on the item
  void DrawLabels();                  // phase 8

  void GalleryPart(Look state, int piece, DrawTarget target);

 private:
  void PressSlot();
  Game& g_;
};

// Screen 8.
class GalleryItemScreen : public Screen {
 public:
  explicit GalleryItemScreen(Game& game) : g_(game) {}

  // Places 1-4 of the item's panel; 0 = none.
  static int HitButton(int x, int y);

  void Enter() override;              // phase 4
  void Activate() override;           // phase 5
  void Press(int x, int y) override;  // phase 6
  void Release() override;            // phase 7
  // Phase 9: the way back from the CG viewer, which ends on the story screen.
  void ShowItemAgain();

 private:
  Game& g_;
};

}  // namespace ostaveen
