// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input.h"

#include <array>

#include "shell/game.h"

namespace ostaveen {

namespace {

struct Strip {
  int Orientation;
  ButtonStrip Buttons;
};

constexpr ButtonStrip kTitleMain{461, 170, 98, 23, 0, 4, 3};
constexpr ButtonStrip kTitleConfirm{397, 373, 66, 21, 50, 0, 2};
constexpr ButtonStrip kGroupList{443, 120, 141, 27, 0, 4, 7};
constexpr ButtonStrip kDifficultyRow{373, 368, 80, 18, 4, 0, 3};
constexpr ButtonStrip kGalleryItemPanel{476, 433, 29, 22, 1, 0, 4};
constexpr ButtonStrip kResultColumn{280, 203, 90, 27, 0, 8, 3};
constexpr Rect kSelectBack = RectWH(462, 356, 103, 27);
constexpr Rect kFreeGameBack = RectWH(500, 370, 103, 27);

constexpr std::array kBoardStrips{Strip{kRow, {188, 445, 50, 14, 0, 0, 1}},
                                  Strip{kRow, {325, 445, 50, 14, 27, 0, 2}}};
constexpr std::array kStageStrips{Strip{kRow, {230, 194, 74, 74, 43, 0, 3}},
                                  Strip{kRow, {230, 278, 74, 74, 43, 0, 2}}};
constexpr std::array kBriefingStrips{Strip{kColumn, {340, 210, 103, 27, 0, 0, 1}},
                                     Strip{kColumn, {340, 250, 90, 27, 0, 13, 2}},
                                     Strip{kColumn, {266, 252, 42, 27, 0, 0, 3}}};
constexpr std::array kFreeGameStrips{
    Strip{kRow, {266, 252, 42, 27, 0, 0, 3}}, Strip{kRow, {433, 236, 42, 27, 0, 0, 3}},
    Strip{kRow, {433, 263, 42, 27, 0, 0, 3}}, Strip{kRow, {467, 324, 46, 17, 2, 0, 2}}};

// A screen with one strip: a column when it has no horizontal gap, a row otherwise.
int HitSingle(int x, int y, const ButtonStrip& s) {
  return HitStrip(s.GapX == 0 ? kColumn : kRow, x, y, s);
}

// Several strips, tried in order and numbered on from one strip to the next.
int HitSeveral(int x, int y, std::span<const Strip> strips) {
  int total = 0;
  for (const Strip& s : strips) {
    int r = HitStrip(s.Orientation, x, y, s.Buttons);
    if (r > 0) return total + r;
    total += s.Buttons.Count;
  }
  return 0;
}

}  // namespace

int HitStrip(int orientation, int x, int y, const ButtonStrip& s) {
  if (orientation == kRow) {
    if (y < s.Top || y >= s.Top + s.Height) return 0;
    for (int i = 0; i < s.Count; ++i) {
      int left = s.Left + i * (s.Width + s.GapX);
      if (x >= left && x < left + s.Width) return i + 1;
    }
  } else if (orientation == kColumn) {
    if (x < s.Left || x >= s.Left + s.Width) return 0;
    for (int i = 0; i < s.Count; ++i) {
      int top = s.Top + i * (s.Height + s.GapY);
      if (y >= top && y < top + s.Height) return i + 1;
    }
  }
  return 0;
}

int HitButtonAt(const HitContext& c, int x, int y) {
  switch (c.ScreenNo) {
    case 1:
      return HitSingle(x, y, c.TitleMode == 0 ? kTitleMain : kTitleConfirm);
    case 3:
      return HitSeveral(x, y, kBoardStrips);
    case 4:
      if (c.GroupNo == 0) {
        int r = HitSingle(x, y, kGroupList);
        if (r == 0 && kSelectBack.Contains(x, y)) r = 8;
        return r;
      }
      if (c.Difficulty == 0) return HitSingle(x, y, kDifficultyRow);
      return HitSeveral(x, y, kStageStrips);
    case 8:
      return HitSingle(x, y, kGalleryItemPanel);
    case 10:
      return HitSingle(x, y, kResultColumn);
    case 13:
      return HitSeveral(x, y, kBriefingStrips);
    case 15: {
      int r = HitSeveral(x, y, kFreeGameStrips);
      if (r == 0 && kFreeGameBack.Contains(x, y)) r = 12;
      return r;
    }
    default:
      return 0;
  }
}

int HitGalleryButton(int x, int y) {
  std::array<Strip, 8> rows{};
  for (int r = 1; r <= 8; ++r)
    rows[std::size_t(r - 1)] = Strip{kRow, {29, 145 + 27 * (r - 1), 52, 26, 1, 1, r == 7 ? 7 : 8}};
  return HitSeveral(x, y, rows);
}

int Input::HitButton(int x, int y) const {
  HitContext c{g_.screen.ScreenNo, g_.screen.TitleMode, g_.stages.GroupNo, g_.stages.Difficulty};
  return HitButtonAt(c, x, y);
}

void Input::ImageBaMouseDown(MouseButton button, int x, int y) {
  if (button != MouseButton::Left || g_.form.TransitionRunning()) return;
  PressedButton = 0;
  switch (g_.screen.ScreenNo) {
    case 1:
      PressedButton = HitButton(x, y);
      g_.title.TitleScreen(2);
      break;
    case 2:
      PressedButton = HitGalleryButton(x, y);
      if (PressedButton > 0) g_.gallery.GalleryScreen(1);
      g_.gallery.GalleryScreen(2);
      break;
    case 3:
      if (g_.form.Shi_Timer.Enabled()) {
        if (g_.play.PuzzleStep == 1) g_.play.BoardDisplay(6);
        break;
      }
      PressedButton = HitButton(x, y);
      if (PressedButton != 0) {
        g_.play.BoardCommand(1);
      } else if (g_.play.PuzzleStep == 2 && !g_.play.TakeUnderway()) {
        auto [col, row] = g_.board.HitBoardCell(x, y);
        g_.board.BoardClickCell(col, row);
      }
      break;
    case 4:
      PressedButton = HitButton(x, y);
      g_.select.StageSelectScreen(2, 0);
      break;
    case 5:
      g_.cg.EndCGViewer();
      break;
    case 7:
      g_.sound.PlaySoundEffect(1);
      break;
    case 8:
      PressedButton = HitButton(x, y);
      g_.gallery.GalleryScreen(6);
      break;
    case 9:
      g_.play.BoardCommand(5);
      break;
    case 10:
      PressedButton = HitButton(x, y);
      g_.result.ResultScreen(2);
      break;
    case 13:
      PressedButton = HitButton(x, y);
      g_.briefing.BriefingScreen(2);
      break;
    case 15:
      PressedButton = HitButton(x, y);
      g_.freeGame.FreeGameScreen(2);
      break;
    default:
      break;
  }
}

void Input::ImageBaMouseUp(MouseButton button, int x, int y) {
  (void)x;
  (void)y;  // screens act on the button under the press, not under the release
  if (button != MouseButton::Left || g_.form.TransitionRunning()) return;
  if (g_.screen.ScreenNo == 0) return;
  switch (g_.screen.ScreenNo) {
    case 1:
      g_.title.TitleScreen(3);
      break;
    case 2:
      g_.gallery.GalleryScreen(3);
      break;
    case 3:
      g_.play.BoardCommand(2);
      break;
    case 4:
      g_.select.StageSelectScreen(3, 0);
      break;
    case 6:
      if (g_.form.CG_Timer.Tag != 1) g_.story.AdvanceStory();
      break;
    case 7:
      g_.freeGame.DemoEndScreen(2);
      break;
    case 8:
      g_.gallery.GalleryScreen(7);
      break;
    case 9:
      g_.play.BoardCommand(6);
      break;
    case 10:
      g_.result.ResultScreen(3);
      break;
    case 13:
      g_.briefing.BriefingScreen(3);
      break;
    case 15:
      g_.freeGame.FreeGameScreen(3);
      break;
    default:
      break;
  }
  PressedButton = 0;
}

void Input::ImageBaMouseMove(int x, int y) {
  const Form& f = g_.form;
  if (f.Cha_Timer.Enabled() || f.J_Timer.Enabled() || f.Shi_Timer.Enabled()) return;
  if (PressedButton > 0) return;
  switch (g_.screen.ScreenNo) {
    case 1: {
      g_.title.TitleScreen(1);
      int b = HitButton(x, y);
      if (b > 0 && ButtonEnabled.Get(b) == 0) b = 0;
      if (g_.screen.TitleMode > 0 && b > 0) b += 6;
      if (b > 0) g_.title.DrawTitlePart(1, b, 0);
      break;
    }
    case 4: {
      int b = HitButton(x, y);
      if (g_.stages.GroupNo == 0) g_.select.StageSelectScreen(7, b);
      break;
    }
    case 10:
      g_.result.ResultScreen(HitButton(x, y) + 4);
      break;
    case 15:
      HoverFreeGame(x, y);
      break;
    default:
      break;
  }
}

void Input::HoverFreeGame(int x, int y) {
  int r = HitButton(x, y);
  int code = 8;
  if (r >= 1 && r <= 3)
    code = 9;
  else if (r >= 4 && r <= 9)
    code = 10;
  else if (r == 10)
    code = 11;
  else if (r == 11)
    code = 12;
  else if (r == 12)
    code = 13;
  g_.freeGame.FreeGameScreen(code);
}

}  // namespace ostaveen
