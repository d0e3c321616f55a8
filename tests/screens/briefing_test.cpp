// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The briefing and the outcomes of screen 13: the title and size lines, the retry offer and its
// buttons, the lost picture that unlocks "f04.bmp", the free game's outcome, the step to the
// next stage, and a give-up and retry played on the real board.
#include "screens/briefing.h"

#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::DrawnText;
using screens_test::ScreenTest;

// Each button point lies 5 pixels right of and below a spot the retry test probes with
// ScreenSource: (345, 215) for (340, 210), and so on down in steps of 40. If the buttons move,
// change both sets together.
constexpr Point kRetry{345, 215};
constexpr Point kButton2{345, 255};
constexpr Point kBackToSelect{345, 295};
constexpr Point kHiddenColumn{270, 260};

class BriefingTest : public ScreenTest {
 protected:
  void SetUp() override { h_.StartToTitle(); }
  Stages& stages() { return game().stages; }
  // Difficulty is fixed at 1 and the size codes are left alone, so a test that needs particular
  // RowsCode and ColsCode values sets them itself before showing the screen.
  void SetStage(int group, int stageInGroup, int stageNo) {
    stages().GroupNo = group;
    stages().Difficulty = 1;
    stages().StageInGroup = stageInGroup;
    stages().StageNo = stageNo;
  }
  // The outcome goes in before the screen change because it decides which version of the screen
  // appears. Texts and log lines are emptied first, so Drawn() and NewSounds() report only what
  // this entry causes.
  void ShowOutcome(PlayLoop::Outcome outcome) {
    game().play.PuzzleOutcome = outcome;
    ClearTexts();
    h_.ClearLines();
    GoTo(ScreenId::Briefing);
  }
  // Keeps the order of drawing, so a comparison fails on swapped lines as well as on wrong text or
  // position.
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
  std::vector<std::tuple<int, int, std::string>> Texts;
};

TEST_F(BriefingTest, TheBriefingShowsTitleSizeAndConditions) {
  // StageInGroup is 1 in all the cases, and the title shows １ even where StageNo is 2. The size
  // does follow StageNo: with both codes at 0, stage 1 gives 6×6 and stage 2 gives 6×8.
  const BriefingCase cases[] = {
      {"stage 1",
       1,
       1,
       0,
       0,
       {{172, 65, "Info_1"},
        {180, 212, "≪ Daily Life.１≫　EASY   "},
        {180, 242, "縦　6×横　6"},
        {180, 272, "＜条件＞"},
        {180, 292, "LIFE×３回…RETRY出来る回数です。"},
        {180, 312, "HINT×３回…HINTを押すと取れるコマを"},
        {180, 332, "　　　　　　明るく表示します。"}}},
      {"stage 2",
       1,
       2,
       0,
       0,
       {{172, 65, "Info_1"},
        {180, 212, "≪ Daily Life.１≫　EASY   "},
        {180, 242, "縦　6×横　8"},
        {180, 272, "＜条件＞"},
        {180, 292, "LIFE×３回…RETRY出来る回数です。"},
        {180, 312, "HINT×３回…HINTを押すと取れるコマを"},
        {180, 332, "　　　　　　明るく表示します。"}}},
      {"free game",
       7,
       3,
       1,
       2,
       {{172, 65, "Info_7"},
        {180, 212, "≪TRAINING≫"},
        {180, 242, "縦　6×横　8"},
        {180, 312, "＜条件＞"},
        {180, 332, "LIFE×１・HINT×３"}}},
  };
  for (const BriefingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetStage(c.Group, 1, c.StageNo);
    stages().RowsCode = c.RowsCode;
    stages().ColsCode = c.ColsCode;
    ShowOutcome(PlayLoop::Outcome::None);
    EXPECT_EQ(Drawn(), c.Texts);
    EXPECT_EQ(game().story.CurrentFace, 1);
    EXPECT_TRUE(game().form.Text_Timer.Enabled());  // the blinking prompt
  }
}

TEST_F(BriefingTest, AnyClickOnTheBriefingStartsThePuzzleSilently) {
  SetStage(1, 1, 1);
  ShowOutcome(PlayLoop::Outcome::None);
  // Press and release are split so that the sound check falls between them, before the release
  // changes the screen.
  h_.Press(20, 20);
  EXPECT_TRUE(NewSounds().empty());
  h_.Release(20, 20);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Board);
}

