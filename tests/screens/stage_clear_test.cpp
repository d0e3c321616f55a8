// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage clear screen: the cleared stage's line, the hover messages, the refused button 1,
// and the way on to the next briefing without advancing the stage again.
#include "screens/stage_clear.h"

#include "layout/message_windows.h"
#include "layout/stage_clear.h"
#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::Centre;
using screens_test::ScreenTest;
namespace lay = layout::result;

constexpr Point kButton1 = Centre(lay::Button(1, 0).Place);
constexpr Point kBackToSelect = Centre(lay::Button(2, 0).Place);
constexpr Point kNext = Centre(lay::Button(3, 0).Place);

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
  const Point window = layout::message::kSmallWindowText;
  EXPECT_TRUE(Drew(window.X, window.Y, "save_0"));
  EXPECT_TRUE(Drew(lay::kBackLabel.X, lay::kBackLabel.Y, "選択に戻る"));
  EXPECT_TRUE(Drew(lay::kNextLabel.X, lay::kNextLabel.Y, "次へ進む"));
  EXPECT_TRUE(Drew(lay::kClearedText.X, lay::kClearedText.Y, "1面目クリア！"));
  EXPECT_TRUE(BackShows(lay::kPanel));
  EXPECT_TRUE(ScreenShows(lay::Button(1, 2)));  // button 1 inactive
  EXPECT_TRUE(ScreenShows(lay::Button(2, 0)));  // buttons 2 and 3 normal
  EXPECT_TRUE(ScreenShows(lay::Button(3, 0)));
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
  EXPECT_TRUE(ScreenShows(lay::Button(3, 1)));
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
