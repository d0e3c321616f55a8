// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The archive: pictures read at their offsets, the script read to the end and split, errors
// that reach the boundary instead of crashing.
#include <gtest/gtest.h>

#include "assets/archive_layout.h"
#include "platform/errors.h"
#include "support/game_harness.h"

namespace ostaveen {
namespace {

using testing::DataDir;
using testing::GameHarness;

TEST(Resources, SlotZeroStartsTheArchiveAndTheLastSlotStopsAtTheScript) {
  DataDir dir;
  Bitmap logo(3, 2);
  logo.Fill(RGB(9, 8, 7));
  dir.SetImageBytes(0, DataDir::Bmp24(logo));
  Bitmap last(2, 2);
  last.Fill(RGB(1, 2, 3));
  auto bmp = DataDir::Bmp24(last);
  dir.SetImageBytes(74, bmp);
  // A script that begins right after the last picture's own bytes would be read as part of it
  // if the reader took more than the picture.
  dir.SetScript("first\r\nsecond");
  GameHarness h(dir.Root());
  Bitmap got;
  h.game.res.LoadArchiveImage(0, got);
  EXPECT_EQ(got.Width(), 3);
  EXPECT_EQ(got.PixelAt(2, 1), RGB(9, 8, 7));
  h.game.res.LoadArchiveImage(74, got);
  EXPECT_EQ(got.PixelAt(1, 1), RGB(1, 2, 3));
  h.game.res.LoadScript();
  ASSERT_EQ(h.game.script.LineCount(), 2);
  EXPECT_EQ(h.game.script.Line(1), "second");  // no final line break, still a line
}

TEST(Resources, ReloadingTheScriptReplacesIt) {
  DataDir dir;
  dir.SetScript("a\r\nb\r\nc\r\n");
  GameHarness h(dir.Root());
  h.game.res.LoadScript();
  EXPECT_EQ(h.game.script.LineCount(), 3);
  dir.SetScript("x\ny");
  h.game.form.Text_Btn.OnClick(h.game.form.Text_Btn);
  ASSERT_EQ(h.game.script.LineCount(), 2);
  EXPECT_EQ(h.game.script.Line(0), "x");
}

TEST(Resources, ErrorsOfTheArchive) {
  DataDir dir;
  GameHarness h(dir.Root());
  Bitmap b;
  EXPECT_THROW(h.game.res.LoadArchiveImage(75, b), GameError);
  EXPECT_THROW(h.game.res.LoadArchiveImage(-1, b), GameError);
  std::vector<std::uint8_t> junk(60, 0x41);
  dir.SetImageBytes(19, junk);
  EXPECT_THROW(h.game.res.LoadArchiveImage(19, b), InvalidBitmapError);
  dir.RemoveArchive();
  EXPECT_THROW(h.game.res.LoadScript(), FileError);
  EXPECT_THROW(h.game.res.LoadArchiveImage(1, b), FileError);
}

TEST(Resources, ABrokenPictureIsReportedAndTheGameGoesOn) {
  DataDir dir;
  std::vector<std::uint8_t> junk(60, 0x41);
  dir.SetImageBytes(2, junk);  // the wipe mask
  GameHarness h(dir.Root());
  h.StartToTitle();
  EXPECT_FALSE(h.LinesStartingWith("error Bitmap image is not valid").empty());
  EXPECT_EQ(h.game.screen.ScreenNo, 1);
}

// An event asks the file system about the archive once, however many pictures it draws; the
// answer holds until the event ends, and outside events every use asks again.
TEST(Resources, TheArchiveIsLookedUpOncePerEventNotLonger) {
  DataDir dir;
  GameHarness h(dir.Root());
  Resources& res = h.game.res;
  {
    const Resources::EventScope event(res);
    ASSERT_TRUE(res.ArchiveExists());
    const Bitmap& logo = res.ArchiveImage(0);
    dir.RemoveArchive();
    EXPECT_TRUE(res.ArchiveExists());
    EXPECT_EQ(&res.ArchiveImage(0), &logo);  // kept, and the archive not asked again
  }
  EXPECT_FALSE(res.ArchiveExists());
  Bitmap b;
  EXPECT_THROW(res.LoadArchiveImage(0, b), FileError);
  const Resources::EventScope next(res);
  EXPECT_FALSE(res.ArchiveExists());
}

TEST(Resources, FreeingTwiceOrBeforeCreationDoesNothing) {
  DataDir dir;
  GameHarness h(dir.Root());
  h.game.res.SetupResources(1);
  h.game.res.SetupResources(1);
  h.game.res.SetupResources(7);
  EXPECT_TRUE(h.game.res.BackBuffer.Empty());
  h.game.res.SetupResources(0);
  EXPECT_EQ(h.game.res.BackBuffer.Width(), 640);
  EXPECT_EQ(h.game.res.TileSheet.Width(), 380);
}

}  // namespace
}  // namespace ostaveen
