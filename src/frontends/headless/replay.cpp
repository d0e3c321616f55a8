// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/headless/replay.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/handler_timings.h"
#include "frontends/headless/headless_host.h"
#include "frontends/headless/state_dump.h"
#include "frontends/qt/support/qt_image.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

struct ReplayLineError {
  std::string Why;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

long long Number(const std::string& word, const char* what) {
  long long v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size())
    throw ReplayLineError{std::string(what) + " is not a number: " + word};
  return v;
}

void Arity(const std::vector<std::string>& w, std::size_t least, std::size_t most) {
  if (w.size() < least + 1 || w.size() > most + 1)
    throw ReplayLineError{"wrong number of arguments for " + w[0]};
}

MouseButton ButtonOf(const std::vector<std::string>& w) {
  if (w.size() < 4 || w[3] == "left") return MouseButton::Left;
  if (w[3] == "right") return MouseButton::Right;
  if (w[3] == "middle") return MouseButton::Middle;
  throw ReplayLineError{"unknown mouse button: " + w[3]};
}

class Replay {
 public:
  Replay(std::ostream& out, const ReplayOptions& options)
      : host_(out, options.Seed, options.DrawText),
        game_(host_, options.DataRoot),
        measuring_(options.Timings) {
    host_.Attach(game_);
    if (measuring_) host_.MeasureTicks(&timings_);
    game_.Start();
  }

  bool Closed() const { return host_.FormHasClosed(); }
  std::string TimingsJson() const { return timings_.Json(); }

  void Run(const std::vector<std::string>& w, std::ostream& out) {
    const std::string& cmd = w[0];
    if (cmd == "wait") {
      Arity(w, 1, 1);
      long long ms = Number(w[1], "MS");
      if (ms < 0) throw ReplayLineError{"MS must not be negative"};
      host_.Advance(ms);
    } else if (cmd == "press" || cmd == "release") {
      Arity(w, 2, 3);
      int x = int(Number(w[1], "X")), y = int(Number(w[2], "Y"));
      MouseButton b = ButtonOf(w);
      if (cmd == "press")
        Event("press", [&] { game_.MouseDown(b, x, y); });
      else
        Event("release", [&] { game_.MouseUp(b, x, y); });
    } else if (cmd == "move") {
      Arity(w, 2, 2);
      int x = int(Number(w[1], "X")), y = int(Number(w[2], "Y"));
      Event("move", [&] { game_.MouseMove(x, y); });
    } else if (cmd == "click") {
      Arity(w, 2, 2);
      int x = int(Number(w[1], "X")), y = int(Number(w[2], "Y"));
      Event("press", [&] { game_.MouseDown(MouseButton::Left, x, y); });
      Event("release", [&] { game_.MouseUp(MouseButton::Left, x, y); });
    } else if (cmd == "menu" || cmd == "call") {
      Arity(w, 1, 1);
      MenuItem* item = game_.form.FindMenuItem(w[1]);
      if (!item) throw ReplayLineError{"no menu item " + w[1]};
      if (cmd == "menu" && !item->Reachable()) {
        host_.ReportError("menu " + w[1] + " is not available");
        return;
      }
      Event("menu", [&] { game_.MenuClick(*item); });
    } else if (cmd == "close") {
      Arity(w, 0, 0);
      game_.Close();
    } else if (cmd == "state") {
      Arity(w, 0, 0);
      out << "state " << StateJson(game_, host_) << '\n';
      out.flush();
    } else if (cmd == "screenshot" || cmd == "backbuffer") {
      Arity(w, 1, 1);
      const Bitmap& pic = cmd == "screenshot" ? game_.form.ImageBa.Picture : game_.res.BackBuffer;
      Bitmap shown = pic.Empty() ? Bitmap(640, 480) : pic;
      if (cmd == "screenshot" && !game_.form.ImageBa.Visible) shown = Bitmap(640, 480);
      // Screenshots are test artefacts: written quickly rather than small.
      if (!qt::SavePng(shown, w[1], qt::PngCompression::Fast))
        host_.ReportError("cannot write " + w[1]);
    } else {
      throw ReplayLineError{"unknown command: " + cmd};
    }
  }

 private:
  // Runs one player event, timed under `kind` when measuring.
  template <typename Handler>
  void Event(const char* kind, Handler&& handler) {
    if (!measuring_) {
      handler();
      return;
    }
    timings_.AddEvent(kind, TimeHandler(handler));
  }

  HeadlessHost host_;
  Game game_;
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
    const auto words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    try {
      replay.Run(words, out);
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
