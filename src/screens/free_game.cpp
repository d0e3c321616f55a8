// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/free_game.h"

#include "assets/archive_layout.h"
#include "platform/sjis.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

constexpr int kRowsPlace = 3;  // DrawNumber places of the chosen sizes
constexpr int kColsPlace = 4;
constexpr int kStart = 10;
constexpr int kClear = 11;
constexpr int kBack = 12;
constexpr int kFreeGameGroup = 7;

// Rows and columns are 2 * (code + 2): codes 1, 2, 3 give 6, 8, 10.
int SizeOfCode(int code) {
  return 2 * (code + 2);
}

}  // namespace

bool FreeGame::BothCodesSet() const {
  return g_.stages.RowsCode > 0 && g_.stages.ColsCode > 0;
}
bool FreeGame::AnyCodeSet() const {
  return g_.stages.RowsCode > 0 || g_.stages.ColsCode > 0;
}

void FreeGame::FreeGameScreen(int phase) {
  switch (phase) {
    case 0:
      Enter();
      break;
    case 1:
      g_.msg.ShowMessageBlock(15, 0);
      break;
    case 2:
      Press();
      break;
    case 3:
      Release();
      break;
    default:
      Hover(phase);
      break;
  }
}

// Every way into the setup, also the end of a free game, starts with no size chosen.
void FreeGame::Enter() {
  g_.stages.StageSelectReset();
  g_.board.BoardSetup(0);
  g_.stages.GroupNo = kFreeGameGroup;
  g_.draw.DrawImage(0, 0, slot::kMenuBackground, kToBack);
  g_.draw.DrawImage(0, 0, slot::kFreeGameOverlay, kToBack);
  FreeGamePart(0, 0, kToBack);
  FreeGamePart(0, kBack, kToBack);
}

// Only 6 rows and 6 or 8 columns are offered in this edition; the other size buttons drop the
// press without a sound.
void FreeGame::Press() {
  int& pressed = g_.input.PressedButton;
  const Stages& st = g_.stages;
  switch (pressed) {
    case 1:
    case kBack:
      break;
    case 4:
    case 5:
      // The previous column choice loses its selected look.
      if (st.ColsCode > 0) FreeGamePart(0, st.ColsCode + 3, kToScreen);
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
  g_.sound.PlaySoundEffect(1);
  FreeGamePart(1, pressed, kToScreen);
}

// A size button keeps its pressed look as the mark of the choice.
void FreeGame::Release() {
  Stages& st = g_.stages;
  const int pressed = g_.input.PressedButton;
  if (pressed >= 1 && pressed <= 3) {
    st.RowsCode = pressed;
    g_.board.DrawNumber(kRowsPlace, SizeOfCode(st.RowsCode), kToScreen);
  } else if (pressed >= 4 && pressed <= 9) {
    st.ColsCode = pressed - 3;
    g_.board.DrawNumber(kColsPlace, SizeOfCode(st.ColsCode), kToScreen);
  } else if (pressed == kStart) {
    st.StageInGroup = 1;
    st.StageNo = StagesBefore(kFreeGameGroup) + 1;
    st.Difficulty = st.RowsCode;
    g_.screen.ChangeScreen(13);
  } else if (pressed == kClear) {
    ClearChoice();
  } else if (pressed == kBack) {
    g_.screen.ResetGame(1);
  }
}

void FreeGame::ClearChoice() {
  Stages& st = g_.stages;
  if (st.RowsCode > 0) FreeGamePart(0, st.RowsCode, kToScreen);
  if (st.ColsCode > 0) FreeGamePart(0, st.ColsCode + 3, kToScreen);
  FreeGamePart(0, kClear, kToScreen);
  st.ColsCode = 0;
  st.RowsCode = 0;
  g_.board.DrawNumber(kRowsPlace, 0, kToScreen);  // a zero shows as nothing
  g_.board.DrawNumber(kColsPlace, 0, kToScreen);
}

void FreeGame::Hover(int phase) {
  MessageWindows& m = g_.msg;
  switch (phase) {
    case 8:
      m.ShowMessageBlock(15, 0);
      break;
    case 9:
      m.ShowMessageBlock(15, 1);
      break;
    case 10:
      m.ShowMessageBlock(15, 2);
      break;
    case 11:
      m.ShowMessageBlock(15, BothCodesSet() ? 3 : 6);  // says why start is refused
      break;
    case 12:
      if (AnyCodeSet()) m.ShowMessageBlock(15, 4);
      break;
    case 13:
      m.ShowMessageBlock(15, 5);
      break;
    default:
      break;
  }
}

Rect FreeGame::PieceRect(int piece) {
  if (piece >= 1 && piece <= 3) return RectWH(266 + 42 * (piece - 1), 252, 42, 27);
  if (piece >= 4 && piece <= 6) return RectWH(433 + 42 * (piece - 4), 236, 42, 27);
  if (piece >= 7 && piece <= 9) return RectWH(433 + 42 * (piece - 7), 263, 42, 27);
  if (piece == kStart || piece == kClear) return RectWH(467 + 48 * (piece - kStart), 324, 46, 17);
  if (piece == kBack) return RectWH(500, 370, 103, 27);
  return {};
}

void FreeGame::FreeGamePart(int state, int piece, int target) {
  Drawing& d = g_.draw;
  if (piece == 0) {
    d.CopyImageRect(RectWH(368, 402, 368, 166), RectWH(235, 190, 368, 166), slot::kInterfaceParts,
                    target);
    return;
  }
  const Rect dst = PieceRect(piece);
  if (dst.IsEmpty()) return;
  if (piece == kBack) {
    if (state == 0 || state == 1)
      d.CopyImageRect(RectWH(442 + 103 * state, 135, 103, 27), dst, slot::kInterfaceParts, target);
    return;
  }
  if (state == 0) {
    d.RestoreFromBack(dst);  // unselected: the setup's own picture, always on the screen
    return;
  }
  // The selected face of a size button is the face of its code, shared by rows and columns.
  Rect src;
  if (piece <= 9) {
    const int code = piece <= 3 ? piece : piece - 3;
    src = RectWH(387 + 42 * (code - 1), 367, 42, 27);
  } else {
    src = RectWH(639 + 46 * (piece - kStart), 366, 46, 17);
  }
  d.CopyImageRect(src, dst, slot::kInterfaceParts, target);
}

void FreeGame::DemoEndScreen(int phase) {
  Drawing& d = g_.draw;
  if (phase == 0) {
    d.StretchImage(slot::kPlainPicture, kToBack);
    d.CopyImageRect(RectWH(0, 0, 300, 40), RectWH(170, 420, 300, 40), slot::kLogo, kToBack);
  } else if (phase == 1) {
    d.SetFont(0);
    d.TextOut(kToScreen, 220, 280, sjis::FromUtf8("この後は本編で・・・ねっ！"));
  } else if (phase == 2) {
    g_.screen.ResetGame(3);  // the progress record stays
  }
}

}  // namespace ostaveen
