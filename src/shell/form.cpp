// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form.h"

#include "platform/sjis.h"
#include "shell/game.h"

namespace ostaveen {

namespace {
std::string S(std::string_view utf8) {
  return sjis::FromUtf8(utf8);
}

constexpr std::string_view kCaption = "Ostaveen　Belmarra番外編 体験版";
}  // namespace

Form::Form(Game& game)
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
      Game_Btn2("Game_Btn2", S("負"), 2),
      g_(game) {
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

void Form::Wire() {
  for (Timer* t : Timers()) t->AttachScheduler(&g_.host);
  for (MenuItem* m : AllMenuItems()) m->AttachObserver(&g_.host);
  Cha_Timer.OnTimer = [this] { g_.screen.Cha_TimerTimer(); };
  CG_Timer.OnTimer = [this] { g_.cg.CG_TimerTimer(); };
  J_Timer.OnTimer = [this] { g_.play.J_TimerTimer(); };
  Shi_Timer.OnTimer = [this] { g_.play.Shi_TimerTimer(); };
  Ani_Timer.OnTimer = [this] { g_.anim.Ani_TimerTimer(); };
  Text_Timer.OnTimer = [this] { g_.story.Text_TimerTimer(); };

  Start_Btn.OnClick = [this](MenuItem& m) { Start_BtnClick(m); };
  ReStart_Btn.OnClick = [this](MenuItem& m) { ReStart_BtnClick(m); };
  ReSet_Btn.OnClick = [this](MenuItem& m) { ReSet_BtnClick(m); };
  Exit_Btn.OnClick = [this](MenuItem& m) { Exit_BtnClick(m); };
  About_Btn.OnClick = [this](MenuItem& m) { About_BtnClick(m); };
  ON1.OnClick = [this](MenuItem& m) { ON1Click(m); };
  OFF1.OnClick = [this](MenuItem& m) { ON1Click(m); };
  CG_H.OnClick = [this](MenuItem& m) { CG_FClick(m); };
  CG_F.OnClick = [this](MenuItem& m) { CG_FClick(m); };
  CG_O.OnClick = [this](MenuItem& m) { CG_FClick(m); };
  Text_Btn.OnClick = [this](MenuItem&) { g_.script.Text_BtnClick(); };
  TestSave_Btn.OnClick = [this](MenuItem&) { g_.testMenu.TestSave_BtnClick(); };
  Game_Btn1.OnClick = [this](MenuItem& m) { g_.testMenu.Game_Btn1Click(m); };
  Game_Btn2.OnClick = [this](MenuItem& m) { g_.testMenu.Game_Btn1Click(m); };
}

void Form::FormCreate() {
  CaptionSjis = S(kCaption);
  ImageBa.Picture = Bitmap(640, 480);
  ImageBa.Visible = true;
  Text_Btn.SetVisible(false);
  Test_Btn.SetVisible(false);

  Tag = 0;
  if (!g_.res.ArchiveExists()) Tag = 1;
  if (Tag == 1) {
    Cha_Timer.SetEnabled(false);
    g_.host.ShowMessage(S("ファイルが足りません\n"));
    ImageBa.Visible = false;
    return;
  }
  // Fixed order: the reset runs before the resources exist (it must not draw), and the settings
  // are applied before the first screen.
  g_.screen.ResetGame(ResetMode::Start);
  SetDefaults();
  g_.res.SetupResources(ResourceMode::Create);
  resourcesReady_ = true;
  g_.screen.ChangeScreen(ScreenId::Opening);
}

void Form::FormClose() {
  StopTimer(J_Timer);
  StopTimer(CG_Timer);
  StopTimer(Ani_Timer);
  StopTimer(Shi_Timer);
  StopTimer(Text_Timer);
  // The transition timer too: no wipe tick may run once the back buffer is gone.
  StopTimer(Cha_Timer);
  g_.res.SetupResources(ResourceMode::Free);
  resourcesReady_ = false;
  g_.closed_ = true;
  g_.host.FormClosed();
}

// With the archive missing at start there is nothing to draw with, so the commands that would
// start a screen do nothing at all.
void Form::Start_BtnClick(MenuItem&) {
  if (TransitionRunning() || !resourcesReady_) return;
  g_.screen.ResetGame(ResetMode::NewGame);
}

void Form::ReStart_BtnClick(MenuItem&) {
  if (TransitionRunning() || !resourcesReady_) return;
  g_.screen.ResetGame(ResetMode::Continue);
}

void Form::ReSet_BtnClick(MenuItem&) {
  if (TransitionRunning() || !resourcesReady_) return;
  StopTimer(CG_Timer);
  StopTimer(J_Timer);
  StopTimer(Ani_Timer);
  StopTimer(Shi_Timer);
  StopTimer(Text_Timer);
  g_.screen.ResetGame(ResetMode::Title);
}

void Form::Exit_BtnClick(MenuItem&) {
  if (TransitionRunning()) return;
  FormClose();
}

void Form::About_BtnClick(MenuItem&) {
  if (TransitionRunning() || CG_Timer.Enabled()) return;
  g_.host.ShowMessage(S("Ostaveen 体験版\n\nバージョン " OSTAVEEN_VERSION
                        "\n\nタイル合わせパズルとちいさな物語。\nマウスだけで遊べます。"));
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
  g_.screen.CGSpeed = speed;
}

void Form::SetDefaults() {
  g_.screen.CGSpeed = 2;
  SetCGSpeed(2);
  g_.stages.AnyStageWon = 0;
}

}  // namespace ostaveen
