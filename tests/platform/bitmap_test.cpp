// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture's record of what changed (the window repaints just that): a new picture has
// changed all over, rectangles are clipped, kept once, and merged when there are too many; the
// record is no part of the picture's equality. A picture showing rows of another (the CG pan's
// screen): what it shows, what it refuses, and that any write or copy takes the rows over
// without touching the picture they came from.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "assets/blend.h"
#include "platform/bitmap.h"

namespace ostaveen {
namespace {

std::vector<Rect> Noted(const Bitmap& b) {
  return {b.Changes().begin(), b.Changes().end()};
}

TEST(BitmapChanges, NotedRectanglesAreClippedKeptOnceAndMergedWhenTooMany) {
  struct Case {
    const char* what;
    std::vector<Rect> notes;
    std::vector<Rect> kept;
  } cases[] = {
      {"clipped to the picture",
       {{-5, -5, 10, 10}, {90, 40, 120, 80}},
       {{0, 0, 10, 10}, {90, 40, 100, 50}}},
      {"empty and outside dropped", {{5, 5, 5, 9}, {200, 0, 300, 10}}, {}},
      {"inside one noted: nothing", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
      {"around noted ones: replaces them",
       {{10, 10, 20, 20}, {30, 0, 40, 5}, {0, 0, 50, 50}},
       {{0, 0, 50, 50}}},
      {"one too many: the rectangle around all",
       {{0, 0, 1, 1},
        {2, 0, 3, 1},
        {4, 0, 5, 1},
        {6, 0, 7, 1},
        {8, 0, 9, 1},
        {10, 0, 11, 1},
        {12, 0, 13, 1},
        {14, 0, 15, 1},
        {20, 30, 21, 31}},
       {{0, 0, 21, 31}}},
  };
  for (const Case& c : cases) {
    Bitmap b(100, 50);
    EXPECT_EQ(Noted(b), (std::vector<Rect>{{0, 0, 100, 50}})) << "a new picture";
    b.ForgetChanges();
    for (const Rect& r : c.notes) b.NoteChange(r);
    EXPECT_EQ(Noted(b), c.kept) << c.what;
  }
}

TEST(BitmapChanges, DrawingOnThePictureNotesItAndEqualityIgnoresTheRecord) {
  Bitmap a(8, 4), b(8, 4);
  b.ForgetChanges();
  EXPECT_TRUE(a == b);
  b.SetPixel(3, 2, RGB(1, 2, 3));
  EXPECT_EQ(Noted(b), (std::vector<Rect>{{3, 2, 4, 3}}));
  b.ForgetChanges();
  b.Fill(RGB(0, 0, 0));
  EXPECT_EQ(Noted(b), (std::vector<Rect>{{0, 0, 8, 4}}));
  EXPECT_TRUE(a == b);
}

// Every pixel of it different: row y, column x is RGB(y, x, 7).
Bitmap Numbered(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, RGB(y, x, 7));
  return b;
}

// Rows top to top + height - 1 of Numbered(width, ...), as a picture of its own.
Bitmap Window(int width, int height, int top) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, RGB(top + y, x, 7));
  return b;
}

