// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's start on Qt's offscreen platform when the archive is missing: the window comes
// first, then the game's message, centred on it. And the icon the window carries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "demo/demo_internal.h"
#include "frontends/qt/app_identity.h"
#include "frontends/qt/main_window.h"
#include "support/game_harness.h"

namespace ostaveen {
namespace {

struct SeenMessage {
  bool windowVisible = false;
  QString text;
  QPoint centre;
  QPoint windowCentre;
};

TEST(WindowStart, MissingArchiveMessageComesAfterTheWindowAndCentredOnIt) {
  if (QCoreApplication::instance() && !qobject_cast<QApplication*>(QCoreApplication::instance()))
    GTEST_SKIP() << "another Qt application object exists in this process";
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "ostaveen";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  testing::DataDir dir;
  dir.RemoveArchive();
  MainWindow window(std::nullopt, dir.Root());

  // Every message box is answered as soon as it is up; what the screen showed then is kept.
  std::vector<SeenMessage> seen;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.push_back({window.isVisible(), box->text(), box->frameGeometry().center(),
                    window.frameGeometry().center()});
    box->accept();
    app.quit();
  });
  answer.start(5);
  QTimer::singleShot(30000, &app, &QCoreApplication::quit);

  window.StartGame();  // a message shown here, before the window, would be answered at once
  window.show();
  if (seen.empty()) app.exec();

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].windowVisible);
  EXPECT_EQ(seen[0].text, QString::fromUtf8("ファイルが足りません\n"));
  EXPECT_LE((seen[0].centre - seen[0].windowCentre).manhattanLength(), 2);
  EXPECT_EQ(window.game().form.Tag, 1);
}

TEST(WindowStart, IconComesInEverySizeOfTheTheme) {
  demo::PaintSession gui;  // pictures need a GUI application
  const QList<QSize> sizes = qt::GameIcon().availableSizes();
  for (int n : {16, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(n, n))) << n;
  EXPECT_EQ(sizes.size(), 7);
}

}  // namespace
}  // namespace ostaveen
