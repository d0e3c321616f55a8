// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form_events.h"

#include "assets/resources.h"
#include "layout/screen.h"
#include "platform/sjis.h"
#include "screens/stage_model.h"
#include "shell/form.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {
std::string S(std::string_view utf8) {
  return sjis::FromUtf8(utf8);
}

constexpr int kNormalCgSpeed = 2;
}  // namespace

void FormEvents::FormCreate() {
  form_.CaptionSjis = Form::kTitleSjis;
  form_.ImageBa.Picture = Bitmap(kScreenWidth, kScreenHeight);
  form_.ImageBa.Visible = true;
  form_.Text_Btn.SetVisible(false);
  form_.Test_Btn.SetVisible(false);

  form_.Tag = 0;
  if (!res_.ArchiveExists()) form_.Tag = 1;
  if (form_.Tag == 1) {
    form_.Cha_Timer.SetEnabled(false);
    host_.ShowMessage(S("ファイルが足りません\n"));
    form_.ImageBa.Visible = false;
    return;
  }
  // Fixed order: the reset runs before the resources exist (it must not draw), and the settings
  // are applied before the first screen.
  screen_.ResetGame(ResetMode::Start);
  SetDefaults();
  res_.SetupResources(ResourceMode::Create);
  resourcesReady_ = true;
  screen_.ChangeScreen(ScreenId::Opening);
}

void FormEvents::FormClose() {
  form_.StopScreenTimers();
  // The transition timer too: no wipe tick may run once the back buffer is gone.
  form_.StopTimer(form_.Cha_Timer);
  res_.SetupResources(ResourceMode::Free);
  resourcesReady_ = false;
  closed_ = true;
  host_.FormClosed();
}

// With the archive missing at start there is nothing to draw with, so the commands that would
// start a screen do nothing at all.
void FormEvents::Start_BtnClick(MenuItem&) {
  if (form_.TransitionRunning() || !resourcesReady_) return;
  screen_.ResetGame(ResetMode::NewGame);
}

void FormEvents::ReStart_BtnClick(MenuItem&) {
  if (form_.TransitionRunning() || !resourcesReady_) return;
  screen_.ResetGame(ResetMode::Continue);
}

void FormEvents::ReSet_BtnClick(MenuItem&) {
  if (form_.TransitionRunning() || !resourcesReady_) return;
  form_.StopScreenTimers();
  screen_.ResetGame(ResetMode::Title);
}

void FormEvents::Exit_BtnClick(MenuItem&) {
  if (form_.TransitionRunning()) return;
  FormClose();
}

void FormEvents::About_BtnClick(MenuItem&) {
  if (form_.TransitionRunning() || form_.CG_Timer.Enabled()) return;
  host_.ShowMessage(S("Ostaveen 体験版\n\nバージョン " OSTAVEEN_VERSION
                      "\n\nタイル合わせパズルとちいさな物語。\nマウスだけで遊べます。"));
}

// Reloads in place: a scene under way goes on at the same line index of the new text.
void FormEvents::Text_BtnClick(MenuItem&) {
  res_.LoadScript();
}

void FormEvents::SetDefaults() {
  form_.CGSpeed = kNormalCgSpeed;
  form_.SetCGSpeed(kNormalCgSpeed);
  stages_.ClearAnyStageWon();
}

}  // namespace ostaveen
