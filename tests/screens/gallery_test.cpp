// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gallery: locked slots, the lit faces of unlocked CGs, the item's view button only for the
// two panning CGs, and the way back from the CG viewer to the item.
#include "screens/gallery.h"

#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::ScreenTest;

constexpr Point kView{510, 440};
constexpr Point kBackToGrid{570, 440};

Point SlotPoint(int n) {
  const Rect r = GalleryScreen::SlotRect(n);
  return {r.Left + 5, r.Top + 5};
}

class GalleryTest : public ScreenTest {
 protected:
  void SetUp() override { h_.StartToTitle(); }
  void OpenGrid() {
    GoTo(ScreenId::Gallery);
    h_.ClearLines();
  }
  void ClickSlot(int n) { h_.Click(SlotPoint(n).X, SlotPoint(n).Y); }
  OneBased<std::uint8_t, 12>& enabled() { return game().buttons.ButtonEnabled; }
};

TEST_F(GalleryTest, WithNothingUnlockedEverySlotIsRefusedAndNoneIsLit) {
  OpenGrid();
  for (int n = 1; n <= 63; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NE(BackSource(SlotPoint(n).X, SlotPoint(n).Y), (Point{5, 109}));  // not the lit face
    h_.ClearLines();
    ClickSlot(n);
    EXPECT_EQ(NewSounds(), std::vector<std::string>{"4"});
    EXPECT_EQ(game().screen.ScreenNo, ScreenId::Gallery);
  }
}

TEST_F(GalleryTest, OnlyTheSixCGsEverOpen) {
  game().stages.CgLevel.Fill(1);  // even levels no CG of the table stands behind
  OpenGrid();
  for (int n : {7, 8, 9, 55, 56, 63}) {
    SCOPED_TRACE(n);
    h_.ClearLines();
    ClickSlot(n);
    EXPECT_EQ(NewSounds(), std::vector<std::string>{"4"});
  }
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Gallery);
  h_.ClearLines();
  h_.Click(60, 372);  // the S labels are no buttons
  EXPECT_TRUE(NewSounds().empty());
}

TEST_F(GalleryTest, UnlockedSlotsAreLitAndOpen) {
  game().stages.CgLevel[5] = 1;  // the lost picture
  OpenGrid();
  EXPECT_EQ(BackSource(GalleryScreen::SlotRect(5).Left, GalleryScreen::SlotRect(5).Top),
            (Point{0, 104}));
  EXPECT_NE(BackSource(GalleryScreen::SlotRect(4).Left, GalleryScreen::SlotRect(4).Top),
            (Point{0, 104}));
  h_.Press(SlotPoint(5).X, SlotPoint(5).Y);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  EXPECT_EQ(ScreenSource(GalleryScreen::SlotRect(5).Left, GalleryScreen::SlotRect(5).Top),
            (Point{52, 104}));
  h_.Release(0, 0);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::GalleryItem);
  EXPECT_EQ(game().stages.CgNo, 5);
}

TEST_F(GalleryTest, TheViewButtonIsThereOnlyForThePanningCGs) {
  game().stages.CgLevel.Fill(1);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    OpenGrid();
    ClickSlot(n);
    h_.WaitTransition();
    ASSERT_EQ(game().screen.ScreenNo, ScreenId::GalleryItem);
    const bool pans = n == 1 || n == 3;
    EXPECT_EQ(enabled()[2], pans ? 1 : 0);
    EXPECT_EQ(enabled()[4], 1);
    EXPECT_EQ(enabled()[1] + enabled()[3], 0);
    EXPECT_EQ(ScreenSource(465, 430), (Point{0, 0}));    // the panel
    EXPECT_EQ(ScreenSource(566, 433), (Point{87, 28}));  // back to the grid
    EXPECT_EQ(ScreenSource(506, 433) == (Point{29, 28}), pans);
    h_.ClearLines();
    h_.Click(kView.X, kView.Y);
    EXPECT_EQ(NewSounds(), std::vector<std::string>{pans ? "1" : "4"});
    h_.WaitTransition();
    EXPECT_EQ(game().screen.ScreenNo, pans ? ScreenId::CgViewer : ScreenId::GalleryItem);
    if (pans) {
      game().screen.ResetGame(ResetMode::Title);  // out of the viewer
      h_.WaitTransition();
    }
  }
}

