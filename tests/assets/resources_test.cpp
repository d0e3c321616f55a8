// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The archive: pictures read at their offsets, the script read to the end and split, errors
// that reach the boundary instead of crashing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "assets/bmp_decoder.h"
#include "layout/screen.h"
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
  EXPECT_EQ(h.game.screen.ScreenNo, ScreenId::Title);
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

// A BMP of the picture with rows of 24 or 32 bits, bottom-up or top-down; the fourth byte of a
// 32-bit pixel is set, as some writers leave it.
std::vector<std::uint8_t> StoredRows(const Bitmap& pic, int bpp, bool topDown) {
  const int w = pic.Width(), h = pic.Height();
  const std::size_t row = (std::size_t(w) * std::size_t(bpp / 8) + 3) / 4 * 4;
  std::vector<std::uint8_t> b(54 + row * std::size_t(h));
  const auto put = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, std::uint32_t(b.size()));
  put(10, 54);
  put(14, 40);
  put(18, std::uint32_t(w));
  put(22, std::uint32_t(topDown ? -h : h));
  b[26] = 1;
  b[28] = std::uint8_t(bpp);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* dst = b.data() + 54 + row * std::size_t(topDown ? y : h - 1 - y);
    for (int x = 0; x < w; ++x, dst += bpp / 8) {
      const Color c = pic.PixelAt(x, y);
      dst[0] = std::uint8_t(BlueOf(c));
      dst[1] = std::uint8_t(GreenOf(c));
      dst[2] = std::uint8_t(RedOf(c));
      if (bpp == 32) dst[3] = 0x7F;
    }
  }
  return b;
}

// A background, or a piece of it, is drawn straight from the file's rows (and a picture is
// decoded from them): the target gets exactly what a copy from the decoded picture gives it, at
// every edge of the target and of the picture, for bottom-up and top-down rows of 24 and 32 bits
// and for a kind that is decoded whole (8-bit); a damaged one is refused with the decoder's own
// reason and draws nothing.
TEST(Resources, BackgroundsDrawnStraightFromTheFileMatchTheDecodedPicture) {
  Bitmap pic(101, 67);  // an odd width: every row has padding
  for (int y = 0; y < pic.Height(); ++y)
    for (int x = 0; x < pic.Width(); ++x) pic.SetPixel(x, y, RGB(x * 2, y * 3, (x ^ y) & 255));
  Bitmap indexed(101, 67, PixelFormat::Indexed8);
  for (int y = 0; y < indexed.Height(); ++y)
    for (int x = 0; x < indexed.Width(); ++x) indexed.Row(y)[x] = std::uint8_t(x + y);
  const std::vector<std::vector<std::uint8_t>> files = {
      StoredRows(pic, 24, false), StoredRows(pic, 24, true), StoredRows(pic, 32, false),
      StoredRows(pic, 32, true), DataDir::Bmp8(indexed)};
  const Point places[] = {{0, 0}, {-30, -20}, {600, 450}, {-100, 10}, {640, 0}, {5, -67}};
  // The whole picture, a piece inside it, and pieces that run over its edges.
  const std::optional<Rect> pieces[] = {std::nullopt, Rect{10, 5, 60, 40}, Rect{-10, -10, 30, 30},
                                        Rect{90, 60, 130, 90}, Rect{0, 66, 101, 67}};
  for (const bool mapped : {false, true}) {
    SCOPED_TRACE(mapped ? "mapped" : "read");
    DataDir dir;
    GameHarness h(dir.Root());
    h.game.res.MapArchive(mapped);
    Bitmap ground(640, 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) ground.Row(y)[x * 4 + 3] = std::uint8_t(x);  // kept or not
    for (std::size_t f = 0; f < files.size(); ++f) {
      dir.SetImageBytes(slot::kBoardBackground, files[f]);
      const Bitmap decoded = DecodeBmp(files[f]);
      Bitmap read;  // decoded row by row from the file, for the plain kinds
      h.game.res.LoadArchiveImage(slot::kBoardBackground, read);
      EXPECT_TRUE(read == decoded) << "file " << f << " read from the archive";
      for (const std::optional<Rect> piece : pieces) {
        const Rect src = piece.value_or(Rect{0, 0, decoded.Width(), decoded.Height()});
        for (const Point at : places) {
          Bitmap expected = ground, drawn = ground;
          CopyRect(expected, RectWH(at.X, at.Y, src.Width(), src.Height()), decoded, src);
          h.game.res.DrawImagePiece(slot::kBoardBackground, drawn, piece, at);
          EXPECT_TRUE(drawn == expected) << "file " << f << ", piece " << src.Left << ", "
                                         << src.Top << " at " << at.X << ", " << at.Y;
        }
      }
    }
    // A header that claims more rows than the slot holds, as the decoder reads it from the file.
    auto damaged = StoredRows(pic, 24, false);
    damaged[22] = 4000 & 255;
    damaged[23] = 4000 >> 8;
    dir.SetImageBytes(slot::kBoardBackground, damaged);
    std::string why;
    try {
      Bitmap whole;
      h.game.res.LoadArchiveImage(slot::kBoardBackground, whole);
    } catch (const InvalidBitmapError& e) {
      why = e.what();
    }
    ASSERT_FALSE(why.empty());
    Bitmap drawn = ground;
    try {
      h.game.res.DrawImagePiece(slot::kBoardBackground, drawn, std::nullopt, Point{0, 0});
      ADD_FAILURE() << "a damaged picture was drawn";
    } catch (const InvalidBitmapError& e) {
      EXPECT_EQ(e.what(), why);
    }
    EXPECT_TRUE(drawn == ground);
  }
}

