// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's keys and the story backlog: Space and Enter as a click at the picture's centre
// where a click anywhere does the same, F1 for the About box, Ctrl+Q as the close box; the
// backlog of the scene's pages, which the game never notices.
#include <gtest/gtest.h>

#include <QWheelEvent>

#include "frontends/qt/backlog_overlay.h"
#include "frontends/window_fixture.h"
#include "platform/sjis.h"
#include "scenario/story_fixture.h"

namespace ostaveen::testing {
namespace {

class WindowKeys : public WindowTest {
 protected:
  void WheelNotch(int notches) {
    const QPointF at(320, 240);
    QWheelEvent e(at, view().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view(), &e);
    QApplication::processEvents();
  }
  BacklogOverlay& backlog() { return window().backlog(); }
};

TEST_F(WindowKeys, SpaceAndEnterClickOnlyWhereAClickAnywhereDoesTheSame) {
  Open();
  ReachTitle();
  const std::string title = State();
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) Key(k);
  EXPECT_EQ(State(), title) << "the title's buttons want a click on them";

  ToOpeningScene();
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    const int before = game().story.ScriptPos;
    Key(k);
    EXPECT_GT(game().story.ScriptPos, before) << "key " << int(k);
    WaitTransition();
  }
}

TEST_F(WindowKeys, F1OpensTheAboutBoxAsTheMenuWould) {
  Open();
  Key(Qt::Key_F1);  // during the opening's wipe the game refuses it, as from the menu
  EXPECT_TRUE(Messages().empty());
  ReachTitle();
  Key(Qt::Key_F1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].startsWith(QString::fromUtf8("Ostaveen 体験版")))
      << Messages()[0].toStdString();
}

TEST_F(WindowKeys, CtrlQClosesTheWindowAsItsCloseBox) {
  Open();
  ReachTitle();
  Key(Qt::Key_Q);
  EXPECT_FALSE(game().Closed()) << "Q alone is no key of the window";
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(game().Closed());
  EXPECT_FALSE(window().isVisible());
}

TEST_F(WindowKeys, TheBacklogHoldsTheScenesPagesAndTheGameNeverNoticesIt) {
  Open();
  ReachTitle();
  WheelNotch(1);
  EXPECT_FALSE(backlog().IsOpen()) << "only on a story page";

  ToOpeningScene();
  Key(Qt::Key_Space);
  WaitTransition();
  Key(Qt::Key_Space);
  WaitTransition();
  // The demo's opening scene: Haru's room, Sora, then Haru.
  const auto& pages = game().story.Backlog.Pages();
  ASSERT_EQ(pages.size(), 3u);
  const std::vector<std::string> firstLines = {
      "土曜日の朝。ハルの部屋は、今日もにぎやかに散らかっている。", "ハル、そろそろ出かけるよ。",
      "ま、待ってソラ！"};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(sjis::ToUtf8(pages[i].LinesSjis[0]), firstLines[i]);
  EXPECT_EQ(pages[0].Face, 0);
  EXPECT_GT(pages[1].Face, 5) << "Sora's face";
  EXPECT_GE(pages[2].Face, 1);
  EXPECT_LE(pages[2].Face, 5) << "Haru's face";

  const std::string before = State();
  const QImage onScreen = view().grab().toImage();
  WheelNotch(1);
  ASSERT_TRUE(backlog().IsOpen());
  EXPECT_EQ(backlog().FirstShown(), 0);
  EXPECT_EQ(backlog().LastShown(), 2);
  EXPECT_NE(view().grab().toImage(), onScreen) << "the backlog is drawn over the picture";
  // Scrolling, keys and the pointer while it is open reach nothing of the game.
  WheelNotch(1);
  Key(Qt::Key_PageUp);
  Key(Qt::Key_Up);
  SendMouse(QEvent::MouseMove, QPointF(100, 100), Qt::NoButton);
  EXPECT_TRUE(backlog().IsOpen());
  // A click closes it and goes no further, nor does its release.
  ClickWith(Qt::LeftButton, QPointF(320, 240));
  EXPECT_FALSE(backlog().IsOpen());
  EXPECT_EQ(State(), before);
  EXPECT_EQ(view().grab().toImage(), onScreen);

  // Page Up opens it too; Esc closes it, and so do Space and a step past the newest page.
  for (Qt::Key close : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_PageDown}) {
    Key(Qt::Key_PageUp);
    ASSERT_TRUE(backlog().IsOpen());
    Key(close);
    EXPECT_FALSE(backlog().IsOpen()) << "key " << int(close);
    EXPECT_EQ(State(), before);
  }
  WheelNotch(1);
  WheelNotch(-1);
  EXPECT_FALSE(backlog().IsOpen());
  EXPECT_EQ(State(), before);
  // Closed, the story goes on as before.
  Key(Qt::Key_Space);
  EXPECT_GT(game().story.ScriptPos, 0);
  EXPECT_NE(State(), before);
}

// A scene longer than the panel: older pages scroll in from the top, the oldest stops it.
TEST_F(WindowKeys, TheBacklogScrollsAPageAtATime) {
  std::string scene = "*e_1_0\n背景=部屋\n";
  for (int i = 1; i <= 12; ++i) {
    scene += i % 2 ? "顔=ハル\n" : "顔=ソラ\n";
    for (int line = 1; line <= 3; ++line)
      scene += "ページ" + std::to_string(i) + "の" + std::to_string(line) + "行目\n";
  }
  dir_.SetScript(std::string(kFixtureDefinitions) + scene + "場面終了=0\n");
  Open();
  ReachTitle();
  ToOpeningScene();
  for (int i = 1; i < 12; ++i) Key(Qt::Key_Space);
  ASSERT_EQ(game().story.Backlog.Pages().size(), 12u);
  ASSERT_EQ(game().screen.ScreenNo, ScreenId::Story);
  const int newest = int(game().story.Backlog.Pages().size()) - 1;
  Key(Qt::Key_PageUp);
  ASSERT_TRUE(backlog().IsOpen());
  EXPECT_EQ(backlog().LastShown(), newest);
  ASSERT_GT(backlog().FirstShown(), 0) << "the scene should not fit one panel";
  // Pages of one size: the panel shows as many at every step, one older each time.
  const int shown = backlog().LastShown() - backlog().FirstShown();
  for (int step = 1; backlog().FirstShown() > 0; ++step) {
    Key(Qt::Key_Up);
    EXPECT_EQ(backlog().LastShown(), newest - step);
    EXPECT_EQ(backlog().LastShown() - backlog().FirstShown(), shown);
    ASSERT_LT(step, 100);
  }
  const int oldestView = backlog().LastShown();
  Key(Qt::Key_Up);
  EXPECT_EQ(backlog().LastShown(), oldestView) << "the oldest page stops it";
  for (int i = oldestView; i < newest; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(backlog().LastShown(), newest);
  Key(Qt::Key_Down);
  EXPECT_FALSE(backlog().IsOpen());
}

}  // namespace
}  // namespace ostaveen::testing
