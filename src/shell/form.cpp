// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form.h"

namespace ostaveen {

namespace {

// The captions as the menu holds them, in Shift-JIS: written out here rather than converted from
// their text at every creation of a form (the form's test holds each to its text).
constexpr char kStart[] = "\x82\xCD\x82\xB6\x82\xDF\x82\xE9";    // はじめる
constexpr char kReStart[] = "\x91\xB1\x82\xAB\x82\xA9\x82\xE7";  // 続きから
constexpr char kReSet[] = "\x96\xDF\x82\xE9";                    // 戻る
constexpr char kExit[] = "\x82\xA8\x82\xED\x82\xE9";             // おわる
constexpr char kSettings[] = "\x90\xDD\x92\xE8";                 // 設定
constexpr char kSoundOn[] = "\x8C\xF8\x89\xCA\x89\xB9 ON";       // 効果音 ON
constexpr char kSoundOff[] = "\x8C\xF8\x89\xCA\x89\xB9 OFF";     // 効果音 OFF
constexpr char kCgNormalSpeed[] = "CG \x95\x81\x92\xCA";         // CG 普通
constexpr char kFast[] = "\x91\x81";                             // 早
constexpr char kNormal[] = "\x95\x81\x92\xCA";                   // 普通
constexpr char kSlow[] = "\x92\x78";                             // 遅
constexpr char kAbout[] =
    "\x83\x6F\x81\x5B\x83\x57\x83\x87\x83\x93\x8F\xEE\x95\xF1";  // バージョン情報
constexpr char kReadText[] = "\x83\x65\x83\x4C\x83\x58\x83\x67\x93\xC7\x8D\x9E";  // テキスト読込
constexpr char kTest[] = "\x83\x65\x83\x58\x83\x67\x97\x70";                      // テスト用
constexpr char kTestSave[] = "\x83\x51\x81\x5B\x83\x80\x95\xDB\x91\xB6";          // ゲーム保存
constexpr char kWin[] = "\x8F\x9F";                                               // 勝
constexpr char kLose[] = "\x95\x89";                                              // 負
// Equals the number of MenuItem members in the form. It only sizes the reserve in AllMenuItems, so
// a stale value would cost a reallocation and not lose an item.
constexpr std::size_t kMenuItems = 19;

}  // namespace

Form::Form(Host& host)
    : Game_Menu("Game", "GAME"),
      Start_Btn("Start_Btn", kStart),
      ReStart_Btn("ReStart_Btn", kReStart),
      ReSet_Btn("ReSet_Btn", kReSet),
      Exit_Btn("Exit_Btn", kExit),
      Set_Btn("Set_Btn", kSettings),
      BGM_Btn("BGM_Btn", kSoundOn),
      ON1("ON1", "ON", 1),
      OFF1("OFF1", "OFF", 2),
      CG_Btn("CG_Btn", kCgNormalSpeed),
      CG_H("CG_H", kFast, 1),
      CG_F("CG_F", kNormal, 2),
      CG_O("CG_O", kSlow, 3),
      About_Btn("About_Btn", kAbout),
      Text_Btn("Text_Btn", kReadText),
      Test_Btn("Test_Btn", kTest),
      TestSave_Btn("TestSave_Btn", kTestSave),
      Game_Btn1("Game_Btn1", kWin, 1),
      Game_Btn2("Game_Btn2", kLose, 2) {
  // The tree has to be complete before the observers are attached below, because AllMenuItems
  // reaches submenu items only through their parents.
  Game_Menu.Add(Start_Btn);
  Game_Menu.Add(ReStart_Btn);
  Game_Menu.Add(ReSet_Btn);
  Game_Menu.Add(Exit_Btn);
  Set_Btn.Add(BGM_Btn);
  BGM_Btn.Add(ON1);
  BGM_Btn.Add(OFF1);
  Set_Btn.Add(CG_Btn);
  CG_Btn.Add(CG_H);
  CG_Btn.Add(CG_F);
  CG_Btn.Add(CG_O);
  Test_Btn.Add(TestSave_Btn);
  Test_Btn.Add(Game_Btn1);
  Test_Btn.Add(Game_Btn2);
  ReStart_Btn.SetVisible(false);
  // These two checks agree with the captions given to BGM_Btn and CG_Btn above and with CG_Timer's
  // initial 40 ms.
  ON1.SetChecked(true);
  CG_F.SetChecked(true);
  // The form resource's size and caption; creation sets the real ones.
  CaptionSjis = "XP_Form";
  ImageBa.Picture = Bitmap(305, 81);
  for (Timer* t : Timers()) t->AttachScheduler(&host);
  // Attached last, so the visibility and check marks set above change while no item has an
  // observer yet.
  for (MenuItem* m : AllMenuItems()) m->AttachObserver(&host);
}

std::array<Timer*, 6> Form::Timers() {
  return {&Cha_Timer, &CG_Timer, &J_Timer, &Shi_Timer, &Ani_Timer, &Text_Timer};
}

// Top-level items only. Text_Btn and Test_Btn stay in the list even after FormCreate hides them.
std::array<MenuItem*, 5> Form::MenuBar() {
  return {&Game_Menu, &Set_Btn, &About_Btn, &Text_Btn, &Test_Btn};
}

std::vector<MenuItem*> Form::AllMenuItems() {
  std::vector<MenuItem*> all;
  all.reserve(kMenuItems);
  // The lambda receives itself as a parameter because it cannot name itself, and the recursion
  // needs the explicit void return type. The order is depth first: Set_Btn, BGM_Btn, ON1, OFF1,
  // CG_Btn and so on.
  auto walk = [&](auto& self, MenuItem* m) -> void {
    all.push_back(m);
    for (MenuItem* c : m->Children()) self(self, c);
  };
  for (MenuItem* m : MenuBar()) walk(walk, m);
  return all;
}

// Matches the component name, not the caption, so Game_Menu is found as "Game". Returns null when
// no item has the name.
MenuItem* Form::FindMenuItem(std::string_view name) {
  for (MenuItem* m : AllMenuItems())
    if (m->Name() == name) return m;
  return nullptr;
}

// Serves both ON1 (tag 1) and OFF1 (tag 2). Choosing the item already checked changes nothing;
// otherwise the check moves across, so one of the two stays checked.
void Form::ON1Click(MenuItem& sender) {
  if (TransitionRunning() || sender.Checked()) return;
  sender.SetChecked(true);
  if (sender.Tag() == 1) {
    OFF1.SetChecked(false);
    BGM_Btn.SetCaption(kSoundOn);
  } else if (sender.Tag() == 2) {
    ON1.SetChecked(false);
    BGM_Btn.SetCaption(kSoundOff);
  }
}

void Form::CG_FClick(MenuItem& sender) {
  if (TransitionRunning()) return;
  SetCGSpeed(sender.Tag());
}

// Keeps the check marks, caption, timer interval and CGSpeed in step. Speed 3, for example, checks
// CG_O and sets 100 ms.
void Form::SetCGSpeed(int speed) {
  static constexpr int kIntervalMs[] = {20, 40, 100};
  MenuItem* items[] = {&CG_H, &CG_F, &CG_O};
  // Must precede the indexing by speed - 1; an out-of-range speed leaves the old setting whole.
  if (speed < 1 || speed > 3) return;
  for (int i = 0; i < 3; ++i) items[i]->SetChecked(i == speed - 1);
  CG_Btn.SetCaption("CG " + items[speed - 1]->Caption());
  CG_Timer.SetInterval(kIntervalMs[speed - 1]);
  CGSpeed = speed;
}

}  // namespace ostaveen
