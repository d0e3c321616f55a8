// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse routing: which events reach a screen, and the pressed button held from press to release.
#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace ostaveen {
namespace {

using testing::DataDir;
using testing::GameHarness;

class InputTest : public ::testing::Test {
 protected:
  InputTest() : h_(dir_.Root()) { h_.StartToTitle(); }
  DataDir dir_;
  GameHarness h_;
};

TEST_F(InputTest, OnlyTheLeftButtonCounts) {
  for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
    h_.game.MouseDown(b, 470, 180);
    h_.game.MouseUp(b, 470, 180);
  }
  EXPECT_EQ(h_.game.title.TitleMode, 0);
  EXPECT_TRUE(h_.LinesStartingWith("sound").empty());
}

TEST_F(InputTest, ThePressedButtonIsHeldUntilTheRelease) {
  h_.Press(470, 180);
  EXPECT_EQ(h_.game.buttons.PressedButton, 1);
  h_.Move(100, 100);  // no hover while a button is held
  EXPECT_EQ(h_.game.buttons.PressedButton, 1);
  h_.Release(100, 100);  // released elsewhere: the pressed button still acts
  EXPECT_EQ(h_.game.buttons.PressedButton, 0);
  EXPECT_EQ(h_.game.title.TitleMode, 1);
}

TEST_F(InputTest, NothingReachesAScreenDuringATransition) {
  h_.game.screen.ChangeScreen(ScreenId::Title);
  h_.Press(470, 180);
  h_.Release(470, 180);
  EXPECT_EQ(h_.game.title.TitleMode, 0);
  EXPECT_TRUE(h_.LinesStartingWith("sound").empty());
  h_.WaitTransition();
  h_.Click(470, 180);
  EXPECT_EQ(h_.game.title.TitleMode, 1);
}

// Screens without buttons of their own take no button number at a press, wherever it is.
TEST_F(InputTest, ScreensWithoutButtonsTakeNoButton) {
  for (auto [screen, x, y] :
       {std::tuple{ScreenId::Outcome, 188, 445}, std::tuple{ScreenId::Story, 461, 170}}) {
    h_.game.screen.ScreenNo = screen;
    h_.game.buttons.PressedButton = 5;
    h_.Press(x, y);
    EXPECT_EQ(h_.game.buttons.PressedButton, 0) << int(screen);
  }
}

TEST_F(InputTest, AReleaseOnTheOpeningLeavesThePressedButtonAlone) {
  h_.game.screen.ScreenNo = ScreenId::Opening;
  h_.game.buttons.PressedButton = 5;
  h_.Release(10, 10);
  EXPECT_EQ(h_.game.buttons.PressedButton, 5);
  h_.game.screen.ScreenNo = ScreenId::Continue;
  h_.Release(10, 10);
  EXPECT_EQ(h_.game.buttons.PressedButton, 0);
}

}  // namespace
}  // namespace ostaveen
