// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/demo_internal.h"
#include "platform/errors.h"

namespace ostaveen::demo {
namespace {

// Every size fills its slot's span in the archive (a 24-bit picture takes 54 + rows padded to 4
// bytes; a mask 1078 + its rows) and holds every piece the game cuts from it.
constexpr std::array<SlotPicture, 75> kSlotPictures = {{
    {300, 40, false},   // 0 logo
    {64, 48, false},    // 1 plain picture
    {32, 480, true},    // 2 wipe mask
    {210, 21, false},   // 3 digits
    {306, 62, false},   // 4 cleared banner
    {306, 62, true},    // 5 its mask
    {306, 62, false},   // 6 stuck banner
    {306, 62, true},    // 7 its mask
    {53, 40, false},    // 8 continue prompt, two frames
    {640, 480, false},  // 9 title background
    {640, 480, false},  // 10 menu background
    {640, 480, false},  // 11 gallery background
    {640, 203, false},  // 12 free game overlay
    {230, 286, false},  // 13 title parts
    {762, 776, false},  // 14 interface parts
    {142, 72, false},   // 15 gallery item panel
    {104, 130, false},  // 16 gallery slot faces
    {128, 80, false},   // 17 board buttons and icons
    {380, 380, false},  // 18 tile sheet
    {640, 480, false},  // 19 board background
    {234, 234, false},  // 20 frame 6x6
    {310, 234, false},  // 21 frame 8x6
    {228, 228, false},  // 22 cleared picture 6x6
    {304, 228, false},  // 23 cleared picture 8x6
    {320, 240, false},  // 24 room
    {320, 240, false},  // 25 street
    {320, 240, false},  // 26 park
    {320, 240, false},  // 27 cafe
    {100, 100, true},   // 28 face mask, first character
    {100, 100, true},   // 29 face mask, second character
    {100, 100, false},  // 30-39 faces
    {100, 100, false}, {100, 100, false},  {100, 100, false}, {100, 100, false},
    {100, 100, false}, {100, 100, false},  {100, 100, false}, {100, 100, false},
    {100, 100, false}, {640, 1000, false},                     // 40 picture 1 (pans)
    {640, 480, false},                                         // 41 picture 2
    {640, 480, false},                                         // 42 picture 3
    {640, 480, false},                                         // 43 picture 4
    {640, 900, false},                                         // 44 picture 5 (pans)
    {640, 480, false},                                         // 45 picture 6
    {98, 88, false},                                           // 46-47 animation 1
    {98, 88, false},   {40, 26, false},                        // 48-50 animation 2
    {40, 26, false},   {40, 26, false},    {21, 22, false},    // 51-53 animation 3
    {21, 22, false},   {21, 22, false},    {229, 115, false},  // 54-55 animation 4
    {229, 115, false}, {76, 59, false},                        // 56-58 animation 5
    {76, 59, false},   {76, 59, false},    {52, 50, false},    // 59-60 animation 6
    {52, 50, false},   {112, 92, false},                       // 61-62 animation 7
    {112, 92, false},  {42, 35, false},                        // 63-65 animation 8
    {42, 35, false},   {42, 35, false},    {128, 49, false},   // 66-67 animation 9
    {128, 49, false},  {38, 34, false},                        // 68-70 animation 10
    {38, 34, false},   {38, 34, false},    {535, 297, false},  // 71-72 animation 11
    {535, 297, false}, {211, 246, false},                      // 73-74 animation 12
    {211, 246, false},
}};

// The game's animation table gives the paste points; the pictures under them are those of the
// animation sets (animation 4 plays over pictures 4 and 6 alike; its frames come from 6).
constexpr std::array<AnimationPlace, 12> kAnimationPlaces = {{
    {46, 2, 78, 39, 98, 88, 2},
    {48, 3, 148, 128, 40, 26, 2},
    {51, 3, 220, 9, 21, 22, 2},
    {54, 2, 196, 107, 229, 115, 6},
    {56, 3, 302, 290, 76, 59, 6},
    {59, 2, 306, 293, 52, 50, 4},
    {61, 2, 427, 32, 112, 92, 3},
    {63, 3, 386, 113, 42, 35, 3},
    {66, 2, 176, 105, 128, 49, 1},
    {68, 3, 229, 187, 38, 34, 1},
    {71, 2, 105, 183, 535, 297, 2},
    {73, 2, 0, 234, 211, 246, 3},
}};

}  // namespace

const SlotPicture& SlotPictureOf(int slot) {
  if (slot < 0 || slot >= int(kSlotPictures.size())) throw GameError("no such image slot");
  return kSlotPictures[std::size_t(slot)];
}

const std::array<AnimationPlace, 12>& AnimationPlaces() {
  return kAnimationPlaces;
}

}  // namespace ostaveen::demo