// A picture stretched over a rectangle of its own size is drawn from the file's rows; any
// picture, of that size or not, of any kind, gives the target what the stretched copy from the
// decoded picture gives it.
TEST(Resources, StretchedPicturesMatchTheDecodedPicture) {
  Bitmap screenSized(640, 480), small(101, 67);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) screenSized.SetPixel(x, y, RGB(x, y, (x ^ y) & 255));
  for (int y = 0; y < 67; ++y)
    for (int x = 0; x < 101; ++x) small.SetPixel(x, y, RGB(x * 2, y * 3, x + y));
  Bitmap indexed(640, 480, PixelFormat::Indexed8);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) indexed.Row(y)[x] = std::uint8_t(x + y);
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } files[] = {{"24-bit rows", StoredRows(screenSized, 24, false)},
               {"32-bit rows, top-down", StoredRows(screenSized, 32, true)},
               {"8-bit", DataDir::Bmp8(indexed)},
               {"a smaller picture", StoredRows(small, 24, false)}};
  const Rect places[] = {kWholeScreen, Rect{-20, 10, 620, 490}, Rect{0, 0, 320, 240}};
  DataDir dir;
  GameHarness h(dir.Root());
  constexpr int kCg = slot::kPictureBase + 1;  // not kept: read again at every draw
  for (const auto& f : files) {
    dir.SetImageBytes(kCg, f.file);
    const Bitmap decoded = DecodeBmp(f.file);
    for (const bool mapped : {false, true})
      for (const Rect& dst : places) {
        h.game.res.MapArchive(mapped);
        Bitmap expected(640, 480), drawn(640, 480);
        expected.Fill(RGB(5, 6, 7));
        drawn.Fill(RGB(5, 6, 7));
        CopyRect(expected, dst, decoded, Rect{0, 0, decoded.Width(), decoded.Height()});
        h.game.res.DrawImageStretched(kCg, drawn, dst);
        EXPECT_TRUE(drawn == expected)
            << f.what << (mapped ? ", mapped," : ", read,") << " over " << dst.Left << ", "
            << dst.Top << ", " << dst.Right << ", " << dst.Bottom;
      }
  }
}

