// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse routing: which events reach a screen, and the pressed button held from press to release.
#include <gtest/gtest.h>

#include "puzzle/board_screen.h"
#include "support/game_harness.h"

namespace ostaveen {
namespace {

using puzzle::board_text::BoardFromText;
using testing::BoardScreen;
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

// A second device, or a lost release: the held press gets its release before the new press.
TEST_F(InputTest, APressWhileOneIsHeldFirstReleasesTheHeldOne) {
  h_.Press(470, 180);  // title button 1, held
  h_.Press(100, 100);  // no button
  EXPECT_EQ(h_.game.title.TitleMode, 1);
  EXPECT_EQ(h_.game.buttons.PressedButton, 0);
  h_.Release(100, 100);
  EXPECT_EQ(h_.game.title.TitleMode, 1);
}

TEST_F(InputTest, AReleaseThatAWipeSwallowedIsNotGivenLater) {
  h_.Press(470, 180);
  h_.game.screen.ChangeScreen(ScreenId::Title);
  h_.Release(470, 180);
  h_.WaitTransition();
  h_.Press(100, 100);
  EXPECT_EQ(h_.game.title.TitleMode, 0);
}

// The soak's shortest reproduction of a half-done take: a tile selected, its partner pressed
// (the pair is taken at the press) and, before that press's release, another left press. The
// take still gets its release, so its removal runs and the counts follow the board.
TEST(HeldTake, APressBeforeTheTakesReleaseStillFinishesItsRemoval) {
  const std::vector<std::string> board = {"1 2 1 . . .", "2 3 3 . . .", ". . . . . .",
                                          ". . . . . .", ". . . . . .", ". . . . . ."};
  const puzzle::Board removed = BoardFromText(
      {"2 . . . . .", "2 3 3 . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
  struct Case {
    const char* What;
    Point SecondPress;
    int WaitBeforeMs;  // a lost release: the next press comes later
    puzzle::Board After;
  };
  const Case cases[] = {
      {"another tile", {206 + 19, 114 + 38 + 19}, 0, removed},
      {"another tile a second later", {206 + 19, 114 + 38 + 19}, 1000, removed},
      {"an empty cell", {206 + 4 * 38 + 19, 114 + 4 * 38 + 19}, 0, removed},
      {"outside the board", {600, 20}, 0, removed},
      {"HINT", testing::kHintButton, 0, removed},
      {"undo, which puts the pair back", testing::kUndoButton, 0, BoardFromText(board)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    BoardScreen s;
    s.Play();
    s.SetBoard(board);
    s.ClickCell(1, 1);
    s.PressCell(3, 1);  // the take, held
    s.h.Wait(c.WaitBeforeMs);
    s.h.Press(c.SecondPress.X, c.SecondPress.Y);
    s.h.Release(c.SecondPress.X, c.SecondPress.Y);
    s.h.Wait(2 * testing::kJTickMs);
    EXPECT_FALSE(s.g.form.J_Timer.Enabled());
    EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Play);
    EXPECT_EQ(s.g.board.Pai_List, c.After);
    const puzzle::MoveCount counted = puzzle::CountMoves(c.After);
    EXPECT_EQ(s.g.board.TilesLeft, counted.TilesLeft);
    EXPECT_EQ(s.g.board.MovesLeft, counted.MovesLeft);
    // The screen shows the board: no taken tile stays drawn.
    for (int col = 1; col <= 6; ++col)
      for (int row = 1; row <= 6; ++row)
        EXPECT_TRUE(c.After.At(col, row) == 0 ? s.ShowsErased(col, row) : s.ShowsTile(col, row, 1))
            << col << "," << row;
  }
}

}  // namespace
}  // namespace ostaveen
