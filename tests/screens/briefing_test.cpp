// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The briefing and the outcomes of screen 13: the title and size lines, the retry offer and its
// buttons, the lost picture that unlocks "f04.bmp", the free game's outcome, the step to the
// next stage, and a give-up and retry played on the real board.
#include "screens/briefing.h"

#include "layout/briefing.h"
#include "layout/message_windows.h"
#include "layout/story.h"
#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::Centre;
using screens_test::DrawnText;
using screens_test::ScreenTest;
namespace lay = layout::briefing;

constexpr Point kRetry = Centre(lay::kRetryPlace);
constexpr Point kButton2 = Centre(lay::OutcomeButton(0, 0).Place);
constexpr Point kBackToSelect = Centre(lay::OutcomeButton(1, 0).Place);
constexpr Point kHiddenColumn = Centre(lay::kStrips[2].Buttons.Button(0, false));
// Where the briefing's lines stand: the portrait window's text, then line `row` of the stage
// information from `top`.
constexpr Point kInfoText = layout::message::kPortraitText;
constexpr int kLeft = lay::kTextLeft;
constexpr int Row(int top, int row) {
  return top + lay::kLineStep * row;
}

class BriefingTest : public ScreenTest {
 protected:
  void SetUp() override { h_.StartToTitle(); }
  Stages& stages() { return game().stages; }
  void SetStage(int group, int stageInGroup, int stageNo) {
    stages().GroupNo = group;
    stages().Difficulty = 1;
    stages().StageInGroup = stageInGroup;
    stages().StageNo = stageNo;
  }
  void ShowOutcome(PlayLoop::Outcome outcome) {
    game().play.PuzzleOutcome = outcome;
    ClearTexts();
    h_.ClearLines();
    GoTo(ScreenId::Briefing);
  }
  std::vector<std::tuple<int, int, std::string>> Drawn() const {
    std::vector<std::tuple<int, int, std::string>> d;
    for (const DrawnText& t : Texts()) d.emplace_back(t.X, t.Y, t.Utf8);
    return d;
  }
  void Click(Point p) { h_.Click(p.X, p.Y); }
};

struct BriefingCase {
  const char* Name;
  int Group, StageNo, RowsCode, ColsCode;
  const char *Info, *Title, *Size;
  int ConditionsTop;  // the first row of the conditions, one line step apart
  std::vector<std::string> Conditions;
};

TEST_F(BriefingTest, TheBriefingShowsTitleSizeAndConditions) {
  const std::vector<std::string> storyConditions = {"＜条件＞", "LIFE×３回…RETRY出来る回数です。",
                                                    "HINT×３回…HINTを押すと取れるコマを",
                                                    "　　　　　　明るく表示します。"};
  const std::vector<std::string> freeConditions = {"＜条件＞", "LIFE×１・HINT×３"};
  const BriefingCase cases[] = {
      {"stage 1", 1, 1, 0, 0, "Info_1", "≪ Daily Life.１≫　EASY   ", "縦　6×横　6",
       lay::kConditionsTop, storyConditions},
      {"stage 2", 1, 2, 0, 0, "Info_1", "≪ Daily Life.１≫　EASY   ", "縦　6×横　8",
       lay::kConditionsTop, storyConditions},
      {"free game", 7, 3, 1, 2, "Info_7", "≪TRAINING≫", "縦　6×横　8", lay::kFreeConditionsTop,
       freeConditions},
  };
  for (const BriefingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetStage(c.Group, 1, c.StageNo);
    stages().RowsCode = c.RowsCode;
    stages().ColsCode = c.ColsCode;
    ShowOutcome(PlayLoop::Outcome::None);
    std::vector<std::tuple<int, int, std::string>> expected = {{kInfoText.X, kInfoText.Y, c.Info},
                                                               {kLeft, lay::kTitleTop, c.Title},
                                                               {kLeft, lay::kSizeTop, c.Size}};
    for (std::size_t r = 0; r < c.Conditions.size(); ++r)
      expected.emplace_back(kLeft, Row(c.ConditionsTop, int(r)), c.Conditions[r]);
    EXPECT_EQ(Drawn(), expected);
    EXPECT_EQ(game().story.CurrentFace, 1);
    EXPECT_TRUE(game().form.Text_Timer.Enabled());  // the blinking prompt
  }
}

TEST_F(BriefingTest, AnyClickOnTheBriefingStartsThePuzzleSilently) {
  SetStage(1, 1, 1);
  ShowOutcome(PlayLoop::Outcome::None);
  h_.Press(20, 20);
  EXPECT_TRUE(NewSounds().empty());
  h_.Release(20, 20);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Board);
}

