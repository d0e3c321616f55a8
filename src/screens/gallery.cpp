// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/gallery.h"

#include <array>
#include <string>

#include "assets/archive_layout.h"
#include "assets/sound.h"
#include "layout/button_strip.h"
#include "layout/screen.h"
#include "scenario/character_animation.h"
#include "scenario/story_player.h"
#include "screens/cg_viewer.h"
#include "screens/stage_model.h"
#include "shell/buttons.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {

constexpr int kViewPlace = 2;
constexpr int kBackPlace = 4;
constexpr int kUnlockableCGs = 6;
constexpr ButtonStrip kGalleryItemPanel{476, 433, 29, 22, 1, 0, 4};

bool HasScrollStep(const CgRecord* cg) {
  return cg && (cg->StepX != 0 || cg->StepY != 0);
}

}  // namespace

int GalleryScreen::HitGalleryButton(int x, int y) {
  std::array<Strip, 8> rows{};
  for (int r = 1; r <= 8; ++r)
    rows[std::size_t(r - 1)] =
        Strip{Orientation::Row, {29, 145 + 27 * (r - 1), 52, 26, 1, 1, r == 7 ? 7 : 8}};
  return HitStrips(x, y, rows);
}

// Slots 1-55 fill the rows in order (row 6 holds 49-55); 56-63 are the W row.
Rect GalleryScreen::SlotRect(int n) {
  int row = 0, column = 0;
  if (n >= 1 && n <= 55) {
    row = (n - 1) / 8;
    column = (n - 1) % 8;
  } else if (n >= 56 && n <= 63) {
    row = 7;
    column = n - 56;
  } else {
    return {};
  }
  return RectWH(29 + 53 * column, 145 + 27 * row, 52, 26);
}

// Only the six CGs of the table can ever be unlocked.
bool GalleryScreen::SlotUnlocked(int n) const {
  return n >= 1 && n <= kUnlockableCGs && stages_.CgLevel[n] != 0;
}

void GalleryScreen::Enter() {
  Stages& st = stages_;
  draw_.DrawImage(0, 0, slot::kGalleryBackground, DrawTarget::Back);
  for (int n = 1; n <= kUnlockableCGs; ++n) {
    if (st.CgLevel[n] == 0) continue;
    st.SetCgNo(n);
    parts_.GalleryPart(Look::Normal, gallery_part::kSlot, DrawTarget::Back);
  }
  DrawLabels();
  st.SetCgNo(0);
  story_.ClearScene();
  cg_.ClearGalleryView();  // no CG is viewed from the gallery now
}

void GalleryScreen::Press(int x, int y) {
  buttons_.PressedButton = HitGalleryButton(x, y);
  if (buttons_.PressedButton > 0) PressSlot();
  parts_.PressFeedback();
}

void GalleryScreen::PressSlot() {
  int& pressed = buttons_.PressedButton;
  if (!SlotUnlocked(pressed)) {
    pressed = 0;
    sound_.PlaySoundEffect(SoundEffect::Refusal);
    return;
  }
  stages_.SetCgNo(pressed);
  pressed = gallery_part::kSlot;
}

void GalleryParts::PressFeedback() {
  const int pressed = buttons_.PressedButton;
  if (pressed <= 0) return;
  sound_.PlaySoundEffect(SoundEffect::Click);
  GalleryPart(Look::Lit, pressed, DrawTarget::Screen);
}

void GalleryScreen::Release() {
  if (buttons_.PressedButton == gallery_part::kSlot) screen_.ChangeScreen(ScreenId::GalleryItem);
}

// Black labels into the back buffer: 1-55 with a blank before one digit, W1-W8 on the last
// row, and S1-S4 under the grid, which are no buttons.
void GalleryScreen::DrawLabels() {
  Drawing& d = draw_;
  d.SetFont(FontPreset::Black);
  for (int n = 1; n <= 55; ++n) {
    const int row = (n - 1) / 8, column = (n - 1) % 8;
    const std::string label = (n < 10 ? " " : "") + std::to_string(n);
    d.TextOut(DrawTarget::Back, 47 + 53 * column, 150 + 27 * row, label);
  }
  for (int n = 56; n <= 63; ++n)
    d.TextOut(DrawTarget::Back, 47 + 53 * (n - 56), 339, "W" + std::to_string(n - 55));
  for (int n = 64; n <= 67; ++n)
    d.TextOut(DrawTarget::Back, 47 + 53 * (n - 64), 367, "S" + std::to_string(n - 63));
}

