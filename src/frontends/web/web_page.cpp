// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry points the page script calls: start the game on a data folder of the page's file
// system, deliver the browser's events and clock to it, describe its menu bar and picture, and
// run replays on the virtual clock (ostaveen.replay in the page). The page has one live game;
// the web module keeps it here, the only state outside a Game object, because the page's
// calls carry no object with them.
#include <emscripten.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "frontends/headless/replay.h"
#include "frontends/headless/state_dump.h"
#include "frontends/web/png_file.h"
#include "frontends/web/web_host.h"
#include "layout/screen.h"
#include "platform/sjis.h"
#include "shell/game.h"

namespace ostaveen::web {
namespace {

struct LiveGame {
  LiveGame(const std::string& dataRoot, std::optional<std::uint64_t> seed)
      : host(seed, [] { return emscripten_get_now(); }), game(host, dataRoot) {
    host.Attach(game);
  }
  WebHost host;
  Game game;
};

struct Page {
  std::unique_ptr<LiveGame> live;
  std::string dataRoot;
  std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(kScreenWidth * kScreenHeight * 4);
  std::string answer;  // the text last handed to the page (valid until the next call)
  std::string replayOut, replayErr;
};

Page& ThePage() {
  static Page page;
  return page;
}

// An empty text means no seed; anything else must be a whole number.
std::optional<std::uint64_t> SeedOf(const char* text) {
  const std::string_view s = text ? text : "";
  if (s.empty()) return std::nullopt;
  std::uint64_t n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20) {
      static const char* digits = "0123456789abcdef";
      out += "\\u00";
      out += digits[c >> 4];
      out += digits[c & 15];
    } else {
      out += char(c);
    }
  }
  out += '"';
}

void AppendMenuJson(std::string& out, const MenuItem& item) {
  out += "{\"name\":";
  AppendJsonString(out, item.Name());
  out += ",\"caption\":";
  AppendJsonString(out, sjis::ToUtf8(item.Caption()));
  out += ",\"checked\":";
  out += item.Checked() ? "true" : "false";
  out += ",\"enabled\":";
  out += item.Enabled() ? "true" : "false";
  out += ",\"visible\":";
  out += item.Visible() ? "true" : "false";
  out += ",\"children\":[";
  bool first = true;
  for (const MenuItem* child : item.Children()) {
    if (!first) out += ',';
    first = false;
    AppendMenuJson(out, *child);
  }
  out += "]}";
}

Game* LiveGameOrNull() {
  Page& p = ThePage();
  return p.live ? &p.live->game : nullptr;
}

}  // namespace
}  // namespace ostaveen::web

using ostaveen::web::LiveGameOrNull;
using ostaveen::web::ThePage;

