// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title: the locked gallery button, the confirmation and its "no", the choices carried
// out, and the opening's hand-over.
#include "screens/title.h"

#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::ScreenTest;

constexpr Point kNewGame{470, 175};
constexpr Point kGalleryButton{470, 200};
constexpr Point kQuit{470, 230};
constexpr Point kYes{400, 380};
constexpr Point kNo{520, 380};
constexpr Rect kGalleryFace = RectWH(461, 197, 98, 23);

class TitleTest : public ScreenTest {
 protected:
  void SetUp() override { h_.StartToTitle(); }
  ScreenMachine& screen() { return game().screen; }
  auto& enabled() { return game().buttons.ButtonEnabled; }
  void Click(Point p) { h_.Click(p.X, p.Y); }
};

TEST_F(TitleTest, TheOpeningHandsOverToAnAnimatedTitle) {
  EXPECT_EQ(screen().ScreenNo, ScreenId::Title);
  EXPECT_TRUE(game().form.Ani_Timer.Enabled());
  EXPECT_EQ(game().anim.AnimSetNo, 1);
  EXPECT_EQ(game().anim.AnimTracks[1], 1);
  EXPECT_EQ(game().anim.AnimTracks[2], 0);
  EXPECT_EQ(ScreenSource(461, 134), (Point{132, 244}));  // the header
  EXPECT_EQ(ScreenSource(461, 170), (Point{0, 0}));      // new game
  EXPECT_EQ(ScreenSource(461, 224), (Point{0, 46}));     // quit
}

TEST_F(TitleTest, TheGalleryStaysLockedUntilAStageIsWon) {
  EXPECT_EQ(enabled()[2], 0);
  EXPECT_TRUE(ScreenShowsBack(kGalleryFace));  // its place shows the background
  h_.Move(kGalleryButton.X, kGalleryButton.Y);
  EXPECT_TRUE(ScreenShowsBack(kGalleryFace));  // no highlight either
  h_.ClearLines();
  Click(kGalleryButton);
  EXPECT_TRUE(NewSounds().empty());
  EXPECT_EQ(game().title.TitleMode, 0);

  game().stages.AnyStageWon = 1;
  h_.Move(kGalleryButton.X, kGalleryButton.Y);
  EXPECT_EQ(enabled()[2], 1);
  EXPECT_EQ(ScreenSource(461, 197), (Point{98, 23}));  // drawn, and lit under the pointer
  h_.Move(10, 10);
  EXPECT_EQ(ScreenSource(461, 197), (Point{0, 23}));
  Click(kGalleryButton);
  EXPECT_EQ(game().title.TitleMode, 2);
  Click(kYes);
  EXPECT_EQ(screen().ScreenNo, ScreenId::Gallery);
}

TEST_F(TitleTest, NoRestoresTheButtonsAndRemovesPromptAndPanel) {
  h_.ClearLines();
  h_.Press(kNewGame.X, kNewGame.Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(ScreenSource(461, 170), (Point{98, 0}));  // pressed look
  h_.Release(10, 10);                                 // off the button: the press decides
  EXPECT_EQ(game().title.TitleMode, 1);
  EXPECT_EQ(ScreenSource(377, 164), (Point{0, 69}));  // the prompt of the new game
  EXPECT_EQ(ScreenSource(386, 363), (Point{0, 204}));
  EXPECT_EQ(ScreenSource(397, 373), (Point{0, 244}));  // yes
  EXPECT_EQ(ScreenSource(513, 373), (Point{0, 265}));  // no
  EXPECT_EQ((std::array{enabled()[1], enabled()[2], enabled()[3]}),
            (std::array<std::uint8_t, 3>{1, 1, 0}));
  EXPECT_EQ(game().anim.AnimTracks[2], 1);

  h_.Move(kNo.X, kNo.Y);  // the second strip button is the no button
  EXPECT_EQ(ScreenSource(513, 373), (Point{66, 265}));
  EXPECT_EQ(ScreenSource(397, 373), (Point{0, 244}));
  h_.ClearLines();
  Click(kNo);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(game().title.TitleMode, 0);
  EXPECT_EQ(screen().ScreenNo, ScreenId::Title);
  EXPECT_EQ(game().anim.AnimTracks[2], 0);
  EXPECT_EQ((std::array{enabled()[1], enabled()[2], enabled()[3]}),
            (std::array<std::uint8_t, 3>{1, 0, 1}));
  EXPECT_TRUE(ScreenShowsBack(RectWH(377, 164, 84, 239)));   // left of the buttons
  EXPECT_TRUE(ScreenShowsBack(RectWH(377, 250, 232, 153)));  // below them: prompt and panel gone
  EXPECT_TRUE(ScreenShowsBack(kGalleryFace));
  EXPECT_EQ(ScreenSource(461, 134), (Point{132, 244}));
  EXPECT_EQ(ScreenSource(461, 170), (Point{0, 0}));
  EXPECT_EQ(ScreenSource(461, 224), (Point{0, 46}));
}

TEST_F(TitleTest, YesOnNewGameResetsTheRunAndOpensTheStageSelect) {
  game().stages.AnyStageWon = 1;
  game().stages.GroupProgress[1] = 2;
  Click(kNewGame);
  Click(kYes);
  EXPECT_EQ(screen().ScreenNo, ScreenId::StageSelect);
  EXPECT_EQ(game().title.TitleMode, 0);
  EXPECT_EQ(game().stages.GroupProgress[1], 2);  // the progress record stays
  h_.WaitTransition();
  EXPECT_EQ(screen().ScreenNo, ScreenId::StageSelect);
}

TEST_F(TitleTest, YesOnQuitClosesTheGame) {
  Click(kQuit);
  EXPECT_EQ(game().title.TitleMode, 3);
  Click(kYes);
  EXPECT_TRUE(game().Closed());
  EXPECT_TRUE(h_.host.FormHasClosed());
}

TEST_F(TitleTest, AConfirmationArrivingDuringATransitionIsIgnored) {
  Click(kNewGame);
  game().screen.SetTransition(TransitionMode::Start);
  game().title.Confirmed();
  EXPECT_EQ(screen().ScreenNo, ScreenId::Title);
}

}  // namespace
}  // namespace ostaveen
