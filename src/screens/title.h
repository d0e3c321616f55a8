// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The opening (screen 0) and the title menu (screen 1): three choices in a column (new game,
// gallery once a stage is won, quit), each confirmed by yes or no, with the title's character
// animation running behind them. Draws through the drawing primitives; the choices go to the
// screen machine, and quitting closes the form.
#pragma once

#include "assets/drawing.h"
#include "screens/message_windows.h"
#include "shell/screen.h"

namespace ostaveen {

class Animation;
class FormEvents;
class ScreenMachine;
class Sound;
class Stages;
class TitleScreen;
struct Buttons;

// Pieces of the title (DrawTitlePart).
namespace title_part {
constexpr int kErase = 0;    // the panel restored from the title background
constexpr int kNewGame = 1;  // the main buttons 1-3
constexpr int kGallery = 2;
constexpr int kQuit = 3;
constexpr int kHeader = 4;
constexpr int kPrompt = 6;  // the pending choice's prompt and the panel behind yes and no
constexpr int kYes = 7;
constexpr int kNo = 8;
}  // namespace title_part

// Screen 0: the logo, drawn straight on the screen at the first tick; it composes the title in
// the back buffer, which the wipe two ticks later reveals without the title's enter phase.
class OpeningScreen : public Screen {
 public:
  OpeningScreen(Drawing& draw, TitleScreen& title) : draw_(draw), title_(title) {}
  void Enter() override;
  int EnterPicture() const override;  // the title's

 private:
  Drawing& draw_;
  TitleScreen& title_;
};

class TitleScreen : public Screen {
 public:
  TitleScreen(Drawing& draw, Buttons& buttons, Sound& sound, Animation& anim, const Stages& stages,
              ScreenMachine& screen, FormEvents& events)
      : draw_(draw),
        buttons_(buttons),
        sound_(sound),
        anim_(anim),
        stages_(stages),
        screen_(screen),
        events_(events) {}

  int TitleMode = 0;  // 0 the main menu; 1-3 the choice awaiting confirmation

  // The title's button under (x, y) on the page of `titleMode`: 1-3 on the main menu, 1 (yes)
  // and 2 (no) while a choice awaits confirmation; 0 = none.
  static int HitButton(int titleMode, int x, int y);

  void Enter() override;              // phase 0
  int EnterPicture() const override;  // its background
  void Activate() override;           // phase 1, also run at every pointer move
  void Press(int x, int y) override;  // phase 2
  void Release() override;            // phase 3
  void Hover(int x, int y) override;
  void Confirmed();  // phase 4, the choice carried out

  void DrawTitlePart(Look state, int piece, DrawTarget target);
  // The game-wide reset's part: the next visit shows the main menu.
  void ShowMainMenuNext() { TitleMode = 0; }

 private:
  Drawing& draw_;
  Buttons& buttons_;
  Sound& sound_;
  Animation& anim_;
  const Stages& stages_;
  ScreenMachine& screen_;
  FormEvents& events_;
};

}  // namespace ostaveen
