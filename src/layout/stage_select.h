// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the stage select (screen 4): the group list and its back button, the difficulty
// row, the two rows of stage buttons, and the pieces of the interface parts sheet placed on
// them. The hit test and the drawing use the same strips. Plain constants.
#pragma once

#include <array>

#include "layout/button_strip.h"
#include "layout/interface_sheet.h"
#include "layout/piece.h"

namespace ostaveen::layout::select {

constexpr ButtonStrip kGroupList{443, 120, 141, 27, 0, 4, 7};
constexpr Rect kBack = RectWH(462, 356, 103, 27);
constexpr ButtonStrip kDifficultyRow{373, 368, 80, 18, 4, 0, 3};
constexpr std::array kStageRows{Strip{Orientation::Row, {230, 194, 74, 74, 43, 0, 3}},
                                Strip{Orientation::Row, {230, 278, 74, 74, 43, 0, 2}}};

// The whole group list, as a highlight is removed from it.
constexpr Rect kGroupListArea = RectWH(443, 120, 141, 217);

constexpr Piece kGroupHeader = PieceAt(sheet::kGroupHeader, {432, 80});
// Group k (0-6) in a look, inactive, or closed.
constexpr Piece Group(int k, int look) {
  return Piece{sheet::GroupFace(k, look), kGroupList.Button(k, false)};
}
constexpr Piece GroupInactive(int k) {
  const Rect place = kGroupList.Button(k, false);
  return PieceAt(sheet::GroupFaceInactive(k), {place.Left + 2, place.Top + 2});
}
constexpr Piece GroupClosed(int k) {
  return Piece{sheet::kClosedGroupFace, kGroupList.Button(k, false)};
}
constexpr Piece Back(int look) {
  return Piece{sheet::BackFace(look), kBack};
}

constexpr Piece kDifficultyHeader = PieceAt(sheet::kDifficultyHeader, {227, 364});
constexpr Piece Difficulty(int k, int look) {
  return Piece{sheet::DifficultyFace(k, look), kDifficultyRow.Button(k, true)};
}

// Where stage k (0-4) stands: three in the first row, two in the second.
constexpr Rect StagePlace(int k) {
  return k < 3 ? kStageRows[0].Buttons.Button(k, true) : kStageRows[1].Buttons.Button(k - 3, true);
}
// The marker after stage k, at the right of its button.
constexpr Rect StageMarkerPlace(int k) {
  const Rect stage = StagePlace(k);
  return RectWH(stage.Left + 86, stage.Top + 25, sheet::kStageMarker.Width(),
                sheet::kStageMarker.Height());
}

}  // namespace ostaveen::layout::select
