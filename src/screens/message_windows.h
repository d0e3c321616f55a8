// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two drawing services the menu screens share: message windows of four styles that print a
// labelled block of the script, and the interface pieces of the parts sheet (image slot 14) in
// their looks. Both draw through the drawing primitives only; a message window is drawn on the
// screen image alone, so a screen removes it by restoring the back buffer's pixels.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace ostaveen {

class Game;

// The look of an interface piece.
constexpr int kLookNormal = 0;
constexpr int kLookLit = 1;  // under the pointer or pressed
constexpr int kLookInactive = 2;
constexpr int kLookClosed = 3;  // closed, or erased from the back buffer

class MessageWindows {
 public:
  explicit MessageWindows(Game& game) : g_(game) {}

  // Draws the window of the kind's style and prints the script block of the kind's label in it.
  // A kind not in the game's table draws nothing.
  void ShowMessageBlock(int kind, int n);
  // One piece of the parts sheet in a look, into the back buffer (target 1) or onto the screen.
  void DrawPart(int state, int piece, int target);

  // The label of a message kind ("*Se_" + n ...); empty for a kind that has none.
  std::string MessageLabel(int kind, int n) const;

 private:
  enum class Style { None, Portrait, SidePanel, Narration, Small };
  Style StyleOf(int kind) const;
  Point DrawWindow(Style style, int portrait);
  void PrintBlock(const std::string& label, Point origin);
  void DrawStagePart(int state, int piece, int target);
  void Copy(int srcLeft, int srcTop, int width, int height, int dstLeft, int dstTop, int target);
  Game& g_;
};

}  // namespace ostaveen
