// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The button hit tests: strips, screens with several strips, extra rectangles, the gallery grid.
#include <gtest/gtest.h>

#include "shell/input.h"

namespace ostaveen {
namespace {

TEST(HitStrip, EdgesAreLeftTopInclusiveRightBottomExclusive) {
  const ButtonStrip column{461, 170, 98, 23, 0, 4, 3};
  EXPECT_EQ(HitStrip(kColumn, 461, 170, column), 1);
  EXPECT_EQ(HitStrip(kColumn, 558, 192, column), 1);
  EXPECT_EQ(HitStrip(kColumn, 559, 170, column), 0);  // right edge
  EXPECT_EQ(HitStrip(kColumn, 461, 193, column), 0);  // bottom edge of button 1
  EXPECT_EQ(HitStrip(kColumn, 461, 196, column), 0);  // in the gap
  EXPECT_EQ(HitStrip(kColumn, 461, 197, column), 2);
  EXPECT_EQ(HitStrip(kColumn, 461, 224, column), 3);
  EXPECT_EQ(HitStrip(kColumn, 461, 247, column), 0);
  EXPECT_EQ(HitStrip(kRow, 461, 170, column), 1);  // as a row: one button wide gaps of 0
  EXPECT_EQ(HitStrip(3, 461, 170, column), 0);     // no such orientation
}

struct HitCase {
  const char* what;
  HitContext context;
  int x, y;
  int expected;
};

class HitButtonCases : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitButtonCases, Answers) {
  const HitCase& c = GetParam();
  EXPECT_EQ(HitButtonAt(c.context, c.x, c.y), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HitButtonCases,
    ::testing::Values(
        HitCase{"title: bottom edge of button 1", {1, 0, 0, 0}, 461, 193, 0},
        HitCase{"title: button 2", {1, 0, 0, 0}, 461, 197, 2},
        HitCase{"title confirm: yes", {1, 2, 0, 0}, 397, 373, 1},
        HitCase{"title confirm: no", {1, 2, 0, 0}, 397 + 116, 373, 2},
        HitCase{"title confirm: main column no longer answers", {1, 2, 0, 0}, 461, 170, 0},
        HitCase{"board: give up", {3, 0, 0, 0}, 188, 445, 1},
        HitCase{"board: undo", {3, 0, 0, 0}, 325, 445, 2},
        HitCase{"board: hint", {3, 0, 0, 0}, 402, 458, 3},
        HitCase{"board: between undo and hint", {3, 0, 0, 0}, 380, 450, 0},
        HitCase{"select: group 7", {4, 0, 0, 0}, 443, 120 + 31 * 6, 7},
        HitCase{"select: back button", {4, 0, 0, 0}, 462, 356, 8},
        HitCase{"select: back button's right edge", {4, 0, 0, 0}, 565, 356, 0},
        HitCase{"select: back gone once a group is chosen", {4, 0, 1, 0}, 462, 356, 0},
        HitCase{"select: EASY", {4, 0, 1, 0}, 373, 368, 1},
        HitCase{"select: HARD", {4, 0, 1, 0}, 373 + 168, 370, 3},
        HitCase{"select: stage 2", {4, 0, 1, 1}, 347, 200, 2},
        HitCase{"select: stage 4 on the second row", {4, 0, 1, 1}, 230, 278, 4},
        HitCase{"gallery item: back", {8, 0, 0, 0}, 476 + 90, 433, 4},
        HitCase{"result: button 3", {10, 0, 0, 0}, 280, 203 + 70, 3},
        HitCase{"briefing: retry", {13, 0, 0, 0}, 340, 210, 1},
        HitCase{"briefing: back", {13, 0, 0, 0}, 340, 290, 3},
        HitCase{"briefing: hidden column", {13, 0, 0, 0}, 266, 306, 6},
        HitCase{"free game: rows 3", {15, 0, 0, 0}, 266 + 84, 252, 3},
        HitCase{"free game: columns 5", {15, 0, 0, 0}, 433 + 42, 236, 5},
        HitCase{"free game: columns 9", {15, 0, 0, 0}, 433 + 84, 263, 9},
        HitCase{"free game: clear", {15, 0, 0, 0}, 467 + 48, 324, 11},
        HitCase{"free game: back rectangle", {15, 0, 0, 0}, 500, 370, 12},
        HitCase{"free game: back rectangle's bottom edge", {15, 0, 0, 0}, 500, 397, 0},
        HitCase{"screen 9 has no buttons of its own", {9, 0, 0, 0}, 188, 445, 0},
        HitCase{"screen 6 has none", {6, 0, 0, 0}, 461, 170, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(HitGalleryButton, RowSevenHasSevenSlots) {
  EXPECT_EQ(HitGalleryButton(29, 145), 1);
  EXPECT_EQ(HitGalleryButton(29 + 53 * 7, 145), 8);
  EXPECT_EQ(HitGalleryButton(29 + 52, 145), 0);  // the 1-pixel gap
  EXPECT_EQ(HitGalleryButton(400, 307), 0);      // eighth place of row 7: no slot
  EXPECT_EQ(HitGalleryButton(29 + 53 * 6, 307), 55);
  EXPECT_EQ(HitGalleryButton(29, 334), 56);
  EXPECT_EQ(HitGalleryButton(400, 334), 63);
  EXPECT_EQ(HitGalleryButton(29, 145 + 27 * 8), 0);
}

}  // namespace
}  // namespace ostaveen
