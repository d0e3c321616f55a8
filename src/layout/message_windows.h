// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the message windows of the menu screens: each window's place and the point of
// its first text line. The narration window is the story's (layout/story.h). Plain constants.
#pragma once

#include "layout/interface_sheet.h"
#include "layout/piece.h"

namespace ostaveen::layout::message {

constexpr int kLineStep = 20;  // pixels from one text line to the next

// The portrait window: the back buffer's picture darkened, the portrait at its corner.
constexpr Rect kPortraitWindow = RectWH(50, 50, 540, 102);
constexpr Point kPortrait{kPortraitWindow.Left + 1, kPortraitWindow.Top + 1};
constexpr Point kPortraitText{kPortraitWindow.Left + 122, kPortraitWindow.Top + 15};

constexpr Piece kSidePanel = PieceAt(sheet::kSidePanel, {200, 79});
constexpr Point kSidePanelText{240, 109};

constexpr Piece kSmallWindow = PieceAt(sheet::kSmallWindow, {210, 80});
constexpr Point kSmallWindowText{255, 90};

}  // namespace ostaveen::layout::message
