// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work ahead between events (Game::Idle, Resources::WorkAhead): a picture decoded ahead is used
// only while it is what the file holds, and a game that works ahead after every event shows and
// says just what one that never does shows and says.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "frontends/headless/state_dump.h"
#include "platform/errors.h"
#include "support/game_harness.h"

namespace ostaveen {
namespace {

using testing::DataDir;
using testing::GameHarness;

// A screen-wide picture whose every pixel tells its place and the picture it belongs to.
Bitmap Pattern(int seed, int height = 480) {
  Bitmap pic(640, height);
  for (int y = 0; y < pic.Height(); ++y)
    for (int x = 0; x < pic.Width(); ++x) pic.SetPixel(x, y, RGB(x + seed, y, x ^ y ^ seed));
  return pic;
}

// The file changed after the work ahead and before the event that reads the picture. A
// rewritten archive gets a later time, as the file system gives one a moment later.
enum class Change { None, Rewritten, Removed, BrokenAhead };
struct AheadCase {
  const char* name;
  Change change;
  bool mapped;
};

class WorkAheadTest : public ::testing::TestWithParam<AheadCase> {};

// Each draw of the picture (into the whole back buffer, a taller one's top into it, into a small
// picture, read whole) gives what the same draw in a game that worked nothing ahead gives,
// pixels, changes and errors alike, and so does the back buffer once it keeps what it shows.
TEST_P(WorkAheadTest, APictureDecodedAheadIsWhatTheFileGivesAtUse) {
  const AheadCase& c = GetParam();
  constexpr int kCg = slot::kPictureBase + 1;  // a slot with room for a tall picture
  enum class Draw { BackBuffer, TallIntoBackBuffer, SmallPicture, Whole };
  for (const Draw draw :
       {Draw::BackBuffer, Draw::TallIntoBackBuffer, Draw::SmallPicture, Draw::Whole}) {
    SCOPED_TRACE(int(draw));
    const int height = draw == Draw::TallIntoBackBuffer ? 600 : 480;
    DataDir dir;
    dir.SetImageBytes(kCg, DataDir::Bmp24(Pattern(1, height)));
    if (c.change == Change::BrokenAhead)
      dir.SetImageBytes(kCg, std::vector<std::uint8_t>(60, 0x41));
    GameHarness ahead(dir.Root()), plain(dir.Root());
    for (GameHarness* h : {&ahead, &plain}) {
      h->game.res.MapArchive(c.mapped);
      h->game.res.KeepAheadStorage(c.mapped);  // as the replay runs it
      h->game.res.SetupResources(ResourceMode::Create);
      h->Back().Fill(RGB(9, 9, 9));
      h->Back().ForgetChanges();
    }
    ahead.game.res.WorkAhead(kCg);
    EXPECT_EQ(ahead.game.res.AheadSlot(), c.change == Change::BrokenAhead ? -1 : kCg);
    if (c.change == Change::Rewritten) {
      dir.SetImageBytes(kCg, DataDir::Bmp24(Pattern(2, height)));
      std::filesystem::last_write_time(
          dir.Archive(), std::filesystem::last_write_time(dir.Archive()) + std::chrono::seconds(5));
    } else if (c.change == Change::Removed) {
      dir.RemoveArchive();
    }
    const auto run = [&](GameHarness& h) {
      Resources& res = h.game.res;
      const Resources::EventScope event(res);
      Bitmap small(100, 50), whole;
      switch (draw) {
        case Draw::BackBuffer:
        case Draw::TallIntoBackBuffer:
          res.DrawImagePiece(kCg, res.BackBuffer, std::nullopt, Point{0, 0});
          return res.BackBuffer;
        case Draw::SmallPicture:
          res.DrawImagePiece(kCg, small, Rect{30, 40, 200, 90}, Point{-20, 10});
          return small;
        case Draw::Whole:
          res.LoadArchiveImage(kCg, whole);
          return whole;
      }
      return whole;
    };
    if (c.change == Change::Removed) {
      EXPECT_THROW(run(ahead), FileError);
      EXPECT_THROW(run(plain), FileError);
    } else if (c.change == Change::BrokenAhead) {
      EXPECT_THROW(run(ahead), InvalidBitmapError);
      EXPECT_THROW(run(plain), InvalidBitmapError);
    } else {
      const Bitmap got = run(ahead), want = run(plain);
      EXPECT_TRUE(got == want);
      ASSERT_EQ(got.Changes().size(), want.Changes().size());
      for (std::size_t i = 0; i < got.Changes().size(); ++i)
        EXPECT_EQ(got.Changes()[i], want.Changes()[i]);
      EXPECT_EQ(ahead.game.res.AheadSlot() == kCg,
                c.change == Change::None && draw == Draw::SmallPicture)
          << "kept after a copy from it, dropped once taken whole or found stale";
      ahead.game.res.KeepBackBufferRows();
      EXPECT_TRUE(ahead.Back() == plain.Back());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Archive, WorkAheadTest,
                         ::testing::Values(AheadCase{"Unchanged", Change::None, false},
                                           AheadCase{"UnchangedMapped", Change::None, true},
                                           AheadCase{"Rewritten", Change::Rewritten, false},
                                           AheadCase{"RewrittenMapped", Change::Rewritten, true},
                                           AheadCase{"Removed", Change::Removed, true},
                                           AheadCase{"BrokenAhead", Change::BrokenAhead, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A write of each kind a picture can get, each also changing a fourth byte where it can: the
// stretch keeps the back buffer's fourth bytes, so a stretch worked out before such a write
// would lose them.
enum class Write { None, NoteOnly, Row, Data, SetPixel, Fill, Copy, Shade, Assigned, Swapped };
constexpr Write kWrites[] = {Write::None,     Write::NoteOnly, Write::Row,  Write::Data,
                             Write::SetPixel, Write::Fill,     Write::Copy, Write::Shade,
                             Write::Assigned, Write::Swapped};

// Patterns made once: each is some 300 000 pixels set one at a time.
const Bitmap& KeptPattern(int seed) {
  static std::map<int, Bitmap> made;
  auto [it, fresh] = made.try_emplace(seed);
  if (fresh) {
    it->second = Pattern(seed);
    it->second.Data()[4 * 1000 + 3] = std::uint8_t(seed);
  }
  return it->second;
}

void Apply(Write write, Bitmap& pic) {
  Bitmap other = KeptPattern(7);
  switch (write) {
    case Write::None:
      break;
    case Write::NoteOnly:
      pic.NoteChange(Rect{0, 0, 10, 10});
      break;
    case Write::Row:
      pic.Row(100)[4 * 20 + 3] = 0x55;
      pic.Row(100)[4 * 21] = 0x66;
      break;
    case Write::Data:
      pic.Data()[4 * 640 * 300 + 3] = 0x55;
      break;
    case Write::SetPixel:
      pic.SetPixel(5, 470, RGB(1, 2, 3));
      break;
    case Write::Fill:
      pic.Fill(RGB(40, 50, 60));
      break;
    case Write::Copy:
      CopyRect(pic, Rect{0, 0, 640, 480}, other, Rect{0, 0, 640, 480});
      break;
    case Write::Shade:
      ShadePixels(pic, Rect{100, 100, 300, 200}, 80);
      break;
    case Write::Assigned:
      pic = other;
      break;
    case Write::Swapped:
      std::swap(pic, other);
      break;
  }
}

// A story background (a quarter of the screen) stretched ahead over the back buffer: the event's
// stretch gives what a game that worked nothing ahead gives, pixels, fourth bytes and changes,
// whatever was written to the back buffer in between; only one left as it was takes the
// stretch worked ahead.
TEST(Idle, ABackgroundStretchedAheadServesOnlyAnUnwrittenBackBuffer) {
  constexpr int kBackground = slot::kStoryBackgroundBase + 1;
  DataDir dir;
  Bitmap quarter(320, 240);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) quarter.SetPixel(x, y, RGB(x, y, x + y));
  dir.SetImageBytes(kBackground, DataDir::Bmp24(quarter));
  for (const Write write : kWrites) {
    SCOPED_TRACE(int(write));
    GameHarness ahead(dir.Root()), plain(dir.Root());
    for (GameHarness* h : {&ahead, &plain}) {
      h->game.res.KeepAheadStorage(true);
      h->game.res.SetupResources(ResourceMode::Create);
      h->Back() = KeptPattern(3);
      h->Back().Data()[4 * 640 * 10 + 3] = 0x21;  // a fourth byte the stretch keeps
      h->Back().ForgetChanges();
      h->Back().NoteChange(Rect{1, 2, 3, 4});
    }
    ahead.game.res.WorkAhead(kBackground);
    EXPECT_FALSE(ahead.game.res.BackBufferWorkWaiting(false));
    for (GameHarness* h : {&ahead, &plain}) Apply(write, h->Back());
    const std::uint8_t* before = std::as_const(ahead.Back()).Data();
    for (GameHarness* h : {&ahead, &plain}) {
      const Resources::EventScope event(h->game.res);
      h->game.res.DrawImageStretched(kBackground, h->Back(), Rect{0, 0, 640, 480});
    }
    ASSERT_TRUE(ahead.Back() == plain.Back());
    EXPECT_EQ(std::vector<Rect>(ahead.Back().Changes().begin(), ahead.Back().Changes().end()),
              std::vector<Rect>(plain.Back().Changes().begin(), plain.Back().Changes().end()));
    const bool unwritten = write == Write::None || write == Write::NoteOnly;
    EXPECT_EQ(std::as_const(ahead.Back()).Data() != before, unwritten)
        << "the stretch worked ahead is swapped in just when the back buffer is as it was";
  }
}

// A CG drawn again over a back buffer that shows it already (the gallery item shown again),
// whole or the top of a taller one, and the screen then restored from it: the rows in which the
// screen differed, found before the draw, still serve after it, but only while nothing was
// written to the back buffer since the comparison. Back buffer and screen are always what a
// game that worked nothing ahead gives. The write comes before the comparisons (which must see
// it) or between them and the draw.
TEST(Idle, ACgDrawnAgainOverItselfIsWhatTheDrawGives) {
  constexpr int kCg = slot::kPictureBase + 1;
  for (const int height : {480, 600}) {
    DataDir dir;
    dir.SetImageBytes(kCg, DataDir::Bmp24(Pattern(1, height)));
    for (const bool writeFirst : {false, true}) {
      for (const Write write : kWrites) {
        SCOPED_TRACE(std::to_string(height) + " " + std::to_string(writeFirst) + " " +
                     std::to_string(int(write)));
        GameHarness ahead(dir.Root()), plain(dir.Root());
        for (GameHarness* h : {&ahead, &plain}) {
          h->game.res.KeepAheadStorage(true);
          h->game.res.SetupResources(ResourceMode::Create);
          // The first draw too from the work ahead, which the next comparison then trusts.
          if (h == &ahead) h->game.res.WorkAhead(kCg);
          const Resources::EventScope event(h->game.res);
          h->game.res.DrawImagePiece(kCg, h->Back(), std::nullopt, Point{0, 0});
          h->game.res.KeepBackBufferRows();
          h->Back().ForgetChanges();
        }
        // The screen shows the back buffer as it is at the comparisons, but for a band.
        for (GameHarness* h : {&ahead, &plain}) {
          if (writeFirst) Apply(write, h->Back());
          h->Screen() = h->Back();
          CopyRect(h->Screen(), Rect{0, 100, 640, 120}, KeptPattern(5), Rect{0, 100, 640, 120});
          h->Screen().ForgetChanges();
        }
        ahead.game.res.WorkAhead(kCg, true);
        ahead.game.draw.CompareScreenWithBack();
        EXPECT_FALSE(ahead.game.res.BackBufferWorkWaiting(true));
        for (GameHarness* h : {&ahead, &plain}) {
          if (!writeFirst) Apply(write, h->Back());
          const Resources::EventScope event(h->game.res);
          h->game.res.DrawImagePiece(kCg, h->Back(), std::nullopt, Point{0, 0});
          h->game.draw.RestoreFromBack(Rect{0, 0, 640, 480});
          h->game.res.KeepBackBufferRows();
        }
        ASSERT_TRUE(ahead.Screen() == plain.Screen());
        ASSERT_TRUE(ahead.Back() == plain.Back());
        EXPECT_EQ(std::vector<Rect>(ahead.Back().Changes().begin(), ahead.Back().Changes().end()),
                  std::vector<Rect>(plain.Back().Changes().begin(), plain.Back().Changes().end()));
      }
    }
  }
}

// The screen restored from the back buffer after the rows in which they differ were found
// ahead: after a write of any kind to either, over the whole screen or a part, it is what the
// plain copy gives, pixels, fourth bytes and changes.
TEST(Idle, ARestoreFromRowsFoundAheadIsTheWholeCopy) {
  DataDir dir;
  for (const bool toScreen : {true, false}) {
    for (const Write write : kWrites) {
      for (const Rect part : {Rect{0, 0, 640, 480}, Rect{50, 90, 400, 460}}) {
        SCOPED_TRACE(std::to_string(toScreen) + " " + std::to_string(int(write)) + " " +
                     std::to_string(part.Left));
        GameHarness ahead(dir.Root()), plain(dir.Root());
        for (GameHarness* h : {&ahead, &plain}) {
          h->game.res.SetupResources(ResourceMode::Create);
          h->Back() = KeptPattern(5);
          h->Screen() = KeptPattern(5);
          // Rows that differ: a band of another picture, and one pixel's fourth byte.
          CopyRect(h->Screen(), Rect{0, 200, 640, 260}, KeptPattern(9), Rect{0, 200, 640, 260});
          h->Screen().Row(400)[4 * 600 + 3] = 0x10;
          h->Screen().ForgetChanges();
        }
        ahead.game.draw.CompareScreenWithBack();
        EXPECT_FALSE(ahead.game.draw.ScreenComparisonWaiting());
        for (GameHarness* h : {&ahead, &plain}) {
          Apply(write, toScreen ? h->Screen() : h->Back());
          h->game.draw.RestoreFromBack(part);
          h->game.draw.RestoreFromBack(part);  // twice: what the first copied is known equal
        }
        ASSERT_TRUE(ahead.Screen() == plain.Screen());
        EXPECT_EQ(
            std::vector<Rect>(ahead.Screen().Changes().begin(), ahead.Screen().Changes().end()),
            std::vector<Rect>(plain.Screen().Changes().begin(), plain.Screen().Changes().end()));
      }
    }
  }
}

// Idle with nothing to do ahead (the title waiting, the game not started, closed) changes
// nothing, holds nothing and says it has nothing waiting; asked for a slot outside the table or
// for a kept picture, it holds nothing either.
TEST(Idle, WithNothingAheadItChangesNothing) {
  DataDir dir;
  GameHarness fresh(dir.Root());
  fresh.game.Idle();  // no back buffer yet
  EXPECT_EQ(fresh.game.res.AheadSlot(), -1);

  GameHarness h(dir.Root());
  h.StartToTitle();
  const Bitmap screen = h.Screen(), back = h.Back();
  const std::string state = StateJson(h.game, h.host);
  const std::size_t lines = h.Lines().size();
  EXPECT_FALSE(h.game.IdleWorkWaiting());
  for (int i = 0; i < 3; ++i) h.game.Idle();
  EXPECT_EQ(h.game.res.AheadSlot(), -1);
  EXPECT_TRUE(h.Screen() == screen);
  EXPECT_TRUE(h.Back() == back);
  EXPECT_EQ(StateJson(h.game, h.host), state);
  EXPECT_EQ(h.Lines().size(), lines);
  for (const int slot : {-1, kImageSlotCount, slot::kWipeMask, slot::kTileSheet}) {
    h.game.res.WorkAhead(slot);
    EXPECT_EQ(h.game.res.AheadSlot(), -1) << slot;
  }
  h.game.Close();
  h.game.Idle();
  EXPECT_EQ(h.game.res.AheadSlot(), -1);
}

// Two games on the same clicks, one working ahead after every tick and event: the title, a new
// game, the opening scene with its backgrounds and CGs (a click ends a pan, the pan ends others),
// the briefing and the board. Screen, back buffer and state agree at every step.
TEST(Idle, WorkingAheadShowsWhatNotWorkingAheadShows) {
  DataDir dir;
  GameHarness ahead(dir.Root()), plain(dir.Root());
  ahead.host.RunIdleAfterTicks(true);
  ahead.game.res.KeepAheadStorage(true);  // storage taken from the back buffer and the CG reused
  int step = 0;
  const auto both = [&](auto&& act) {
    act(ahead);
    ahead.game.Idle();
    // Nothing is left for later but the rows the screen shows while a pan runs.
    EXPECT_TRUE(!ahead.game.IdleWorkWaiting() || ahead.game.form.CG_Timer.Enabled()) << step;
    act(plain);
    ++step;
    ASSERT_TRUE(ahead.Screen() == plain.Screen()) << "screen at step " << step;
    ASSERT_TRUE(ahead.Back() == plain.Back()) << "back buffer at step " << step;
    ASSERT_EQ(StateJson(ahead.game, ahead.host), StateJson(plain.game, plain.host)) << step;
  };
  both([](GameHarness& h) { h.StartToTitle(); });
  both([](GameHarness& h) { h.Click(470, 180); });  // new game
  both([](GameHarness& h) { h.Click(400, 380); });  // confirmed
  both([](GameHarness& h) { h.WaitTransition(); });
  both([](GameHarness& h) { h.Click(450, 130); });  // group 1
  both([](GameHarness& h) { h.Click(380, 372); });  // EASY
  bool sawPan = false;
  for (int i = 0; i < 80 && plain.game.screen.ScreenNo != ScreenId::Board; ++i) {
    both([i](GameHarness& h) { h.Wait(i % 3 == 0 ? 6000 : 900); });
    sawPan = sawPan || plain.game.form.CG_Timer.Enabled();
    both([](GameHarness& h) { h.Click(320, 240); });
  }
  EXPECT_TRUE(sawPan);
  EXPECT_EQ(plain.game.screen.ScreenNo, ScreenId::Board);
  EXPECT_EQ(ahead.Lines(), plain.Lines());
}

}  // namespace
}  // namespace ostaveen
