// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The character animation: its tables and frame function, the 101-tick counter, the drawing
// order of the tracks with the text page redrawn after the large kinds, and the script's track
// switches, including a switch while no CG has been shown.
#include <gtest/gtest.h>

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "scenario/character_animation.h"
#include "scenario/story_fixture.h"

namespace ostaveen::testing {
namespace {

// --- Tables and the frame function ---------------------------------------------------------------

// Animation 1's first frame is slot 46, and every animation's frames follow the last one's
// without a gap or an overlap, up to the archive's last picture.
TEST(AnimationTables, TheFramesOfAllAnimationsFillTheLastSlotsOneAfterAnother) {
  int next = 46;
  for (int a = 1; a <= int(kAnimTable.size()); ++a) {
    SCOPED_TRACE("animation " + std::to_string(a));
    EXPECT_EQ(slot::kPictureBase + FramePicture(a, 1), next);
    next += AnimRecordOf(a)->FrameCount;
  }
  EXPECT_EQ(next, kImageSlotCount);
  EXPECT_EQ(AnimRecordOf(0), nullptr);
  EXPECT_EQ(AnimRecordOf(13), nullptr);
}

TEST(AnimationTables, TracksOutsideTheTableHoldNothing) {
  for (int set = 1; set <= int(kAnimSetTable.size()); ++set)
    for (int track = 1; track <= 4; ++track)
      EXPECT_EQ(AnimationOnTrack(set, track),
                kAnimSetTable[std::size_t(set - 1)].Tracks[std::size_t(track - 1)]);
  for (auto [set, track] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 5}, {-1, 2}})
    EXPECT_EQ(AnimationOnTrack(set, track), 0) << set << "/" << track;
}

struct KindCase {
  int kind;
  std::vector<int> frames;  // one cycle, from t = 0
};

TEST(AnimFrameFor, EveryKindRunsItsCycle) {
  const std::vector<KindCase> cases{
      {1,
       {1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1}},
      {2, {1, 3, 2, 2, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1}},
      {3, {2, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2}},
      {6, {2, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2}},
      {4, {2, 2, 2, 1, 2, 1, 2, 1, 1, 1}},
  };
  for (const KindCase& c : cases) {
    const int cycle = int(c.frames.size());
    for (int tick = 0; tick <= 100; ++tick)
      EXPECT_EQ(AnimFrameFor(c.kind, tick), c.frames[std::size_t(tick % cycle)])
          << "kind " << c.kind << " tick " << tick;
  }
  EXPECT_EQ(AnimFrameFor(5, 3), 0);  // no animation has kind 5: no frame
  EXPECT_EQ(AnimFrameFor(0, 0), 0);
}

// --- On the screen
// ---------------------------------------------------------------------------------

constexpr Color kFrame1 = RGB(200, 0, 0), kFrame2 = RGB(0, 200, 0), kFrame3 = RGB(0, 0, 200);

class AnimationTest : public StoryFixture {
 protected:
  int FrameAt(const Bitmap& b, int x, int y) {
    const Color c = b.PixelAt(x, y);
    return c == kFrame1 ? 1 : c == kFrame2 ? 2 : c == kFrame3 ? 3 : 0;
  }
  Animation& anim() { return game().anim; }
  Timer& timer() { return game().form.Ani_Timer; }
};

TEST_F(AnimationTest, TheCounterWrapsAfterTick100) {
  dir.SetImageBytes(66, SolidBmp(128, 49, kFrame1));  // animation 9 of set 1, at (176, 105)
  dir.SetImageBytes(67, SolidBmp(128, 49, kFrame2));
  Load("*e_1_0\n背景=部屋\nn1\n場面終了=0\n");
  StartScene();
  anim().AnimSetNo = 1;
  anim().AnimTracks[1] = 1;
  timer().Tag = 94;
  timer().SetEnabled(true);
  const std::vector<std::pair<int, int>> expected{{94, 2}, {95, 1}, {96, 1},  {97, 1},
                                                  {98, 1}, {99, 1}, {100, 1}, {0, 1},
                                                  {1, 1},  {2, 1},  {3, 1},   {4, 2}};
  for (auto [tick, frame] : expected) {
    ASSERT_EQ(timer().Tag, tick);
    h->Wait(200);
    EXPECT_EQ(FrameAt(h->Screen(), 176, 105), frame) << "tick " << tick;
    EXPECT_EQ(FrameAt(h->Back(), 303, 153), frame) << "tick " << tick;
  }
}

