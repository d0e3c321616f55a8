// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on Qt's offscreen platform: its menu bar from the game's menu items, the title
// reached on the window's own timers, and the menu bar kept equal to the game's items.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMenuBar>

#include "frontends/window_fixture.h"

namespace ostaveen::testing {
namespace {

// The window's own QTimers, not the virtual clock: the only test that waits on real time. It
// waits for the title itself (at most 30 s on a slow machine), not for a time.
TEST(WindowSmoke, OpensWithItsMenuAndReachesTheTitle) {
  if (!EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application object exists";
  ClearViewSettings();
  DataDir dir;
  MainWindow window(std::nullopt, dir.Root());
  window.setScreen(ScreenNamed("wide"));
  window.StartGame();
  window.show();

  QStringList captions;
  for (QAction* a : window.menuBar()->actions())
    if (a->isVisible()) captions << a->text();
  // The game's own menus, then the window's "表示".
  EXPECT_EQ(captions,
            (QStringList{"GAME", QString::fromUtf8("設定"), QString::fromUtf8("バージョン情報"),
                         QString::fromUtf8("表示")}));
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Ostaveen　Belmarra番外編 体験版"));
  EXPECT_EQ(window.centralWidget()->size(), QSize(640, 480));

  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (window.game().screen.ScreenNo == ScreenId::Title && !window.game().form.Cha_Timer.Enabled())
      loop.quit();
  });
  poll.start(20);
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(window.game().screen.ScreenNo, ScreenId::Title);
  EXPECT_FALSE(window.game().form.Cha_Timer.Enabled());
  EXPECT_TRUE(window.game().form.Start_Btn.Enabled());
}

class WindowMenu : public WindowTest {
 protected:
  // Every action shows its item exactly: caption, check mark, enabled and visible state (Qt
  // counts a hidden action as disabled).
  void ExpectActionsShowTheItems(const std::string& when) {
    for (MenuItem* item : game().form.AllMenuItems()) {
      QAction* a = ActionOf(*item);
      if (!a) continue;
      SCOPED_TRACE(when + ", " + item->Name());
      EXPECT_EQ(a->isChecked(), item->Checked());
      EXPECT_EQ(a->isEnabled(), item->Enabled() && item->Visible());
      EXPECT_EQ(a->isVisible(), item->Visible());
      EXPECT_EQ(a->text(), qt::FromSjis(item->Caption()));
    }
  }
  Form& form() { return game().form; }
};

// Qt flips a checkable action's mark before the game sees the command; when the game refuses
// the command the mark must come back.
TEST_F(WindowMenu, CheckMarksFollowTheGameAlsoWhenItRefusesTheCommand) {
  Open();
  ASSERT_TRUE(Transition());  // the opening's wipe: every setting is refused
  for (MenuItem* item : {&form().ON1, &form().OFF1, &form().CG_H, &form().CG_F, &form().CG_O}) {
    ActionOf(*item)->trigger();
    ExpectActionsShowTheItems("during the opening, " + item->Name());
  }
  EXPECT_TRUE(form().ON1.Checked());
  EXPECT_TRUE(form().CG_F.Checked());

  ReachTitle();
  // Each item is chosen when it is already checked: "ON" and "普通" at once, "OFF" and "遅"
  // after they have been chosen once. The game refuses "ON"/"OFF" then and sets "普通"/"遅"
  // again, which changes no item either.
  for (MenuItem* item :
       {&form().ON1, &form().CG_F, &form().OFF1, &form().OFF1, &form().CG_O, &form().CG_O}) {
    ActionOf(*item)->trigger();
    EXPECT_TRUE(item->Checked()) << item->Name();
    ExpectActionsShowTheItems("on the title, " + item->Name());
  }
  EXPECT_FALSE(form().ON1.Checked());
  EXPECT_EQ(form().CG_Timer.Interval(), 100);
}

class WindowMouse : public WindowTest {};

TEST_F(WindowMouse, OnlyTheLeftButtonPlays) {
  Open();
  ReachTitle();
  const QPointF start(470, 180);  // "はじめる" on the title
  for (Qt::MouseButton b : {Qt::BackButton, Qt::ForwardButton, Qt::TaskButton, Qt::ExtraButton5,
                            Qt::RightButton, Qt::MiddleButton}) {
    ClickWith(b, start);
    EXPECT_EQ(game().title.TitleMode, 0) << "button " << int(b);
    EXPECT_EQ(game().buttons.PressedButton, 0) << "button " << int(b);
  }
  ClickWith(Qt::LeftButton, start);
  EXPECT_EQ(game().title.TitleMode, 1);
}

}  // namespace
}  // namespace ostaveen::testing
