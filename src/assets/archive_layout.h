// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where things lie in the data archive data/pela_t.red: the archive has no directory of its own,
// so the game carries the offset of each of its 75 pictures and of the script text.
#pragma once

#include <array>
#include <cstdint>

namespace ostaveen {

constexpr int kImageSlotCount = 75;
constexpr std::uint32_t kScriptOffset = 17832486;

// Byte offset of image slot k (0-74). A picture number p (CGs, animation frames) is slot p + 39.
constexpr std::array<std::uint32_t, kImageSlotCount> kImageOffsets = {
    0,        36054,    45324,    61762,    75088,    132182,   152356,   209450,   229624,
    246638,   1168292,  2089946,  3011600,  3401414,  3599380,  5374922,  5405792,  5446406,
    5477180,  5910434,  6832088,  6996878,  7215020,  7371026,  7579016,  7809470,  8039924,
    8270378,  8500832,  8511910,  8522988,  8553042,  8583096,  8613150,  8643204,  8673258,
    8703312,  8733366,  8763420,  8793474,  8823528,  10743582, 11665236, 12586890, 13508544,
    15236598, 16158252, 16184354, 16210456, 16213630, 16216804, 16219978, 16221440, 16222902,
    16224364, 16303538, 16382712, 16396218, 16409724, 16423230, 16431084, 16438938, 16469904,
    16500870, 16505404, 16509938, 16514472, 16533342, 16552212, 16556210, 16560208, 16564206,
    17041836, 17519466, 17675976};

// The pictures the game draws by name: their slots in the offset table.
namespace slot {
constexpr int kLogo = 0;
constexpr int kPlainPicture = 1;  // 64 x 48, always drawn stretched
constexpr int kWipeMask = 2;
constexpr int kDigits = 3;
constexpr int kClearedBanner = 4;
constexpr int kClearedBannerMask = 5;
constexpr int kStuckBanner = 6;
constexpr int kStuckBannerMask = 7;
constexpr int kContinuePrompt = 8;
constexpr int kTitleBackground = 9;
constexpr int kMenuBackground = 10;
constexpr int kGalleryBackground = 11;
constexpr int kFreeGameOverlay = 12;
constexpr int kTitleParts = 13;
constexpr int kInterfaceParts = 14;
constexpr int kGalleryPanel = 15;
constexpr int kGallerySlotFaces = 16;
constexpr int kBoardParts = 17;  // board buttons, LIFE and HINT icons
constexpr int kTileSheet = 18;
constexpr int kBoardBackground = 19;
constexpr int kFirstBoardFrame = 20;      // frame and cleared picture slots follow by formula
constexpr int kStoryBackgroundBase = 23;  // story background n is slot n + 23
constexpr int kFaceMaskBase = 27;         // the face mask of character c is slot 27 + c
constexpr int kFaceBase = 29;             // face f is slot 29 + f, and so is portrait f
constexpr int kPortraitMask = 29;         // the one mask of every portrait
constexpr int kBriefingBackground = 25;
constexpr int kPictureBase = 39;  // picture number p is slot p + 39

// The slot of the script's story background n: 0 is the plain picture. A bad number gives a slot
// outside the table, which the caller checks.
constexpr std::int64_t StoryBackground(std::int64_t n) {
  return n != 0 ? n + kStoryBackgroundBase : kPlainPicture;
}
}  // namespace slot

// The bytes available to slot k before the next slot (or the script) begins.
constexpr std::uint32_t ImageSlotSpan(int slot) {
  return (slot + 1 < kImageSlotCount ? kImageOffsets[slot + 1] : kScriptOffset) -
         kImageOffsets[slot];
}

}  // namespace ostaveen
