// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/message_windows.h"

#include "assets/archive_layout.h"
#include "puzzle/play_loop.h"
#include "scenario/script_store.h"
#include "scenario/script_text.h"
#include "scenario/story_player.h"
#include "screens/stage_model.h"

namespace ostaveen {

namespace {

constexpr int kPortraitMaskSlot = 29;
constexpr int kLineStep = 20;
constexpr Rect kBackButton = RectWH(462, 356, 103, 27);
constexpr Rect kGroupList = RectWH(443, 120, 141, 217);

}  // namespace

std::string MessageWindows::MessageLabel(MessageKind kind, int n) const {
  switch (kind) {
    case MessageKind::Info:
      return "*Info_" + std::to_string(stages_.GroupNo);
    case MessageKind::GroupDescription:
      return "*Se_" + std::to_string(n);
    case MessageKind::GroupLevel:
      return "*Lv_" + std::to_string(n);
    case MessageKind::RetryOffer:
      return "*Re_" + std::to_string(n);
    case MessageKind::Lost:
      return "*Lose_" + std::to_string(n);
    case MessageKind::StageList:
      return "*Bamen_" + std::to_string(n);
    case MessageKind::SaveDefault:
    case MessageKind::SaveButton:
      return "*save_" + std::to_string(n);
    case MessageKind::FreeGame:
      return "*free_" + std::to_string(n);
    case MessageKind::FreeGameOutcome:
      return "*free_game_" + std::to_string(int(play_.PuzzleOutcome));
  }
  return {};
}

MessageWindows::Style MessageWindows::StyleOf(MessageKind kind) const {
  switch (kind) {
    case MessageKind::Info:
    case MessageKind::FreeGameOutcome:
      return Style::Portrait;
    case MessageKind::GroupDescription:
    case MessageKind::GroupLevel:
      return Style::SidePanel;
    case MessageKind::Lost:
      return Style::Narration;
    case MessageKind::RetryOffer:
    case MessageKind::StageList:
    case MessageKind::SaveDefault:
    case MessageKind::FreeGame:
    case MessageKind::SaveButton:
      return Style::Small;
  }
  return Style::None;
}

void MessageWindows::ShowMessageBlock(MessageKind kind, int n) {
  const Style style = StyleOf(kind);
  if (style == Style::None) return;
  // Only the portrait window takes n as a picture; for the others it numbers the label.
  const Point origin = DrawWindow(style, n);
  PrintBlock(MessageLabel(kind, n), origin);
}

// Draws the window and gives the point where its first text line goes.
Point MessageWindows::DrawWindow(Style style, int portrait) {
  Drawing& d = draw_;
  switch (style) {
    case Style::Portrait: {
      // Both portrait kinds stand at the top of the screen. The shade shows the back buffer's
      // picture darkened, so the window never reaches the back buffer itself.
      constexpr int x = 50, y = 50;
      d.ShadeRect(ShadeMode::BackToScreen, RectWH(x, y, 540, 102));
      d.DrawMasked(x + 1, y + 1, kPortraitMaskSlot + portrait, kPortraitMaskSlot, d.Screen());
      return {x + 122, y + 15};
    }
    case Style::SidePanel:
      d.CopyImageRect(RectWH(0, 162, 219, 240), RectWH(200, 79, 219, 240), slot::kInterfaceParts,
                      DrawTarget::Screen);
      return {240, 109};
    case Style::Narration:
      story_.ClearTextWindow();
      return {45, 390};
    case Style::Small:
      DrawPart(Look::Lit, part::kSmallWindow, DrawTarget::Screen);
      return {255, 90};
    case Style::None:
      break;
  }
  return {};
}

// The block under its label, one line every 20 pixels, up to "END". A label the script lacks
// leaves the window empty, and a block without "END" stops at the end of the script.
void MessageWindows::PrintBlock(const std::string& label, Point origin) {
  draw_.SetFont(FontPreset::White);
  const auto lines = scenario::MessageBlockLines(script_.Lines(), label);
  for (std::size_t i = 0; i < lines.size(); ++i)
    draw_.TextOut(DrawTarget::Screen, origin.X, origin.Y + kLineStep * int(i), lines[i]);
}

void MessageWindows::Copy(int srcLeft, int srcTop, int width, int height, int dstLeft, int dstTop,
                          DrawTarget target) {
  draw_.CopyImageRect(RectWH(srcLeft, srcTop, width, height),
                      RectWH(dstLeft, dstTop, width, height), slot::kInterfaceParts, target);
}

void MessageWindows::DrawPart(Look state, int piece, DrawTarget target) {
  const bool plain = state == Look::Normal || state == Look::Lit;
  const int s = int(state);
  if (piece == part::kRetry) {
    if (plain) {
      Copy(442 + 103 * s, 27, 103, 27, 340, 210, target);
    } else if (state == Look::Inactive) {
      Copy(376, 54, 105, 29, 339, 209, target);
      Copy(648, 27, 103, 27, 340, 210, target);
    }
  } else if (piece == part::kOutcomeSecond || piece == part::kOutcomeBack) {
    const int i = piece - part::kOutcomeSecond;
    if (plain) {
      Copy(481 + 90 * s, 54 + 27 * i, 90, 27, 340, 250 + 40 * i, target);
    } else if (state == Look::Inactive) {
      Copy(376, 54, 92, 29, 339, 249 + 40 * i, target);
      Copy(481 + 90 * s, 54 + 27 * i, 90, 27, 340, 250 + 40 * i, target);
    }
  } else if (piece == part::kBack) {
    if (plain)
      Copy(442 + 103 * s, 135, 103, 27, 462, 356, target);
    else if (state == Look::Closed)
      draw_.RestoreFromBack(kBackButton);  // erases the button, always on the screen
  } else if (piece == part::kGroupHeader) {
    if (state == Look::Normal)
      Copy(219, 310, 157, 28, 432, 80, target);
    else
      draw_.RestoreFromBack(kGroupList);  // removes a highlight, always on the screen
  } else if (piece >= part::kFirstGroup && piece < part::kFirstGroup + 7) {
    const int k = piece - part::kFirstGroup;
    const int y0 = k == 6 ? 676 : 27 * k;
    if (plain)
      Copy(141 * s, y0, 141, 27, 443, 120 + 31 * k, target);
    else if (state == Look::Inactive)
      Copy(2, y0 + 2, 137, 23, 445, 122 + 31 * k, target);  // the face without its border
    else if (state == Look::Closed)
      Copy(282, 135, 141, 27, 443, 120 + 31 * k, target);
  } else if (piece == part::kDifficultyHeader) {
    if (state == Look::Normal) Copy(219, 338, 125, 28, 227, 364, target);
  } else if (piece >= part::kFirstDifficulty && piece < part::kFirstDifficulty + 3) {
    const int k = piece - part::kFirstDifficulty;
    if (plain) Copy(282 + 80 * s, 18 * k, 80, 18, 373 + 84 * k, 368, target);
  } else if (piece >= part::kFirstStage && piece < part::kFirstStage + 5) {
    DrawStagePart(state, piece, target);
  } else if (piece == part::kSmallWindow) {
    if (state == Look::Lit) Copy(282, 676, 394, 75, 210, 80, target);
  }
}

// A stage button of the current group, or the marker that follows it. The look tells how far
// the player got in the group: cleared, the next stage to play, or still closed.
void MessageWindows::DrawStagePart(Look state, int piece, DrawTarget target) {
  const int k = piece - part::kFirstStage;
  const int column = k % 3;
  const bool firstRow = k < 3;
  if (state == Look::Inactive) {
    Copy(282, 108, 20, 25, 316 + 117 * column, firstRow ? 219 : 303, target);
    return;
  }
  if (state != Look::Normal && state != Look::Lit) return;
  const int s = int(state);
  const int n = k + 1;
  const int progress = stages_.GroupProgress.Get(stages_.GroupNo);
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
