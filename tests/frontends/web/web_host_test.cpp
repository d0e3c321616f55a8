// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web host on a clock of the test's own and a page of the test's own (the page functions it
// calls are defined here, recording what they were given): the form's timers tick by the
// window's rules, and the text, sounds, messages and menu changes reach the page as UTF-8 with
// the sizes the window uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/web/page_bridge.h"
#include "frontends/web/web_host.h"
#include "platform/sjis.h"
#include "shell/game.h"
#include "support/game_harness.h"

namespace {

struct PageCalls {
  struct Text {
    int x, y, sizePx;
    std::string text;
    std::uint32_t color;
    bool solid;
    std::uint32_t brush;
  };
  std::vector<Text> texts;
  std::vector<std::string> sounds, messages, menu;
  int closed = 0;
} page;

}  // namespace

extern "C" {
void ostaveen_page_draw_text(std::uint8_t*, int, int, int, int x, int y, const char* text,
                             std::size_t textBytes, int sizePx, std::uint32_t color, int solid,
                             std::uint32_t brush) {
  page.texts.push_back({x, y, sizePx, std::string(text, textBytes), color, solid != 0, brush});
}
void ostaveen_page_play_sound(const char* path, std::size_t pathBytes) {
  page.sounds.emplace_back(path, pathBytes);
}
void ostaveen_page_show_message(const char* text, std::size_t textBytes, int isError) {
  page.messages.push_back((isError ? "error: " : "") + std::string(text, textBytes));
}
void ostaveen_page_menu_changed(const char* name, const char* caption, int checked, int enabled,
                                int visible) {
  page.menu.push_back(std::string(name) + " " + caption + " " + std::to_string(checked) +
                      std::to_string(enabled) + std::to_string(visible));
}
void ostaveen_page_screen_changed() {}
void ostaveen_page_form_closed() {
  ++page.closed;
}
}

namespace ostaveen::web {
namespace {

using testing::DataDir;

class WebHostTest : public ::testing::Test {
 protected:
  WebHostTest() : host(std::nullopt, [this] { return clock; }), game(host, dir.Root()) {
    host.Attach(game);
    page = {};
  }
  // Two of the form's timers, with handlers that only note when they ran.
  void Watch(Timer& t) {
    t.OnTimer = [this, &t] { ticks.push_back(t.Name() + "@" + std::to_string(int(clock))); };
  }
  // The page's loop: wait for the next tick, run what is due, until `until`.
  void RunUntil(double until) {
    for (double wait; (wait = host.MsToNextTick()) >= 0 && clock + wait <= until;) {
      clock += wait;
      host.RunDueTicks();
    }
    clock = until;
  }

  DataDir dir;
  double clock = 1000;  // the browser's clock does not start at 0
  WebHost host;
  Game game;
  std::vector<std::string> ticks;
};

TEST_F(WebHostTest, TimersTickInTimeOrderTiesInTheOrderTheyWereMade) {
  Timer& j = game.form.J_Timer;        // 300 ms, made before Text_Timer
  Timer& text = game.form.Text_Timer;  // 400 ms
  Watch(j);
  Watch(text);
  text.SetEnabled(true);
  j.SetEnabled(true);
  RunUntil(2200);
  EXPECT_EQ(ticks, (std::vector<std::string>{"J_Timer@1300", "Text_Timer@1400", "J_Timer@1600",
                                             "Text_Timer@1800", "J_Timer@1900", "J_Timer@2200",
                                             "Text_Timer@2200"}));
}

TEST_F(WebHostTest, ATimerThatFellBehindTicksOnceAndGoesOnFromNow) {
  Timer& j = game.form.J_Timer;
  Watch(j);
  j.SetEnabled(true);
  clock += 1000;  // the page was busy, or in the background: three periods went by
  host.RunDueTicks();
  EXPECT_EQ(ticks, std::vector<std::string>{"J_Timer@2000"});
  EXPECT_DOUBLE_EQ(host.MsToNextTick(), 300);
}

TEST_F(WebHostTest, ReTimingRestartsThePeriodAndStoppingDropsTheTick) {
  Timer& j = game.form.J_Timer;
  Watch(j);
  j.SetEnabled(true);
  clock += 200;
  j.SetInterval(500);
  EXPECT_DOUBLE_EQ(host.MsToNextTick(), 500);
  clock += 100;
  j.SetEnabled(true);  // already running: changes nothing
  EXPECT_DOUBLE_EQ(host.MsToNextTick(), 400);
  j.SetEnabled(false);
  EXPECT_DOUBLE_EQ(host.MsToNextTick(), -1);
  clock += 1000;
  host.RunDueTicks();
  EXPECT_TRUE(ticks.empty());
}

TEST_F(WebHostTest, TheGameReachesThePageInUtf8AtTheWindowsSizes) {
  Bitmap picture(640, 480);
  struct Case {
    int sizePt, sizePx;
  } cases[] = {{12, 16}, {18, 24}, {10, 13}};
  for (const Case& c : cases) {
    FontState font;
    font.SizePt = c.sizePt;
    font.SolidBrush = true;
    font.TextColor = RGB(255, 255, 255);
    host.TextOut(picture, 20, 30, sjis::FromUtf8("ゲーム"), font);
    ASSERT_FALSE(page.texts.empty());
    EXPECT_EQ(page.texts.back().sizePx, c.sizePx) << c.sizePt << " pt";
  }
  EXPECT_EQ(page.texts.back().text, "ゲーム");
  EXPECT_EQ(page.texts.back().x, 20);
  EXPECT_EQ(page.texts.back().y, 30);
  EXPECT_EQ(page.texts.back().color, 0xFFFFFFu);
  EXPECT_TRUE(page.texts.back().solid);
  host.TextOut(picture, 0, 0, "", FontState{});
  EXPECT_EQ(page.texts.size(), 3u) << "an empty text draws nothing";

  game.form.BGM_Btn.SetCaption(sjis::FromUtf8("効果音 OFF"));
  EXPECT_EQ(page.menu, std::vector<std::string>{"BGM_Btn 効果音 OFF 011"});
  host.ShowMessage(sjis::FromUtf8("ファイルが足りません\n"));
  host.ReportError("List index out of bounds (3)");
  EXPECT_EQ(page.messages, (std::vector<std::string>{"ファイルが足りません\n",
                                                     "error: List index out of bounds (3)"}));
  host.PlaySound(1, dir.Root() / "data/wav/01.wav", "data/wav/01.wav");
  EXPECT_EQ(page.sounds, std::vector<std::string>{(dir.Root() / "data/wav/01.wav").string()});
}

TEST_F(WebHostTest, AClosedFormTellsThePageAndTicksNoMore) {
  game.Start();
  EXPECT_GE(host.MsToNextTick(), 0) << "the opening's transition runs";
  game.Close();
  EXPECT_EQ(page.closed, 1);
  EXPECT_DOUBLE_EQ(host.MsToNextTick(), -1);
}

}  // namespace
}  // namespace ostaveen::web
