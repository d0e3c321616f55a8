// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The free game setup (start refused until both sizes are set, the selected look, clear, the
// way back to an empty setup after a game) and the end of the trial.
#include "screens/free_game.h"

#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::ScreenTest;

// Test points sit a few pixels inside their buttons: the look for 6 rows is drawn from (266, 252),
// so (270, 255) hits it. Neighbouring size buttons are 42 pixels apart.
constexpr Point kRows6{270, 255};
constexpr Point kRows8{312, 255};
constexpr Point kCols6{437, 240};
constexpr Point kCols8{479, 240};
constexpr Point kCols12{437, 267};
constexpr Point kStart{470, 328};
constexpr Point kClear{518, 328};
constexpr Point kBack{510, 375};

class FreeGameTest : public ScreenTest {
 protected:
  // The group is set before the screen is entered. Texts and log lines are cleared last, so a test
  // sees only what its own actions cause.
  void SetUp() override {
    h_.StartToTitle();
    game().stages.GroupNo = 7;
    GoTo(ScreenId::FreeGameSetup);
    ClearTexts();
    h_.ClearLines();
  }
  Stages& stages() { return game().stages; }
  void Click(Point p) { h_.Click(p.X, p.Y); }
  // Clearing first makes the comparison strict: the move must draw exactly this one text, so it
  // cannot be used where silence is expected.
  void HoverText(Point p, const char* expected) {
    ClearTexts();
    h_.Move(p.X, p.Y);
    EXPECT_EQ(TextWords(), std::vector<std::string>{expected});
  }
  // The digit piece (21 * d, 0) of the digits picture at a number's ones place.
  bool ShowsDigit(Point place, int digit) {
    // Compares the whole 21 x 21 cell with the picture; digit 6, for example, starts at x = 126.
    Bitmap digits;
    game().res.LoadArchiveImage(3, digits);
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x)
        if (h_.Screen().PixelAt(place.X + x, place.Y + y) != digits.PixelAt(21 * digit + x, y))
          return false;
    return true;
  }
};

// Each number field is 42 pixels wide, two digits of 21, so its ones place is the right half: 332
// + 21 = 353 and 411 + 21 = 432.
constexpr Point kRowsPlace{353, 321};
constexpr Point kColsPlace{432, 321};

TEST_F(FreeGameTest, EnteringShowsAnEmptySetup) {
  EXPECT_EQ(stages().GroupNo, 7);
  EXPECT_EQ(stages().RowsCode + stages().ColsCode, 0);
  EXPECT_EQ(BackSource(235, 190), (Point{368, 402}));  // the panel
  EXPECT_EQ(BackSource(500, 370), (Point{442, 135}));  // the back button
  HoverText({20, 20}, "free_0");
  // The 8 row and 12 column buttons explain themselves on hover although a click on them selects
  // nothing.
  HoverText(kRows8, "free_1");
  HoverText(kCols12, "free_2");
  HoverText(kBack, "free_5");
}

TEST_F(FreeGameTest, StartIsRefusedUntilBothSizesAreSet) {
  HoverText(kStart, "free_6");
  Click(kStart);
  // This refusal is silent; no refusal sound is expected either.
  EXPECT_TRUE(NewSounds().empty());
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::FreeGameSetup);

  Click(kRows6);
  EXPECT_EQ(stages().RowsCode, 1);
  EXPECT_TRUE(ShowsDigit(kRowsPlace, 6));
  EXPECT_EQ(ScreenSource(266, 252), (Point{387, 367}));  // keeps its selected look
  // One size is not enough: the hint stays the refusing one until the columns are set too.
  HoverText(kStart, "free_6");
  h_.ClearLines();
  Click(kStart);
  EXPECT_TRUE(NewSounds().empty());

  Click(kCols6);
  HoverText(kStart, "free_3");
  h_.ClearLines();
  // Press and release are split to show that the sound belongs to the press; the screen is checked
  // after the release.
  h_.Press(kStart.X, kStart.Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  h_.Release(kStart.X, kStart.Y);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(stages().StageNo, 3);
  EXPECT_EQ(stages().StageInGroup, 1);
  EXPECT_EQ(stages().Difficulty, 1);
  // The board's size is read once the wipe has ended; code 1 for both sizes has become 6 x 6.
  h_.WaitTransition();
  EXPECT_EQ(game().board.BoardRows, 6);
  EXPECT_EQ(game().board.BoardCols, 6);
}