TEST_F(BriefingTest, TheRetryOfferAnswersOnlyItsTwoButtons) {
  SetStage(1, 1, 1);
  ShowOutcome(PlayLoop::Outcome::StuckWithLives);
  EXPECT_EQ(Drawn(), (std::vector<std::tuple<int, int, std::string>>{{255, 90, "Re_1"}}));
  EXPECT_EQ(ScreenSource(340, 210), (Point{442, 27}));  // retry
  EXPECT_EQ(ScreenSource(340, 250), (Point{661, 54}));  // button 2, inactive from the back buffer
  EXPECT_EQ(ScreenSource(340, 290), (Point{481, 81}));  // back to the stage select

  Click(kButton2);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"4"});
  // Drops the sound of button 2, so the empty check below covers just the two clicks that hit
  // nothing.
  h_.ClearLines();
  Click(Point{100, 100});
  Click(kHiddenColumn);  // the hidden column of cells is not kept
  EXPECT_TRUE(NewSounds().empty());
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Briefing);

  h_.Press(kRetry.X, kRetry.Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  // The pressed look comes from the same row of the picture, 103 pixels to the right: x goes from
  // 442 to 545 while y stays 27. The screen changes on the release, not here.
  EXPECT_EQ(ScreenSource(340, 210), (Point{545, 27}));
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
    // Without this reset the unlock from the first pass would still be there and the second pass
    // would prove nothing.
    stages().CgLevel.Fill(0);
    SetStage(1, 1, 1);
    ShowOutcome(PlayLoop::Outcome(outcome));
    EXPECT_EQ(stages().CgLevel[5], 1);  // "f04.bmp", though no scene showed it
    EXPECT_EQ(stages().CgNo, 0);
    Bitmap picture;
    // kCGTable is indexed from 0 and CgLevel from 1, so row 4 here and level 5 above are the same
    // picture. Adding 39 turns the table's picture number into its archive slot.
    game().res.LoadArchiveImage(kCGTable[4].Picture + 39, picture);
    EXPECT_EQ(h_.Back().PixelAt(10, 10), picture.PixelAt(10, 10));
    EXPECT_EQ(Drawn(), (std::vector<std::tuple<int, int, std::string>>{{45, 390, "Lose_1"}}));
    h_.Press(600, 20);
    EXPECT_TRUE(NewSounds().empty());
    h_.Release(600, 20);
    EXPECT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);
    h_.WaitTransition();
    EXPECT_EQ(stages().CgLevel[5], 1);
  }
}

TEST_F(BriefingTest, EveryEndOfAFreeGameGoesBackToTheSetup) {
  // None is left out, since it shows the briefing instead. The click lands where the retry button
  // would be, to show that no button answers there in a free game.
  for (int outcome = 1; outcome <= 5; ++outcome) {
    SCOPED_TRACE(outcome);
    SetStage(7, 1, 3);
    ShowOutcome(PlayLoop::Outcome(outcome));
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].Utf8, "free_game_" + std::to_string(outcome));
    EXPECT_EQ(Texts()[0].X, 172);
    Click(kRetry);
    EXPECT_TRUE(NewSounds().empty());
    EXPECT_EQ(game().screen.ScreenNo, ScreenId::FreeGameSetup);
    // Lets the change to the setup screen finish before the next pass enters the briefing again.
    h_.WaitTransition();
  }
}

TEST_F(BriefingTest, TheNextStageFollowsTheOpeningSceneOrAWonStage) {
  // StageInGroup 0 stands for the opening scene. The animation switch and script position get
  // nonzero values so that their reset by NextStage can be seen.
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
  // Moving from 0 to 1 led to the briefing; moving from 1 to 2 goes to the stage-clear screen
  // instead.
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
  // Waits for the deal to finish, for at most 200 × 100 ms = 20 s of game time, so a board that
  // never becomes playable fails the assertion below instead of hanging the run.
  for (int t = 0; t < 200 && game().play.PuzzleStep != PlayLoop::Step::Play; ++t) h_.Wait(100);
  ASSERT_EQ(game().play.PuzzleStep, PlayLoop::Step::Play);
  // A copy taken before the give-up, so later changes to the game's own lists can't alter what the
  // retried board is compared with.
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
