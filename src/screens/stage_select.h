// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage select (screen 4): a group from the list of seven, then a difficulty, then a stage
// of the group. The choices go into the run state of the stage model, which the briefing, the
// puzzle and the story scenes read. A group with no stage won yet starts its opening scene
// instead of showing its stages. Draws through the interface pieces and message windows.
#pragma once

namespace ostaveen {

class Game;

class StageSelect {
 public:
  explicit StageSelect(Game& game) : g_(game) {}

  // Phases: 0 enter, 1 activate, 2 press, 3 release, 4 choose group `arg`, 5 choose difficulty
  // `arg`, 6 choose stage `arg`, 7 the pointer over button `arg`.
  void StageSelectScreen(int phase, int arg);

 private:
  void Enter();
  void Activate();
  void Hover(int button);
  void Press();
  void Release();
  void ChooseGroup(int group);
  void ChooseDifficulty(int difficulty);
  void ChooseStage(int stage);
  Game& g_;
};

}  // namespace ostaveen