// A picture held in memory stretched over the back buffer again, with nothing written in between,
// leaves the very pixels a fresh stretch leaves, notes the same change and moves the write
// stamp on; whatever changed in between (a pixel, a fourth byte, the place, the picture in the
// archive, another picture) is drawn as a fresh stretch draws it, never from the last one.
TEST(Resources, AStretchDrawnAgainIsTheStretchDrawnAfresh) {
  Bitmap first(64, 48), second(16, 12);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) first.SetPixel(x, y, RGB(x * 4, y * 5, x ^ y));
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) second.SetPixel(x, y, RGB(y * 20, x * 15, 200));
  enum class Between { Nothing, Pixel, FourthByte, Place, ArchiveChanged, OtherPicture };
  const struct {
    const char* what;
    Between between;
  } cases[] = {{"nothing", Between::Nothing},
               {"a pixel written through its row", Between::Pixel},
               {"a fourth byte written", Between::FourthByte},
               {"another place", Between::Place},
               {"the picture changed in the archive", Between::ArchiveChanged},
               {"another picture", Between::OtherPicture}};
  // A background in a cache that keeps every picture, and the plain picture, kept by any game.
  for (const bool keepAll : {true, false}) {
    const int slot = keepAll ? slot::kStoryBackgroundBase + 1 : slot::kPlainPicture;
    const int other = keepAll ? slot::kStoryBackgroundBase + 2 : slot::kDigits;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (keepAll ? ", all kept" : ", kept slot"));
      DataDir dir;
      dir.SetImageBytes(slot, DataDir::Bmp24(first));
      dir.SetImageBytes(other, DataDir::Bmp24(second));
      GameHarness h(dir.Root());
      if (keepAll) {
        auto cache = std::make_shared<Resources::PictureCache>();
        cache->keepAll = true;
        h.game.res.SharePictures(cache);
      }
      h.game.res.SetupResources(ResourceMode::Create);
      Bitmap& back = h.game.res.BackBuffer;
      back.Fill(RGB(9, 9, 9));
      Bitmap expected = back;
      const auto stretch = [&](int s, const Rect& dst) {
        Bitmap decoded;
        h.game.res.LoadArchiveImage(s, decoded);
        back.ForgetChanges();
        expected.ForgetChanges();
        const std::uint64_t before = back.WriteStamp();
        h.game.res.DrawImageStretched(s, back, dst);
        CopyRect(expected, dst, decoded, Rect{0, 0, decoded.Width(), decoded.Height()});
        EXPECT_TRUE(back == expected);
        const auto noted = back.Changes(), wanted = expected.Changes();
        EXPECT_EQ(std::vector<Rect>(noted.begin(), noted.end()),
                  std::vector<Rect>(wanted.begin(), wanted.end()));
        EXPECT_GT(back.WriteStamp(), before);
      };
      stretch(slot, kWholeScreen);
      Rect dst = kWholeScreen;
      int s = slot;
      switch (c.between) {
        case Between::Nothing:
          break;
        case Between::Pixel:
        case Between::FourthByte:
          for (Bitmap* b : {&back, &expected})
            b->Row(100)[4 * 200 + (c.between == Between::Pixel ? 1 : 3)] ^= 0x5A;
          break;
        case Between::Place:
          dst = Rect{-7, 3, 500, 400};
          break;
        case Between::ArchiveChanged:
          dir.SetImageBytes(slot, DataDir::Bmp24(second));
          break;
        case Between::OtherPicture:
          s = other;
          break;
      }
      stretch(s, dst);
      stretch(s, dst);  // and once more, over what it drew
    }
  }
}

