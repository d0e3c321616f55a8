// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The CG viewer: LoadCG's modes, a still picture shown by the one wipe into the scene, the pan
// of a tall picture from its bottom edge to its top, the end of the pan by its edge or by a
// click, and the CG speed taking effect at the next tick.
#include <gtest/gtest.h>

#include <memory>

#include "assets/blend.h"
#include "platform/errors.h"
#include "scenario/story_fixture.h"

namespace ostaveen::testing {
namespace {

constexpr Rect kWhole{0, 0, 640, 480};

// Picture 1 (slot 40, 640 x 1000) replaced by one whose row y carries y in its colour, so every
// window of the pan can be told apart.
Bitmap RowNumbered() {
  Bitmap b(640, 1000);
  for (int y = 0; y < 1000; ++y)
    for (int x = 0; x < 640; ++x) b.SetPixel(x, y, RGB(y & 255, y >> 8, x & 255));
  return b;
}
int RowShown(const Bitmap& screen, int y) {
  const Color c = screen.PixelAt(0, y);
  return RedOf(c) + 256 * GreenOf(c);
}

class CgViewerTest : public StoryFixture {
 protected:
  void LoadPanScene() {
    dir.SetImageBytes(40, DataDir::Bmp24(RowNumbered()));
    Load("*e_1_0\n背景=部屋\nn1\nCG=f01.bmp\nn2\n場面終了=0\n");
    StartScene();
    h->Click(320, 240);  // the CG command: a wipe into the viewer
    h->WaitTransition();
  }
  ScreenMachine& screen() { return game().screen; }
};

TEST_F(CgViewerTest, LoadCGFillsTheViewerOrTheBackBuffer) {
  Load("*e_1_0\n場面終了=0\n");
  Bitmap& back = h->Back();
  back.Fill(RGB(1, 2, 3));
  const Bitmap room = game().res.ArchiveImage(24);  // 320 x 240: picture number -15
  game().cg.LoadCG(24 - 39, LoadCgMode(3));         // other modes draw nothing
  EXPECT_EQ(back.PixelAt(0, 0), RGB(1, 2, 3));
  game().cg.LoadCG(24 - 39, LoadCgMode::ToBackBuffer);  // unscaled at (0, 0)
  EXPECT_EQ(back.PixelAt(319, 239), room.PixelAt(319, 239));
  EXPECT_EQ(back.PixelAt(320, 240), RGB(1, 2, 3));
  game().cg.LoadCG(24 - 39, LoadCgMode::StretchedToBackBuffer);
  EXPECT_EQ(back.PixelAt(639, 479), room.PixelAt(319, 239));
  game().cg.LoadCG(24 - 39, LoadCgMode::ToImageCG);  // at the picture's own size
  EXPECT_EQ(game().form.ImageCG.Picture.Width(), 320);
  EXPECT_EQ(game().form.ImageCG.Picture.Height(), 240);
  EXPECT_EQ(game().form.ImageCG.Picture.PixelAt(5, 7), room.PixelAt(5, 7));
}

// The scratch picture keeps its storage from CG to CG: each load must still leave exactly the
// new picture, in 32 bits, whatever the one before it was (taller, 8-bit with a palette, gone).
TEST_F(CgViewerTest, EachLoadIntoTheViewerLeavesJustThatPicture) {
  Bitmap indexed(300, 200, PixelFormat::Indexed8);
  indexed.Palette() = {RGB(10, 20, 30), RGB(200, 100, 50)};
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) indexed.Row(y)[x] = std::uint8_t((x + y) % 2);
  dir.SetImageBytes(40, DataDir::Bmp24(RowNumbered()));
  dir.SetImageBytes(41, DataDir::Bmp8(indexed));
  Load("*e_1_0\n場面終了=0\n");
  Bitmap& scratch = game().form.ImageCG.Picture;
  const auto asLoaded = [&](int slot) {
    Bitmap expected = game().res.ArchiveImage(slot);
    expected.ConvertTo32();
    return expected;
  };
  const int order[] = {40, 41, 24, 40, 41};
  for (const int slot : order) {
    SCOPED_TRACE(slot);
    game().cg.LoadCG(slot - 39, LoadCgMode::ToImageCG);
    EXPECT_EQ(scratch.Format(), PixelFormat::Bgrx32);
    EXPECT_TRUE(scratch.Palette().empty());
    EXPECT_EQ(scratch, asLoaded(slot));
    if (slot == 24) {
      game().cg.ReleasePicture();
      EXPECT_TRUE(scratch.Empty());
    }
  }
}

TEST_F(CgViewerTest, LoadCGDoesNotTestForTheArchiveFirst) {
  Load("*e_1_0\n場面終了=0\n");
  dir.RemoveArchive();
  EXPECT_THROW(game().cg.LoadCG(1, LoadCgMode::ToImageCG), FileError);
}

TEST_F(CgViewerTest, PansFromTheBottomEdgeToTheTopIn261TicksThenRevealsTheTop) {
  LoadPanScene();
  ASSERT_EQ(screen().ScreenNo, ScreenId::CgViewer);
  EXPECT_EQ(game().cg.CGScrollY, 520);
  EXPECT_EQ(RowShown(h->Back(), 0), 520);  // what the wipe revealed
  EXPECT_EQ(RowShown(h->Screen(), 0), 520);
  ASSERT_TRUE(game().form.CG_Timer.Enabled());
  for (int tick = 1; tick <= 261; ++tick) {
    ASSERT_TRUE(game().form.CG_Timer.Enabled()) << "tick " << tick;
    h->Wait(40);
    const int y = 520 - 2 * (tick - 1);
    ASSERT_EQ(RowShown(h->Screen(), 0), y) << "tick " << tick;
    ASSERT_EQ(RowShown(h->Screen(), 479), y + 479) << "tick " << tick;
  }
  EXPECT_FALSE(game().form.CG_Timer.Enabled());
  EXPECT_EQ(game().cg.CGScrollY, -2);
  EXPECT_TRUE(game().form.TransitionRunning());
  EXPECT_EQ(screen().ScreenNo, ScreenId::Story);
  EXPECT_TRUE(game().form.ImageCG.Picture.Empty());
  h->WaitTransition();
  EXPECT_EQ(RowShown(h->Back(), 0), 0);
  EXPECT_EQ(RowShown(h->Back(), 479), 479);
  EXPECT_EQ(RowShown(h->Screen(), 100), 100);
  EXPECT_EQ(TakeTexts().back(), (DrawnText{45, 390, "n2"}));
}

TEST_F(CgViewerTest, AClickEndsThePanAtOnceWithTheTopOfThePicture) {
  LoadPanScene();
  h->Wait(40 * 10);
  ASSERT_EQ(RowShown(h->Screen(), 0), 502);
  TakeTexts();
  h->Click(320, 240);
  EXPECT_FALSE(game().form.CG_Timer.Enabled());
  EXPECT_EQ(screen().ScreenNo, ScreenId::Story);
  EXPECT_TRUE(game().form.TransitionRunning());
  EXPECT_EQ(RowShown(h->Back(), 0), 0);
  EXPECT_EQ(RowShown(h->Back(), 479), 479);
  h->WaitTransition();
  EXPECT_EQ(TakeTexts(), NarrationPage({"n2"}));
  EXPECT_TRUE(Errors().empty());
}

// The pan shows the picture's own rows on the screen; once the picture goes, the screen must
// still show the last window, whatever is read into the viewer's picture next: after the pan
// ended, or while it is left running (as "リセット" leaves it).
TEST_F(CgViewerTest, TheScreenKeepsThePansLastWindowWhenThePictureGoes) {
  Bitmap plain(640, 480);
  plain.Fill(RGB(9, 9, 9));
  dir.SetImageBytes(41, DataDir::Bmp24(plain));
  for (const bool ended : {true, false}) {
    SCOPED_TRACE(ended ? "ended by a click" : "left running");
    LoadPanScene();
    h->Wait(40 * 30);  // the window from row 462: within the next picture's rows
    if (ended) h->Click(320, 240);
    ASSERT_EQ(game().form.ImageCG.Picture.Empty(), ended);
    game().cg.LoadCG(41 - 39, LoadCgMode::ToImageCG);  // another picture, in the same storage
    EXPECT_EQ(RowShown(h->Screen(), 0), 462);
    EXPECT_EQ(RowShown(h->Screen(), 479), 462 + 479);
  }
}

// The screen goes on showing the last window of an ended pan from the emptied picture's storage
// until the next wipe writes to it; the window of a picture kept for many readers (whose bytes
// the emptied picture does not own) is taken at the end, and stays when the kept one goes.
TEST_F(CgViewerTest, AnEndedPanKeepsItsLastWindowUntilTheNextWipe) {
  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "a kept picture" : "a picture of its own");
    dir.SetImageBytes(40, DataDir::Bmp24(RowNumbered()));
    Load("*e_1_0\n背景=部屋\nn1\nCG=f01.bmp\nn2\n場面終了=0\n");
    auto keepAll = std::make_shared<Resources::PictureCache>();
    keepAll->keepAll = true;
    if (shared) game().res.SharePictures(keepAll);
    StartScene();
    h->Click(320, 240);
    h->WaitTransition();
    h->Wait(40 * 30);
    h->Click(320, 240);  // the end: a wipe into the scene from the back buffer's top window
    ASSERT_TRUE(game().form.ImageCG.Picture.Empty());
    keepAll->pictures.clear();
    const auto rowAt = [&](int y) {  // right of the first soft edge
      const Color c = h->Screen().PixelAt(600, y);
      return RedOf(c) + 256 * GreenOf(c);
    };
    EXPECT_EQ(rowAt(0), 462);
    EXPECT_EQ(rowAt(479), 462 + 479);
    h->Wait(50);  // the wipe's first tick writes its soft edge onto the last window
    EXPECT_EQ(rowAt(10), 462 + 10);
    EXPECT_EQ(rowAt(479), 462 + 479);
    h->WaitTransition();
    EXPECT_EQ(rowAt(10), 10);
    EXPECT_TRUE(Errors().empty());
  }
}

