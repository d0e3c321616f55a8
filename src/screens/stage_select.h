// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage select (screen 4): a group from the list of seven, then a difficulty, then a stage
// of the group. The choices go into the run state of the stage model, which the briefing, the
// puzzle and the story scenes read. A group with no stage won yet starts its opening scene
// instead of showing its stages. Draws through the interface pieces and message windows.
#pragma once

#include "shell/screen.h"

namespace ostaveen {

class Drawing;
class MessageWindows;
class ScreenMachine;
class Sound;
class Stages;
struct Buttons;

class StageSelectScreen : public Screen {
 public:
  StageSelectScreen(Drawing& draw, Buttons& buttons, Sound& sound, MessageWindows& msg,
                    Stages& stages, ScreenMachine& screen)
      : draw_(draw),
        buttons_(buttons),
        sound_(sound),
        msg_(msg),
        stages_(stages),
        screen_(screen) {}

  // The button under (x, y) on the page the run state shows: groups 1-7 and the back button 8
  // while no group is chosen, difficulties 1-3 until one is, then stages 1-5; 0 = none.
  static int HitButton(int groupNo, int difficulty, int x, int y);

  void Enter() override;                  // phase 0
  int EnterPicture() const override;      // the menu background, when it composes
  void Activate() override;               // phase 1
  void Press(int x, int y) override;      // phase 2
  void Release() override;                // phase 3
  void Hover(int x, int y) override;      // phase 7, while the group list is shown
  void ChooseGroup(int group);            // phase 4
  void ChooseDifficulty(int difficulty);  // phase 5
  void ChooseStage(int stage);            // phase 6

 private:
  Drawing& draw_;
  Buttons& buttons_;
  Sound& sound_;
  MessageWindows& msg_;
  Stages& stages_;
  ScreenMachine& screen_;
};

}  // namespace ostaveen