extern "C" {

// Starts a new game on the data folder `dataRoot` (the folder that holds data/), ending the one
// before without a trace. `seed`: empty, or the seed of every deal.
EMSCRIPTEN_KEEPALIVE void ostaveen_start(const char* dataRoot, const char* seed) {
  auto& page = ThePage();
  page.live.reset();
  page.dataRoot = dataRoot;
  page.live = std::make_unique<ostaveen::web::LiveGame>(page.dataRoot, ostaveen::web::SeedOf(seed));
  page.live->game.Start();
}

// Runs the timer ticks that are due; returns the milliseconds until the next one, -1 for none.
EMSCRIPTEN_KEEPALIVE double ostaveen_run_due_ticks() {
  auto& page = ThePage();
  if (!page.live) return -1;
  page.live->host.RunDueTicks();
  return page.live->host.MsToNextTick();
}

EMSCRIPTEN_KEEPALIVE double ostaveen_ms_to_next_tick() {
  auto& page = ThePage();
  return page.live ? page.live->host.MsToNextTick() : -1;
}

// kind 0 press, 1 release, 2 move; button 0 left, 1 middle, 2 right (as the browser numbers
// them); x, y in pixels of the 640 x 480 picture. Only the left button plays; right and middle
// still reach the game, which ignores them; the side buttons and any other are dropped here, as
// the window drops them: the game has no such button.
EMSCRIPTEN_KEEPALIVE void ostaveen_mouse(int kind, int button, int x, int y) {
  using ostaveen::MouseButton;
  ostaveen::Game* g = LiveGameOrNull();
  if (!g || (kind != 2 && (button < 0 || button > 2))) return;
  const MouseButton b = button == 2   ? MouseButton::Right
                        : button == 1 ? MouseButton::Middle
                                      : MouseButton::Left;
  if (kind == 0)
    g->MouseDown(b, x, y);
  else if (kind == 1)
    g->MouseUp(b, x, y);
  else
    g->MouseMove(x, y);
}

// The menu bar as JSON: [{name, caption, checked, enabled, visible, children: [...]}, ...].
EMSCRIPTEN_KEEPALIVE const char* ostaveen_menu_tree() {
  auto& page = ThePage();
  page.answer = "[";
  if (ostaveen::Game* g = LiveGameOrNull()) {
    bool first = true;
    for (ostaveen::MenuItem* item : g->form.MenuBar()) {
      if (!first) page.answer += ',';
      first = false;
      ostaveen::web::AppendMenuJson(page.answer, *item);
    }
  }
  page.answer += "]";
  return page.answer.c_str();
}

// Chooses the menu item as a player would: only one that is visible and enabled, with every
// item above it. Returns 1 when the item was chosen.
EMSCRIPTEN_KEEPALIVE int ostaveen_choose_menu(const char* name) {
  ostaveen::Game* g = LiveGameOrNull();
  if (!g) return 0;
  ostaveen::MenuItem* item = g->form.FindMenuItem(name);
  if (!item || !item->Reachable() || !item->OnClick) return 0;
  g->MenuClick(*item);
  return 1;
}

// The window's caption (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* ostaveen_caption() {
  auto& page = ThePage();
  ostaveen::Game* g = LiveGameOrNull();
  page.answer = g ? ostaveen::sjis::ToUtf8(g->form.CaptionSjis) : "";
  return page.answer.c_str();
}

// The shown picture as 640 x 480 RGBA bytes (black while the screen image is hidden).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* ostaveen_screen_rgba() {
  auto& page = ThePage();
  std::uint8_t* out = page.rgba.data();
  ostaveen::Game* g = LiveGameOrNull();
  const ostaveen::Bitmap* pic = g ? &g->form.ImageBa.Picture : nullptr;
  const bool shown = pic && g->form.ImageBa.Visible && pic->Width() == ostaveen::kScreenWidth &&
                     pic->Height() == ostaveen::kScreenHeight &&
                     pic->Format() == ostaveen::PixelFormat::Bgrx32;
  for (int y = 0; y < ostaveen::kScreenHeight; ++y) {
    const std::uint8_t* row = shown ? pic->Row(y) : nullptr;
    for (int x = 0; x < ostaveen::kScreenWidth; ++x, out += 4) {
      out[0] = row ? row[4 * x + 2] : 0;
      out[1] = row ? row[4 * x + 1] : 0;
      out[2] = row ? row[4 * x + 0] : 0;
      out[3] = 255;
    }
  }
  return page.rgba.data();
}

// The state line's JSON for the live game, its clock counted from its start.
EMSCRIPTEN_KEEPALIVE const char* ostaveen_state() {
  auto& page = ThePage();
  page.answer = page.live ? ostaveen::StateJson(page.live->game, page.live->host.NowMs()) : "null";
  return page.answer.c_str();
}

// Runs a replay on the virtual clock, on the live game's data folder, with text drawn by the
// canvas and screenshots written as PNG files (relative names: into the current folder).
// Returns the exit code of `ostaveen --replay`; the output lines and the reports of a
// malformed line are kept for ostaveen_replay_output and ostaveen_replay_errors.
EMSCRIPTEN_KEEPALIVE int ostaveen_replay(const char* text, const char* seed) {
  auto& page = ThePage();
  std::istringstream in(text);
  std::ostringstream out, err;
  ostaveen::ReplayOptions options;
  options.Seed = ostaveen::web::SeedOf(seed);
  options.DataRoot = page.dataRoot.empty() ? "." : page.dataRoot;
  options.Painter = ostaveen::web::DrawTextWithCanvas;
  options.SavePicture = ostaveen::web::WritePng;
  const int code = ostaveen::RunReplay(in, out, err, options);
  page.replayOut = out.str();
  page.replayErr = err.str();
  return code;
}

EMSCRIPTEN_KEEPALIVE const char* ostaveen_replay_output() {
  return ThePage().replayOut.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ostaveen_replay_errors() {
  return ThePage().replayErr.c_str();
}

}  // extern "C"