// Decoded before the first tick: every kept picture but the tile sheet, and no background or CG,
// the same pixels a draw decodes; one that cannot be read is skipped and still reported by the
// draw that needs it. Nothing at all without an archive.
TEST(Resources, KeptPicturesAreDecodedAheadAndBrokenOnesStillReported) {
  DataDir dir;
  dir.SetImageBytes(slot::kWipeMask, std::vector<std::uint8_t>(60, 0x41));
  auto cache = std::make_shared<Resources::PictureCache>();
  GameHarness ahead(dir.Root()), plain(dir.Root());
  ahead.game.res.SharePictures(cache);
  ahead.Start();
  ahead.game.res.DecodeKeptPictures();
  EXPECT_EQ(cache->pictures.count(slot::kTileSheet), 0u);
  EXPECT_EQ(cache->pictures.count(slot::kWipeMask), 0u);
  for (const int slot : {slot::kTitleBackground, slot::kBoardBackground, slot::kPictureBase + 1})
    EXPECT_EQ(cache->pictures.count(slot), 0u) << "slot " << slot;
  for (const int slot : {slot::kLogo, slot::kInterfaceParts, slot::kFaceBase + 1,
                         slot::kFaceMaskBase + 1, slot::kPictureBase + 7}) {
    ASSERT_EQ(cache->pictures.count(slot), 1u) << "slot " << slot;
    EXPECT_TRUE(*cache->pictures[slot] == plain.game.res.ArchiveImage(slot)) << "slot " << slot;
  }
  ahead.Wait(3000);
  EXPECT_FALSE(ahead.LinesStartingWith("error Bitmap image is not valid").empty());

  auto none = std::make_shared<Resources::PictureCache>();
  GameHarness missing(dir.Root());
  missing.game.res.SharePictures(none);
  dir.RemoveArchive();
  missing.game.res.DecodeKeptPictures();
  EXPECT_TRUE(none->pictures.empty());
}

// Read through a map of the file or not, a picture that is not kept comes from the archive as
// it is now: rewritten, it is read anew; gone, the read fails as a missing file; back, it is
// read again. A broken picture is refused the same way both times.
TEST(Resources, AMappedArchiveReadsWhatTheFileHoldsNow) {
  for (const bool mapped : {false, true}) {
    SCOPED_TRACE(mapped ? "mapped" : "read");
    DataDir dir;
    GameHarness h(dir.Root());
    Resources& res = h.game.res;
    res.MapArchive(mapped);
    constexpr int kCg = slot::kPictureBase + 1;
    const auto drawn = [&] {
      Bitmap b(4, 4);
      res.DrawImagePiece(kCg, b, std::nullopt, Point{0, 0});
      return b.PixelAt(3, 3);
    };
    for (const Color c : {RGB(1, 2, 3), RGB(4, 5, 6)}) {
      Bitmap pic(4, 4);
      pic.Fill(c);
      dir.SetImageBytes(kCg, DataDir::Bmp24(pic));
      EXPECT_EQ(drawn(), c);
      Bitmap whole;
      res.LoadArchiveImage(kCg, whole);
      EXPECT_EQ(whole.PixelAt(0, 0), c);
    }
    dir.RemoveArchive();
    EXPECT_THROW(drawn(), FileError);
    Bitmap back(4, 4);
    back.Fill(RGB(7, 8, 9));
    dir.SetImageBytes(kCg, DataDir::Bmp24(back));
    EXPECT_EQ(drawn(), RGB(7, 8, 9));
    dir.SetImageBytes(kCg, std::vector<std::uint8_t>(60, 0x41));
    EXPECT_THROW(drawn(), InvalidBitmapError);
    Bitmap whole;
    EXPECT_THROW(res.LoadArchiveImage(kCg, whole), InvalidBitmapError);
  }
}

// The parts sheets stay decoded from one event to the next; a background is held only while
// the event that reads it runs.
TEST(Resources, BackgroundsAreHeldForOneEventSheetsForGood) {
  DataDir dir;
  GameHarness h(dir.Root());
  Resources& res = h.game.res;
  std::weak_ptr<const Bitmap> background, sheet;
  {
    const Resources::EventScope event(res);
    background = res.SharedArchiveImage(slot::kTitleBackground);
    sheet = res.SharedArchiveImage(slot::kInterfaceParts);
    EXPECT_EQ(&res.ArchiveImage(slot::kTitleBackground), background.lock().get());
  }
  EXPECT_TRUE(background.expired());
  EXPECT_FALSE(sheet.expired());
}

