// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's copies of what the screen shows: a redraw that left an area as it shows needs no
// repaint, one that changed a few pixels repaints just the rectangle around them, and a copy
// never claims pixels that something else was painted over.
#include "frontends/qt/shown_pixels.h"

#include <gtest/gtest.h>

namespace ostaveen {
namespace {

constexpr Rect kFrame = RectWH(176, 105, 128, 49);  // the title animation's frame

Bitmap Screen() {
  Bitmap pic(640, 480);
  pic.Fill(RGB(10, 20, 30));
  return pic;
}

void Paint(Bitmap& pic, const Rect& r, Color c) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) pic.SetPixel(x, y, c);
}

// The part that must be repainted after the frame, first shown as it is, is drawn again with
// `changed` in another colour.
struct RedrawCase {
  const char* name;
  Rect changed;
  Rect asked;  // the area the game reports as drawn
  Rect repaint;
};

class ShownPixelsRedraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(ShownPixelsRedraw, RepaintsJustThePixelsThatDiffer) {
  const RedrawCase& c = GetParam();
  Bitmap pic = Screen();
  ShownPixels shown;
  EXPECT_EQ(shown.Repaint(pic, kFrame), kFrame);  // nothing known yet: all of it
  Paint(pic, c.changed, RGB(200, 0, 0));
  EXPECT_EQ(shown.Repaint(pic, c.asked), c.repaint);
  EXPECT_EQ(shown.Repaint(pic, c.asked), Rect{});  // and then it shows
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownPixelsRedraw,
    ::testing::Values(
        RedrawCase{"SamePixels", Rect{}, kFrame, Rect{}},
        RedrawCase{"OnePixel", RectWH(200, 120, 1, 1), kFrame, RectWH(200, 120, 1, 1)},
        RedrawCase{"TheFirstPixel", RectWH(176, 105, 1, 1), kFrame, RectWH(176, 105, 1, 1)},
        RedrawCase{"ABlinkInside", RectWH(230, 130, 12, 3), kFrame, RectWH(230, 130, 12, 3)},
        RedrawCase{"APartOfTheFrameAsked", RectWH(230, 130, 12, 3), RectWH(220, 120, 40, 20),
                   RectWH(230, 130, 12, 3)},
        // Reaching out of the copy: all of the asked area, which gets a copy of its own.
        RedrawCase{"BeyondTheCopy", RectWH(300, 100, 10, 10), RectWH(300, 100, 10, 10),
                   RectWH(300, 100, 10, 10)},
        RedrawCase{"OutsideThePicture", Rect{}, RectWH(600, 470, 100, 100),
                   Rect{600, 470, 640, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two pixels at opposite corners of the differing area make its rectangle.
TEST(ShownPixels, TheRectangleSpansEveryDifferingPixel) {
  Bitmap pic = Screen();
  ShownPixels shown;
  shown.Repaint(pic, kFrame);
  pic.SetPixel(290, 110, RGB(1, 2, 3));
  pic.SetPixel(180, 150, RGB(1, 2, 3));
  EXPECT_EQ(shown.Repaint(pic, kFrame), (Rect{180, 110, 291, 151}));
}

// The fault a copy must not have: the picture changes while the screen shows something else,
// or changes unseen and is painted; going back to the old pixels must still repaint.
TEST(ShownPixels, WhatElseIsPaintedIsNeverTakenForTheCopy) {
  const Color old = RGB(10, 20, 30), other = RGB(90, 90, 90);
  {
    Bitmap pic = Screen();
    ShownPixels shown;
    shown.Repaint(pic, kFrame);
    shown.Forget(RectWH(0, 0, 200, 200));  // the backlog was painted over it
    EXPECT_EQ(shown.Repaint(pic, kFrame), kFrame);
  }
  {
    Bitmap pic = Screen();
    ShownPixels shown;
    shown.Repaint(pic, kFrame);
    Paint(pic, kFrame, other);
    shown.Painted(pic, RectWH(0, 0, 640, 480));  // the system asked for the whole again
    Paint(pic, kFrame, old);
    EXPECT_EQ(shown.Repaint(pic, kFrame), kFrame);
  }
  {
    // Another area repainted over part of the frame: the frame's copy follows it there.
    Bitmap pic = Screen();
    ShownPixels shown;
    shown.Repaint(pic, kFrame);
    const Rect strip = RectWH(160, 0, 32, 480);
    Paint(pic, strip, other);
    EXPECT_EQ(shown.Repaint(pic, strip), strip);
    Paint(pic, strip, old);
    EXPECT_EQ(shown.Repaint(pic, kFrame), (Rect{176, 105, 192, 154}));
  }
}

TEST(ShownPixels, KeepsAFewSmallCopiesTheLeastRecentlyUsedGoingFirst) {
  Bitmap pic = Screen();
  ShownPixels shown;
  // Too large for a copy: always repainted whole.
  const Rect large = RectWH(0, 0, 640, 480);
  shown.Repaint(pic, large);
  EXPECT_EQ(shown.Copies(), 0);
  EXPECT_EQ(shown.Repaint(pic, large), large);

  std::vector<Rect> areas;
  for (int i = 0; i <= ShownPixels::kMaxCopies; ++i) areas.push_back(RectWH(10 + 20 * i, 10, 8, 8));
  for (int i = 0; i < ShownPixels::kMaxCopies; ++i) shown.Repaint(pic, areas[std::size_t(i)]);
  EXPECT_EQ(shown.Copies(), ShownPixels::kMaxCopies);
  EXPECT_EQ(shown.Repaint(pic, areas[0]), Rect{});  // used again: now the most recent
  shown.Repaint(pic, areas.back());                 // one more: the least recent goes
  EXPECT_EQ(shown.Copies(), ShownPixels::kMaxCopies);
  EXPECT_EQ(shown.Repaint(pic, areas[0]), Rect{});
  EXPECT_EQ(shown.Repaint(pic, areas[1]), areas[1]);
}

TEST(ShownPixels, AnEightBitPictureIsNeverCopied) {
  Bitmap pic(640, 480, PixelFormat::Indexed8);
  ShownPixels shown;
  EXPECT_EQ(shown.Repaint(pic, kFrame), kFrame);
  EXPECT_EQ(shown.Repaint(pic, kFrame), kFrame);
  EXPECT_EQ(shown.Copies(), 0);
}

}  // namespace
}  // namespace ostaveen
