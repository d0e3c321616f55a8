// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/stage_clear.h"

#include "assets/archive_layout.h"
#include "assets/sound.h"
#include "layout/stage_clear.h"
#include "platform/sjis.h"
#include "screens/stage_model.h"
#include "shell/buttons.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {
namespace lay = layout::result;
}  // namespace

// Runs one pass of the screen through button state kept in the shared Buttons. Enter paints the
// back buffer and disables the buttons, and Activate then draws the texts and enables two buttons
// on the screen image. Hover changes the message, Press stores the button it hit, and Release acts
// on that stored number. Activate must follow Enter, because Enter switches every button off.
int ResultScreen::HitButton(int x, int y) {
  return HitSingle(x, y, lay::kColumn);
}

void ResultScreen::Enter() {
  draw_.DrawImage(0, 0, slot::kMenuBackground, DrawTarget::Back);
  ResultPart(Look::Normal, result_part::kPanel, DrawTarget::Back);
  // All three start out inactive. Activate later draws two of them over in their normal look, so
  // kSave keeps this one.
  for (int k = result_part::kSave; k <= result_part::kNext; ++k)
    ResultPart(Look::Inactive, k, DrawTarget::Back);
  buttons_.DisableAll();
}

int ResultScreen::EnterPicture() const {
  return slot::kMenuBackground;
}

// With StageInGroup at 2 the text begins with 1. The digits are plain ASCII, so only the Japanese
// part needs converting to CP932.
std::string ResultScreen::ClearedText() const {
  // The stage numbers already point at the next stage.
  return std::to_string(stages_.StageInGroup - 1) + sjis::FromUtf8("面目クリア！");
}

void ResultScreen::Activate() {
  ShowButtonMessage(0);
  Drawing& d = draw_;
  d.SetFont(FontPreset::White);
  d.TextOut(DrawTarget::Screen, lay::kBackLabel.X, lay::kBackLabel.Y, sjis::FromUtf8("選択に戻る"));
  d.TextOut(DrawTarget::Screen, lay::kNextLabel.X, lay::kNextLabel.Y, sjis::FromUtf8("次へ進む"));
  d.TextOut(DrawTarget::Screen, lay::kClearedText.X, lay::kClearedText.Y, ClearedText());
  ResultPart(Look::Normal, result_part::kBackToSelect, DrawTarget::Screen);
  buttons_.ButtonEnabled[result_part::kBackToSelect] = 1;
  ResultPart(Look::Normal, result_part::kNext, DrawTarget::Screen);
  buttons_.ButtonEnabled[result_part::kNext] = 1;
}

void ResultScreen::Hover(int x, int y) {
  ShowButtonMessage(HitButton(x, y));
}

// Button 1 never responds, but its message is still shown; off the buttons the default one.
void ResultScreen::ShowButtonMessage(int button) {
  // Both kinds build their label as "*save_" plus the number, so the default text is block 0 and
  // the buttons use blocks 1 to 3.
  if (button == 0)
    msg_.ShowMessageBlock(MessageKind::SaveDefault, 0);
  else if (button >= 1 && button <= 3)
    msg_.ShowMessageBlock(MessageKind::SaveButton, button);
}

void ResultScreen::Press(int x, int y) {
  int& pressed = buttons_.PressedButton;
  pressed = HitButton(x, y);
  if (pressed == 0) return;
  if (buttons_.ButtonEnabled.Get(pressed) == 0) {
    // pressed refers to the shared field, so clearing it leaves Release with 0, which matches
    // neither of its branches.
    pressed = 0;
    sound_.PlaySoundEffect(SoundEffect::Refusal);
    return;
  }
  sound_.PlaySoundEffect(SoundEffect::Click);
  ResultPart(Look::Lit, pressed, DrawTarget::Screen);
}

void ResultScreen::Release() {
  const int pressed = buttons_.PressedButton;
  if (pressed == result_part::kBackToSelect)
    screen_.ResetGame(ResetMode::NewGame);
  else if (pressed == result_part::kNext)
    screen_.ChangeScreen(ScreenId::Briefing);  // the briefing of the stage already selected
}

void ResultScreen::ResultPart(Look state, int piece, DrawTarget target) {
  auto copy = [&](const Piece& p) {
    draw_.CopyImageRect(p.Source, p.Place, slot::kInterfaceParts, target);
  };
  if (piece >= result_part::kSave && piece <= result_part::kNext) {
    // A button has faces for looks 0 to 2 only; Closed draws nothing.
    if (state != Look::Normal && state != Look::Lit && state != Look::Inactive) return;
    copy(lay::Button(piece, int(state)));
  } else if (piece == result_part::kPanel) {
    // The panel goes down before its frames and label boxes, since a later copy covers an earlier
    // one where they overlap.
    copy(lay::kPanel);
    for (int k = 0; k < 3; ++k) {
      copy(lay::Frame(k));
      copy(lay::LabelBox(k));
    }
  }
}

}  // namespace ostaveen
