// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/free_game.h"

#include <array>

#include "assets/archive_layout.h"
#include "assets/sound.h"
#include "layout/free_game.h"
#include "puzzle/board_model.h"
#include "screens/stage_model.h"
#include "shell/buttons.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {

using namespace free_part;

// Rows and columns are 2 * (code + 2): codes 1, 2, 3 give 6, 8, 10.
int SizeOfCode(int code) {
  return 2 * (code + 2);
}

namespace lay = layout::free_game;

// The free game's message blocks ("*free_" + n).
constexpr int kNoButtonText = 0, kRowsText = 1, kColumnsText = 2, kStartText = 3, kClearText = 4,
              kBackText = 5, kStartRefusedText = 6;

}  // namespace

int FreeGameScreen::HitButton(int x, int y) {
  const int r = HitStrips(x, y, lay::kStrips);
  if (r == 0 && lay::kBack.Contains(x, y)) return kBack;
  return r;
}

bool FreeGameScreen::BothCodesSet() const {
  return stages_.RowsCode > 0 && stages_.ColsCode > 0;
}
bool FreeGameScreen::AnyCodeSet() const {
  return stages_.RowsCode > 0 || stages_.ColsCode > 0;
}

// Every way into the setup, also the end of a free game, starts with no size chosen.
void FreeGameScreen::Enter() {
  stages_.StageSelectReset();
  board_.BoardSetup(BoardSetupMode::ResetPuzzle);
  stages_.ChooseGroup(kFreeGameGroup);
  draw_.DrawImage(0, 0, slot::kMenuBackground, DrawTarget::Back);
  draw_.DrawImage(0, 0, slot::kFreeGameOverlay, DrawTarget::Back);
  FreeGamePart(Look::Normal, kPanel, DrawTarget::Back);
  FreeGamePart(Look::Normal, kBack, DrawTarget::Back);
}

int FreeGameScreen::EnterPicture() const {
  return slot::kMenuBackground;
}

void FreeGameScreen::Activate() {
  msg_.ShowMessageBlock(MessageKind::FreeGame, kNoButtonText);
}

// Only 6 rows and 6 or 8 columns are offered in this edition; the other size buttons drop the
// press without a sound.
void FreeGameScreen::Press(int x, int y) {
  int& pressed = buttons_.PressedButton;
  pressed = HitButton(x, y);
  const Stages& st = stages_;
  switch (pressed) {
    case kFirstRows:
    case kBack:
      break;
    case kFirstColumns:
    case kFirstColumns + 1:
      // The previous column choice loses its selected look.
      if (st.ColsCode > 0)
        FreeGamePart(Look::Normal, st.ColsCode + kFirstColumns - 1, DrawTarget::Screen);
      break;
    case kStart:
      if (!BothCodesSet()) pressed = 0;
      break;
    case kClear:
      if (!AnyCodeSet()) pressed = 0;
      break;
    default:
      pressed = 0;
      break;
  }
  if (pressed == 0) return;
  sound_.PlaySoundEffect(SoundEffect::Click);
  FreeGamePart(Look::Lit, pressed, DrawTarget::Screen);
}

// A size button keeps its pressed look as the mark of the choice.
void FreeGameScreen::Release() {
  Stages& st = stages_;
  const int pressed = buttons_.PressedButton;
  if (pressed >= kFirstRows && pressed < kFirstColumns) {
    st.ChooseRows(pressed - kFirstRows + 1);
    board_.DrawNumber(NumberPlace::FreeRows, SizeOfCode(st.RowsCode), DrawTarget::Screen);
  } else if (pressed >= kFirstColumns && pressed < kStart) {
    st.ChooseColumns(pressed - kFirstColumns + 1);
    board_.DrawNumber(NumberPlace::FreeCols, SizeOfCode(st.ColsCode), DrawTarget::Screen);
  } else if (pressed == kStart) {
    st.StartFreeGame();
    screen_.ChangeScreen(ScreenId::Briefing);
  } else if (pressed == kClear) {
    ClearChoice();
  } else if (pressed == kBack) {
    screen_.ResetGame(ResetMode::NewGame);
  }
}

void FreeGameScreen::ClearChoice() {
  Stages& st = stages_;
  if (st.RowsCode > 0) FreeGamePart(Look::Normal, st.RowsCode, DrawTarget::Screen);
  if (st.ColsCode > 0)
    FreeGamePart(Look::Normal, st.ColsCode + kFirstColumns - 1, DrawTarget::Screen);
  FreeGamePart(Look::Normal, kClear, DrawTarget::Screen);
  st.SetSizeCodes(0, 0);
  board_.DrawNumber(NumberPlace::FreeRows, 0, DrawTarget::Screen);  // a zero shows as nothing
  board_.DrawNumber(NumberPlace::FreeCols, 0, DrawTarget::Screen);
}

void FreeGameScreen::Hover(int x, int y) {
  MessageWindows& m = msg_;
  const int r = HitButton(x, y);
  if (r >= kFirstRows && r < kFirstColumns) {
    m.ShowMessageBlock(MessageKind::FreeGame, kRowsText);
  } else if (r >= kFirstColumns && r < kStart) {
    m.ShowMessageBlock(MessageKind::FreeGame, kColumnsText);
  } else if (r == kStart) {
    m.ShowMessageBlock(MessageKind::FreeGame, BothCodesSet() ? kStartText : kStartRefusedText);
  } else if (r == kClear) {
    if (AnyCodeSet()) m.ShowMessageBlock(MessageKind::FreeGame, kClearText);
  } else if (r == kBack) {
    m.ShowMessageBlock(MessageKind::FreeGame, kBackText);
  } else {
    m.ShowMessageBlock(MessageKind::FreeGame, kNoButtonText);
  }
}

Rect FreeGameScreen::PieceRect(int piece) {
  return lay::ButtonPlace(piece);
}

void FreeGameScreen::FreeGamePart(Look state, int piece, DrawTarget target) {
  Drawing& d = draw_;
  if (piece == kPanel) {
    d.CopyImageRect(lay::kPanel.Source, lay::kPanel.Place, slot::kInterfaceParts, target);
    return;
  }
  const Rect dst = PieceRect(piece);
  if (dst.IsEmpty()) return;
  if (piece == kBack) {
    if (state == Look::Normal || state == Look::Lit)
      d.CopyImageRect(layout::sheet::BackFace(int(state)), dst, slot::kInterfaceParts, target);
    return;
  }
  if (state == Look::Normal) {
    d.RestoreFromBack(dst);  // unselected: the setup's own picture, always on the screen
    return;
  }
  // The selected face of a size button is the face of its code, shared by rows and columns.
  Rect src;
  if (piece < kStart) {
    const int code = piece < kFirstColumns ? piece : piece - kFirstColumns + 1;
    src = layout::sheet::SizeFace(code);
  } else {
    src = layout::sheet::StartClearFace(piece - kStart);
  }
  d.CopyImageRect(src, dst, slot::kInterfaceParts, target);
}

}  // namespace ostaveen
