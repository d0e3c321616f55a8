// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What must hold of a game after every event, whatever the events were: the soak test checks it
// after each of its random events, the replay fuzz target after each command. Reads the game's
// state, never changes it.
#pragma once

#include <string>

namespace ostaveen {
class Game;
}

namespace ostaveen::fuzz {

// What is wrong with the game right now, or an empty text:
// - ScreenNo is one of the game's screens (0-15, without 11);
// - while the board or its outcome is shown (after the deal), every tile kind on the board occurs
//   an even number of times, and the empty marks (Hantei) say "empty" exactly where a cell holds
//   no tile;
// - on the board screen in play, once no removal is pending (see below), TilesLeft and MovesLeft
//   are those of the board and the board is closed: no gap inside a row, empty rows only at the
//   bottom.
// The text starts with the kind of the failure ("screen", "kinds", "marks", "counts", "closed")
// and a colon.
std::string CheckInvariants(const Game& game);

// Whether the game is in the middle of a take: a take waits for its release (the selection is
// left on the second tile's emptied cell), or the removal sequence runs.
bool RemovalPending(const Game& game);

}  // namespace ostaveen::fuzz
