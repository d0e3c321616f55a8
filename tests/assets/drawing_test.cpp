// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing primitives on a game: shades from the back buffer or the screen, the colour-keyed
// piece, a kept picture drawn again where it shows already, font presets, and the archive test
// before every draw.
#include <gtest/gtest.h>

#include <cstring>

#include "assets/blend.h"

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

// The piece as it was always drawn: cut out at the destination's size into a black picture of
// its own, then copied keyed by that picture's top-left pixel.
void TransparentByPiece(Bitmap& to, const Bitmap& pic, const Rect& src, const Rect& dst) {
  Bitmap piece(dst.Width(), dst.Height());
  CopyRect(piece, Rect{0, 0, piece.Width(), piece.Height()}, pic, src);
  CopyRect(to, dst, piece, Rect{0, 0, piece.Width(), piece.Height()}, piece.PixelAt(0, 0));
}

struct TransparentCase {
  const char* name;
  bool indexed;  // the picture stored with a palette
  Rect src, dst;
};

// Pieces inside the picture, plain, stretched, shrunk, from 8 bits, half off the screen, and
// pieces that reach past the picture (whose missing pixels come out black, and black may then
// be the key): every one the same pixels as the piece cut out first, and noted where it changed.
TEST_F(DrawingTest, TransparentPiecesMatchThePieceCutOutFirst) {
  Bitmap pic(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) pic.SetPixel(x, y, RGB(40 * x, 60 * y, (x + y) % 2 ? 255 : 0));
  pic.SetPixel(0, 0, RGB(255, 0, 255));
  pic.SetPixel(2, 1, RGB(255, 0, 255));
  Bitmap indexed(6, 4, PixelFormat::Indexed8);
  indexed.Palette() = {RGB(255, 0, 255), RGB(9, 9, 9), RGB(200, 10, 10)};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) indexed.Data()[y * 6 + x] = std::uint8_t((x * 3 + y) % 4);
  const TransparentCase cases[] = {
      {"same size", false, Rect{1, 1, 5, 3}, RectWH(100, 100, 4, 2)},
      {"stretched", false, Rect{0, 0, 6, 4}, RectWH(10, 20, 17, 9)},
      {"shrunk", false, Rect{0, 0, 6, 4}, RectWH(10, 20, 3, 3)},
      {"8-bit", true, Rect{0, 0, 6, 4}, RectWH(50, 60, 12, 8)},
      {"half off the screen", false, Rect{0, 0, 6, 4}, RectWH(636, 478, 6, 4)},
      {"past the picture's right", false, Rect{3, 0, 9, 4}, RectWH(200, 200, 6, 4)},
      {"past the picture's top", false, Rect{1, -2, 5, 2}, RectWH(200, 200, 8, 8)},
      {"wholly outside", false, Rect{10, 10, 12, 12}, RectWH(300, 300, 2, 2)},
  };
  for (const TransparentCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap& source = c.indexed ? indexed : pic;
    dir_.SetImageBytes(8, c.indexed ? DataDir::Bmp8(source) : DataDir::Bmp24(source));
    game_.Screen().Fill(RGB(1, 2, 3));
    Bitmap expected = game_.Screen();
    TransparentByPiece(expected, game_.game.res.ArchiveImage(8), c.src, c.dst);
    testing::ScreenChangeCheck changes;
    changes.AfterEvent(game_.Screen(), "before");
    draw().DrawTransparent(c.src, c.dst, 8, DrawTarget::Screen);
    EXPECT_EQ(game_.Screen(), expected);
    changes.AfterEvent(game_.Screen(), c.name);
    EXPECT_EQ(changes.Fault(), "");
  }
}

// A kept picture (an animation frame, slot 46 = picture 7) goes onto the screen and into the
// back buffer; drawn again where it already shows, it writes and notes nothing there, and a
// single byte that differs, the fourth byte of a pixel in its last row included, has it drawn
// again.
TEST_F(DrawingTest, AKeptPictureIsDrawnAgainOnlyWhereItDoesNotShowAlready) {
  Bitmap frame(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) frame.SetPixel(x, y, RGB(30 * x, 70 * y, 99));
  dir_.SetImageBytes(46, DataDir::Bmp24(frame));
  game_.Screen().Fill(RGB(1, 2, 3));
  game_.Back().Fill(RGB(4, 5, 6));
  const auto drawBoth = [&](int x, int y) {
    game_.Screen().ForgetChanges();
    game_.Back().ForgetChanges();
    draw().DrawKeptCGOnBoth(x, y, 7);
  };
  const auto shows = [&](const Bitmap& b, int x, int y) {
    for (int r = 0; r < 3; ++r)
      if (std::memcmp(b.Row(y + r) + x * 4, frame.Row(r), 20) != 0) return false;
    return true;
  };
  drawBoth(100, 50);
  EXPECT_TRUE(shows(game_.Screen(), 100, 50));
  EXPECT_TRUE(shows(game_.Back(), 100, 50));
  EXPECT_EQ(game_.Screen().Changes().size(), 1u);
  const Bitmap screen = game_.Screen(), back = game_.Back();
  drawBoth(100, 50);
  EXPECT_TRUE(game_.Screen().Changes().empty());
  EXPECT_TRUE(game_.Back().Changes().empty());
  EXPECT_EQ(game_.Screen(), screen);
  EXPECT_EQ(game_.Back(), back);

  game_.Screen().Row(52)[104 * 4 + 3] = 7;  // the fourth byte of the frame's last pixel
  drawBoth(100, 50);
  EXPECT_TRUE(shows(game_.Screen(), 100, 50));
  ASSERT_EQ(game_.Screen().Changes().size(), 1u);
  EXPECT_EQ(game_.Screen().Changes()[0], RectWH(100, 50, 5, 3));
  EXPECT_TRUE(game_.Back().Changes().empty());

  // Half off the screen only the part that shows is compared, and the part that shows is drawn.
  drawBoth(637, 478);
  EXPECT_EQ(game_.Screen().Changes().size(), 1u);
  drawBoth(637, 478);
  EXPECT_TRUE(game_.Screen().Changes().empty());
  EXPECT_EQ(game_.Screen().PixelAt(639, 479), frame.PixelAt(2, 1));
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
  draw().DrawKeptCGOnBoth(0, 0, 7);
  draw().DrawTransparent(Rect{0, 0, 4, 2}, Rect{0, 0, 8, 4}, 8, DrawTarget::Screen);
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