TEST(BitmapShownRows, ShowsAWindowOfAPictureAsWideAndRefusesAnyOther) {
  struct Case {
    const char* what;
    Bitmap source;
    int top;
    bool shown;
  } cases[] = {
      {"the top rows", Numbered(4, 10), 0, true},
      {"the bottom rows", Numbered(4, 10), 7, true},
      {"past the bottom", Numbered(4, 10), 8, false},
      {"above the top", Numbered(4, 10), -1, false},
      {"a wider picture", Numbered(5, 10), 0, false},
      {"a picture too short", Numbered(4, 2), 0, false},
      {"an 8-bit picture", Bitmap(4, 10, PixelFormat::Indexed8), 0, false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap screen(4, 3);
    screen.Fill(RGB(9, 9, 9));
    screen.ForgetChanges();
    const Bitmap before = screen;
    ASSERT_EQ(screen.ShowRowsOf(c.source, c.top), c.shown);
    if (c.shown) {
      EXPECT_EQ(screen, Window(4, 3, c.top));
      EXPECT_EQ(Noted(screen), (std::vector<Rect>{{0, 0, 4, 3}}));
    } else {
      EXPECT_EQ(screen, before);
      EXPECT_TRUE(Noted(screen).empty());
    }
  }
  Bitmap screen(4, 3);
  Bitmap source = Numbered(4, 10);
  ASSERT_TRUE(screen.ShowRowsOf(source, 2));
  Bitmap other(4, 3);
  EXPECT_FALSE(other.ShowRowsOf(screen, 0)) << "rows of a picture that itself shows rows";
  EXPECT_FALSE(screen.ShowRowsOf(screen, 0)) << "its own rows";
}

// After each way of writing to or copying the showing picture, the source is changed: a write
// that went into the source, or a copy that still looks at it, shows up as a wrong pixel.
TEST(BitmapShownRows, WritesAndCopiesTakeTheRowsOverAndLeaveTheSourceAlone) {
  const Color mark = RGB(200, 201, 202);
  struct Case {
    const char* what;
    std::function<Bitmap(Bitmap&)> write;  // returns the picture to look at afterwards
    bool marked;                           // pixel (1, 1) of it is `mark`
  } cases[] = {
      {"SetPixel",
       [&](Bitmap& b) {
         b.SetPixel(1, 1, mark);
         return b;
       },
       true},
      {"Row",
       [&](Bitmap& b) {
         std::uint8_t* p = b.Row(1) + 4;
         p[0] = 202, p[1] = 201, p[2] = 200;
         return b;
       },
       true},
      {"Data",
       [&](Bitmap& b) {
         std::uint8_t* p = b.Data() + b.Stride() + 4;
         p[0] = 202, p[1] = 201, p[2] = 200;
         return b;
       },
       true},
      {"a copy onto it",
       [&](Bitmap& b) {
         Bitmap dot(1, 1);
         dot.SetPixel(0, 0, mark);
         CopyRect(b, Rect{1, 1, 2, 2}, dot, Rect{0, 0, 1, 1});
         return b;
       },
       true},
      {"a copy of it", [](Bitmap& b) { return Bitmap(b); }, false},
      {"a copy assigned",
       [](Bitmap& b) {
         Bitmap copy(1, 1);
         copy = b;
         return copy;
       },
       false},
      {"kept",
       [](Bitmap& b) {
         b.KeepShownRows();
         return b;
       },
       false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap source = Numbered(4, 10);
    Bitmap screen(4, 3);
    ASSERT_TRUE(screen.ShowRowsOf(source, 5));
    const Bitmap looked = c.write(screen);
    screen.KeepShownRows();  // the source's owner, before it changes the source
    EXPECT_EQ(source, Numbered(4, 10));
    source.Fill(RGB(1, 1, 1));
    Bitmap expected = Window(4, 3, 5);
    if (c.marked) expected.SetPixel(1, 1, mark);
    EXPECT_EQ(looked, expected);
    EXPECT_EQ(screen, c.marked ? expected : Window(4, 3, 5));
  }
}

// Writing every pixel, or reshaping, lets the rows shown go without reading them: once the
// source is gone, writes are the picture's own (under the address checker, a read of the freed
// source fails the test).
TEST(BitmapShownRows, FillAndReshapeLetTheRowsGo) {
  for (const bool reshape : {false, true}) {
    SCOPED_TRACE(reshape ? "Reshape" : "Fill");
    auto source = std::make_unique<Bitmap>(Numbered(4, 10));
    Bitmap screen(4, 3);
    ASSERT_TRUE(screen.ShowRowsOf(*source, 5));
    if (reshape)
      screen.Reshape(4, 3);
    else
      screen.Fill(RGB(3, 4, 5));
    source.reset();
    screen.SetPixel(0, 0, RGB(3, 4, 5));
    if (!reshape) {
      Bitmap filled(4, 3);
      filled.Fill(RGB(3, 4, 5));
      EXPECT_EQ(screen, filled);
    }
    EXPECT_EQ(screen.PixelAt(0, 0), RGB(3, 4, 5));
  }
}

// A picture's bytes: a new picture is black even in memory a picture used before, and copies,
// moves and reshapes keep the pixels and sizes they should, into larger and smaller stores.
TEST(BitmapPixels, NewPicturesAreBlackAndCopiesKeepThePixels) {
  const auto painted = [](int w, int h, Color c) {
    Bitmap b(w, h);
    b.Fill(c);
    return b;
  };
  ASSERT_EQ(painted(640, 480, RGB(255, 255, 255)).PixelAt(639, 479), RGB(255, 255, 255));
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{7, 3}, std::pair{0, 5}}) {
    const Bitmap black(w, h);  // where the painted one just was, as often as not
    for (int i = 0; i < w * h * 4; ++i) ASSERT_EQ(black.Data()[i], 0) << w << "x" << h;
    EXPECT_TRUE(black == painted(w, h, RGB(0, 0, 0))) << w << "x" << h;
  }
  const Bitmap big = painted(64, 48, RGB(9, 8, 7)), little = painted(3, 2, RGB(4, 5, 6));
  Bitmap target = little;
  target = big;  // into a smaller store
  EXPECT_TRUE(target == big);
  target = little;  // into a larger one
  EXPECT_TRUE(target == little);
  EXPECT_EQ(target.Width(), 3);
  Bitmap moved = std::move(target);
  EXPECT_TRUE(moved == little);
  moved.Reshape(64, 48);
  moved.Fill(RGB(9, 8, 7));
  EXPECT_TRUE(moved == big);
  moved.Reshape(2, 2, PixelFormat::Indexed8);
  EXPECT_EQ(moved.Stride(), 2u);
  EXPECT_FALSE(moved == Bitmap(2, 2));
  moved.Release();
  EXPECT_TRUE(moved.Empty());
  EXPECT_TRUE(moved == Bitmap());
}