// Frames of animations 1, 2 and 3 (tracks 1-3 of set 2) made thin and tall, so that they reach
// into animation 11 (track 4, 105..640 x 183..480): who is drawn last shows.
TEST_F(AnimationTest, TracksAreDrawnInTheOrder4132AndTheLargeKindRedrawsThePage) {
  dir.SetImageBytes(46, SolidBmp(40, 200, kFrame1));  // animation 1 at (78, 39)
  dir.SetImageBytes(48, SolidBmp(8, 100, kFrame2));   // animation 2 at (148, 128)
  dir.SetImageBytes(51, SolidBmp(2, 175, kFrame3));   // animation 3 at (220, 9)
  Load("*e_1_0\nCG=f02.bmp\nn1\nn2\n場面終了=0\n");
  StartScene();
  ASSERT_EQ(TakeTexts(), NarrationPage({"n1", "n2"}));
  anim().AnimSetNo = 2;
  anim().AnimTracks.Fill(1);
  timer().Tag = 0;  // kinds 1 and 2 show frame 1, animation 11 (kind 4) frame 2 (slot 72)
  timer().SetEnabled(true);
  h->Wait(200);
  EXPECT_EQ(FrameAt(h->Screen(), 110, 200), 1);  // track 1 over track 4
  EXPECT_EQ(FrameAt(h->Screen(), 150, 200), 2);  // track 2 over track 4
  EXPECT_EQ(FrameAt(h->Screen(), 221, 183), 3);  // track 3 over track 4
  const Color big = game().res.ArchiveImage(72).PixelAt(600 - 105, 300 - 183);
  EXPECT_EQ(h->Screen().PixelAt(600, 300), big);
  EXPECT_EQ(h->Back().PixelAt(600, 300), big);
  // Animation 11 covers the narration window: the page is drawn again in its rows.
  EXPECT_EQ(TakeTexts(), NarrationPage({"n1", "n2"}));
}

TEST_F(AnimationTest, SwitchingTrack2OnRestartsItsCycleAndOffLeavesFrame1) {
  dir.SetImageBytes(48, SolidBmp(40, 26, kFrame1));  // animation 2 (kind 2) at (148, 128)
  dir.SetImageBytes(49, SolidBmp(40, 26, kFrame2));
  dir.SetImageBytes(50, SolidBmp(40, 26, kFrame3));
  Load("*e_1_0\nCG=f02.bmp\nアニメ=口パクON\nn1\nアニメ=口パクOFF\nn2\n場面終了=0\n");
  StartScene();
  EXPECT_EQ(TakeTexts(), NarrationPage({"n1"}));  // shown at once after the switch
  EXPECT_EQ(anim().AnimSetNo, 2);
  EXPECT_EQ(anim().AnimEnabled, 1);
  EXPECT_EQ(anim().AnimTracks[2], 1);
  EXPECT_TRUE(timer().Enabled());
  std::vector<int> shown;
  for (int i = 0; i < 16; ++i) {
    h->Wait(200);
    shown.push_back(FrameAt(h->Screen(), 148, 128));
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 3, 2, 2, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1}));
  h->Wait(200);  // tick 16: frame 3
  ASSERT_EQ(FrameAt(h->Screen(), 148, 128), 3);
  EXPECT_EQ(ClickAndTake(), NarrationPage({"n2"}));
  EXPECT_EQ(FrameAt(h->Screen(), 148, 128), 1);
  EXPECT_EQ(FrameAt(h->Back(), 148, 128), 1);
  EXPECT_EQ(anim().AnimTracks[2], 0);
  h->Wait(200 * 3);  // later ticks leave it alone (tick 17 would show frame 2)
  EXPECT_EQ(FrameAt(h->Screen(), 148, 128), 1);
  EXPECT_TRUE(Errors().empty());
}