TEST(Resources, FreeingTwiceOrBeforeCreationDoesNothing) {
  DataDir dir;
  GameHarness h(dir.Root());
  h.game.res.SetupResources(ResourceMode::Free);
  h.game.res.SetupResources(ResourceMode::Free);
  h.game.res.SetupResources(ResourceMode(7));
  EXPECT_TRUE(h.game.res.BackBuffer.Empty());
  h.game.res.SetupResources(ResourceMode::Create);
  EXPECT_EQ(h.game.res.BackBuffer.Width(), 640);
  EXPECT_EQ(h.game.res.TileSheet.Width(), 380);
}

// Games that share their pictures decode each one once; a changed archive is read again.
TEST(Resources, SharedPicturesAreDecodedOnceUntilTheArchiveChanges) {
  DataDir dir;
  auto shared = std::make_shared<Resources::PictureCache>();
  GameHarness first(dir.Root()), second(dir.Root());
  first.game.res.SharePictures(shared);
  second.game.res.SharePictures(shared);
  const Bitmap* logo = &first.game.res.ArchiveImage(0);
  EXPECT_EQ(&second.game.res.ArchiveImage(0), logo);
  Bitmap small(2, 2);
  small.Fill(RGB(4, 5, 6));
  dir.SetImageBytes(0, DataDir::Bmp24(small));
  EXPECT_EQ(second.game.res.ArchiveImage(0).PixelAt(1, 1), RGB(4, 5, 6));
  EXPECT_EQ(first.game.res.ArchiveImage(0).Width(), 2);
}

// A cache that keeps every picture (the fuzz targets') gives each slot's pixels as the file does,
// whichever way they are drawn, and keeps the backgrounds and CGs past the event.
TEST(Resources, ACacheThatKeepsEveryPictureDrawsWhatTheFileGives) {
  DataDir dir;
  auto keepAll = std::make_shared<Resources::PictureCache>();
  keepAll->keepAll = true;
  GameHarness fromFile(dir.Root()), kept(dir.Root());
  kept.game.res.SharePictures(keepAll);
  Resources& file = fromFile.game.res;
  Resources& cache = kept.game.res;
  const struct {
    const char* what;
    int slot;
  } slots[] = {{"a background", slot::kTitleBackground},
               {"a CG", slot::kPictureBase + 1},
               {"the tile sheet", slot::kTileSheet},
               {"a pieces sheet", slot::kInterfaceParts},
               {"a wipe mask", slot::kWipeMask}};
  for (const auto& s : slots) {
    for (int round = 0; round < 2; ++round) {  // decoded, then from the cache
      Bitmap a(640, 480), b(640, 480);
      file.DrawImagePiece(s.slot, a, Rect{5, 7, 300, 200}, Point{-3, 11});
      cache.DrawImagePiece(s.slot, b, Rect{5, 7, 300, 200}, Point{-3, 11});
      EXPECT_TRUE(a == b) << s.what << ", a piece";
      Bitmap whole, again(3, 3);
      file.LoadArchiveImage(s.slot, whole);
      cache.LoadArchiveImage(s.slot, again);
      EXPECT_TRUE(whole == again) << s.what << ", whole";
    }
  }
  std::weak_ptr<const Bitmap> background;
  {
    const Resources::EventScope event(cache);
    background = cache.SharedArchiveImage(slot::kMenuBackground);
  }
  EXPECT_FALSE(background.expired());
  cache.SetupResources(ResourceMode::Create);
  file.SetupResources(ResourceMode::Create);
  EXPECT_TRUE(cache.TileSheet == file.TileSheet);
}

}  // namespace
}  // namespace ostaveen
