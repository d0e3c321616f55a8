// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The story scene player on small fixture scripts: where the page loop stops, the speech boxes
// with the dimming of the previous speaker, background and CG commands, the page prompt, the
// commands that leave a scene, and what a broken script does.
#include <gtest/gtest.h>

#include "assets/blend.h"
#include "scenario/story_fixture.h"

namespace ostaveen::testing {
namespace {

using Pages = std::vector<std::vector<std::string>>;

class StoryPlayerTest : public StoryFixture {};

struct PageCase {
  const char* name;
  const char* scene;  // after "*e_1_0" and an opening background command
  Pages pages;        // narration pages, the first shown at the activation, then one a click
  friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class PageLoopTest : public StoryFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageLoopTest, StopsWhereTheScriptSays) {
  const PageCase& c = GetParam();
  Load(std::string("*e_1_0\n背景=部屋\n") + c.scene);
  StartScene();
  ASSERT_TRUE(Errors().empty());
  std::vector<std::vector<DrawnText>> shown{TakeTexts()};
  for (std::size_t i = 1; i < c.pages.size(); ++i) shown.push_back(ClickAndTake());
  ASSERT_EQ(shown.size(), c.pages.size());
  for (std::size_t i = 0; i < c.pages.size(); ++i)
    EXPECT_EQ(shown[i], NarrationPage(c.pages[i])) << "page " << i + 1;
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageLoopTest,
    ::testing::Values(
        // The page stops before a name/value line whatever its Name's number; as the first line
        // of the next page it is only text.
        PageCase{"NameWithoutNumber",
                 "A\nB\n名無し=何か\nC\n場面終了=0\n",
                 {{"A", "B"}, {"名無し=何か", "C"}}},
        // "＜" right after a command is no page break but the first line of a page.
        PageCase{"BreakAfterCommand", "＜\nA\n＜\nB\n場面終了=0\n", {{"＜", "A"}, {"B"}}},
        PageCase{"FourLinesThenCommand", "A\nB\nC\nD\n場面終了=0\n", {{"A", "B", "C"}, {"D"}}},
        // A "＜" that closes a page is consumed with it.
        PageCase{"ThreeLinesThenBreak", "A\nB\nC\n＜\nD\n場面終了=0\n", {{"A", "B", "C"}, {"D"}}},
        // Lines starting with "=" and lines with "＜" inside are text.
        PageCase{"TextThatLooksLikeMarks", "=A\nB＜\n＜C\n場面終了=0\n", {{"=A", "B＜", "＜C"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryPlayerTest, ThreeLinesAndABreakLeaveTheCursorAfterTheBreak) {
  Load("*e_1_0\n背景=部屋\nA\nB\nC\n＜\nD\n場面終了=0\n");
  StartScene();
  const int start = game().script.SceneStartLine(1, 0);
  EXPECT_EQ(game().story.ScriptPos, start + 5);  // opening command, three lines, the break
}

TEST_F(StoryPlayerTest, TheOpeningTextLineIsConsumedUnseen) {
  Load("*e_1_0\nいきなり\nA\n場面終了=0\n");
  StartScene();
  EXPECT_EQ(TakeTexts(), NarrationPage({"A"}));
}

// Shade of one pixel as ShadeRect makes it: every channel times 80 / 255.
Color Shaded(Color c) {
  Bitmap b(1, 1);
  b.SetPixel(0, 0, c);
  ShadePixels(b, Rect{0, 0, 1, 1}, 80);
  return b.PixelAt(0, 0);
}

TEST_F(StoryPlayerTest, TheOtherSpeakerIsDimmedAndItsBoxDarkensOncePerTurn) {
  Load(
      "*e_1_0\n背景=部屋\n顔=ハル\nh1\n顔=ソラ\ns1\n顔=ハル笑顔\nh2\n顔=ソラ笑顔\ns2\n"
      "場面終了=0\n");
  // A point of box 1 (25, 358)-(465, 460) outside its face and one of box 2 (175, 20)-(615, 122).
  constexpr Point in1{400, 370}, in2{300, 60};
  const Color clean1 = [&] {
    Bitmap pic(640, 480);
    CopyRect(pic, Rect{0, 0, 640, 480}, game().res.ArchiveImage(24), Rect{0, 0, 320, 240});
    return pic.PixelAt(in1.X, in1.Y);
  }();
  StartScene();
  StoryPlayer& story = game().story;
  EXPECT_EQ(TakeTexts(), PageAt({147, 373}, {"h1"}));
  EXPECT_EQ(story.CurrentFace, 1);
  EXPECT_EQ(story.WindowFaces[1], 1);
  EXPECT_EQ(h->Back().PixelAt(in1.X, in1.Y), clean1);
  EXPECT_EQ(h->Screen().PixelAt(in1.X, in1.Y), Shaded(clean1));
  const Color clean2 = h->Back().PixelAt(in2.X, in2.Y);

  // Character 2 speaks: box 1 keeps its text on the screen, the back buffer under it darkens.
  EXPECT_EQ(ClickAndTake(), PageAt({195, 35}, {"s1"}));
  EXPECT_EQ(story.WindowFaces[2], 6);
  EXPECT_EQ(h->Back().PixelAt(in1.X, in1.Y), Shaded(clean1));
  EXPECT_EQ(h->Screen().PixelAt(in1.X, in1.Y), Shaded(clean1));
  EXPECT_EQ(h->Back().PixelAt(in2.X, in2.Y), clean2);

  // Character 1 again: its box is shaded from the darkened back buffer, box 2 darkens once.
  EXPECT_EQ(ClickAndTake(), PageAt({147, 373}, {"h2"}));
  EXPECT_EQ(story.CurrentFace, 2);
  EXPECT_EQ(story.WindowFaces[1], 2);
  EXPECT_EQ(h->Screen().PixelAt(in1.X, in1.Y), Shaded(Shaded(clean1)));
  EXPECT_EQ(h->Back().PixelAt(in1.X, in1.Y), Shaded(clean1));
  EXPECT_EQ(h->Back().PixelAt(in2.X, in2.Y), Shaded(clean2));

  // And again: box 2 comes out darker than the first time, box 1 darkens a second time.
  EXPECT_EQ(ClickAndTake(), PageAt({195, 35}, {"s2"}));
  EXPECT_EQ(story.WindowFaces[2], 7);
  EXPECT_EQ(h->Screen().PixelAt(in2.X, in2.Y), Shaded(Shaded(clean2)));
  EXPECT_EQ(h->Back().PixelAt(in1.X, in1.Y), Shaded(Shaded(clean1)));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(StoryPlayerTest, TheDimmedSpeakerShowsItsFirstFaceDarkenedOverItsBox) {
  Load("*e_1_0\n背景=部屋\n顔=ハル笑顔\nh1\n顔=ソラ\ns1\n場面終了=0\n");
  StartScene();
  // Face 1 (slot 30) through the mask of character 1 (slot 28) over what box 1 shows, then the
  // face rectangle darkened on the screen.
  Bitmap expected = h->Screen();
  Bitmap face1 = game().res.ArchiveImage(30);
  BlendMasked(expected, Point{26, 359}, face1, game().res.ArchiveImage(28));
  ShadePixels(expected, RectWH(26, 359, 100, 100), 80);
  h->Click(320, 240);
  for (int y = 359; y < 459; ++y)
    for (int x = 26; x < 126; ++x)
      ASSERT_EQ(h->Screen().PixelAt(x, y), expected.PixelAt(x, y)) << x << ", " << y;
}

TEST_F(StoryPlayerTest, ABackgroundMidSceneClearsTheBoxesAndShowsTheNextPageAfterTheWipe) {
  Load("*e_1_0\n背景=部屋\n顔=ハル\nh1\n背景=通り\nn1\nn2\n場面終了=0\n");
  StartScene();
  TakeTexts();
  h->Click(320, 240);
  StoryPlayer& story = game().story;
  EXPECT_EQ(story.CurrentFace, 0);
  EXPECT_EQ(story.WindowFaces[1], 0);
  EXPECT_TRUE(game().form.TransitionRunning());
  EXPECT_FALSE(game().form.Text_Timer.Enabled());
  EXPECT_TRUE(TakeTexts().empty());  // nothing shown until the wipe ends
  h->WaitTransition();
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Story);
  EXPECT_EQ(TakeTexts(), NarrationPage({"n1", "n2"}));
  Bitmap street(640, 480);
  CopyRect(street, Rect{0, 0, 640, 480}, game().res.ArchiveImage(25), Rect{0, 0, 320, 240});
  EXPECT_EQ(h->Back(), street);
  EXPECT_EQ(h->Screen().PixelAt(300, 200), street.PixelAt(300, 200));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(StoryPlayerTest, ACommandWithNoCodeOfItsOwnEntersTheSceneAgain) {
  Load("何もしない=9\n*e_1_0\n背景=部屋\nn1\n何もしない=0\nn2\n場面終了=0\n");
  StartScene();
  EXPECT_EQ(TakeTexts(), NarrationPage({"n1"}));
  h->Click(320, 240);
  EXPECT_TRUE(game().form.TransitionRunning());
  h->WaitTransition();
  EXPECT_EQ(TakeTexts(), NarrationPage({"n2"}));
}

TEST_F(StoryPlayerTest, AStillCGAsTheOpeningLineIsRevealedByTheWipeIntoTheScene) {
  Load("*e_1_0\nCG=f02.bmp\nn1\n場面終了=0\n");
  StartScene();
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Story);
  EXPECT_EQ(game().stages.CgNo, 2);
  EXPECT_FALSE(game().form.CG_Timer.Enabled());
  EXPECT_TRUE(game().form.ImageCG.Picture.Empty());
  Bitmap cg(640, 480);
  CopyRect(cg, Rect{0, 0, 640, 480}, game().res.ArchiveImage(41), Rect{0, 0, 640, 480});
  EXPECT_EQ(h->Back(), cg);
  EXPECT_EQ(h->Screen().PixelAt(320, 100), cg.PixelAt(320, 100));
  EXPECT_EQ(TakeTexts(), NarrationPage({"n1"}));
}

TEST_F(StoryPlayerTest, APanningCGAsTheOpeningLinePansAndThenTheSceneGoesOn) {
  Load("*e_1_0\nCG=f01.bmp\nn1\n場面終了=0\n");
  StartScene();
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::CgViewer);
  EXPECT_TRUE(game().form.CG_Timer.Enabled());
  EXPECT_TRUE(TakeTexts().empty());
  h->Wait(261 * 40);
  EXPECT_FALSE(game().form.CG_Timer.Enabled());
  h->WaitTransition();
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Story);
  EXPECT_EQ(TakeTexts(), NarrationPage({"n1"}));
}

TEST_F(StoryPlayerTest, AnUnknownCGNameShowsThePlainPictureInTheScene) {
  Load("*e_1_0\n背景=部屋\nn1\nCG=F01.BMP\nn2\n場面終了=0\n");
  StartScene();
  TakeTexts();
  h->Click(320, 240);
  EXPECT_EQ(game().stages.CgNo, 0);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Story);
  h->WaitTransition();
  Bitmap plain(640, 480);
  const Bitmap& one = game().res.ArchiveImage(1);
  CopyRect(plain, Rect{0, 0, 640, 480}, one, Rect{0, 0, one.Width(), one.Height()});
  EXPECT_EQ(h->Back(), plain);
  EXPECT_EQ(TakeTexts(), NarrationPage({"n2"}));
}

TEST_F(StoryPlayerTest, ThePromptBlinksOverTheWindowInNarrationAndOverThePictureInSpeech) {
  Load("*e_1_0\n背景=部屋\nn1\n顔=ハル\nh1\n場面終了=0\n");
  StartScene();
  auto& timer = game().form.Text_Timer;
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Tag, 0);
  prompts.clear();
  h->Wait(400);
  h->Wait(400);
  EXPECT_EQ(prompts, (std::vector<DrawnText>{{560, 435, "▼"}, {560, 440, "▼"}}));
  const Color back = h->Back().PixelAt(570, 450);
  EXPECT_EQ(h->Screen().PixelAt(570, 450), Shaded(back));

  h->Click(320, 240);
  EXPECT_EQ(timer.Tag, 4);
  prompts.clear();
  h->Wait(400);
  h->Wait(400);
  EXPECT_EQ(prompts, (std::vector<DrawnText>{{560, 435, "▼"}, {560, 440, "▼"}}));
  EXPECT_EQ(h->Screen().PixelAt(570, 450), h->Back().PixelAt(570, 450));
}

TEST_F(StoryPlayerTest, TheEndOfTheTrialLeavesTheSceneForTheClosingScreen) {
  Load("*e_1_0\n背景=部屋\n顔=ハル\nh1\n体験版終了=0\n");
  StartScene();
  h->Click(320, 240);
  EXPECT_EQ(game().story.ScriptPos, 0);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::DemoEnd);
  EXPECT_EQ(game().story.CurrentFace, 0);
  EXPECT_TRUE(game().form.TransitionRunning());
}

TEST_F(StoryPlayerTest, AMissingSceneLabelShowsTheLabelAsANotice) {
  Load("*e_1_0\n背景=部屋\nn1\n場面終了=0\n");
  game().stages.GroupNo = 1;
  game().stages.StageInGroup = 2;  // no *e_1_2
  game().story.ScriptPos = 0;
  texts.clear();
  game().story.AdvanceStory();
  EXPECT_EQ(TakeTexts(), (std::vector<DrawnText>{{60, 100, "*e_1_2"}}));
  EXPECT_EQ(game().story.ScriptPos, 0);
}

TEST_F(StoryPlayerTest, ClicksDuringTheWipeAndRightClicksDoNothing) {
  Load("*e_1_0\n背景=部屋\nn1\nn2\n＜\nn3\n場面終了=0\n");
  game().stages.GroupNo = 1;
  texts.clear();
  game().screen.ChangeScreen(ScreenId::Story);
  h->Wait(300);
  h->Click(320, 240);
  h->WaitTransition();
  EXPECT_EQ(TakeTexts(), NarrationPage({"n1", "n2"}));
  game().MouseDown(MouseButton::Right, 320, 240);
  game().MouseUp(MouseButton::Right, 320, 240);
  EXPECT_TRUE(TakeTexts().empty());
}

// --- A broken script -----------------------------------------------------------------------------

TEST_F(StoryPlayerTest, ReadingPastTheLastLineIsReportedAndTheNextClickTriesAgain) {
  Load("*e_1_0\n背景=部屋\nn1\n顔=ハル\nA\nB");  // no end command: the page runs off the script
  StartScene();
  EXPECT_EQ(TakeTexts(), NarrationPage({"n1"}));
  const int pos = game().story.ScriptPos;
  h->Click(320, 240);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(game().story.ScriptPos, pos + 1);  // past the speaker command, before its page
  EXPECT_EQ(game().story.CurrentFace, 1);
  texts.clear();
  h->Click(320, 240);
  EXPECT_EQ(Errors().size(), 2u);
  // The script gets its ending line (reloaded in place): the same click now shows the page.
  dir.SetScript(std::string(kFixtureDefinitions) +
                "*e_1_0\n背景=部屋\nn1\n顔=ハル\nA\nB\n場面終了=0\n");
  game().MenuClick(game().form.Text_Btn);  // the hidden item, called as a replay would
  EXPECT_EQ(ClickAndTake(), NarrationPage({"A", "B"}));
  EXPECT_EQ(Errors().size(), 2u);
}

struct FaceCase {
  const char* name;
  const char* word;  // the speaker command's argument
  friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class FaceWithoutCharacterTest : public StoryFixture,
                                 public ::testing::WithParamInterface<FaceCase> {};

// No face is drawn and the speakers stay; the command's page is still shown, as narration.
TEST_P(FaceWithoutCharacterTest, DrawsNoFaceAndShowsThePageAsNarration) {
  Load(std::string("誰か=11\n*e_1_0\n背景=部屋\n顔=ハル\nh1\n顔=") + GetParam().word +
       "\nx1\n場面終了=0\n");
  StartScene();
  TakeTexts();
  const Bitmap before = h->Screen();
  EXPECT_EQ(ClickAndTake(), NarrationPage({"x1"}));
  EXPECT_EQ(game().story.CurrentFace, 1);
  EXPECT_EQ(game().story.WindowFaces[1], 1);
  EXPECT_EQ(game().story.WindowFaces[2], 0);
  for (int y = 0; y < 358; y += 7)  // above box 1 nothing changed
    for (int x = 0; x < 640; x += 7) ASSERT_EQ(h->Screen().PixelAt(x, y), before.PixelAt(x, y));
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceWithoutCharacterTest,
                         ::testing::Values(FaceCase{"Undefined", "だれ"},
                                           FaceCase{"Eleven", "誰か"}, FaceCase{"Zero", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryPlayerTest, ASpeakerWithNoFreeBoxShowsThePageAsNarration) {
  Load("*e_1_0\n背景=部屋\nn1\n顔=ソラ\ns1\n場面終了=0\n");
  StartScene();
  // Boxes 2-4 all taken by faces of character 1 (the data never does this).
  for (int k = 2; k <= 4; ++k) game().story.WindowFaces[k] = 3;
  EXPECT_EQ(ClickAndTake(), NarrationPage({"s1"}));
  EXPECT_EQ(game().story.CurrentFace, 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(StoryPlayerTest, ABackgroundWithNoPictureIsAnErrorAndTheSceneGoesOn) {
  Load("遠く=99\n*e_1_0\n背景=部屋\nn1\n背景=遠く\nn2\n場面終了=0\n");
  StartScene();
  TakeTexts();
  h->Click(320, 240);
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(ClickAndTake(), NarrationPage({"n2"}));
}

TEST_F(StoryPlayerTest, EndlessCommandsInARowAreAnErrorAndLaterClicksGetThrough) {
  std::string scene = "*e_1_0\n背景=部屋\n";
  for (int i = 0; i < 300; ++i) scene += "顔=ソラ\n";  // each shows the next command as its page
  Load(scene + "s1\n場面終了=0\n");
  StartScene();
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(ClickAndTake(), PageAt({195, 35}, {"s1"}));
  EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace ostaveen::testing