// "戻る" during the pan stops it and leaves the picture in the viewer: the wipe into the title
// starts from the pan's last window, and the screen ends as the title.
TEST_F(CgViewerTest, GoingBackDuringThePanWipesTheTitleInOverItsLastWindow) {
  LoadPanScene();
  h->Wait(40 * 10);
  game().MenuClick(game().form.ReSet_Btn);
  EXPECT_FALSE(game().form.CG_Timer.Enabled());
  ASSERT_EQ(screen().ScreenNo, ScreenId::Title);
  h->Wait(50);  // the wipe's first tick: the title composed, its first soft edge drawn
  const auto windowRowAt = [&](int x, int y) {
    const Color c = h->Screen().PixelAt(x, y);
    return RedOf(c) + 256 * GreenOf(c);
  };
  EXPECT_EQ(windowRowAt(600, 0), 502);
  EXPECT_EQ(windowRowAt(100, 479), 502 + 479);
  EXPECT_NE(h->Screen().PixelAt(10, 10), RGB(512 & 255, 512 >> 8, 10)) << "the soft edge";
  h->WaitTransition();
  for (const Point p : {Point{600, 0}, Point{100, 479}, Point{10, 10}})
    EXPECT_EQ(h->Screen().PixelAt(p.X, p.Y), h->Back().PixelAt(p.X, p.Y));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CgViewerTest, TheSpeedSettingTakesEffectAtTheNextTick) {
  LoadPanScene();
  h->Wait(40 * 3);
  EXPECT_EQ(game().cg.CGScrollY, 514);
  game().form.SetCGSpeed(3);  // slow: 100 ms
  h->Wait(99);
  EXPECT_EQ(game().cg.CGScrollY, 514);
  h->Wait(1);
  EXPECT_EQ(game().cg.CGScrollY, 512);
  game().form.SetCGSpeed(1);  // fast: 20 ms
  h->Wait(20 * 5);
  EXPECT_EQ(game().cg.CGScrollY, 502);
}

TEST_F(CgViewerTest, AStillPictureIsShownByOneWipeAndNoTick) {
  Load("*e_1_0\n背景=部屋\nn1\nCG=f03.bmp\nn2\n場面終了=0\n");
  StartScene();
  TakeTexts();
  h->Click(320, 240);
  EXPECT_EQ(screen().ScreenNo, ScreenId::CgViewer);
  h->Wait(60);  // the wipe's first tick enters the viewer, which hands over at once
  EXPECT_EQ(screen().ScreenNo, ScreenId::Story);
  EXPECT_EQ(game().stages.CgNo, 4);
  h->WaitTransition();
  EXPECT_FALSE(game().form.CG_Timer.Enabled());
  Bitmap cg(640, 480);
  CopyRect(cg, kWhole, game().res.ArchiveImage(42), kWhole);
  EXPECT_EQ(h->Back(), cg);
  EXPECT_EQ(TakeTexts(), NarrationPage({"n2"}));
}

}  // namespace
}  // namespace ostaveen::testing
