// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage select: the group list and its hover, the way to the opening scene without
// progress, the stage list after a win, closed stages, and the back button.
#include "screens/stage_select.h"

#include "layout/stage_select.h"
#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::Centre;
using screens_test::ScreenTest;
namespace lay = layout::select;
namespace sheet = layout::sheet;

constexpr Point kGroup1 = Centre(lay::Group(0, 0).Place);
constexpr Point kGroup3 = Centre(lay::Group(2, 0).Place);
constexpr Point kGroup7 = Centre(lay::Group(6, 0).Place);
constexpr Point kBack = Centre(lay::kBack);
constexpr Point kEasy = Centre(lay::Difficulty(0, 0).Place);
constexpr Point kNormal = Centre(lay::Difficulty(1, 0).Place);
constexpr Point kStage1 = Centre(lay::StagePlace(0));
constexpr Point kStage2 = Centre(lay::StagePlace(1));
constexpr Point kStage3 = Centre(lay::StagePlace(2));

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
  EXPECT_TRUE(BackShows(lay::GroupClosed(2)));
  EXPECT_TRUE(ScreenShows(lay::GroupInactive(0)));
  EXPECT_TRUE(ScreenShows(lay::GroupInactive(6)));
  EXPECT_TRUE(ScreenShows(lay::kGroupHeader));
  EXPECT_TRUE(ScreenShows(lay::Back(0)));
  const auto& e = game().buttons.ButtonEnabled;
  EXPECT_EQ((std::array{e[1], e[2], e[3], e[4], e[5], e[6], e[7]}),
            (std::array<std::uint8_t, 7>{1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(StageSelectTest, HoverLightsOpenGroupsAndDescribesThem) {
  h_.Move(kGroup1.X, kGroup1.Y);
  EXPECT_TRUE(ScreenShows(lay::Group(0, 0)));  // the full face with its border
  EXPECT_EQ(TextWords(), std::vector<std::string>{"Se_1"});
  ClearTexts();
  h_.Move(kGroup3.X, kGroup3.Y);  // closed: not lit, the general description
  EXPECT_TRUE(ScreenShowsBack(lay::kGroupListArea));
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
  EXPECT_TRUE(ScreenShows(lay::Difficulty(0, 0)));
  EXPECT_TRUE(ScreenShowsBack(lay::kBack));  // the back button is gone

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
  EXPECT_TRUE(ScreenShows(Piece{sheet::StageCleared(0), lay::StagePlace(0)}));
  EXPECT_TRUE(ScreenShows(Piece{sheet::kStageMarker, lay::StageMarkerPlace(0)}));
  EXPECT_TRUE(ScreenShows(Piece{sheet::StageNext(0), lay::StagePlace(1)}));
  EXPECT_TRUE(ScreenShowsBack(lay::StagePlace(2)));  // no third stage in the group
  const auto& e = game().buttons.ButtonEnabled;
  EXPECT_EQ((std::array{e[1], e[2], e[3]}), (std::array<std::uint8_t, 3>{1, 1, 0}));

  h_.ClearLines();
  Click(kStage3);  // beyond the group's two stages: dropped silently
  EXPECT_TRUE(NewSounds().empty());
  h_.Press(kStage2.X, kStage2.Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_TRUE(ScreenShows(Piece{sheet::StageNext(1), lay::StagePlace(1)}));  // next, lit
  h_.Release(kStage2.X, kStage2.Y);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(stages().StageInGroup, 2);
  EXPECT_EQ(stages().StageNo, 2);
}

TEST_F(StageSelectTest, StageOneStaysPlayableAfterBothAreWon) {
  stages().GroupProgress[1] = 2;
  Click(kGroup1);
  Click(kEasy);
  EXPECT_TRUE(ScreenShows(Piece{sheet::StageCleared(0), lay::StagePlace(1)}));  // cleared too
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
