// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/title.h"

#include "assets/archive_layout.h"
#include "shell/game.h"

namespace ostaveen {

namespace {
constexpr int kConfirmOffset = 6;  // the confirmation's strip buttons 1 and 2 are pieces 7 and 8
}  // namespace

void TitleScreens::OpeningScreen() {
  g_.draw.StretchImage(slot::kPlainPicture, kToScreen);
  g_.draw.DrawImage(170, 220, slot::kLogo, kToScreen);
  g_.draw.SetFont(0);
  // The wipe that follows shows this title picture without running the title's enter phase.
  TitleScreen(0);
}

void TitleScreens::TitleScreen(int phase) {
  switch (phase) {
    case 0:
      g_.draw.DrawImage(0, 0, slot::kTitleBackground, kToBack);
      g_.input.ButtonEnabled.Fill(0);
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
      Confirmed();
      break;
    default:
      break;
  }
}

// Also runs on every pointer move: drawing every button in its normal look first is what
// removes the previous highlight.
void TitleScreens::Activate() {
  Animation& anim = g_.anim;
  if (!g_.form.Ani_Timer.Enabled()) {
    anim.AnimSetNo = 1;
    anim.AnimTracks[1] = 1;
    anim.AnimEnabled = 1;
    anim.CharacterAnimation(1);
  }
  auto& enabled = g_.input.ButtonEnabled;
  if (g_.screen.TitleMode == 0) {
    DrawTitlePart(0, 4, kToScreen);
    DrawTitlePart(0, 1, kToScreen);
    DrawTitlePart(0, 3, kToScreen);
    enabled[1] = 1;
    enabled[3] = 1;
    // The gallery stays locked, its place showing the background, until a stage is won.
    if (g_.stages.AnyStageWon == 1) {
      DrawTitlePart(0, 2, kToScreen);
      enabled[2] = 1;
    } else {
      enabled[2] = 0;
    }
  } else {
    DrawTitlePart(0, 7, kToScreen);
    DrawTitlePart(0, 8, kToScreen);
    enabled[1] = 1;
    enabled[2] = 1;
    enabled[3] = 0;
  }
}

// A press on a locked button is dropped here, so its release does nothing either.
void TitleScreens::Press() {
  int& pressed = g_.input.PressedButton;
  if (g_.input.ButtonEnabled.Get(pressed) == 0) pressed = 0;
  if (pressed <= 0) return;
  if (g_.screen.TitleMode > 0) pressed += kConfirmOffset;
  g_.sound.PlaySoundEffect(1);
  DrawTitlePart(1, pressed, kToScreen);
}

// Acts on the button taken at the press, wherever the pointer is now.
void TitleScreens::Release() {
  const int pressed = g_.input.PressedButton;
  Animation& anim = g_.anim;
  if (pressed >= 1 && pressed <= 3) {
    g_.screen.TitleMode = pressed;
    DrawTitlePart(0, 0, kToScreen);
    DrawTitlePart(0, 6, kToScreen);
    Activate();
    anim.AnimTracks[2] = 1;
    g_.form.Ani_Timer.Tag = 0;
  } else if (pressed == 7) {
    Confirmed();
  } else if (pressed == 8) {
    g_.screen.TitleMode = 0;
    DrawTitlePart(0, 0, kToScreen);
    Activate();
    anim.AnimTracks[2] = 0;
    anim.DrawAnimFrame(2, 1);
    g_.form.Ani_Timer.Tag = 0;
    anim.AnimationStep();
  }
}

void TitleScreens::Confirmed() {
  if (g_.form.TransitionRunning()) return;
  switch (g_.screen.TitleMode) {
    case 1:
      g_.screen.ResetGame(1);
      break;
    case 2:
      g_.screen.ChangeScreen(2);
      break;
    case 3:
      g_.form.FormClose();
      break;
    default:
      break;
  }
}

void TitleScreens::DrawTitlePart(int state, int piece, int target) {
  auto copy = [&](const Rect& src, const Rect& dst) {
    g_.draw.CopyImageRect(src, dst, slot::kTitleParts, target);
  };
  const int mode = g_.screen.TitleMode;
  const bool plain = state == 0 || state == 1;
  const int s = state;
  if (piece == 0) {
    // The erase is as large as what the current page may have covered.
    const Rect r = mode == 0 ? RectWH(377, 164, 232, 239) : RectWH(461, 134, 98, 117);
    g_.draw.CopyImageRect(r, r, slot::kTitleBackground, target);
  } else if (piece >= 1 && piece <= 3) {
    if (plain)
      copy(RectWH(98 * s, 23 * (piece - 1), 98, 23), RectWH(461, 170 + 27 * (piece - 1), 98, 23));
  } else if (piece == 4) {
    copy(RectWH(132, 244, 98, 23), RectWH(461, 134, 98, 23));
  } else if (piece == 6) {
    if (mode < 1 || mode > 3) return;  // no choice is pending: no prompt to show
    copy(RectWH(0, 69 + 45 * (mode - 1), 230, 45), RectWH(377, 164, 230, 45));
    copy(RectWH(0, 204, 223, 40), RectWH(386, 363, 223, 40));
  } else if (piece == 7 || piece == 8) {
    if (plain)
      copy(RectWH(66 * s, 244 + 21 * (piece - 7), 66, 21),
           RectWH(397 + 116 * (piece - 7), 373, 66, 21));
  }
}

}  // namespace ostaveen
