// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage clear screen (screen 10), reached when the scene after a won stage has ended: it
// names the stage just cleared and offers the stage select or the next stage's briefing, with a
// message window that explains the button under the pointer. The next-stage step has already
// advanced the stage numbers; this screen never advances them.
#pragma once

#include <string>

namespace ostaveen {

class Game;

class StageClear {
 public:
  explicit StageClear(Game& game) : g_(game) {}

  // Phases: 0 enter, 1 activate, 2 press, 3 release, 4 the default message, 5-7 the pointer
  // over button 1-3.
  void ResultScreen(int phase);
  // Pieces: 1-3 the buttons, 4 the panel with its frames and label boxes.
  void ResultPart(int state, int piece, int target);

  // "1面目クリア！" for the stage just cleared, in CP932.
  std::string ClearedText() const;

 private:
  void Enter();
  void Activate();
  void Press();
  void Release();
  Game& g_;
};

}  // namespace ostaveen