void GalleryParts::GalleryPart(Look state, int piece, DrawTarget target) {
  Drawing& d = draw_;
  const int s = int(state);
  if (piece == gallery_part::kSlot) {
    const Rect slot = GalleryScreen::SlotRect(stages_.CgNo);
    if (slot.IsEmpty() || stages_.CgNo > kUnlockableCGs) return;
    d.CopyImageRect(RectWH(52 * s, 104, 52, 26), slot, slot::kGallerySlotFaces, target);
  } else if (piece == gallery_part::kPanel) {
    d.CopyImageRect(RectWH(0, 0, 142, 28), RectWH(465, 430, 142, 28), slot::kGalleryPanel, target);
  } else if (piece > gallery_part::kPanel && piece <= gallery_part::kPanel + 4) {
    const int k = piece - gallery_part::kPanel;
    d.CopyImageRect(RectWH(29 * (k - 1), 28 + 22 * s, 29, 22),
                    RectWH(476 + 30 * (k - 1), 433, 29, 22), slot::kGalleryPanel, target);
  }
}

int GalleryItemScreen::HitButton(int x, int y) {
  return HitSingle(x, y, kGalleryItemPanel);
}

// The last picture of a panning CG, or the CG itself, into the back buffer for the wipe.
void GalleryItemScreen::Enter() {
  const CgRecord* cg = CgRecordOf(stages_.CgNo);
  if (!cg) return;
  cg_.LoadCG(cg->EndPicture != 0 ? cg->EndPicture : cg->Picture, LoadCgMode::ToBackBuffer);
  cg_.ReleasePicture();
}

void GalleryItemScreen::Activate() {
  auto& enabled = buttons_.ButtonEnabled;
  enabled.Fill(0);
  parts_.GalleryPart(Look::Normal, gallery_part::kPanel, DrawTarget::Screen);
  // Only a picture larger than the screen has anything more to show in the viewer.
  if (HasScrollStep(CgRecordOf(stages_.CgNo))) enabled[kViewPlace] = 1;
  enabled[kBackPlace] = 1;
  for (int k = 1; k <= 4; ++k)
    if (enabled[k] == 1)
      parts_.GalleryPart(Look::Normal, gallery_part::kPanel + k, DrawTarget::Screen);
}

void GalleryItemScreen::Press(int x, int y) {
  int& pressed = buttons_.PressedButton;
  pressed = HitButton(x, y);
  if (pressed > 0) {
    if (buttons_.ButtonEnabled.Get(pressed) == 0) {
      sound_.PlaySoundEffect(SoundEffect::Refusal);
      pressed = 0;
    } else {
      ShowItemAgain();  // clears any earlier highlight
      pressed += gallery_part::kPanel;
    }
  }
  parts_.PressFeedback();
}

void GalleryItemScreen::Release() {
  const int pressed = buttons_.PressedButton;
  if (pressed == gallery_part::kPanel + kViewPlace) {
    // The viewer ends on screen 6, whose activation sees the mark and comes back here.
    cg_.ViewFromGallery();
    screen_.ChangeScreen(ScreenId::CgViewer);
  } else if (pressed == gallery_part::kPanel + kBackPlace) {
    screen_.ChangeScreen(ScreenId::Gallery);
  }
}

// Without a wipe: the item is shown at once.
void GalleryItemScreen::ShowItemAgain() {
  screen_.SwitchWithoutWipe(ScreenId::GalleryItem);
  anim_.CharacterAnimation(AnimationMode::Stop);
  Enter();
  draw_.RestoreFromBack(kWholeScreen);
  Activate();
}

}  // namespace ostaveen
