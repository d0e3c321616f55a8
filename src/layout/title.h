// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the opening and the title screen, and of the title parts sheet (image slot 13):
// its buttons, the header, the prompts of the three choices and the yes/no panel. `look` is 0
// (normal) or 1 (under the pointer or pressed). Plain constants.
#pragma once

#include "layout/button_strip.h"
#include "layout/piece.h"

namespace ostaveen::layout::title {

// The opening's logo (image slot 0), over the plain picture stretched over the screen.
constexpr Point kLogo{170, 220};

// The main menu's column (new game, gallery, quit) and the confirmation's row (yes, no).
constexpr ButtonStrip kMain{461, 170, 98, 23, 0, 4, 3};
constexpr ButtonStrip kConfirm{397, 373, 66, 21, 50, 0, 2};

// Main button n (1-3) in a look.
constexpr Piece MainButton(int n, int look) {
  return Piece{RectWH(98 * look, 23 * (n - 1), 98, 23), kMain.Button(n - 1, false)};
}
constexpr Piece kHeader = PieceAt(RectWH(132, 244, 98, 23), {461, 134});
// The prompt of choice `mode` (1-3), and the panel behind yes and no.
constexpr Piece Prompt(int mode) {
  return PieceAt(RectWH(0, 69 + 45 * (mode - 1), 230, 45), {377, 164});
}
constexpr Piece kAnswerPanel = PieceAt(RectWH(0, 204, 223, 40), {386, 363});
// Answer k (0 yes, 1 no) in a look.
constexpr Piece Answer(int k, int look) {
  return Piece{RectWH(66 * look, 244 + 21 * k, 66, 21), kConfirm.Button(k, true)};
}

// What an erase restores from the title background: as much as the page may have covered.
constexpr Rect kMainMenuErase = RectWH(377, 164, 232, 239);
constexpr Rect kConfirmErase = RectWH(461, 134, 98, 117);

}  // namespace ostaveen::layout::title