TEST_F(GalleryTest, TheItemShowsTheCGAndGoesBackToTheGrid) {
  game().stages.CgLevel[2] = 1;
  OpenGrid();
  ClickSlot(2);
  h_.WaitTransition();
  Bitmap picture;
  game().res.LoadArchiveImage(kCGTable[1].Picture + 39, picture);
  EXPECT_EQ(h_.Screen().PixelAt(100, 100), picture.PixelAt(100, 100));
  EXPECT_TRUE(game().form.ImageCG.Picture.Empty());
  h_.Press(kBackToGrid.X, kBackToGrid.Y);
  EXPECT_EQ(ScreenSource(566, 433), (Point{87, 50}));
  h_.Release(kBackToGrid.X, kBackToGrid.Y);
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Gallery);
}

// Needs the CG viewer: it ends on the story screen, whose activation brings the item back.
TEST_F(GalleryTest, TheCGViewerReturnsToTheItem) {
  game().stages.CgLevel[1] = 1;
  OpenGrid();
  ClickSlot(1);
  h_.WaitTransition();
  h_.Click(kView.X, kView.Y);
  EXPECT_TRUE(game().cg.GalleryView);
  h_.WaitTransition();
  ASSERT_EQ(game().screen.ScreenNo, ScreenId::CgViewer);
  h_.Wait(500);        // let it pan a little
  h_.Click(300, 300);  // a click ends the view
  h_.WaitTransition();
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::GalleryItem);
  EXPECT_EQ(game().stages.CgNo, 1);
  EXPECT_EQ(enabled()[2], 1);
  EXPECT_EQ(enabled()[4], 1);
  EXPECT_EQ(ScreenSource(465, 430), (Point{0, 0}));
  h_.ClearLines();
  h_.Click(kBackToGrid.X, kBackToGrid.Y);  // the item answers again
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"1"});
  h_.WaitTransition();
  EXPECT_EQ(game().screen.ScreenNo, ScreenId::Gallery);
  EXPECT_FALSE(game().cg.GalleryView);
}

// The gallery marks its CG view for the story screen that the viewer ends on; leaving the
// gallery by "戻る" must take the mark away, or the next story scene goes to the gallery item.
TEST_F(GalleryTest, AStoryAfterLeavingAGalleryViewByTheMenuPlaysOn) {
  struct Case {
    const char* leaveFrom;
    bool endTheView;  // back on the item after the view, or still in the viewer
  };
  for (const Case& c : {Case{"the item after the view", true}, Case{"the viewer", false}}) {
    SCOPED_TRACE(c.leaveFrom);
    game().stages.CgLevel[1] = 1;
    OpenGrid();
    ClickSlot(1);
    h_.WaitTransition();
    h_.Click(kView.X, kView.Y);
    h_.WaitTransition();
    ASSERT_EQ(game().screen.ScreenNo, ScreenId::CgViewer);
    if (c.endTheView) {
      h_.Click(300, 300);
      h_.WaitTransition();
      ASSERT_EQ(game().screen.ScreenNo, ScreenId::GalleryItem);
    }
    game().MenuClick(game().form.ReSet_Btn);
    h_.WaitTransition();
    ASSERT_EQ(game().screen.ScreenNo, ScreenId::Title);
    EXPECT_FALSE(game().cg.GalleryView);

    // A new game, group 1 on EASY: its opening scene.
    game().MenuClick(game().form.Start_Btn);
    h_.WaitTransition();
    ASSERT_EQ(game().screen.ScreenNo, ScreenId::StageSelect);
    h_.Click(450, 130);
    h_.Click(380, 372);
    h_.WaitTransition();
    EXPECT_EQ(game().screen.ScreenNo, ScreenId::Story);
    EXPECT_GT(game().story.ScriptPos, 0) << "the scene shows its first page";
    const int shown = game().story.ScriptPos;
    h_.Click(320, 240);
    EXPECT_GT(game().story.ScriptPos, shown) << "and goes on with a click";
    game().MenuClick(game().form.ReSet_Btn);
    h_.WaitTransition();
  }
}

}  // namespace
}  // namespace ostaveen
