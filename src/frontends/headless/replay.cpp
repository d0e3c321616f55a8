// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/headless/replay.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#define OSTAVEEN_GLIBC_MALLOPT 1
#else
#define OSTAVEEN_GLIBC_MALLOPT 0
#endif

#include "frontends/headless/handler_timings.h"
#include "frontends/headless/headless_host.h"
#include "frontends/headless/replay_parser.h"
#include "frontends/headless/state_dump.h"
#include "layout/screen.h"
#include "shell/game.h"

namespace ostaveen {

#if OSTAVEEN_GLIBC_MALLOPT
namespace {

// Asks the kernel for every whole page of the block, written to: cheaper than a fault per page.
// A step at a time: the kernel holds the process's memory map for the whole of each request,
// and a thread that grows its heap or maps a file meanwhile (the font configuration's reader)
// waits for it. False where the kernel cannot (before Linux 5.14).
bool PopulatePages(char* block, std::size_t bytes, std::size_t pageBytes) {
#ifdef MADV_POPULATE_WRITE
  constexpr std::uintptr_t kStepBytes = 256 << 10;
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + pageBytes - 1) & ~(pageBytes - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(pageBytes - 1);
  for (std::uintptr_t at = start; at < end; at += kStepBytes) {
    const std::uintptr_t step = std::min(kStepBytes, end - at);
    if (madvise(reinterpret_cast<void*>(at), step, MADV_POPULATE_WRITE) != 0) return false;
  }
  return true;
#else
  (void)block, (void)bytes, (void)pageBytes;
  return false;
#endif
}

}  // namespace
#endif

// The game makes and drops pictures of one to three megabytes at many events (a background
// decoded for one composition, a CG for its view). The C library hands blocks that large
// straight back to the system and maps fresh ones the next time, whose every page then faults
// in cleared; keeping them in the heap lets the next picture reuse the same pages.
void KeepFreedPicturesInHeap() {
#if OSTAVEEN_GLIBC_MALLOPT
  constexpr int kLargestPictureBytes = 64 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestPictureBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestPictureBytes);
#endif
}

// The first pictures would still fault in every page the heap grows by, inside the events that
// decode them: the heap grows once here, by about what a whole trial holds at its peak (the
// kept pictures and the text prepared before the first tick, the largest CG and backgrounds
// beside them: 13 MB with what Qt holds), and keeps those pages. A page more than that is time
// lost at every start.
void GrowHeapForPictures() {
#if OSTAVEEN_GLIBC_MALLOPT
  constexpr std::size_t kWarmHeapBytes = std::size_t(14) << 20;
  constexpr std::size_t kPageBytes = 4096;
  if (auto* warm = static_cast<char*>(std::malloc(kWarmHeapBytes))) {
    if (!PopulatePages(warm, kWarmHeapBytes, kPageBytes)) {
      auto* page = static_cast<volatile char*>(warm);
      for (std::size_t at = 0; at < kWarmHeapBytes; at += kPageBytes) page[at] = 0;
    }
    std::free(warm);
  }
#endif
}

namespace {

class Replay {
 public:
  Replay(std::ostream& out, const ReplayOptions& options)
      : host_(out, options.Seed, options.Painter),
        game_(host_, options.DataRoot),
        savePicture_(options.SavePicture),
        measuring_(options.Timings) {
    host_.Attach(game_);
    if (measuring_) host_.MeasureTicks(&timings_);
    host_.RunIdleAfterTicks(true);
    game_.res.KeepAheadStorage(true);
    game_.res.MapArchive(true);  // no copy of the pictures' bytes at every read
    game_.Start();
    // Before the opening's first tick: no event pays for a first decode or a text's set-up.
    game_.res.DecodeKeptPictures();
    if (options.PrepareGlyphs) options.PrepareGlyphs(game_.script.Lines());
  }

  bool Closed() const { return host_.FormHasClosed(); }
  std::string TimingsJson() const { return timings_.Json(); }

  void Run(const ReplayCommand& c, std::ostream& out) {
    using K = ReplayCommand::Kind;
    switch (c.What) {
      case K::Wait:
        game_.Idle();  // after the start, or whatever came before the wait
        host_.Advance(c.Ms);
        break;
      case K::Press:
        Event("press", [&] { game_.MouseDown(c.Button, c.X, c.Y); });
        break;
      case K::Release:
        Event("release", [&] { game_.MouseUp(c.Button, c.X, c.Y); });
        break;
      case K::Move:
        Event("move", [&] { game_.MouseMove(c.X, c.Y); });
        break;
      case K::Click:
        Event("press", [&] { game_.MouseDown(MouseButton::Left, c.X, c.Y); });
        Event("release", [&] { game_.MouseUp(MouseButton::Left, c.X, c.Y); });
        break;
      case K::Menu:
      case K::Call: {
        MenuItem* item = game_.form.FindMenuItem(c.Argument);
        if (!item) throw ReplayLineError{"no menu item " + c.Argument};
        if (c.What == K::Menu && !item->Reachable()) {
          host_.ReportError("menu " + c.Argument + " is not available");
          return;
        }
        Event("menu", [&] { game_.MenuClick(*item); });
        break;
      }
      case K::Close:
        game_.Close();
        break;
      case K::State:
        out << "state " << StateJson(game_, host_) << '\n';
        out.flush();
        break;
      case K::Screenshot:
      case K::Backbuffer: {
        const bool screen = c.What == K::Screenshot;
        const Bitmap& pic = screen ? game_.form.ImageBa.Picture : game_.res.BackBuffer;
        Bitmap shown = pic.Empty() ? Bitmap(kScreenWidth, kScreenHeight) : pic;
        if (screen && !game_.form.ImageBa.Visible) shown = Bitmap(kScreenWidth, kScreenHeight);
        if (!savePicture_ || !savePicture_(shown, c.Argument))
          host_.ReportError("cannot write " + c.Argument);
        break;
      }
    }
  }

 private:
  // Runs one player event, timed under `kind` when measuring.
  // Then the game's work ahead, untimed: it is no handler, and a window runs it in between.
  template <typename Handler>
  void Event(const char* kind, Handler&& handler) {
    Time(kind, handler);
    game_.Idle();
  }
  template <typename Handler>
  void Time(const char* kind, Handler&& handler) {
    if (!measuring_) {
      handler();
      return;
    }
    timings_.AddEvent(kind, TimeHandler(handler));
  }

  HeadlessHost host_;
  Game game_;
  PictureWriter savePicture_;
  bool measuring_;
  HandlerTimings timings_;
};

}  // namespace

int RunReplay(std::istream& in, std::ostream& out, std::ostream& err,
              const ReplayOptions& options) {
  Replay replay(out, options);
  int code = 0;
  std::string line;
  for (int number = 1; !replay.Closed() && std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      const std::optional<ReplayCommand> command = ParseReplayLine(line);
      if (command) replay.Run(*command, out);
    } catch (const ReplayLineError& e) {
      err << "replay: line " << number << ": " << e.Why << '\n';
      code = 2;
      break;
    }
  }
  if (options.Timings) err << "timings " << replay.TimingsJson() << '\n';
  return code;
}

}  // namespace ostaveen
