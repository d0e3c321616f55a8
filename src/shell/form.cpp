// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form.h"

#include "platform/sjis.h"

namespace ostaveen {

namespace {
std::string S(std::string_view utf8) {
  return sjis::FromUtf8(utf8);
}

}  // namespace

Form::Form(Host& host)
    : Game_Menu("Game", "GAME"),
      Start_Btn("Start_Btn", S("はじめる")),
      ReStart_Btn("ReStart_Btn", S("続きから")),
      ReSet_Btn("ReSet_Btn", S("戻る")),
      Exit_Btn("Exit_Btn", S("おわる")),
      Set_Btn("Set_Btn", S("設定")),
      BGM_Btn("BGM_Btn", S("効果音 ON")),
      ON1("ON1", "ON", 1),
      OFF1("OFF1", "OFF", 2),
      CG_Btn("CG_Btn", S("CG 普通")),
      CG_H("CG_H", S("早"), 1),
      CG_F("CG_F", S("普通"), 2),
      CG_O("CG_O", S("遅"), 3),
      About_Btn("About_Btn", S("バージョン情報")),
      Text_Btn("Text_Btn", S("テキスト読込")),
      Test_Btn("Test_Btn", S("テスト用")),
      TestSave_Btn("TestSave_Btn", S("ゲーム保存")),
      Game_Btn1("Game_Btn1", S("勝"), 1),
      Game_Btn2("Game_Btn2", S("負"), 2) {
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
  ON1.SetChecked(true);
  CG_F.SetChecked(true);
  // The form resource's size and caption; creation sets the real ones.
  CaptionSjis = "XP_Form";
  ImageBa.Picture = Bitmap(305, 81);
  for (Timer* t : Timers()) t->AttachScheduler(&host);
  for (MenuItem* m : AllMenuItems()) m->AttachObserver(&host);
}

std::vector<Timer*> Form::Timers() {
  return {&Cha_Timer, &CG_Timer, &J_Timer, &Shi_Timer, &Ani_Timer, &Text_Timer};
}

std::vector<MenuItem*> Form::MenuBar() {
  return {&Game_Menu, &Set_Btn, &About_Btn, &Text_Btn, &Test_Btn};
}

std::vector<MenuItem*> Form::AllMenuItems() {
  std::vector<MenuItem*> all;
  auto walk = [&](auto& self, MenuItem* m) -> void {
    all.push_back(m);
    for (MenuItem* c : m->Children()) self(self, c);
  };
  for (MenuItem* m : MenuBar()) walk(walk, m);
  return all;
}

MenuItem* Form::FindMenuItem(std::string_view name) {
  for (MenuItem* m : AllMenuItems())
    if (m->Name() == name) return m;
  return nullptr;
}

void Form::ON1Click(MenuItem& sender) {
  if (TransitionRunning() || sender.Checked()) return;
  sender.SetChecked(true);
  if (sender.Tag() == 1) {
    OFF1.SetChecked(false);
    BGM_Btn.SetCaption(S("効果音 ON"));
  } else if (sender.Tag() == 2) {
    ON1.SetChecked(false);
    BGM_Btn.SetCaption(S("効果音 OFF"));
  }
}

void Form::CG_FClick(MenuItem& sender) {
  if (TransitionRunning()) return;
  SetCGSpeed(sender.Tag());
}

void Form::SetCGSpeed(int speed) {
  static constexpr int kIntervalMs[] = {20, 40, 100};
  MenuItem* items[] = {&CG_H, &CG_F, &CG_O};
  if (speed < 1 || speed > 3) return;
  for (int i = 0; i < 3; ++i) items[i]->SetChecked(i == speed - 1);
  CG_Btn.SetCaption("CG " + items[speed - 1]->Caption());
  CG_Timer.SetInterval(kIntervalMs[speed - 1]);
  CGSpeed = speed;
}

}  // namespace ostaveen
