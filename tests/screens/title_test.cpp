// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title: the locked gallery button, the confirmation and its "no", the choices carried
// out, and the opening's hand-over.
#include "screens/title.h"

#include "layout/title.h"
#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::Centre;
using screens_test::ScreenTest;
namespace lay = layout::title;

constexpr Point kNewGame = Centre(lay::MainButton(1, 0).Place);
constexpr Point kGalleryButton = Centre(lay::MainButton(2, 0).Place);
constexpr Point kQuit = Centre(lay::MainButton(3, 0).Place);
constexpr Point kYes = Centre(lay::Answer(0, 0).Place);
constexpr Point kNo = Centre(lay::Answer(1, 0).Place);
constexpr Rect kGalleryFace = lay::MainButton(2, 0).Place;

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
  EXPECT_TRUE(ScreenShows(lay::kHeader));
  EXPECT_TRUE(ScreenShows(lay::MainButton(1, 0)));
  EXPECT_TRUE(ScreenShows(lay::MainButton(3, 0)));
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
  EXPECT_TRUE(ScreenShows(lay::MainButton(2, 1)));  // drawn, and lit under the pointer
  h_.Move(10, 10);
  EXPECT_TRUE(ScreenShows(lay::MainButton(2, 0)));
  Click(kGalleryButton);
  EXPECT_EQ(game().title.TitleMode, 2);
  Click(kYes);
  EXPECT_EQ(screen().ScreenNo, ScreenId::Gallery);
}

TEST_F(TitleTest, NoRestoresTheButtonsAndRemovesPromptAndPanel) {
  h_.ClearLines();
  h_.Press(kNewGame.X, kNewGame.Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_TRUE(ScreenShows(lay::MainButton(1, 1)));  // pressed look
  h_.Release(10, 10);                               // off the button: the press decides
  EXPECT_EQ(game().title.TitleMode, 1);
  EXPECT_TRUE(ScreenShows(lay::Prompt(1)));  // the prompt of the new game
  EXPECT_TRUE(ScreenShows(lay::kAnswerPanel));
  EXPECT_TRUE(ScreenShows(lay::Answer(0, 0)));
  EXPECT_TRUE(ScreenShows(lay::Answer(1, 0)));
  EXPECT_EQ((std::array{enabled()[1], enabled()[2], enabled()[3]}),
            (std::array<std::uint8_t, 3>{1, 1, 0}));
  EXPECT_EQ(game().anim.AnimTracks[2], 1);

  h_.Move(kNo.X, kNo.Y);  // the second strip button is the no button
  EXPECT_TRUE(ScreenShows(lay::Answer(1, 1)));
  EXPECT_TRUE(ScreenShows(lay::Answer(0, 0)));
  h_.ClearLines();
  Click(kNo);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(game().title.TitleMode, 0);
  EXPECT_EQ(screen().ScreenNo, ScreenId::Title);
  EXPECT_EQ(game().anim.AnimTracks[2], 0);
  EXPECT_EQ((std::array{enabled()[1], enabled()[2], enabled()[3]}),
            (std::array<std::uint8_t, 3>{1, 0, 1}));
  // The prompt and the yes/no panel are gone: wherever they lay, apart from the two buttons
  // drawn again, the screen shows the background.
  const Rect newGame = lay::MainButton(1, 0).Place, quit = lay::MainButton(3, 0).Place;
  int leftOver = 0;
  for (const Rect& r : {lay::Prompt(1).Place, lay::kAnswerPanel.Place})
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (!newGame.Contains(x, y) && !quit.Contains(x, y))
          leftOver += h_.Screen().PixelAt(x, y) != h_.Back().PixelAt(x, y);
  EXPECT_EQ(leftOver, 0);
  EXPECT_TRUE(ScreenShowsBack(kGalleryFace));
  EXPECT_TRUE(ScreenShows(lay::kHeader));
  EXPECT_TRUE(ScreenShows(lay::MainButton(1, 0)));
  EXPECT_TRUE(ScreenShows(lay::MainButton(3, 0)));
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
