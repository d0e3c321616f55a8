// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's aids: the LIFE and HINT icons, the hint, the one-level undo, giving up, and the
// retry reset that puts the puzzle's first deal back for another try.
#include <algorithm>

#include "assets/archive_layout.h"
#include "assets/drawing.h"
#include "layout/board.h"
#include "puzzle/board_model.h"
#include "puzzle/play_loop.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {

namespace lay = layout::board;

// Icon i is lit while it is below the count, spent otherwise.
void DrawIconRow(Drawing& draw, const ButtonStrip& icons, Rect (*face)(int frame), int count) {
  for (int i = 0; i < icons.Count; ++i) {
    const int frame = i < count ? 0 : 1;
    draw.CopyImageRect(face(frame), icons.Button(i, true), slot::kBoardParts, DrawTarget::Screen);
  }
}

}  // namespace

void PlayLoop::DrawLifeIcons() {
  DrawIconRow(draw_, lay::kLifeIcons, lay::LifeIconFace, Lives);
}

void PlayLoop::DrawHintIcons() {
  DrawIconRow(draw_, lay::kHintIcons, lay::HintIconFace, Hints);
}

// With exactly one life left, giving up offers no retry, although getting stuck would.
void PlayLoop::GiveUp() {
  PuzzleOutcome = Lives > 1 ? Outcome::GaveUpWithLives : Outcome::GaveUp;
  screen_.SwitchWithoutWipe(ScreenId::Briefing);
  screen_.ChangeScreen(ScreenId::Briefing);
}

// The board is full again exactly as first dealt; the briefing screen then brings it back
// through screen 14 without a new deal.
void PlayLoop::RetryReset() {
  board_.RestoreFirstDeal();
  board_.SetCount(0, 0);
  PuzzleOutcome = Outcome::None;
  // The briefing offers a retry only while lives remain; a count never goes below none.
  Lives = std::max(Lives - 1, 0);
  Hints = kFullHints;
}

// One level: every take replaces the snapshot, so undoing twice gives the same board.
void PlayLoop::Undo() {
  board_.BoardTiles(BoardTilesOp::Restore);
}

void PlayLoop::Hint() {
  // A press with no hints left has already been refused; this guards a direct call.
  if (Hints <= 0) return;
  Hints -= 1;
  DrawPlayButtons();  // HINT greyed once none is left
  DrawHintIcons();
  board_.ShowHint();
}

}  // namespace ostaveen