struct NoSetCase {
  const char* name;
  int cgNo;
  friend void PrintTo(const NoSetCase& c, std::ostream* os) { *os << c.name; }
};

class AnimationWithoutFramesTest : public AnimationTest,
                                   public ::testing::WithParamInterface<NoSetCase> {};

// Set 3 has nothing on any track; CgNo 0 (a switch before any CG) selects no set at all, which
// is played the same way: the tracks switch and the timer runs, nothing is drawn.
TEST_P(AnimationWithoutFramesTest, SwitchesTracksButDrawsNothing) {
  Load("*e_1_0\n背景=部屋\nアニメ=目パチON\nアニメ=動き4ON\nn1\n場面終了=0\n");
  game().stages.CgNo = GetParam().cgNo;
  StartScene();
  EXPECT_EQ(TakeTexts(), NarrationPage({"n1"}));
  EXPECT_EQ(anim().AnimSetNo, GetParam().cgNo);
  EXPECT_EQ(anim().AnimTracks[1], 1);
  EXPECT_EQ(anim().AnimTracks[4], 1);
  EXPECT_TRUE(timer().Enabled());
  const Bitmap back = h->Back();
  const Bitmap screen = h->Screen();
  h->Wait(200 * 12);
  EXPECT_EQ(h->Back(), back);
  EXPECT_EQ(h->Screen().PixelAt(300, 200), screen.PixelAt(300, 200));
  EXPECT_TRUE(TakeTexts().empty());  // no redraw of the page either
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Sets, AnimationWithoutFramesTest,
                         ::testing::Values(NoSetCase{"Set3", 3}, NoSetCase{"NoCGYet", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, ASwitchNumberOutside2To9IsConsumedAndTheNextClickGoesOn) {
  Load("*e_1_0\n背景=部屋\nn1\nアニメ=何か\nn2\n場面終了=0\n");
  game().stages.CgNo = 2;
  StartScene();
  TakeTexts();
  const int pos = game().story.ScriptPos;
  EXPECT_TRUE(ClickAndTake().empty());
  EXPECT_EQ(game().story.ScriptPos, pos + 1);
  EXPECT_EQ(anim().AnimEnabled, 1);
  EXPECT_EQ(anim().AnimSetNo, 2);
  EXPECT_FALSE(timer().Enabled());
  EXPECT_EQ(ClickAndTake(), NarrationPage({"n2"}));
}

TEST_F(AnimationTest, ASwitchAsTheOpeningLineShowsThePageAfterItAtTheEndOfTheWipe) {
  Load("*e_1_0\nアニメ=目パチON\nn1\n＜\nn2\n場面終了=0\n");
  game().stages.CgNo = 1;
  StartScene();
  // n1 was drawn during the wipe's first tick and covered; the activation shows n2.
  const auto n1 = NarrationPage({"n1"}), n2 = NarrationPage({"n2"});
  EXPECT_EQ(TakeTexts(), (std::vector<DrawnText>{n1[0], n2[0]}));
  EXPECT_TRUE(timer().Enabled());
  EXPECT_EQ(timer().Tag, 0);  // restarted by the activation
}

TEST_F(AnimationTest, AWipeStopsTheAnimationAndClearsTheTracks) {
  Load("*e_1_0\nCG=f02.bmp\nアニメ=目パチON\nn1\n背景=部屋\nn2\n場面終了=0\n");
  StartScene();
  ASSERT_TRUE(timer().Enabled());
  h->Click(320, 240);
  EXPECT_FALSE(timer().Enabled());
  EXPECT_EQ(anim().AnimEnabled, 0);
  EXPECT_EQ(anim().AnimTracks[1], 0);
  h->WaitTransition();
  EXPECT_FALSE(timer().Enabled());
}

}  // namespace
}  // namespace ostaveen::testing
