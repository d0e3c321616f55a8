// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The button hit tests: strips, screens with several strips, extra rectangles, the gallery grid.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "layout/button_strip.h"
#include "puzzle/board_screens.h"
#include "screens/briefing.h"
#include "screens/free_game.h"
#include "screens/gallery.h"
#include "screens/stage_clear.h"
#include "screens/stage_select.h"
#include "screens/title.h"

namespace ostaveen {
namespace {

// Hit tests are plain functions from a point to a button number, counted from 1, with 0 for a
// point on no button, so they are called here without a running game. The strip function is
// checked edge by edge, the screens through a table of named points, and the gallery grid on its
// own because one of its rows is short. Where a screen's answer also depends on its state, a small
// wrapper fixes that state so that every table entry takes just x and y.
TEST(HitStrip, EdgesAreLeftTopInclusiveRightBottomExclusive) {
  // Three buttons of 98 by 23 with 4 pixels between them lie 27 apart, so their tops are 170, 197
  // and 224. The last pixel of button 1 is (461 + 98 - 1, 170 + 23 - 1) = (558, 192).
  const ButtonStrip column{461, 170, 98, 23, 0, 4, 3};
  constexpr Orientation kColumn = Orientation::Column;
  EXPECT_EQ(HitStrip(kColumn, 461, 170, column), 1);
  EXPECT_EQ(HitStrip(kColumn, 558, 192, column), 1);
  EXPECT_EQ(HitStrip(kColumn, 559, 170, column), 0);  // right edge
  EXPECT_EQ(HitStrip(kColumn, 461, 193, column), 0);  // bottom edge of button 1
  EXPECT_EQ(HitStrip(kColumn, 461, 196, column), 0);  // in the gap
  EXPECT_EQ(HitStrip(kColumn, 461, 197, column), 2);
  EXPECT_EQ(HitStrip(kColumn, 461, 224, column), 3);
  // 224 + 23 = 247 is the first row below the last button; a fourth button must not be counted.
  EXPECT_EQ(HitStrip(kColumn, 461, 247, column), 0);
  EXPECT_EQ(HitStrip(Orientation::Row, 461, 170, column), 1);  // as a row: one button wide
  EXPECT_EQ(HitStrip(Orientation(3), 461, 170, column), 0);    // no such orientation
}

// Name also becomes part of the test's name, so it has to be unique and made of letters and
// digits.
struct HitCase {
  const char* Name;
  std::function<int(int, int)> Hit;
  int X, Y;
  int Expected;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
  *os << c.Name;
}

class HitButtonCases : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitButtonCases, Answers) {
  const HitCase& c = GetParam();
  EXPECT_EQ(c.Hit(c.X, c.Y), c.Expected);
}

int Title(int x, int y) {
  return TitleScreen::HitButton(0, x, y);
}
// In this state yes is 1 and no is 2, and the main column stops answering.
int TitleConfirm(int x, int y) {
  return TitleScreen::HitButton(2, x, y);
}
// With both state arguments 0 the groups answer as 1 to 7 and the back button follows as 8.
int GroupList(int x, int y) {
  return StageSelectScreen::HitButton(0, 0, x, y);
}
// A first argument of 1 means a group is chosen: the difficulties answer and the back button is
// gone.
int Difficulties(int x, int y) {
  return StageSelectScreen::HitButton(1, 0, x, y);
}
int Stages(int x, int y) {
  return StageSelectScreen::HitButton(1, 1, x, y);
}

// Sums show the steps from a strip's origin: 120 + 31 * 6 = 306 lies six rows down, hence group 7.
// Some points are used twice on purpose: (462, 356) is button 8 in the group list and 0 once a
// group is chosen.
INSTANTIATE_TEST_SUITE_P(
    Screens, HitButtonCases,
    ::testing::Values(HitCase{"TitleBottomEdgeOfButton1", Title, 461, 193, 0},
                      HitCase{"TitleButton2", Title, 461, 197, 2},
                      HitCase{"TitleConfirmYes", TitleConfirm, 397, 373, 1},
                      HitCase{"TitleConfirmNo", TitleConfirm, 397 + 116, 373, 2},
                      HitCase{"TitleConfirmMainColumnNoLongerAnswers", TitleConfirm, 461, 170, 0},
                      HitCase{"BoardGiveUp", BoardScreen::HitButton, 188, 445, 1},
                      HitCase{"BoardUndo", BoardScreen::HitButton, 325, 445, 2},
                      HitCase{"BoardHint", BoardScreen::HitButton, 402, 458, 3},
                      HitCase{"BoardBetweenUndoAndHint", BoardScreen::HitButton, 380, 450, 0},
                      HitCase{"SelectGroup7", GroupList, 443, 120 + 31 * 6, 7},
                      HitCase{"SelectBackButton", GroupList, 462, 356, 8},
                      HitCase{"SelectBackButtonsRightEdge", GroupList, 565, 356, 0},
                      HitCase{"SelectBackGoneOnceAGroupIsChosen", Difficulties, 462, 356, 0},
                      HitCase{"SelectEasy", Difficulties, 373, 368, 1},
                      HitCase{"SelectHard", Difficulties, 373 + 168, 370, 3},
                      HitCase{"SelectStage2", Stages, 347, 200, 2},
                      HitCase{"SelectStage4OnTheSecondRow", Stages, 230, 278, 4},
                      HitCase{"GalleryItemBack", GalleryItemScreen::HitButton, 476 + 90, 433, 4},
                      HitCase{"ResultButton3", ResultScreen::HitButton, 280, 203 + 70, 3},
                      HitCase{"BriefingRetry", BriefingScreen::HitButton, 340, 210, 1},
                      HitCase{"BriefingBack", BriefingScreen::HitButton, 340, 290, 3},
                      HitCase{"BriefingHiddenColumn", BriefingScreen::HitButton, 266, 306, 6},
                      HitCase{"FreeGameRows3", FreeGameScreen::HitButton, 266 + 84, 252, 3},
                      HitCase{"FreeGameColumns5", FreeGameScreen::HitButton, 433 + 42, 236, 5},
                      HitCase{"FreeGameColumns9", FreeGameScreen::HitButton, 433 + 84, 263, 9},
                      HitCase{"FreeGameClear", FreeGameScreen::HitButton, 467 + 48, 324, 11},
                      HitCase{"FreeGameBackRectangle", FreeGameScreen::HitButton, 500, 370, 12},
                      HitCase{"FreeGameBackRectanglesBottomEdge", FreeGameScreen::HitButton, 500,
                              397, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Slots start at (29, 145) and repeat every 53 pixels across and 27 down, eight to a row. Row 7,
// at 145 + 27 * 6 = 307, has only seven, so six full rows and its last slot give 6 * 8 + 7 = 55,
// and row 8 starts at 56 instead of 57.
TEST(HitGalleryButton, RowSevenHasSevenSlots) {
  auto hit = GalleryScreen::HitGalleryButton;
  EXPECT_EQ(hit(29, 145), 1);
  EXPECT_EQ(hit(29 + 53 * 7, 145), 8);
  EXPECT_EQ(hit(29 + 52, 145), 0);  // the 1-pixel gap
  EXPECT_EQ(hit(400, 307), 0);      // eighth place of row 7: no slot
  EXPECT_EQ(hit(29 + 53 * 6, 307), 55);
  EXPECT_EQ(hit(29, 334), 56);
  EXPECT_EQ(hit(400, 334), 63);
  // 145 + 27 * 8 = 361 is where a ninth row would start; the grid ends with slot 63.
  EXPECT_EQ(hit(29, 145 + 27 * 8), 0);
}

}  // namespace
}  // namespace ostaveen
