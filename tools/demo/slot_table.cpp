// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/demo_internal.h"
#include "layout/board.h"
#include "layout/screen.h"
#include "platform/errors.h"

namespace ostaveen::demo {
namespace {

namespace board = layout::board;
// The cells of a board n cells wide, and its frame picture round them.
constexpr int Cells(int n) {
  return board::kCell * n;
}
constexpr int Frame(int n) {
  return Cells(n) + 2 * board::kFrameBorder;
}

// Every size fills its slot's span in the archive (a 24-bit picture takes 54 + rows padded to 4
// bytes; a mask 1078 + its rows) and holds every piece the game cuts from it.
constexpr std::array<SlotPicture, 75> kSlotPictures = {{
    {300, 40, false},                            // 0 logo
    {64, 48, false},                             // 1 plain picture
    {32, kScreenHeight, true},                   // 2 wipe mask
    {10 * board::kDigit, board::kDigit, false},  // 3 digits
    {306, 62, false},                            // 4 cleared banner
    {306, 62, true},                             // 5 its mask
    {306, 62, false},                            // 6 stuck banner
    {306, 62, true},                             // 7 its mask
    {53, 40, false},                             // 8 continue prompt, two frames
    {kScreenWidth, kScreenHeight, false},        // 9 title background
    {kScreenWidth, kScreenHeight, false},        // 10 menu background
    {kScreenWidth, kScreenHeight, false},        // 11 gallery background
    {kScreenWidth, 203, false},                  // 12 free game overlay
    {230, 286, false},                           // 13 title parts
    {762, 776, false},                           // 14 interface parts
    {142, 72, false},                            // 15 gallery item panel
    {104, 130, false},                           // 16 gallery slot faces
    {128, 80, false},                            // 17 board buttons and icons
    {board::kCell * board::kKindsPerRow, 2 * board::kShadedLookTop, false},  // 18 tiles
    {kScreenWidth, kScreenHeight, false},                                    // 19 board background
    {Frame(6), Frame(6), false},                                             // 20 frame 6x6
    {Frame(8), Frame(6), false},                                             // 21 frame 8x6
    {Cells(6), Cells(6), false},  // 22 cleared picture 6x6
    {Cells(8), Cells(6), false},  // 23 cleared picture 8x6
    {320, 240, false},            // 24 room
    {320, 240, false},            // 25 street
    {320, 240, false},            // 26 park
    {320, 240, false},            // 27 cafe
    {100, 100, true},             // 28 face mask, first character
    {100, 100, true},             // 29 face mask, second character
    {100, 100, false},            // 30-39 faces
    {100, 100, false},
    {100, 100, false},
    {100, 100, false},
    {100, 100, false},
    {100, 100, false},
    {100, 100, false},
    {100, 100, false},
    {100, 100, false},
    {100, 100, false},
    {640, 1000, false},  // 40 picture 1 (pans)
    {640, 480, false},   // 41 picture 2
    {640, 480, false},   // 42 picture 3
    {640, 480, false},   // 43 picture 4
    {640, 900, false},   // 44 picture 5 (pans)
    {640, 480, false},   // 45 picture 6
    {98, 88, false},     // 46-47 animation 1
    {98, 88, false},
    {40, 26, false},  // 48-50 animation 2
    {40, 26, false},
    {40, 26, false},
    {21, 22, false},  // 51-53 animation 3
    {21, 22, false},
    {21, 22, false},
    {229, 115, false},  // 54-55 animation 4
    {229, 115, false},
    {76, 59, false},  // 56-58 animation 5
    {76, 59, false},
    {76, 59, false},
    {52, 50, false},  // 59-60 animation 6
    {52, 50, false},
    {112, 92, false},  // 61-62 animation 7
    {112, 92, false},
    {42, 35, false},  // 63-65 animation 8
    {42, 35, false},
    {42, 35, false},
    {128, 49, false},  // 66-67 animation 9
    {128, 49, false},
    {38, 34, false},  // 68-70 animation 10
    {38, 34, false},
    {38, 34, false},
    {535, 297, false},  // 71-72 animation 11
    {535, 297, false},
    {211, 246, false},  // 73-74 animation 12
    {211, 246, false},
}};

// The pictures under the animations, as the animation sets use them (animation 4 plays over
// pictures 4 and 6 alike; its frames come from 6).
constexpr std::array<int, 12> kAnimationPictures{2, 2, 2, 6, 6, 4, 3, 3, 1, 1, 2, 3};

}  // namespace

const SlotPicture& SlotPictureOf(int slot) {
  if (slot < 0 || slot >= int(kSlotPictures.size())) throw GameError("no such image slot");
  return kSlotPictures[std::size_t(slot)];
}

int AnimationPicture(int animation) {
  if (animation < 1 || animation > int(kAnimationPictures.size()))
    throw GameError("no such animation");
  return kAnimationPictures[std::size_t(animation - 1)];
}

}  // namespace ostaveen::demo
