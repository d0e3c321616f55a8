// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/gallery.h"

#include <array>
#include <string>

#include "assets/archive_layout.h"
#include "layout/button_strip.h"
#include "layout/screen.h"
#include "shell/game.h"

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
  return n >= 1 && n <= kUnlockableCGs && g_.stages.CgLevel[n] != 0;
}

void GalleryScreen::Enter() {
  Stages& st = g_.stages;
  g_.draw.DrawImage(0, 0, slot::kGalleryBackground, DrawTarget::Back);
  for (int n = 1; n <= kUnlockableCGs; ++n) {
    if (st.CgLevel[n] == 0) continue;
    st.CgNo = n;
    GalleryPart(Look::Normal, gallery_part::kSlot, DrawTarget::Back);
  }
  DrawLabels();
  st.CgNo = 0;
  g_.story.ScriptPos = 0;
  g_.form.CG_Timer.Tag = 0;  // no CG is viewed from the gallery now
}

void GalleryScreen::Press(int x, int y) {
  g_.input.PressedButton = HitGalleryButton(x, y);
  if (g_.input.PressedButton > 0) PressSlot();
  PressFeedback();
}

void GalleryScreen::PressSlot() {
  int& pressed = g_.input.PressedButton;
  if (!SlotUnlocked(pressed)) {
    pressed = 0;
    g_.sound.PlaySoundEffect(SoundEffect::Refusal);
    return;
  }
  g_.stages.CgNo = pressed;
  pressed = gallery_part::kSlot;
}

void GalleryScreen::PressFeedback() {
  const int pressed = g_.input.PressedButton;
  if (pressed <= 0) return;
  g_.sound.PlaySoundEffect(SoundEffect::Click);
  GalleryPart(Look::Lit, pressed, DrawTarget::Screen);
}

void GalleryScreen::Release() {
  if (g_.input.PressedButton == gallery_part::kSlot) g_.screen.ChangeScreen(ScreenId::GalleryItem);
}

// Black labels into the back buffer: 1-55 with a blank before one digit, W1-W8 on the last
// row, and S1-S4 under the grid, which are no buttons.
void GalleryScreen::DrawLabels() {
  Drawing& d = g_.draw;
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

void GalleryScreen::GalleryPart(Look state, int piece, DrawTarget target) {
  Drawing& d = g_.draw;
  const int s = int(state);
  if (piece == gallery_part::kSlot) {
    const Rect slot = SlotRect(g_.stages.CgNo);
    if (slot.IsEmpty() || g_.stages.CgNo > kUnlockableCGs) return;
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
  const CgRecord* cg = CgRecordOf(g_.stages.CgNo);
  if (!cg) return;
  g_.cg.LoadCG(cg->EndPicture != 0 ? cg->EndPicture : cg->Picture, LoadCgMode::ToBackBuffer);
  g_.form.ImageCG.Picture.Release();
}

void GalleryItemScreen::Activate() {
  auto& enabled = g_.input.ButtonEnabled;
  enabled.Fill(0);
  g_.gallery.GalleryPart(Look::Normal, gallery_part::kPanel, DrawTarget::Screen);
  // Only a picture larger than the screen has anything more to show in the viewer.
  if (HasScrollStep(CgRecordOf(g_.stages.CgNo))) enabled[kViewPlace] = 1;
  enabled[kBackPlace] = 1;
  for (int k = 1; k <= 4; ++k)
    if (enabled[k] == 1)
      g_.gallery.GalleryPart(Look::Normal, gallery_part::kPanel + k, DrawTarget::Screen);
}

void GalleryItemScreen::Press(int x, int y) {
  int& pressed = g_.input.PressedButton;
  pressed = HitButton(x, y);
  if (pressed > 0) {
    if (g_.input.ButtonEnabled.Get(pressed) == 0) {
      g_.sound.PlaySoundEffect(SoundEffect::Refusal);
      pressed = 0;
    } else {
      ShowItemAgain();  // clears any earlier highlight
      pressed += gallery_part::kPanel;
    }
  }
  g_.gallery.PressFeedback();
}

void GalleryItemScreen::Release() {
  const int pressed = g_.input.PressedButton;
  if (pressed == gallery_part::kPanel + kViewPlace) {
    // The viewer ends on screen 6, whose activation sees the tag and comes back here.
    g_.form.CG_Timer.Tag = 1;
    g_.screen.ChangeScreen(ScreenId::CgViewer);
  } else if (pressed == gallery_part::kPanel + kBackPlace) {
    g_.screen.ChangeScreen(ScreenId::Gallery);
  }
}

// Without a wipe: the item is shown at once.
void GalleryItemScreen::ShowItemAgain() {
  g_.screen.ScreenNo = ScreenId::GalleryItem;
  g_.anim.CharacterAnimation(AnimationMode::Stop);
  Enter();
  g_.draw.RestoreFromBack(kWholeScreen);
  Activate();
}

}  // namespace ostaveen
