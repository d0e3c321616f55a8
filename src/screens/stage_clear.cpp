// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/stage_clear.h"

#include "assets/archive_layout.h"
#include "platform/sjis.h"
#include "shell/game.h"

namespace ostaveen {

void StageClear::ResultScreen(int phase) {
  switch (phase) {
    case 0:
      Enter();
      break;
    case 1:
      Activate();
      break;
    case 2:
      Press();
      break;
    case 3:
      Release();
      break;
    case 4:
      g_.msg.ShowMessageBlock(14, 0);
      break;
    case 5:
    case 6:
    case 7:
      // Button 1 never responds, but its message is still shown.
      g_.msg.ShowMessageBlock(18, phase - 4);
      break;
    default:
      break;
  }
}

void StageClear::Enter() {
  g_.draw.DrawImage(0, 0, slot::kMenuBackground, kToBack);
  ResultPart(0, 4, kToBack);
  for (int k = 1; k <= 3; ++k) ResultPart(2, k, kToBack);
  g_.input.ButtonEnabled.Fill(0);
}

std::string StageClear::ClearedText() const {
  // The stage numbers already point at the next stage.
  return std::to_string(g_.stages.StageInGroup - 1) + sjis::FromUtf8("面目クリア！");
}

void StageClear::Activate() {
  ResultScreen(4);
  Drawing& d = g_.draw;
  d.SetFont(0);
  d.TextOut(kToScreen, 391, 244, sjis::FromUtf8("選択に戻る"));
  d.TextOut(kToScreen, 391, 279, sjis::FromUtf8("次へ進む"));
  d.TextOut(kToScreen, 310, 325, ClearedText());
  ResultPart(0, 2, kToScreen);
  g_.input.ButtonEnabled[2] = 1;
  ResultPart(0, 3, kToScreen);
  g_.input.ButtonEnabled[3] = 1;
}

void StageClear::Press() {
  int& pressed = g_.input.PressedButton;
  if (pressed == 0) return;
  if (g_.input.ButtonEnabled.Get(pressed) == 0) {
    pressed = 0;
    g_.sound.PlaySoundEffect(4);
    return;
  }
  g_.sound.PlaySoundEffect(1);
  ResultPart(1, pressed, kToScreen);
}

void StageClear::Release() {
  const int pressed = g_.input.PressedButton;
  if (pressed == 2)
    g_.screen.ResetGame(1);
  else if (pressed == 3)
    g_.screen.ChangeScreen(13);  // the briefing of the stage already selected
}

void StageClear::ResultPart(int state, int piece, int target) {
  auto copy = [&](int sx, int sy, int w, int h, int dx, int dy) {
    g_.draw.CopyImageRect(RectWH(sx, sy, w, h), RectWH(dx, dy, w, h), slot::kInterfaceParts,
                          target);
  };
  if (piece >= 1 && piece <= 3) {
    if (state < 0 || state > 2) return;
    const int k = piece - 1;
    copy(481 + 90 * state, 54 + 27 * k, 90, 27, 280, 203 + 35 * k);
  } else if (piece == 4) {
    copy(441, 162, 314, 205, 260, 185);
    for (int k = 0; k < 3; ++k) {
      copy(376, 54, 92, 29, 279, 202 + 35 * k);
      copy(219, 366, 168, 29, 381, 202 + 35 * k);
    }
  }
}

}  // namespace ostaveen
