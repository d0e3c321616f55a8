// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the story scene (screen 6): the narration window and its text rows, the page
// prompt, the notice box, and the four speech boxes with their faces. Plain constants.
#pragma once

#include <array>

#include "platform/geometry.h"

namespace ostaveen::layout::story {

constexpr Rect kNarrationWindow{25, 380, 615, 460};
constexpr Point kNarrationText{45, 390};
constexpr int kTextRowHeight = 20;
constexpr int kPageRows = 3;
// The page prompt "▼", drawn at the top-left of this rectangle and 5 pixels lower in odd phases.
constexpr Rect kPromptRect{560, 435, 575, 455};
constexpr int kPromptDrop = 5;

// The notice of a scene without a label, row `row`, and its text point.
constexpr Rect NoticeBox(int row) {
  return RectWH(50, 100 + kTextRowHeight * row, 100, kTextRowHeight);
}
constexpr Point NoticeText(int row) {
  return Point{60, 100 + kTextRowHeight * row};
}

struct SpeechBox {
  Rect Box;
  Point Face;  // top-left of the face
  Point Text;  // first text row
};
constexpr int kFaceSize = 100;
// Boxes 1-4 ([0] is box 1). Character 1 always speaks in box 1, others in boxes 2-4.
constexpr std::array<SpeechBox, 4> kSpeechBoxes{{{{25, 358, 465, 460}, {26, 359}, {147, 373}},
                                                 {{175, 20, 615, 122}, {514, 21}, {195, 35}},
                                                 {{25, 132, 465, 234}, {26, 133}, {147, 147}},
                                                 {{175, 244, 615, 346}, {514, 245}, {195, 259}}}};

}  // namespace ostaveen::layout::story