// A picture that shares a kept one reads its pixels; its first change takes a copy, so the kept
// picture stays as it was, and so do copies made before the change.
TEST(BitmapPixels, ASharingPictureChangesOnlyItself) {
  auto kept = std::make_shared<Bitmap>(5, 4, PixelFormat::Indexed8);
  kept->Fill(3);
  kept->Palette() = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4)};
  const Bitmap original = *kept;
  Bitmap sharing(9, 9);
  sharing.ShareOf(kept);
  EXPECT_TRUE(sharing == original);
  const std::uint8_t* keptBytes = std::as_const(*kept).Data();
  EXPECT_EQ(std::as_const(sharing).Data(), keptBytes) << "read where it is kept";
  EXPECT_EQ(Noted(sharing), (std::vector<Rect>{{0, 0, 5, 4}}));
  const Bitmap copy = sharing;
  struct Change {
    const char* what;
    std::function<void(Bitmap&)> apply;
  } changes[] = {
      {"a write through a row", [](Bitmap& b) { b.Row(1)[2] = 0; }},
      {"a fill", [](Bitmap& b) { b.Fill(1); }},
      {"a conversion", [](Bitmap& b) { b.ConvertTo32(); }},
      {"a reshape", [](Bitmap& b) { b.Reshape(5, 4, PixelFormat::Indexed8); }},
      {"a release", [](Bitmap& b) { b.Release(); }},
  };
  for (const Change& c : changes) {
    Bitmap b;
    b.ShareOf(kept);
    c.apply(b);
    if (!b.Empty()) {
      EXPECT_NE(std::as_const(b).Data(), keptBytes) << c.what;
    }
    EXPECT_TRUE(*kept == original) << c.what;
    EXPECT_TRUE(copy == original) << c.what;
  }
  Bitmap written;
  written.ShareOf(kept);
  written.Row(3)[4] = 2;
  EXPECT_EQ(written.PixelAt(4, 3), RGB(3, 3, 3));
  EXPECT_EQ(written.PixelAt(0, 0), RGB(4, 4, 4));
  sharing.ShareOf(nullptr);
  EXPECT_TRUE(sharing.Empty());
}

