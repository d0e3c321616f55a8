// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The free game setup (screen 15), where the player picks the rows and columns of a board and
// starts a puzzle of that size through the briefing; every free game ends back here. The choice
// goes into the stage model's size codes; the board draws the chosen sizes as numbers.
#pragma once

#include "assets/drawing.h"
#include "platform/geometry.h"
#include "screens/message_windows.h"
#include "shell/screen.h"

namespace ostaveen {

class BoardModel;
class ScreenMachine;
class Sound;
class Stages;
struct Buttons;
// Pieces of the setup (FreeGamePart), numbered like its buttons.
namespace free_part {
constexpr int kPanel = 0;
constexpr int kFirstRows = 1;     // rows codes 1-3 are pieces 1-3
constexpr int kFirstColumns = 4;  // columns codes 1-6 are pieces 4-9
constexpr int kStart = 10;
constexpr int kClear = 11;
constexpr int kBack = 12;
}  // namespace free_part

class FreeGameScreen : public Screen {
 public:
  FreeGameScreen(Drawing& draw, Buttons& buttons, Sound& sound, MessageWindows& msg, Stages& stages,
                 BoardModel& board, ScreenMachine& screen)
      : draw_(draw),
        buttons_(buttons),
        sound_(sound),
        msg_(msg),
        stages_(stages),
        board_(board),
        screen_(screen) {}

  // Buttons 1-3 rows, 4-9 columns, 10 start, 11 clear, 12 back; 0 = none.
  static int HitButton(int x, int y);
  // Where piece 1-12 stands; empty for any other piece.
  static Rect PieceRect(int piece);

  void Enter() override;              // phase 0
  int EnterPicture() const override;  // the menu background
  void Activate() override;           // phase 1
  void Press(int x, int y) override;  // phase 2
  void Release() override;            // phase 3
  // Phases 8-13: the message for the button under the pointer.
  void Hover(int x, int y) override;

  void FreeGamePart(Look state, int piece, DrawTarget target);

 private:
  void ClearChoice();
  bool BothCodesSet() const;
  bool AnyCodeSet() const;
  Drawing& draw_;
  Buttons& buttons_;
  Sound& sound_;
  MessageWindows& msg_;
  Stages& stages_;
  BoardModel& board_;
  ScreenMachine& screen_;
};

}  // namespace ostaveen
