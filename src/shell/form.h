// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main form's components: the screen image ImageBa (what the player sees, and where the
// mouse goes), the hidden scratch picture ImageCG, the menu bar with every item, and the six
// timers; and the two settings (sound effects on/off, CG speed), which start from their
// defaults at every run. The form's own event handlers are in form_events.h; the rooms that
// the timers and menu items drive are hooked to them by the game object.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/host.h"
#include "platform/menu_item.h"
#include "platform/timer.h"

namespace ostaveen {

struct ImageControl {
  Bitmap Picture;
  bool Visible = true;
};

class Form {
 public:
  // The host schedules the timers and is told of every change of a menu item.
  explicit Form(Host& host);

  // The window's caption in Shift-JIS, which creation sets: "Ostaveen　Belmarra番外編 体験版".
  static constexpr std::string_view kTitleSjis =
      "Ostaveen\x81\x40"
      "Belmarra\x94\xD4\x8A\x4F\x95\xD2 \x91\xCC\x8C\xB1\x94\xC5";

  std::string CaptionSjis;
  // 1 when the data archive was missing at creation.
  int Tag = 0;
  ImageControl ImageBa;
  ImageControl ImageCG;

  // Created in this order; ties between their ticks run in this order too.
  Timer Cha_Timer{"Cha_Timer", 500};
  Timer CG_Timer{"CG_Timer", 40};
  Timer J_Timer{"J_Timer", 300};
  Timer Shi_Timer{"Shi_Timer", 30};
  Timer Ani_Timer{"Ani_Timer", 200};
  Timer Text_Timer{"Text_Timer", 400};

  MenuItem Game_Menu;  // component name "Game"
  MenuItem Start_Btn, ReStart_Btn, ReSet_Btn, Exit_Btn;
  MenuItem Set_Btn, BGM_Btn, ON1, OFF1, CG_Btn, CG_H, CG_F, CG_O;
  MenuItem About_Btn, Text_Btn, Test_Btn, TestSave_Btn, Game_Btn1, Game_Btn2;

  int CGSpeed = 0;  // 1 fast, 2 normal, 3 slow

  // Fixed lists, so that asking for them (the host does at every tick) allocates nothing.
  std::array<Timer*, 6> Timers();
  std::array<MenuItem*, 5> MenuBar();
  std::vector<MenuItem*> AllMenuItems();  // every item, parents before children
  MenuItem* FindMenuItem(std::string_view name);

  // The transition is the program's busy flag: menu commands and mouse input wait for it.
  bool TransitionRunning() const { return Cha_Timer.Enabled(); }

  void ON1Click(MenuItem& sender);
  void CG_FClick(MenuItem& sender);
  void SetCGSpeed(int speed);

  void StopTimer(Timer& t) {
    if (t.Enabled()) t.SetEnabled(false);
  }
  // Stops every timer but the transition's: the CG pan, the board's, the animation, the prompt.
  void StopScreenTimers() {
    for (Timer* t : {&J_Timer, &CG_Timer, &Ani_Timer, &Shi_Timer, &Text_Timer}) StopTimer(*t);
  }
};

}  // namespace ostaveen