TEST_F(FreeGameTest, EightColumnsAfterSixMovesTheSelectedLook) {
  Click(kCols6);
  EXPECT_EQ(ScreenSource(433, 236), (Point{387, 367}));
  EXPECT_TRUE(ShowsDigit(kColsPlace, 6));
  Click(kCols8);
  EXPECT_EQ(stages().ColsCode, 2);
  // An unselected button has no look of its own on the screen, so its area must equal the back
  // buffer.
  EXPECT_TRUE(ScreenShowsBack(RectWH(433, 236, 42, 27)));  // button 4 unselected
  EXPECT_EQ(ScreenSource(475, 236), (Point{429, 367}));    // button 5 selected
  EXPECT_TRUE(ShowsDigit(kColsPlace, 8));
}

TEST_F(FreeGameTest, SizesThatThisEditionDoesNotOfferAreDroppedSilently) {
  // The bare points are the third row button (312 + 42 = 354) and the third column button of each
  // line (479 + 42 = 521).
  for (Point p : {kRows8, Point{354, 255}, Point{521, 240}, kCols12, Point{521, 267}}) {
    Click(p);
    EXPECT_EQ(stages().RowsCode + stages().ColsCode, 0);
  }
  EXPECT_TRUE(NewSounds().empty());
}

TEST_F(FreeGameTest, ClearIsRefusedWithoutASizeAndEmptiesTheChoice) {
  // HoverText would demand one text, so the move is made by hand here.
  ClearTexts();
  h_.Move(kClear.X, kClear.Y);
  EXPECT_TRUE(Texts().empty());  // nothing to clear, nothing said
  Click(kClear);
  EXPECT_TRUE(NewSounds().empty());

  Click(kRows6);
  Click(kCols8);
  HoverText(kClear, "free_4");
  h_.ClearLines();
  Click(kClear);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(stages().RowsCode + stages().ColsCode, 0);
  // In order: the selected 6 rows, the selected 8 columns, the clear button, then both number
  // fields.
  for (Rect r : {RectWH(266, 252, 42, 27), RectWH(475, 236, 42, 27), RectWH(515, 324, 46, 17),
                 RectWH(332, 321, 42, 21), RectWH(411, 321, 42, 21)})
    EXPECT_TRUE(ScreenShowsBack(r));  // looks and numbers gone
}

TEST_F(FreeGameTest, AfterAGameTheSetupComesBackEmpty) {
  Click(kRows6);
  Click(kCols8);
  Click(kStart);
  h_.WaitTransition();
  // The outcome is set by hand in place of playing the puzzle; the briefing entered next then
  // leads back to the setup.
  game().play.PuzzleOutcome = PlayLoop::Outcome::GaveUp;  // given up
  GoTo(ScreenId::Briefing);
  // The same screen point as the start button, but now clicked on the briefing.
  Click(kStart);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::FreeGameSetup);
  h_.WaitTransition();
  EXPECT_EQ(stages().RowsCode + stages().ColsCode, 0);
  EXPECT_EQ(stages().GroupNo, 7);
  EXPECT_EQ(game().play.PuzzleOutcome, PlayLoop::Outcome::None);
}

TEST_F(FreeGameTest, BackReturnsToTheStageSelect) {
  Click(kBack);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);
}

class DemoEndTest : public ScreenTest {};

TEST_F(DemoEndTest, TheEndOfTheTrialSoundsOnPressAndReturnsToTheTitleOnRelease) {
  h_.StartToTitle();
  // Set by hand, since no stage is played here.
  game().stages.AnyStageWon = 1;
  ClearTexts();
  GoTo(ScreenId::DemoEnd);
  EXPECT_TRUE(Drew(220, 280, "この後は本編で・・・ねっ！"));
  Bitmap logo;
  game().res.LoadArchiveImage(0, logo);
  EXPECT_EQ(h_.Screen().PixelAt(170, 420), logo.PixelAt(0, 0));
  h_.ClearLines();
  // The press alone must leave the screen as it is; only the release moves on.
  h_.Press(50, 50);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::DemoEnd);
  h_.Release(50, 50);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Title);
  h_.WaitTransition();
  EXPECT_EQ(game().buttons.ButtonEnabled[2], 1);  // the gallery is open now
}

}  // namespace
}  // namespace ostaveen
