// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on Qt's offscreen platform: its menu bar from the game's menu items, and the
// title reached on real timers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>

#include "frontends/qt/main_window.h"
#include "support/game_harness.h"

namespace ostaveen {
namespace {

TEST(WindowSmoke, OpensWithItsMenuAndReachesTheTitle) {
  if (QCoreApplication::instance() && !qobject_cast<QApplication*>(QCoreApplication::instance()))
    GTEST_SKIP() << "another Qt application object exists in this process";
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "ostaveen";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  testing::DataDir dir;
  MainWindow window(std::nullopt, dir.Root());
  window.StartGame();
  window.show();

  QStringList captions;
  for (QAction* a : window.menuBar()->actions())
    if (a->isVisible()) captions << a->text();
  EXPECT_EQ(captions,
            (QStringList{"GAME", QString::fromUtf8("設定"), QString::fromUtf8("バージョン情報")}));
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Ostaveen　Belmarra番外編 体験版"));
  EXPECT_EQ(window.centralWidget()->size(), QSize(640, 480));

  // 500 ms to the logo, 1000 ms more to the title, 21 ticks of 50 ms; the test waits for the
  // title itself (at most 30 s on a slow machine), not for a time.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (window.game().screen.ScreenNo == ScreenId::Title && !window.game().form.Cha_Timer.Enabled())
      app.quit();
  });
  poll.start(20);
  QTimer::singleShot(30000, &app, &QCoreApplication::quit);
  app.exec();
  EXPECT_EQ(window.game().screen.ScreenNo, ScreenId::Title);
  EXPECT_FALSE(window.game().form.Cha_Timer.Enabled());
  EXPECT_TRUE(window.game().form.Start_Btn.Enabled());
}

}  // namespace
}  // namespace ostaveen
