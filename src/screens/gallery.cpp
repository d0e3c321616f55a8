// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/gallery.h"

#include <array>
#include <string>

#include "assets/archive_layout.h"
#include "assets/sound.h"
#include "layout/gallery.h"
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
namespace lay = layout::gallery;

bool HasScrollStep(const CgRecord* cg) {
  return cg && (cg->StepX != 0 || cg->StepY != 0);
}

}  // namespace

int GalleryScreen::HitGalleryButton(int x, int y) {
  std::array<Strip, lay::kRows> rows{};
  for (int r = 0; r < lay::kRows; ++r) rows[std::size_t(r)] = Strip{Orientation::Row, lay::Row(r)};
  return HitStrips(x, y, rows);
}

Rect GalleryScreen::SlotRect(int n) {
  return lay::SlotRect(n);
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

int GalleryScreen::EnterPicture() const {
  return slot::kGalleryBackground;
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
  auto label = [&](int n, const std::string& text) {
    const Point at = lay::LabelPoint(n);
    d.TextOut(DrawTarget::Back, at.X, at.Y, text);
  };
  for (int n = 1; n <= 55; ++n) label(n, (n < 10 ? " " : "") + std::to_string(n));
  for (int n = 56; n <= 63; ++n) label(n, "W" + std::to_string(n - 55));
  for (int n = 64; n <= 67; ++n) label(n, "S" + std::to_string(n - 63));
}

void GalleryParts::GalleryPart(Look state, int piece, DrawTarget target) {
  Drawing& d = draw_;
  const int look = int(state);
  if (piece == gallery_part::kSlot) {
    const Rect slot = lay::SlotRect(stages_.CgNo);
    if (slot.IsEmpty() || stages_.CgNo > kUnlockableCGs) return;
    d.CopyImageRect(lay::SlotFace(look), slot, slot::kGallerySlotFaces, target);
  } else if (piece == gallery_part::kPanel) {
    d.CopyImageRect(lay::kItemPanel.Source, lay::kItemPanel.Place, slot::kGalleryPanel, target);
  } else if (piece > gallery_part::kPanel && piece <= gallery_part::kPanel + 4) {
    const Piece place = lay::ItemPlace(piece - gallery_part::kPanel, look);
    d.CopyImageRect(place.Source, place.Place, slot::kGalleryPanel, target);
  }
}

int GalleryItemScreen::HitButton(int x, int y) {
  return HitSingle(x, y, lay::kItemPlaces);
}

// The last picture of a panning CG, or the CG itself, into the back buffer for the wipe.
void GalleryItemScreen::Enter() {
  const CgRecord* cg = CgRecordOf(stages_.CgNo);
  if (!cg) return;
  cg_.LoadCG(cg->EndPicture != 0 ? cg->EndPicture : cg->Picture, LoadCgMode::ToBackBuffer);
  cg_.ReleasePicture();
}

int GalleryItemScreen::EnterPicture() const {
  const CgRecord* cg = CgRecordOf(stages_.CgNo);
  if (!cg) return kNoPicture;
  return slot::kPictureBase + (cg->EndPicture != 0 ? cg->EndPicture : cg->Picture);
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
