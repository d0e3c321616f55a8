// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/demo_end.h"

#include "assets/archive_layout.h"
#include "assets/drawing.h"
#include "assets/sound.h"
#include "layout/demo_end.h"
#include "platform/sjis.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {
namespace lay = layout::demo_end;
}  // namespace

// Composes the closing picture in the back buffer, adds its text on the screen at activation, and
// leaves for the title on release.
void DemoEndScreen::Enter() {
  Drawing& d = draw_;
  d.StretchImage(slot::kPlainPicture, DrawTarget::Back);
  // Copied after the stretched picture, which would otherwise cover it.
  d.CopyImageRect(lay::kLogo.Source, lay::kLogo.Place, slot::kLogo, DrawTarget::Back);
}

void DemoEndScreen::Activate() {
  draw_.SetFont(FontPreset::White);
  draw_.TextOut(DrawTarget::Screen, lay::kClosingLine.X, lay::kClosingLine.Y,
                sjis::FromUtf8("この後は本編で・・・ねっ！"));
}

// The position is ignored, so a press anywhere clicks, and the release leaves without checking for
// it.
void DemoEndScreen::Press(int, int) {
  sound_.PlaySoundEffect(SoundEffect::Click);
}

void DemoEndScreen::Release() {
  screen_.ResetGame(ResetMode::Title);  // the progress record stays
}

}  // namespace ostaveen
