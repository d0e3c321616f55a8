// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing primitives on a game: shades from the back buffer or the screen, the colour-keyed
// piece, font presets, and the archive test before every draw.
#include <gtest/gtest.h>

#include "frontends/window_fixture.h"
#include "platform/sjis.h"
#include "support/game_harness.h"
#include "support/screen_changes.h"

namespace ostaveen {
namespace {

using testing::DataDir;
using testing::GameHarness;

class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() : game_(dir_.Root()) { game_.Start(); }
  Drawing& draw() { return game_.game.draw; }
  DataDir dir_;
  GameHarness game_;
};

TEST_F(DrawingTest, ShadeFromBackBufferIsTheSameTwiceFromScreenDarkensTwice) {
  game_.Back().Fill(RGB(255, 255, 255));
  game_.Screen().Fill(RGB(255, 255, 255));
  const Rect r{10, 10, 20, 20};
  draw().ShadeRect(ShadeMode::BackToScreen, r);
  draw().ShadeRect(ShadeMode::BackToScreen, r);
  EXPECT_EQ(game_.Screen().PixelAt(10, 10), RGB(80, 80, 80));
  EXPECT_EQ(game_.Back().PixelAt(10, 10), RGB(255, 255, 255));
  draw().ShadeRect(ShadeMode::ScreenInPlace, r);
  EXPECT_EQ(game_.Screen().PixelAt(19, 19), RGB(25, 25, 25));
  EXPECT_EQ(game_.Screen().PixelAt(20, 20), RGB(255, 255, 255));
  draw().ShadeRect(ShadeMode::BackInPlace, r);
  EXPECT_EQ(game_.Back().PixelAt(15, 15), RGB(80, 80, 80));
  draw().ShadeRect(ShadeMode::BackToScreen, Rect{5, 5, 5, 9});  // empty: nothing visible
}

TEST_F(DrawingTest, TransparentPieceSkipsItsTopLeftColour) {
  Bitmap piece(4, 2);
  piece.Fill(RGB(255, 0, 255));
  piece.SetPixel(1, 1, RGB(10, 200, 30));
  dir_.SetImageBytes(8, DataDir::Bmp24(piece));
  game_.Screen().Fill(RGB(1, 2, 3));
  draw().DrawTransparent(Rect{0, 0, 4, 2}, Rect{100, 100, 108, 104}, 8, DrawTarget::Screen);
  EXPECT_EQ(game_.Screen().PixelAt(100, 100), RGB(1, 2, 3));
  EXPECT_EQ(game_.Screen().PixelAt(107, 101), RGB(1, 2, 3));
  EXPECT_EQ(game_.Screen().PixelAt(102, 102), RGB(10, 200, 30));  // stretched to 2x2
  EXPECT_EQ(game_.Screen().PixelAt(103, 103), RGB(10, 200, 30));
}

TEST_F(DrawingTest, FontPresetsOfTheTwoCanvases) {
  draw().SetFont(FontPreset::WhiteOnBlack);
  EXPECT_TRUE(draw().ScreenFont.SolidBrush);
  EXPECT_EQ(draw().ScreenFont.BrushColor, RGB(0, 0, 0));
  EXPECT_EQ(draw().ScreenFont.TextColor, RGB(255, 255, 255));
  EXPECT_FALSE(draw().BackFont.SolidBrush);
  draw().SetFont(FontPreset::Black);
  EXPECT_EQ(draw().BackFont.TextColor, RGB(0, 0, 0));
  draw().SetFont(FontPreset::White);
  EXPECT_FALSE(draw().ScreenFont.SolidBrush);
  EXPECT_EQ(draw().ScreenFont.SizePt, 12);
  EXPECT_EQ(draw().BackFont.TextColor, RGB(255, 255, 255));
  draw().SetFont(FontPreset::LargeWhite);
  EXPECT_EQ(draw().ScreenFont.SizePt, 18);
  const FontState before = draw().ScreenFont;
  draw().SetFont(FontPreset(9));  // no such preset: nothing changes
  EXPECT_EQ(draw().ScreenFont, before);
}

TEST_F(DrawingTest, NothingIsDrawnOnceTheArchiveIsGone) {
  game_.Screen().Fill(RGB(7, 7, 7));
  dir_.RemoveArchive();
  draw().StretchImage(19, DrawTarget::Screen);
  draw().DrawImage(0, 0, 19, DrawTarget::Screen);
  draw().CopyImageRect(Rect{0, 0, 50, 50}, Rect{0, 0, 50, 50}, 19, DrawTarget::Screen);
  draw().DrawMasked(0, 0, 4, 5, game_.Screen());
  draw().DrawCG(0, 0, 1, DrawTarget::Screen);
  EXPECT_EQ(game_.Screen().PixelAt(10, 10), RGB(7, 7, 7));
  EXPECT_TRUE(game_.LinesStartingWith("error ").empty());
}

// Text drawn by the front end is noted as a change too (the window repaints only what was
// noted): in every preset, the solid box of preset 4 included, and near the picture's edges.
TEST(DrawingChanges, TextOnTheScreenIsNoted) {
  if (!testing::EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application exists";
  DataDir dir;
  GameHarness h(dir.Root(), 1, /*drawText=*/true);
  h.Start();
  testing::ScreenChangeCheck changes;
  const struct {
    FontPreset preset;
    int x, y;
  } lines[] = {{FontPreset::White, 100, 200},
               {FontPreset::LargeWhite, 0, 0},
               {FontPreset::Black, 590, 460},
               {FontPreset::SmallWhite, -3, 470},
               {FontPreset::WhiteOnBlack, 300, 100}};
  h.Screen().Fill(RGB(40, 90, 160));
  changes.AfterEvent(h.Screen(), "before");
  for (const auto& line : lines) {
    h.game.draw.SetFont(line.preset);
    h.game.draw.TextOut(DrawTarget::Screen, line.x, line.y,
                        sjis::FromUtf8("あいう漢字「ABC」gjpq▼"));
    changes.AfterEvent(h.Screen(),
                       "text at " + std::to_string(line.x) + ", " + std::to_string(line.y));
  }
  EXPECT_EQ(changes.Fault(), "");
}

}  // namespace
}  // namespace ostaveen
