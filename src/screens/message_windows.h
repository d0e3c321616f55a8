// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two drawing services the menu screens share: message windows of four styles that print a
// labelled block of the script, and the interface pieces of the parts sheet (image slot 14) in
// their looks. Both draw through the drawing primitives only; a message window is drawn on the
// screen image alone, so a screen removes it by restoring the back buffer's pixels. The words
// come from the script; the labels read the current group and the puzzle's outcome.
#pragma once

#include <string>

#include "assets/drawing.h"
#include "layout/piece.h"
#include "platform/geometry.h"

namespace ostaveen {

class PlayLoop;
class ScriptStore;
class Stages;
class StoryPlayer;

// The look of an interface piece (the state of DrawPart and of every screen's own pieces).
enum class Look {
  Normal = 0,
  Lit = 1,  // under the pointer or pressed
  Inactive = 2,
  Closed = 3,  // closed, or erased from the back buffer
};

// What a message window shows: its style and the label of its script block.
enum class MessageKind {
  Info = 0,              // "*Info_" + GroupNo, portrait window: the briefing
  GroupDescription = 1,  // "*Se_" + n, side panel: the stage select's group list
  GroupLevel = 2,        // "*Lv_" + n, side panel: a group chosen
  RetryOffer = 4,        // "*Re_" + n, small window
  Lost = 5,              // "*Lose_" + n, narration window
  StageList = 8,         // "*Bamen_" + n, small window
  SaveDefault = 14,      // "*save_" + n, small window: the stage clear, pointer off the buttons
  FreeGame = 15,         // "*free_" + n, small window
  FreeGameOutcome = 16,  // "*free_game_" + PuzzleOutcome, portrait window
  SaveButton = 18,       // "*save_" + n, small window: the stage clear, pointer over button n
};

// Pieces of the interface parts sheet (image slot 14) that DrawPart draws.
namespace part {
constexpr int kRetry = 1;          // outcome button 1
constexpr int kOutcomeSecond = 2;  // outcome buttons 2 and 3
constexpr int kOutcomeBack = 3;
constexpr int kBack = 8;          // the stage select's back button
constexpr int kGroupHeader = 20;  // in any look but normal: the whole group list restored
constexpr int kFirstGroup = 21;   // groups 1-7 are pieces 21-27
constexpr int kDifficultyHeader = 30;
constexpr int kFirstDifficulty = 31;  // difficulties 1-3 are pieces 31-33
constexpr int kFirstStage = 41;       // stages 1-5 are pieces 41-45; inactive: the marker after
constexpr int kSmallWindow = 90;
}  // namespace part

class MessageWindows {
 public:
  // The story player draws the narration window.
  MessageWindows(Drawing& draw, const ScriptStore& script, StoryPlayer& story, const Stages& stages,
                 const PlayLoop& play)
      : draw_(draw), script_(script), story_(story), stages_(stages), play_(play) {}

  // Draws the window of the kind's style and prints the script block of the kind's label in it.
  // A kind not in the game's table draws nothing.
  void ShowMessageBlock(MessageKind kind, int n);
  // One piece of the parts sheet in a look, into the back buffer or onto the screen.
  void DrawPart(Look state, int piece, DrawTarget target);

  // The label of a message kind ("*Se_" + n ...); empty for a kind that has none.
  std::string MessageLabel(MessageKind kind, int n) const;

 private:
  enum class Style { None, Portrait, SidePanel, Narration, Small };
  Style StyleOf(MessageKind kind) const;
  Point DrawWindow(Style style, int portrait);
  void PrintBlock(const std::string& label, Point origin);
  void DrawStagePart(Look state, int piece, DrawTarget target);
  void Copy(const Piece& piece, DrawTarget target);
  Drawing& draw_;
  const ScriptStore& script_;
  StoryPlayer& story_;
  const Stages& stages_;
  const PlayLoop& play_;
};

}  // namespace ostaveen
