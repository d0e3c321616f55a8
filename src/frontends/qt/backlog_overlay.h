// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The story backlog as the window shows it: a read-back of the pages of the current scene over
// the darkened picture, each with its speaker's face, the newest at the bottom, scrolled a page at
// a time. It is composed as a 640 x 480 picture of its own, so the window zooms it like the
// game's. It reads the game's backlog, its screen image and its face pictures, and changes
// nothing of the game: while it is open the window gives the game no input at all.
#pragma once

#include "platform/bitmap.h"

namespace ostaveen {

class Game;

class BacklogOverlay {
 public:
  explicit BacklogOverlay(Game& game) : g_(game) {}

  bool IsOpen() const { return open_; }
  // Opens on the newest page, over the picture the game shows now; false (and stays closed)
  // when the scene has shown no page yet.
  bool Open();
  void Close() { open_ = false; }
  // One page towards the older end (the oldest page stops it).
  void Older();
  // One page towards the newer end; from the newest page it closes.
  void Newer();

  // The overlay's picture while it is open.
  const Bitmap& Picture() const { return picture_; }
  // The pages shown, as indexes into the game's backlog: the oldest and the newest on screen.
  int FirstShown() const { return first_; }
  int LastShown() const { return last_; }

 private:
  void Compose();
  int EntryHeight(int page) const;
  void DrawFace(int face, int x, int y);
  Game& g_;
  bool open_ = false;
  int last_ = -1;   // the page at the bottom of the panel
  int first_ = -1;  // the oldest page that still fits above it
  Bitmap under_;    // the game's picture at opening, darkened
  Bitmap picture_;
};

}  // namespace ostaveen
