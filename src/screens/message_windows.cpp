// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/message_windows.h"

#include "assets/archive_layout.h"
#include "layout/briefing.h"
#include "layout/message_windows.h"
#include "layout/stage_select.h"
#include "layout/story.h"
#include "puzzle/play_loop.h"
#include "scenario/script_store.h"
#include "scenario/script_text.h"
#include "scenario/story_player.h"
#include "screens/stage_model.h"

namespace ostaveen {

namespace {
namespace message = layout::message;
namespace select = layout::select;
namespace briefing = layout::briefing;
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
      d.ShadeRect(ShadeMode::BackToScreen, message::kPortraitWindow);
      d.DrawMasked(message::kPortrait.X, message::kPortrait.Y, slot::kFaceBase + portrait,
                   slot::kPortraitMask, d.Screen());
      return message::kPortraitText;
    }
    case Style::SidePanel:
      Copy(message::kSidePanel, DrawTarget::Screen);
      return message::kSidePanelText;
    case Style::Narration:
      story_.ClearTextWindow();
      return layout::story::kNarrationText;
    case Style::Small:
      DrawPart(Look::Lit, part::kSmallWindow, DrawTarget::Screen);
      return message::kSmallWindowText;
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
    draw_.TextOut(DrawTarget::Screen, origin.X, origin.Y + message::kLineStep * int(i), lines[i]);
}

void MessageWindows::Copy(const Piece& piece, DrawTarget target) {
  draw_.CopyImageRect(piece.Source, piece.Place, slot::kInterfaceParts, target);
}

void MessageWindows::DrawPart(Look state, int piece, DrawTarget target) {
  const bool plain = state == Look::Normal || state == Look::Lit;
  const int look = int(state);
  if (piece == part::kRetry) {
    if (plain) {
      Copy(briefing::Retry(look), target);
    } else if (state == Look::Inactive) {
      Copy(briefing::InactiveFrame(briefing::kRetryPlace), target);
      Copy(briefing::Retry(look), target);
    }
  } else if (piece == part::kOutcomeSecond || piece == part::kOutcomeBack) {
    const Piece button = briefing::OutcomeButton(piece - part::kOutcomeSecond, look);
    if (state == Look::Inactive) Copy(briefing::InactiveFrame(button.Place), target);
    if (plain || state == Look::Inactive) Copy(button, target);
  } else if (piece == part::kBack) {
    if (plain)
      Copy(select::Back(look), target);
    else if (state == Look::Closed)
      draw_.RestoreFromBack(select::kBack);  // erases the button, always on the screen
  } else if (piece == part::kGroupHeader) {
    if (state == Look::Normal)
      Copy(select::kGroupHeader, target);
    else
      draw_.RestoreFromBack(select::kGroupListArea);  // removes a highlight, always on the screen
  } else if (piece >= part::kFirstGroup && piece < part::kFirstGroup + 7) {
    const int k = piece - part::kFirstGroup;
    if (plain)
      Copy(select::Group(k, look), target);
    else if (state == Look::Inactive)
      Copy(select::GroupInactive(k), target);
    else if (state == Look::Closed)
      Copy(select::GroupClosed(k), target);
  } else if (piece == part::kDifficultyHeader) {
    if (state == Look::Normal) Copy(select::kDifficultyHeader, target);
  } else if (piece >= part::kFirstDifficulty && piece < part::kFirstDifficulty + 3) {
    if (plain) Copy(select::Difficulty(piece - part::kFirstDifficulty, look), target);
  } else if (piece >= part::kFirstStage && piece < part::kFirstStage + 5) {
    DrawStagePart(state, piece, target);
  } else if (piece == part::kSmallWindow) {
    if (state == Look::Lit) Copy(message::kSmallWindow, target);
  }
}

// A stage button of the current group, or the marker that follows it. The look tells how far
// the player got in the group: cleared, the next stage to play, or still closed.
void MessageWindows::DrawStagePart(Look state, int piece, DrawTarget target) {
  const int k = piece - part::kFirstStage;
  if (state == Look::Inactive) {
    Copy(Piece{layout::sheet::kStageMarker, select::StageMarkerPlace(k)}, target);
    return;
  }
  if (state != Look::Normal && state != Look::Lit) return;
  const int look = int(state);
  const int n = k + 1;
  const int progress = stages_.GroupProgress.Get(stages_.GroupNo);
  Rect face = layout::sheet::StageClosed(look);
  if (n <= progress) {
    face = layout::sheet::StageCleared(look);
  } else if (n == progress + 1) {
    // Only group 1 has stages in this edition; any other group would show the same face.
    face = layout::sheet::StageNext(look);
  }
  Copy(Piece{face, select::StagePlace(k)}, target);
}

}  // namespace ostaveen
