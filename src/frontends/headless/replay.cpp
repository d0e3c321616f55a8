// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/headless/replay.h"

#include <istream>
#include <ostream>
#include <string>

#include "frontends/headless/headless_host.h"
#include "frontends/headless/replay_parser.h"
#include "frontends/headless/state_dump.h"
#include "frontends/qt/support/qt_image.h"
#include "layout/screen.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

class Replay {
 public:
  Replay(std::ostream& out, const ReplayOptions& options)
      : host_(out, options.Seed, options.DrawText), game_(host_, options.DataRoot) {
    host_.Attach(game_);
    game_.Start();
  }

  bool Closed() const { return host_.FormHasClosed(); }

  void Run(const ReplayCommand& c, std::ostream& out) {
    using K = ReplayCommand::Kind;
    switch (c.What) {
      case K::Wait:
        host_.Advance(c.Ms);
        break;
      case K::Press:
        game_.MouseDown(c.Button, c.X, c.Y);
        break;
      case K::Release:
        game_.MouseUp(c.Button, c.X, c.Y);
        break;
      case K::Move:
        game_.MouseMove(c.X, c.Y);
        break;
      case K::Click:
        game_.MouseDown(MouseButton::Left, c.X, c.Y);
        game_.MouseUp(MouseButton::Left, c.X, c.Y);
        break;
      case K::Menu:
      case K::Call: {
        MenuItem* item = game_.form.FindMenuItem(c.Argument);
        if (!item) throw ReplayLineError{"no menu item " + c.Argument};
        if (c.What == K::Menu && !item->Reachable()) {
          host_.ReportError("menu " + c.Argument + " is not available");
          return;
        }
        game_.MenuClick(*item);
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
        if (!qt::SavePng(shown, c.Argument)) host_.ReportError("cannot write " + c.Argument);
        break;
      }
    }
  }

 private:
  HeadlessHost host_;
  Game game_;
};

}  // namespace

int RunReplay(std::istream& in, std::ostream& out, std::ostream& err,
              const ReplayOptions& options) {
  Replay replay(out, options);
  std::string line;
  for (int number = 1; !replay.Closed() && std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      const std::optional<ReplayCommand> command = ParseReplayLine(line);
      if (command) replay.Run(*command, out);
    } catch (const ReplayLineError& e) {
      err << "replay: line " << number << ": " << e.Why << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace ostaveen
