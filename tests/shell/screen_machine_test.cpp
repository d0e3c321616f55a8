// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen machine: the opening's timing, the 22-tick wipe, the menu protocol, screen 12, the
// reset, the strips and the soft edge.
#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace ostaveen {
namespace {

using testing::DataDir;
using testing::GameHarness;

class ScreenMachineTest : public ::testing::Test {
 protected:
  ScreenMachineTest() : h_(dir_.Root()) {}
  Form& form() { return h_.game.form; }
  ScreenMachine& screen() { return h_.game.screen; }
  DataDir dir_;
  GameHarness h_;
};

TEST_F(ScreenMachineTest, OpeningTimesAndTheTitleWipe) {
  h_.Start();
  EXPECT_EQ(form().Cha_Timer.Interval(), 500);
  h_.Wait(499);
  EXPECT_EQ(form().Cha_Timer.Tag, 0);
  h_.Wait(1);  // tick 0: the logo
  EXPECT_EQ(form().Cha_Timer.Tag, 1);
  EXPECT_EQ(screen().ScreenNo, ScreenId::Opening);
  h_.Wait(1000);  // tick 2: the switch to the title, 50 ms ticks from now on
  EXPECT_EQ(screen().ScreenNo, ScreenId::Title);
  EXPECT_EQ(form().Cha_Timer.Tag, 1);
  EXPECT_EQ(form().Cha_Timer.Interval(), 50);
  h_.Wait(20 * 50);  // ticks 1-20 reveal the strips
  EXPECT_TRUE(form().Cha_Timer.Enabled());
  EXPECT_FALSE(form().Start_Btn.Enabled());
  h_.Wait(50);  // tick 21 activates
  EXPECT_FALSE(form().Cha_Timer.Enabled());
  EXPECT_EQ(form().Cha_Timer.Tag, 1);  // set to 0 by the activation, then the increment
  EXPECT_TRUE(form().Start_Btn.Enabled());
  EXPECT_FALSE(form().ReSet_Btn.Enabled());
  EXPECT_EQ(form().Cha_Timer.Interval(), 50);
}

TEST_F(ScreenMachineTest, AChangeRunsExactly22TicksAndRevealsTheBackBuffer) {
  Bitmap opaque(32, 480, PixelFormat::Indexed8);
  opaque.Fill(255);
  dir_.SetImageBytes(2, DataDir::Bmp8(opaque));
  h_.StartToTitle();
  screen().ChangeScreen(
      ScreenId::Continue);  // no handler: the wipe shows whatever the back buffer holds
  h_.Back().Fill(RGB(10, 20, 30));
  h_.Screen().Fill(RGB(0, 0, 0));
  EXPECT_FALSE(form().Start_Btn.Enabled());
  EXPECT_FALSE(form().ReSet_Btn.Enabled());
  h_.Wait(50);                                            // tick 0
  EXPECT_EQ(h_.Screen().PixelAt(0, 0), RGB(10, 20, 30));  // the first soft edge is opaque
  EXPECT_EQ(h_.Screen().PixelAt(200, 0), RGB(0, 0, 0));
  h_.Wait(50 * 5);  // ticks 1-5: strips up to x = 160, soft edge of strip 6
  EXPECT_EQ(h_.Screen().PixelAt(159, 240), RGB(10, 20, 30));
  EXPECT_EQ(h_.Screen().PixelAt(192, 240), RGB(0, 0, 0));
  h_.Wait(50 * 15);  // tick 20: the last strip
  EXPECT_EQ(h_.Screen().PixelAt(639, 479), RGB(10, 20, 30));
  EXPECT_TRUE(form().Cha_Timer.Enabled());
  h_.Wait(50);  // tick 21
  EXPECT_FALSE(form().Cha_Timer.Enabled());
  EXPECT_TRUE(form().ReSet_Btn.Enabled());
  EXPECT_FALSE(form().Start_Btn.Enabled());
  h_.Click(300, 300);  // screen 12 takes no clicks
  EXPECT_TRUE(h_.LinesStartingWith("sound").empty());
  h_.game.MenuClick(form().ReSet_Btn);
  EXPECT_EQ(screen().ScreenNo, ScreenId::Title);
}

TEST_F(ScreenMachineTest, OtherTimersRunOnDuringAWipe) {
  h_.StartToTitle();
  form().J_Timer.SetEnabled(true);
  form().CG_Timer.SetEnabled(true);
  form().Text_Timer.SetEnabled(true);
  form().Shi_Timer.SetEnabled(true);
  screen().ChangeScreen(ScreenId::Continue);
  EXPECT_TRUE(form().J_Timer.Enabled());
  EXPECT_TRUE(form().CG_Timer.Enabled());
  EXPECT_FALSE(form().Text_Timer.Enabled());
  EXPECT_FALSE(form().Shi_Timer.Enabled());
}

TEST_F(ScreenMachineTest, ResetModes) {
  h_.StartToTitle();
  h_.game.title.TitleMode = 2;
  h_.game.stages.StageNo = 2;
  h_.game.story.ScriptPos = 40;
  screen().ResetGame(ResetMode::Start);
  EXPECT_EQ(screen().ScreenNo, ScreenId::Opening);
  EXPECT_FALSE(form().Cha_Timer.Enabled());
  EXPECT_EQ(h_.game.title.TitleMode, 0);
  EXPECT_EQ(h_.game.stages.StageNo, 0);
  EXPECT_EQ(h_.game.story.ScriptPos, 0);
  EXPECT_EQ(h_.game.stages.GroupState[1], 1);
  EXPECT_EQ(h_.game.stages.GroupState[7], 1);
  h_.game.stages.GroupProgress[1] = 2;
  screen().ResetGame(ResetMode::Title);  // back to the title keeps the progress
  EXPECT_EQ(screen().ScreenNo, ScreenId::Title);
  EXPECT_TRUE(form().Cha_Timer.Enabled());
  EXPECT_EQ(h_.game.stages.GroupProgress[1], 2);
  EXPECT_FALSE(form().Test_Btn.Enabled());
}

TEST_F(ScreenMachineTest, ASetTransitionInsideATickRestartsTheCount) {
  h_.StartToTitle();
  screen().ChangeScreen(ScreenId::Continue);
  h_.Wait(50 * 3);
  ASSERT_EQ(form().Cha_Timer.Tag, 3);
  screen().SetTransition(TransitionMode::Start);
  EXPECT_EQ(form().Cha_Timer.Tag, 0);
  h_.Wait(22 * 50);
  EXPECT_FALSE(form().Cha_Timer.Enabled());
}

TEST_F(ScreenMachineTest, UnknownScreenNumbersStillFinishTheWipe) {
  h_.StartToTitle();
  screen().ChangeScreen(ScreenId(42));
  h_.WaitTransition();
  EXPECT_FALSE(form().Cha_Timer.Enabled());
  EXPECT_TRUE(form().ReSet_Btn.Enabled());
  EXPECT_TRUE(h_.LinesStartingWith("error").empty());
}

// The soft edge blends a strip of the mask's size: with a mask wider than a strip and not as
// high as the screen, its columns past the strip blend in black and the rows below it nothing.
TEST_F(ScreenMachineTest, AMaskOfAnotherSizeBlendsBlackPastTheStrip) {
  Bitmap mask(40, 300, PixelFormat::Indexed8);
  mask.Fill(255);
  for (int i = 0; i < 256; ++i) mask.Palette().push_back(RGB(i, i, i));
  dir_.SetImageBytes(2, DataDir::Bmp8(mask));
  h_.StartToTitle();
  screen().ChangeScreen(ScreenId::Continue);  // composes nothing: the wipe shows the back buffer
  h_.Back().Fill(RGB(200, 0, 0));
  h_.Screen().Fill(RGB(0, 200, 0));
  for (int tick = 0; tick <= 1; ++tick) {
    h_.Wait(50);
    const int left = tick * 32;
    EXPECT_EQ(h_.Screen().PixelAt(left + 31, 299), RGB(200, 0, 0)) << "tick " << tick;
    EXPECT_EQ(h_.Screen().PixelAt(left + 32, 10), RGB(0, 0, 0)) << "tick " << tick;
    EXPECT_EQ(h_.Screen().PixelAt(left + 39, 299), RGB(0, 0, 0)) << "tick " << tick;
    EXPECT_EQ(h_.Screen().PixelAt(left + 40, 10), RGB(0, 200, 0)) << "tick " << tick;
    EXPECT_EQ(h_.Screen().PixelAt(left + 10, 300), RGB(0, 200, 0)) << "tick " << tick;
    EXPECT_EQ(h_.Screen().PixelAt(10, 300), tick == 0 ? RGB(0, 200, 0) : RGB(200, 0, 0));
  }
  EXPECT_TRUE(h_.LinesStartingWith("error").empty());
}

TEST_F(ScreenMachineTest, WithoutTheArchiveTheWipeHasHardEdges) {
  h_.StartToTitle();
  screen().ChangeScreen(ScreenId::Continue);
  h_.Back().Fill(RGB(10, 20, 30));
  h_.Screen().Fill(RGB(0, 0, 0));
  dir_.RemoveArchive();
  h_.Wait(50);
  EXPECT_EQ(h_.Screen().PixelAt(0, 0), RGB(0, 0, 0));  // no soft edge
  h_.WaitTransition();
  EXPECT_EQ(h_.Screen().PixelAt(639, 479), RGB(10, 20, 30));
}

}  // namespace
}  // namespace ostaveen
