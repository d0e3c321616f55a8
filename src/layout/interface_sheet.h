// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface parts sheet (image slot 14): where each face, frame and panel lies in it. The
// menu screens' layout tables place these on the screen. `look` is 0 (normal), 1 (under the
// pointer or pressed) or, where a piece has one, 2 (inactive). Plain constants.
#pragma once

#include "platform/geometry.h"

namespace ostaveen::layout::sheet {

// The outcome's retry button: normal, lit and inactive faces side by side.
constexpr Rect RetryFace(int look) {
  return RectWH(442 + 103 * look, 27, 103, 27);
}
// The frame drawn round an inactive button, as wide as the button and its border.
constexpr Rect InactiveFrame(int width) {
  return RectWH(376, 54, width, 29);
}
// The column of three buttons the outcome and the stage clear share: 0 the save button that
// this edition never offers, 1 back to the stage select, 2 on to the next stage.
constexpr Rect ColumnFace(int i, int look) {
  return RectWH(481 + 90 * look, 54 + 27 * i, 90, 27);
}
// The back button of the stage select and the free game setup.
constexpr Rect BackFace(int look) {
  return RectWH(442 + 103 * look, 135, 103, 27);
}

constexpr Rect kGroupHeader = RectWH(219, 310, 157, 28);
// Group k (0-6); the free game's face lies apart, below the others.
constexpr int GroupFaceTop(int k) {
  return k == 6 ? 676 : 27 * k;
}
constexpr Rect GroupFace(int k, int look) {
  return RectWH(141 * look, GroupFaceTop(k), 141, 27);
}
// The inactive look is the face without its 2-pixel border.
constexpr Rect GroupFaceInactive(int k) {
  return RectWH(2, GroupFaceTop(k) + 2, 137, 23);
}
constexpr Rect kClosedGroupFace = RectWH(282, 135, 141, 27);

constexpr Rect kDifficultyHeader = RectWH(219, 338, 125, 28);
constexpr Rect DifficultyFace(int k, int look) {
  return RectWH(282 + 80 * look, 18 * k, 80, 18);
}

// A stage button: cleared, the next one to play, or still closed.
constexpr Rect StageCleared(int look) {
  return RectWH(367, 162 + 74 * look, 74, 74);
}
constexpr Rect StageNext(int look) {
  return look == 0 ? RectWH(602, 602, 74, 74) : RectWH(219, 236, 74, 74);
}
constexpr Rect StageClosed(int look) {
  return RectWH(219, 162 + 74 * look, 74, 74);
}
constexpr Rect kStageMarker = RectWH(282, 108, 20, 25);  // after every stage but the last

constexpr Rect kSidePanel = RectWH(0, 162, 219, 240);
constexpr Rect kSmallWindow = RectWH(282, 676, 394, 75);

constexpr Rect kResultPanel = RectWH(441, 162, 314, 205);
constexpr Rect kResultLabelBox = RectWH(219, 366, 168, 29);

constexpr Rect kFreeGamePanel = RectWH(368, 402, 368, 166);
// The selected face of a size code m (1-6); rows and columns share it.
constexpr Rect SizeFace(int m) {
  return RectWH(387 + 42 * (m - 1), 367, 42, 27);
}
// Start (0) and clear (1), selected.
constexpr Rect StartClearFace(int i) {
  return RectWH(639 + 46 * i, 366, 46, 17);
}

}  // namespace ostaveen::layout::sheet
