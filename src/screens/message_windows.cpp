// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/message_windows.h"

#include "assets/archive_layout.h"
#include "scenario/script_text.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

constexpr int kPortraitMaskSlot = 29;
constexpr int kLineStep = 20;
constexpr Rect kBackButton = RectWH(462, 356, 103, 27);
constexpr Rect kGroupList = RectWH(443, 120, 141, 217);

}  // namespace

std::string MessageWindows::MessageLabel(int kind, int n) const {
  switch (kind) {
    case 0:
      return "*Info_" + std::to_string(g_.stages.GroupNo);
    case 1:
      return "*Se_" + std::to_string(n);
    case 2:
      return "*Lv_" + std::to_string(n);
    case 4:
      return "*Re_" + std::to_string(n);
    case 5:
      return "*Lose_" + std::to_string(n);
    case 8:
      return "*Bamen_" + std::to_string(n);
    case 14:
    case 18:
      return "*save_" + std::to_string(n);
    case 15:
      return "*free_" + std::to_string(n);
    case 16:
      return "*free_game_" + std::to_string(g_.play.PuzzleOutcome);
    default:
      return {};
  }
}

MessageWindows::Style MessageWindows::StyleOf(int kind) const {
  switch (kind) {
    case 0:
    case 16:
      return Style::Portrait;
    case 1:
    case 2:
      return Style::SidePanel;
    case 5:
      return Style::Narration;
    case 4:
    case 8:
    case 14:
    case 15:
    case 18:
      return Style::Small;
    default:
      return Style::None;
  }
}

void MessageWindows::ShowMessageBlock(int kind, int n) {
  const Style style = StyleOf(kind);
  if (style == Style::None) return;
  // Only the portrait window takes n as a picture; for the others it numbers the label.
  const Point origin = DrawWindow(style, n);
  PrintBlock(MessageLabel(kind, n), origin);
}

// Draws the window and gives the point where its first text line goes.
Point MessageWindows::DrawWindow(Style style, int portrait) {
  Drawing& d = g_.draw;
  switch (style) {
    case Style::Portrait: {
      // Both portrait kinds stand at the top of the screen. The shade shows the back buffer's
      // picture darkened, so the window never reaches the back buffer itself.
      constexpr int x = 50, y = 50;
      d.ShadeRect(1, RectWH(x, y, 540, 102));
      d.DrawMasked(x + 1, y + 1, kPortraitMaskSlot + portrait, kPortraitMaskSlot, d.Screen());
      return {x + 122, y + 15};
    }
    case Style::SidePanel:
      d.CopyImageRect(RectWH(0, 162, 219, 240), RectWH(200, 79, 219, 240), slot::kInterfaceParts,
                      kToScreen);
      return {240, 109};
    case Style::Narration:
      g_.story.ClearTextWindow();
      return {45, 390};
    case Style::Small:
      DrawPart(kLookLit, 90, kToScreen);
      return {255, 90};
    case Style::None:
      break;
  }
  return {};
}

// The block under its label, one line every 20 pixels, up to "END". A label the script lacks
// leaves the window empty, and a block without "END" stops at the end of the script.
void MessageWindows::PrintBlock(const std::string& label, Point origin) {
  g_.draw.SetFont(0);
  const auto lines = scenario::MessageBlockLines(g_.script.Lines(), label);
  for (std::size_t i = 0; i < lines.size(); ++i)
    g_.draw.TextOut(kToScreen, origin.X, origin.Y + kLineStep * int(i), lines[i]);
}

void MessageWindows::Copy(int srcLeft, int srcTop, int width, int height, int dstLeft, int dstTop,
                          int target) {
  g_.draw.CopyImageRect(RectWH(srcLeft, srcTop, width, height),
                        RectWH(dstLeft, dstTop, width, height), slot::kInterfaceParts, target);
}

void MessageWindows::DrawPart(int state, int piece, int target) {
  const bool plain = state == kLookNormal || state == kLookLit;
  const int s = state;
  if (piece == 1) {
    if (plain) {
      Copy(442 + 103 * s, 27, 103, 27, 340, 210, target);
    } else if (state == kLookInactive) {
      Copy(376, 54, 105, 29, 339, 209, target);
      Copy(648, 27, 103, 27, 340, 210, target);
    }
  } else if (piece == 2 || piece == 3) {
    const int i = piece - 2;
    if (plain) {
      Copy(481 + 90 * s, 54 + 27 * i, 90, 27, 340, 250 + 40 * i, target);
    } else if (state == kLookInactive) {
      Copy(376, 54, 92, 29, 339, 249 + 40 * i, target);
      Copy(481 + 90 * s, 54 + 27 * i, 90, 27, 340, 250 + 40 * i, target);
    }
  } else if (piece == 8) {
    if (plain)
      Copy(442 + 103 * s, 135, 103, 27, 462, 356, target);
    else if (state == kLookClosed)
      g_.draw.RestoreFromBack(kBackButton);  // erases the button, always on the screen
  } else if (piece == 20) {
    if (state == kLookNormal)
      Copy(219, 310, 157, 28, 432, 80, target);
    else
      g_.draw.RestoreFromBack(kGroupList);  // removes a highlight, always on the screen
  } else if (piece >= 21 && piece <= 27) {
    const int k = piece - 21;
    const int y0 = piece == 27 ? 676 : 27 * k;
    if (plain)
      Copy(141 * s, y0, 141, 27, 443, 120 + 31 * k, target);
    else if (state == kLookInactive)
      Copy(2, y0 + 2, 137, 23, 445, 122 + 31 * k, target);  // the face without its border
    else if (state == kLookClosed)
      Copy(282, 135, 141, 27, 443, 120 + 31 * k, target);
  } else if (piece == 30) {
    if (state == kLookNormal) Copy(219, 338, 125, 28, 227, 364, target);
  } else if (piece >= 31 && piece <= 33) {
    const int k = piece - 31;
    if (plain) Copy(282 + 80 * s, 18 * k, 80, 18, 373 + 84 * k, 368, target);
  } else if (piece >= 41 && piece <= 45) {
    DrawStagePart(state, piece, target);
  } else if (piece == 90) {
    if (state == kLookLit) Copy(282, 676, 394, 75, 210, 80, target);
  }
}

// A stage button of the current group, or the marker that follows it. The look tells how far
// the player got in the group: cleared, the next stage to play, or still closed.
void MessageWindows::DrawStagePart(int state, int piece, int target) {
  const int k = piece - 41;
  const int column = k % 3;
  const bool firstRow = k < 3;
  if (state == kLookInactive) {
    Copy(282, 108, 20, 25, 316 + 117 * column, firstRow ? 219 : 303, target);
    return;
  }
  if (state != kLookNormal && state != kLookLit) return;
  const int s = state;
  const int n = k + 1;
  const int progress = g_.stages.GroupProgress.Get(g_.stages.GroupNo);
  int srcLeft = 219, srcTop = 162 + 74 * s;  // closed
  if (n <= progress) {
    srcLeft = 367;
    srcTop = 162 + 74 * s;
  } else if (n == progress + 1) {
    // Only group 1 has stages in this edition; any other group would show the same face.
    srcLeft = s == 0 ? 602 : 219;
    srcTop = s == 0 ? 602 : 236;
  }
  Copy(srcLeft, srcTop, 74, 74, 230 + 117 * column, firstRow ? 194 : 278, target);
}

}  // namespace ostaveen
