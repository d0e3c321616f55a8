// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage select: the group list and its hover, the way to the opening scene without
// progress, the stage list after a win, closed stages, and the back button.
#include "screens/stage_select.h"

#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::ScreenTest;

constexpr Point kGroup1{450, 125};
constexpr Point kGroup3{450, 187};
constexpr Point kGroup7{450, 311};
constexpr Point kBack{470, 360};
constexpr Point kEasy{380, 372};
constexpr Point kNormal{460, 372};
constexpr Point kStage1{240, 200};
constexpr Point kStage2{357, 200};
constexpr Point kStage3{474, 200};

class StageSelectTest : public ScreenTest {
 protected:
  void SetUp() override {
    h_.StartToTitle();
    game().screen.ResetGame(ResetMode::NewGame);
    h_.WaitTransition();
    ClearTexts();
    h_.ClearLines();
  }
  Stages& stages() { return game().stages; }
  void Click(Point p) { h_.Click(p.X, p.Y); }
};

TEST_F(StageSelectTest, TheListShowsGroupsOneAndSevenOpenAndTheRestClosed) {
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);
  EXPECT_EQ(BackSource(443, 120 + 31 * 2), (Point{282, 135}));  // group 3 closed
  EXPECT_EQ(ScreenSource(445, 122), (Point{2, 2}));             // group 1 inactive face
  EXPECT_EQ(ScreenSource(445, 122 + 31 * 6), (Point{2, 678}));  // group 7
  EXPECT_EQ(ScreenSource(432, 80), (Point{219, 310}));          // the header
  EXPECT_EQ(ScreenSource(462, 356), (Point{442, 135}));         // the back button
  const auto& e = game().buttons.ButtonEnabled;
  EXPECT_EQ((std::array{e[1], e[2], e[3], e[4], e[5], e[6], e[7]}),
            (std::array<std::uint8_t, 7>{1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(StageSelectTest, HoverLightsOpenGroupsAndDescribesThem) {
  h_.Move(kGroup1.X, kGroup1.Y);
  EXPECT_EQ(ScreenSource(443, 120), (Point{0, 0}));  // the full face with its border
  EXPECT_EQ(TextWords(), std::vector<std::string>{"Se_1"});
  ClearTexts();
  h_.Move(kGroup3.X, kGroup3.Y);  // closed: not lit, the general description
  EXPECT_TRUE(ScreenShowsBack(RectWH(443, 120, 141, 217)));
  EXPECT_EQ(TextWords(), std::vector<std::string>{"Se_0"});
  ClearTexts();
  h_.Move(kBack.X, kBack.Y);
  EXPECT_EQ(TextWords(), std::vector<std::string>{"Se_0"});
}

TEST_F(StageSelectTest, WithoutProgressEasyGoesStraightToTheOpeningScene) {
  Click(kGroup1);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(stages().GroupNo, 1);
  EXPECT_EQ(TextWords(), std::vector<std::string>{"Lv_1"});
  EXPECT_EQ(ScreenSource(373, 368), (Point{282, 0}));       // EASY
  EXPECT_TRUE(ScreenShowsBack(RectWH(462, 356, 103, 27)));  // the back button is gone

  h_.ClearLines();
  Click(kNormal);  // only EASY answers
  Click(kBack);
  EXPECT_TRUE(NewSounds().empty());
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);

  Click(kEasy);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Story);
  EXPECT_EQ(stages().Difficulty, 1);
  EXPECT_EQ(stages().StageInGroup, 0);
  EXPECT_EQ(stages().StageNo, 0);
}

TEST_F(StageSelectTest, AfterStageOneTheStageListShowsItsLooks) {
  stages().GroupProgress[1] = 1;
  Click(kGroup1);
  Click(kEasy);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);
  EXPECT_EQ(TextWords(), (std::vector<std::string>{"Lv_1", "Bamen_0"}));
  EXPECT_EQ(ScreenSource(230, 194), (Point{367, 162}));    // stage 1 cleared
  EXPECT_EQ(ScreenSource(316, 219), (Point{282, 108}));    // the marker after it
  EXPECT_EQ(ScreenSource(347, 194), (Point{602, 602}));    // stage 2 next
  EXPECT_TRUE(ScreenShowsBack(RectWH(464, 194, 74, 74)));  // no third stage in the group
  const auto& e = game().buttons.ButtonEnabled;
  EXPECT_EQ((std::array{e[1], e[2], e[3]}), (std::array<std::uint8_t, 3>{1, 1, 0}));

  h_.ClearLines();
  Click(kStage3);  // beyond the group's two stages: dropped silently
  EXPECT_TRUE(NewSounds().empty());
  h_.Press(kStage2.X, kStage2.Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(ScreenSource(347, 194), (Point{219, 236}));  // next, lit
  h_.Release(kStage2.X, kStage2.Y);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(stages().StageInGroup, 2);
  EXPECT_EQ(stages().StageNo, 2);
}

TEST_F(StageSelectTest, StageOneStaysPlayableAfterBothAreWon) {
  stages().GroupProgress[1] = 2;
  Click(kGroup1);
  Click(kEasy);
  EXPECT_EQ(ScreenSource(347, 194), (Point{367, 162}));  // stage 2 cleared too
  Click(kStage1);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(stages().StageNo, 1);
}

TEST_F(StageSelectTest, AClosedStagePlaysTheRefusal) {
  stages().GroupProgress[1] = 1;
  Click(kGroup1);
  Click(kEasy);
  stages().GroupProgress[1] = 0;  // as if stage 2 were two steps ahead
  h_.ClearLines();
  Click(kStage2);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"4"});
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);
}

TEST_F(StageSelectTest, GroupSevenOpensTheFreeGameSetup) {
  Click(kGroup7);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::FreeGameSetup);
  EXPECT_TRUE(TextWords().empty());  // no difficulties shown
}

TEST_F(StageSelectTest, TheBackButtonReturnsToTheTitleWithTheProgressKept) {
  stages().GroupProgress[1] = 1;
  Click(kBack);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Title);
  EXPECT_EQ(stages().GroupProgress[1], 1);
}

}  // namespace
}  // namespace ostaveen