// The CG viewer's picture can share a kept decoded CG while the screen shows its rows: the
// screen's copy of them is its own, and the kept CG never changes.
TEST(BitmapShownRows, RowsOfASharingPictureBecomeTheScreensOwnOnAWrite) {
  auto kept = std::make_shared<Bitmap>(Numbered(4, 10));
  const Bitmap original = *kept;
  Bitmap cg;
  cg.ShareOf(kept);
  Bitmap screen(4, 3);
  ASSERT_TRUE(screen.ShowRowsOf(cg, 5));
  EXPECT_TRUE(screen == Window(4, 3, 5));
  const Bitmap copy = screen;
  EXPECT_TRUE(copy == Window(4, 3, 5));
  screen.Row(0)[0] = 99;
  const Bitmap window = Window(4, 3, 5);
  EXPECT_EQ(std::as_const(screen).Row(0)[0], 99);
  EXPECT_EQ(screen.PixelAt(1, 2), window.PixelAt(1, 2));
  EXPECT_TRUE(*kept == original);
  EXPECT_TRUE(cg == original);
  EXPECT_TRUE(copy == Window(4, 3, 5));
}

}  // namespace
}  // namespace ostaveen

namespace ostaveen {
namespace {

// The write stamp moves on at every access that may change the pixels, whichever way it comes,
// and stays at reads: work ahead done from a picture trusts it to tell a written one.
TEST(BitmapWriteStamp, MovesAtEveryWriteAndStaysAtReads) {
  const Bitmap tall(8, 12);
  Bitmap mask(4, 4, PixelFormat::Indexed8);
  mask.Fill(200);
  const std::pair<const char*, std::function<void(Bitmap&)>> writes[] = {
      {"Row", [](Bitmap& b) { b.Row(1); }},
      {"Data", [](Bitmap& b) { b.Data(); }},
      {"Palette", [](Bitmap& b) { b.Palette(); }},
      {"SetPixel", [](Bitmap& b) { b.SetPixel(1, 1, RGB(1, 2, 3)); }},
      {"Fill", [](Bitmap& b) { b.Fill(RGB(1, 2, 3)); }},
      {"Reshape", [](Bitmap& b) { b.Reshape(8, 6); }},
      {"Release", [](Bitmap& b) { b.Release(); }},
      {"copied into", [](Bitmap& b) { b = Bitmap(8, 6); }},
      {"assigned", [&](Bitmap& b) { b = tall; }},
      {"swapped",
       [](Bitmap& b) {
         Bitmap other(8, 6);
         std::swap(b, other);
       }},
      {"ShareOf", [](Bitmap& b) { b.ShareOf(std::make_shared<const Bitmap>(8, 6)); }},
      {"ShowRowsOf", [&](Bitmap& b) { ASSERT_TRUE(b.ShowRowsOf(tall, 2)); }},
      {"CopyRect",
       [&](Bitmap& b) {
         CopyRect(b, Rect{0, 0, 4, 4}, tall, Rect{0, 0, 2, 2});
       }},
      {"BlendMasked",
       [&](Bitmap& b) {
         BlendMasked(b, Point{1, 1}, tall, mask);
       }},
      {"ShadePixels",
       [](Bitmap& b) {
         ShadePixels(b, Rect{0, 0, 3, 3}, 80);
       }},
  };
  for (const auto& [what, write] : writes) {
    Bitmap b(8, 6);
    const std::uint64_t before = b.WriteStamp();
    write(b);
    EXPECT_GT(b.WriteStamp(), before) << what;
  }
  Bitmap b(8, 6);
  const std::uint64_t before = b.WriteStamp();
  const Bitmap& read = b;
  (void)read.Row(2), (void)read.Data(), (void)read.PixelAt(1, 1), (void)read.Palette();
  b.NoteChange(Rect{0, 0, 2, 2});
  b.ForgetChanges();
  b.KeepShownRows();
  b.ConvertTo32();  // already 32-bit: nothing to do
  EXPECT_EQ(b.WriteStamp(), before);
}

}  // namespace
}  // namespace ostaveen
