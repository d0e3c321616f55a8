// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/title.h"

#include "assets/archive_layout.h"
#include "assets/sound.h"
#include "layout/title.h"
#include "scenario/character_animation.h"
#include "screens/stage_model.h"
#include "shell/buttons.h"
#include "shell/form_events.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {
namespace lay = layout::title;
constexpr int kConfirmOffset = 6;  // the confirmation's strip buttons 1 and 2 are pieces 7 and 8
constexpr int kTitleAnimationSet = 1;
}  // namespace

void OpeningScreen::Enter() {
  draw_.StretchImage(slot::kPlainPicture, DrawTarget::Screen);
  draw_.DrawImage(lay::kLogo.X, lay::kLogo.Y, slot::kLogo, DrawTarget::Screen);
  draw_.SetFont(FontPreset::White);
  // The wipe that follows shows this title picture without running the title's enter phase.
  title_.Enter();
}

int OpeningScreen::EnterPicture() const {
  return title_.EnterPicture();
}

int TitleScreen::HitButton(int titleMode, int x, int y) {
  return HitSingle(x, y, titleMode == 0 ? lay::kMain : lay::kConfirm);
}

void TitleScreen::Enter() {
  draw_.DrawImage(0, 0, slot::kTitleBackground, DrawTarget::Back);
  buttons_.DisableAll();
}

int TitleScreen::EnterPicture() const {
  return slot::kTitleBackground;
}

// Also runs on every pointer move: drawing every button in its normal look first is what
// removes the previous highlight.
void TitleScreen::Activate() {
  if (!anim_.Running()) anim_.StartSet(kTitleAnimationSet);
  auto& enabled = buttons_.ButtonEnabled;
  if (TitleMode == 0) {
    DrawTitlePart(Look::Normal, title_part::kHeader, DrawTarget::Screen);
    DrawTitlePart(Look::Normal, title_part::kNewGame, DrawTarget::Screen);
    DrawTitlePart(Look::Normal, title_part::kQuit, DrawTarget::Screen);
    enabled[title_part::kNewGame] = 1;
    enabled[title_part::kQuit] = 1;
    // The gallery stays locked, its place showing the background, until a stage is won.
    if (stages_.AnyStageWon == 1) {
      DrawTitlePart(Look::Normal, title_part::kGallery, DrawTarget::Screen);
      enabled[title_part::kGallery] = 1;
    } else {
      enabled[title_part::kGallery] = 0;
    }
  } else {
    DrawTitlePart(Look::Normal, title_part::kYes, DrawTarget::Screen);
    DrawTitlePart(Look::Normal, title_part::kNo, DrawTarget::Screen);
    enabled[1] = 1;  // the confirmation's strip buttons: yes and no
    enabled[2] = 1;
    enabled[3] = 0;
  }
}

// A press on a locked button is dropped here, so its release does nothing either.
void TitleScreen::Press(int x, int y) {
  int& pressed = buttons_.PressedButton;
  pressed = HitButton(TitleMode, x, y);
  if (buttons_.ButtonEnabled.Get(pressed) == 0) pressed = 0;
  if (pressed <= 0) return;
  if (TitleMode > 0) pressed += kConfirmOffset;
  sound_.PlaySoundEffect(SoundEffect::Click);
  DrawTitlePart(Look::Lit, pressed, DrawTarget::Screen);
}

// Acts on the button taken at the press, wherever the pointer is now.
void TitleScreen::Release() {
  const int pressed = buttons_.PressedButton;
  if (pressed >= title_part::kNewGame && pressed <= title_part::kQuit) {
    TitleMode = pressed;
    DrawTitlePart(Look::Normal, title_part::kErase, DrawTarget::Screen);
    DrawTitlePart(Look::Normal, title_part::kPrompt, DrawTarget::Screen);
    Activate();
    anim_.SetTrack(2, true);
    anim_.RestartTicks();
  } else if (pressed == title_part::kYes) {
    Confirmed();
  } else if (pressed == title_part::kNo) {
    TitleMode = 0;
    DrawTitlePart(Look::Normal, title_part::kErase, DrawTarget::Screen);
    Activate();
    anim_.SetTrack(2, false);
    anim_.DrawAnimFrame(2, 1);
    anim_.RestartTicks();
    anim_.AnimationStep();
  }
}

// The buttons are drawn afresh, then the one under the pointer (if it responds) lit.
void TitleScreen::Hover(int x, int y) {
  Activate();
  int b = HitButton(TitleMode, x, y);
  if (b > 0 && buttons_.ButtonEnabled.Get(b) == 0) b = 0;
  if (TitleMode > 0 && b > 0) b += kConfirmOffset;
  if (b > 0) DrawTitlePart(Look::Lit, b, DrawTarget::Screen);
}

void TitleScreen::Confirmed() {
  if (screen_.TransitionRunning()) return;
  switch (TitleMode) {
    case title_part::kNewGame:
      screen_.ResetGame(ResetMode::NewGame);
      break;
    case title_part::kGallery:
      screen_.ChangeScreen(ScreenId::Gallery);
      break;
    case title_part::kQuit:
      events_.FormClose();
      break;
    default:
      break;
  }
}

void TitleScreen::DrawTitlePart(Look state, int piece, DrawTarget target) {
  auto copy = [&](const Piece& p) {
    draw_.CopyImageRect(p.Source, p.Place, slot::kTitleParts, target);
  };
  const bool plain = state == Look::Normal || state == Look::Lit;
  const int look = int(state);
  if (piece == title_part::kErase) {
    const Rect r = TitleMode == 0 ? lay::kMainMenuErase : lay::kConfirmErase;
    draw_.CopyImageRect(r, r, slot::kTitleBackground, target);
  } else if (piece >= title_part::kNewGame && piece <= title_part::kQuit) {
    if (plain) copy(lay::MainButton(piece, look));
  } else if (piece == title_part::kHeader) {
    copy(lay::kHeader);
  } else if (piece == title_part::kPrompt) {
    if (TitleMode < 1 || TitleMode > 3) return;  // no choice is pending: no prompt to show
    copy(lay::Prompt(TitleMode));
    copy(lay::kAnswerPanel);
  } else if (piece == title_part::kYes || piece == title_part::kNo) {
    if (plain) copy(lay::Answer(piece - title_part::kYes, look));
  }
}

}  // namespace ostaveen