TEST_F(BriefingTest, TheRetryOfferAnswersOnlyItsTwoButtons) {
  SetStage(1, 1, 1);
  ShowOutcome(PlayLoop::Outcome::StuckWithLives);
  const Point window = layout::message::kSmallWindowText;
  EXPECT_EQ(Drawn(),
            (std::vector<std::tuple<int, int, std::string>>{{window.X, window.Y, "Re_1"}}));
  EXPECT_TRUE(ScreenShows(lay::Retry(0)));
  EXPECT_TRUE(ScreenShows(lay::OutcomeButton(0, 2)));  // inactive, from the back buffer
  EXPECT_TRUE(ScreenShows(lay::OutcomeButton(1, 0)));  // back to the stage select

  Click(kButton2);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"4"});
  h_.ClearLines();
  Click(Point{100, 100});
  Click(kHiddenColumn);  // the hidden column of cells is not kept
  EXPECT_TRUE(NewSounds().empty());
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Briefing);

  h_.Press(kRetry.X, kRetry.Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_TRUE(ScreenShows(lay::Retry(1)));
  h_.Release(kRetry.X, kRetry.Y);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::BoardResumed);
}

TEST_F(BriefingTest, BackFromTheRetryOfferKeepsTheProgress) {
  SetStage(1, 2, 2);
  stages().GroupProgress[1] = 1;
  ShowOutcome(PlayLoop::Outcome::GaveUpWithLives);
  Click(kBackToSelect);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);
  EXPECT_EQ(stages().GroupProgress[1], 1);
}

TEST_F(BriefingTest, LosingTheLastLifeUnlocksTheLostPicture) {
  for (int outcome : {3, 5}) {
    SCOPED_TRACE(outcome);
    stages().CgLevel.Fill(0);
    SetStage(1, 1, 1);
    ShowOutcome(PlayLoop::Outcome(outcome));
    EXPECT_EQ(stages().CgLevel[5], 1);  // "f04.bmp", though no scene showed it
    EXPECT_EQ(stages().CgNo, 0);
    Bitmap picture;
    game().res.LoadArchiveImage(slot::kPictureBase + kCGTable[4].Picture, picture);
    EXPECT_EQ(h_.Back().PixelAt(10, 10), picture.PixelAt(10, 10));
    const Point narration = layout::story::kNarrationText;
    EXPECT_EQ(
        Drawn(),
        (std::vector<std::tuple<int, int, std::string>>{{narration.X, narration.Y, "Lose_1"}}));
    h_.Press(600, 20);
    EXPECT_TRUE(NewSounds().empty());
    h_.Release(600, 20);
    EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);
    h_.WaitTransition();
    EXPECT_EQ(stages().CgLevel[5], 1);
  }
}

TEST_F(BriefingTest, EveryEndOfAFreeGameGoesBackToTheSetup) {
  for (int outcome = 1; outcome <= 5; ++outcome) {
    SCOPED_TRACE(outcome);
    SetStage(7, 1, 3);
    ShowOutcome(PlayLoop::Outcome(outcome));
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].Utf8, "free_game_" + std::to_string(outcome));
    EXPECT_EQ(Texts()[0].X, kInfoText.X);
    Click(kRetry);
    EXPECT_TRUE(NewSounds().empty());
    EXPECT_EQ(game().screen.ScreenNo, ScreenId::FreeGameSetup);
    h_.WaitTransition();
  }
}

TEST_F(BriefingTest, TheNextStageFollowsTheOpeningSceneOrAWonStage) {
  SetStage(1, 0, 0);
  game().anim.AnimEnabled = 1;
  game().story.ScriptPos = 12;
  game().briefing.NextStage();
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(stages().StageInGroup, 1);
  EXPECT_EQ(stages().StageNo, 1);
  EXPECT_EQ(game().anim.AnimEnabled, 0);
  EXPECT_EQ(game().story.ScriptPos, 0);
  h_.WaitTransition();
  game().briefing.NextStage();
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageClear);
  EXPECT_EQ(stages().StageInGroup, 2);
  EXPECT_EQ(stages().StageNo, 2);
}

// The whole loop on the real board: the briefing, a give-up, the retry offer, and the same deal
// taken up again on screen 3 without screen 14 staying current.
TEST_F(BriefingTest, AGiveUpAndARetryTakeTheSameDealUpAgain) {
  SetStage(1, 1, 1);
  ShowOutcome(PlayLoop::Outcome::None);
  Click(Point{20, 20});
  h_.WaitTransition();
  for (int t = 0; t < 200 && game().play.PuzzleStep != PlayLoop::Step::Play; ++t) h_.Wait(100);
  ASSERT_EQ(game().play.PuzzleStep, PlayLoop::Step::Play);
  const puzzle::Board deal = game().board.Pai_List3;
  Click(Point{200, 450});  // give up
  h_.WaitTransition();
  ASSERT_EQ(game().screen.ScreenNo, ScreenId::Briefing);
  ASSERT_EQ(game().play.PuzzleOutcome, PlayLoop::Outcome::GaveUpWithLives);
  Click(kRetry);
  h_.WaitTransition();
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Board);
  EXPECT_EQ(game().board.Pai_List, deal);
}

}  // namespace
}  // namespace ostaveen
