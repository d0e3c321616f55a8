// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/gallery.h"

#include <string>

#include "assets/archive_layout.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

constexpr int kSlotPiece = 6;
constexpr int kPanelPiece = 50;
constexpr int kViewPlace = 2;
constexpr int kBackPlace = 4;
constexpr int kUnlockableCGs = 6;

bool HasScrollStep(const CgRecord* cg) {
  return cg && (cg->StepX != 0 || cg->StepY != 0);
}

}  // namespace

// Slots 1-55 fill the rows in order (row 6 holds 49-55); 56-63 are the W row.
Rect Gallery::SlotRect(int n) {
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
bool Gallery::SlotUnlocked(int n) const {
  return n >= 1 && n <= kUnlockableCGs && g_.stages.CgLevel[n] != 0;
}

void Gallery::GalleryScreen(int phase) {
  switch (phase) {
    case 0:
      EnterGrid();
      break;
    case 1:
      PressSlot();
      break;
    case 2:
      PressFeedback();
      break;
    case 3:
      if (g_.input.PressedButton == kSlotPiece) g_.screen.ChangeScreen(8);
      break;
    case 4:
      EnterItem();
      break;
    case 5:
      ActivateItem();
      break;
    case 6:
      PressItem();
      break;
    case 7:
      ReleaseItem();
      break;
    case 8:
      DrawLabels();
      break;
    case 9:
      ShowItemAgain();
      break;
    default:
      break;
  }
}

void Gallery::EnterGrid() {
  Stages& st = g_.stages;
  g_.draw.DrawImage(0, 0, slot::kGalleryBackground, kToBack);
  for (int n = 1; n <= kUnlockableCGs; ++n) {
    if (st.CgLevel[n] == 0) continue;
    st.CgNo = n;
    GalleryPart(0, kSlotPiece, kToBack);
  }
  DrawLabels();
  st.CgNo = 0;
  g_.story.ScriptPos = 0;
  g_.form.CG_Timer.Tag = 0;  // no CG is viewed from the gallery now
}

void Gallery::PressSlot() {
  int& pressed = g_.input.PressedButton;
  if (!SlotUnlocked(pressed)) {
    pressed = 0;
    g_.sound.PlaySoundEffect(4);
    return;
  }
  g_.stages.CgNo = pressed;
  pressed = kSlotPiece;
}

void Gallery::PressFeedback() {
  const int pressed = g_.input.PressedButton;
  if (pressed <= 0) return;
  g_.sound.PlaySoundEffect(1);
  GalleryPart(1, pressed, kToScreen);
}

// The last picture of a panning CG, or the CG itself, into the back buffer for the wipe.
void Gallery::EnterItem() {
  const CgRecord* cg = CgRecordOf(g_.stages.CgNo);
  if (!cg) return;
  g_.cg.LoadCG(cg->EndPicture != 0 ? cg->EndPicture : cg->Picture, 2);
  g_.form.ImageCG.Picture.Release();
}

void Gallery::ActivateItem() {
  auto& enabled = g_.input.ButtonEnabled;
  enabled.Fill(0);
  GalleryPart(0, kPanelPiece, kToScreen);
  // Only a picture larger than the screen has anything more to show in the viewer.
  if (HasScrollStep(CgRecordOf(g_.stages.CgNo))) enabled[kViewPlace] = 1;
  enabled[kBackPlace] = 1;
  for (int k = 1; k <= 4; ++k)
    if (enabled[k] == 1) GalleryPart(0, kPanelPiece + k, kToScreen);
}

void Gallery::PressItem() {
  int& pressed = g_.input.PressedButton;
  if (pressed > 0) {
    if (g_.input.ButtonEnabled.Get(pressed) == 0) {
      g_.sound.PlaySoundEffect(4);
      pressed = 0;
    } else {
      ShowItemAgain();  // clears any earlier highlight
      pressed += kPanelPiece;
    }
  }
  PressFeedback();
}

void Gallery::ReleaseItem() {
  const int pressed = g_.input.PressedButton;
  if (pressed == kPanelPiece + kViewPlace) {
    // The viewer ends on screen 6, whose activation sees the tag and comes back here.
    g_.form.CG_Timer.Tag = 1;
    g_.screen.ChangeScreen(5);
  } else if (pressed == kPanelPiece + kBackPlace) {
    g_.screen.ChangeScreen(2);
  }
}

// Black labels into the back buffer: 1-55 with a blank before one digit, W1-W8 on the last
// row, and S1-S4 under the grid, which are no buttons.
void Gallery::DrawLabels() {
  Drawing& d = g_.draw;
  d.SetFont(2);
  for (int n = 1; n <= 55; ++n) {
    const int row = (n - 1) / 8, column = (n - 1) % 8;
    const std::string label = (n < 10 ? " " : "") + std::to_string(n);
    d.TextOut(kToBack, 47 + 53 * column, 150 + 27 * row, label);
  }
  for (int n = 56; n <= 63; ++n)
    d.TextOut(kToBack, 47 + 53 * (n - 56), 339, "W" + std::to_string(n - 55));
  for (int n = 64; n <= 67; ++n)
    d.TextOut(kToBack, 47 + 53 * (n - 64), 367, "S" + std::to_string(n - 63));
}

// The way back from the CG viewer, which ends on the story screen: the item is shown at once,
// without a wipe.
void Gallery::ShowItemAgain() {
  g_.screen.ScreenNo = 8;
  g_.anim.CharacterAnimation(0);
  EnterItem();
  g_.draw.RestoreFromBack(Rect{0, 0, 640, 480});
  ActivateItem();
}

void Gallery::GalleryPart(int state, int piece, int target) {
  Drawing& d = g_.draw;
  if (piece == kSlotPiece) {
    const Rect slot = SlotRect(g_.stages.CgNo);
    if (slot.IsEmpty() || g_.stages.CgNo > kUnlockableCGs) return;
    d.CopyImageRect(RectWH(52 * state, 104, 52, 26), slot, slot::kGallerySlotFaces, target);
  } else if (piece == kPanelPiece) {
    d.CopyImageRect(RectWH(0, 0, 142, 28), RectWH(465, 430, 142, 28), slot::kGalleryPanel, target);
  } else if (piece >= 51 && piece <= 54) {
    const int k = piece - kPanelPiece;
    d.CopyImageRect(RectWH(29 * (k - 1), 28 + 22 * state, 29, 22),
                    RectWH(476 + 30 * (k - 1), 433, 29, 22), slot::kGalleryPanel, target);
  }
}

}  // namespace ostaveen
