// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage clear screen (screen 10), reached when the scene after a won stage has ended: it
// names the stage just cleared and offers the stage select or the next stage's briefing, with a
// message window that explains the button under the pointer. The next-stage step has already
// advanced the stage numbers; this screen never advances them.
#pragma once

#include <string>

#include "assets/drawing.h"
#include "screens/message_windows.h"
#include "shell/screen.h"

namespace ostaveen {

class MessageWindows;
class ScreenMachine;
class Sound;
class Stages;
struct Buttons;
// Pieces of the stage clear screen (ResultPart).
namespace result_part {
constexpr int kSave = 1;  // never available in this edition
constexpr int kBackToSelect = 2;
constexpr int kNext = 3;
constexpr int kPanel = 4;  // the panel with the buttons' frames and label boxes
}  // namespace result_part

class ResultScreen : public Screen {
 public:
  ResultScreen(Drawing& draw, Buttons& buttons, Sound& sound, MessageWindows& msg,
               const Stages& stages, ScreenMachine& screen)
      : draw_(draw),
        buttons_(buttons),
        sound_(sound),
        msg_(msg),
        stages_(stages),
        screen_(screen) {}

  // Buttons 1-3 of the column; 0 = none.
  static int HitButton(int x, int y);

  void Enter() override;              // phase 0
  int EnterPicture() const override;  // the menu background
  void Activate() override;           // phase 1
  void Press(int x, int y) override;  // phase 2
  void Release() override;            // phase 3
  // Phase 4 with no button under the pointer (the default message), 5-7 over button 1-3.
  void Hover(int x, int y) override;
  void ShowButtonMessage(int button);

  void ResultPart(Look state, int piece, DrawTarget target);

  // "1面目クリア！" for the stage just cleared, in CP932.
  std::string ClearedText() const;

 private:
  Drawing& draw_;
  Buttons& buttons_;
  Sound& sound_;
  MessageWindows& msg_;
  const Stages& stages_;
  ScreenMachine& screen_;
};

}  // namespace ostaveen
