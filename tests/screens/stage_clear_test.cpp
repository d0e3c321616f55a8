// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage clear screen: the cleared stage's line, the hover messages, the refused button 1,
// and the way on to the next briefing without advancing the stage again.
#include "screens/stage_clear.h"

#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::ScreenTest;

constexpr Point kButton1{290, 210};
constexpr Point kBackToSelect{290, 245};
constexpr Point kNext{290, 280};

class StageClearTest : public ScreenTest {
 protected:
  void SetUp() override {
    h_.StartToTitle();
    Stages& st = game().stages;
    st.GroupNo = 1;
    st.Difficulty = 1;
    st.StageInGroup = 2;  // the next-stage step has run after stage 1's scene
    st.StageNo = 2;
    ClearTexts();
    GoTo(ScreenId::StageClear);
    h_.ClearLines();
  }
};

TEST_F(StageClearTest, ItNamesTheStageJustCleared) {
  EXPECT_TRUE(Drew(255, 90, "save_0"));
  EXPECT_TRUE(Drew(391, 244, "選択に戻る"));
  EXPECT_TRUE(Drew(391, 279, "次へ進む"));
  EXPECT_TRUE(Drew(310, 325, "1面目クリア！"));
  EXPECT_EQ(BackSource(260, 185), (Point{441, 162}));   // the panel
  EXPECT_EQ(ScreenSource(280, 203), (Point{661, 54}));  // button 1 inactive
  EXPECT_EQ(ScreenSource(280, 238), (Point{481, 81}));  // buttons 2 and 3 normal
  EXPECT_EQ(ScreenSource(280, 273), (Point{481, 108}));
}

TEST_F(StageClearTest, HoverExplainsEachButtonAndTheDefaultComesBackOffThem) {
  const std::pair<Point, const char*> cases[] = {
      {kButton1, "save_1"}, {kBackToSelect, "save_2"}, {kNext, "save_3"}, {{20, 20}, "save_0"}};
  for (auto [p, text] : cases) {
    ClearTexts();
    h_.Move(p.X, p.Y);
    EXPECT_EQ(TextWords(), std::vector<std::string>{text});
  }
}

TEST_F(StageClearTest, ButtonOneIsRefusedAndAPressOutsideIsSilent) {
  h_.Click(kButton1.X, kButton1.Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"4"});
  h_.ClearLines();
  h_.Click(20, 20);
  EXPECT_TRUE(NewSounds().empty());
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageClear);
}

TEST_F(StageClearTest, NextLeadsToTheBriefingOfTheStageAlreadySelected) {
  h_.Press(kNext.X, kNext.Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(ScreenSource(280, 273), (Point{571, 108}));
  h_.Release(kNext.X, kNext.Y);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(game().stages.StageInGroup, 2);
  EXPECT_EQ(game().stages.StageNo, 2);
}

TEST_F(StageClearTest, BackLeadsToTheStageSelect) {
  game().stages.GroupProgress[1] = 1;
  h_.Click(kBackToSelect.X, kBackToSelect.Y);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);
  EXPECT_EQ(game().stages.GroupProgress[1], 1);
}

}  // namespace
}  // namespace ostaveen
