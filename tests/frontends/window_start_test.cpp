// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's start on Qt's offscreen platform when the archive is missing: the window comes
// first, then the game's message, centred on it. And the icon the window carries.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "frontends/qt/app_identity.h"
#include "frontends/window_fixture.h"

namespace ostaveen::testing {
namespace {

struct SeenMessage {
  bool windowVisible = false;
  QString text;
  QPoint centre;
  QPoint windowCentre;
};

TEST(WindowStart, MissingArchiveMessageComesAfterTheWindowAndCentredOnIt) {
  if (!EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application object exists";
  DataDir dir;
  dir.RemoveArchive();
  MainWindow window(std::nullopt, dir.Root());

  // Every message box is answered as soon as it is up; what the screen showed then is kept.
  std::vector<SeenMessage> seen;
  QEventLoop loop;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.push_back({window.isVisible(), box->text(), box->frameGeometry().center(),
                    window.frameGeometry().center()});
    box->accept();
    loop.quit();
  });
  answer.start(5);
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);

  window.StartGame();  // a message shown here, before the window, would be answered at once
  window.show();
  if (seen.empty()) loop.exec();

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].windowVisible);
  EXPECT_EQ(seen[0].text, QString::fromUtf8("ファイルが足りません\n"));
  EXPECT_LE((seen[0].centre - seen[0].windowCentre).manhattanLength(), 2);
  EXPECT_EQ(window.game().form.Tag, 1);
}

TEST(WindowStart, IconComesInEverySizeOfTheTheme) {
  if (!EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application object exists";
  const QList<QSize> sizes = qt::GameIcon().availableSizes();
  for (int n : {16, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(n, n))) << n;
  EXPECT_EQ(sizes.size(), 7);
}

// Each size is its own file; between sizes the next larger file is scaled down, and past the
// largest the largest comes as it is.
TEST(WindowStart, IconPixmapsComeFromTheFileThatFits) {
  if (!EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application object exists";
  const QIcon icon = qt::GameIcon();
  const auto file = [](int n) {
    return QPixmap(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png")
                       .arg(n)
                       .arg(QString::fromLatin1(qt::kApplicationId)));
  };
  struct Case {
    int Asked, Given, FromFile;
  };
  for (const Case c : {Case{16, 16, 16}, Case{48, 48, 48}, Case{256, 256, 256}, Case{40, 40, 48},
                       Case{12, 12, 16}, Case{512, 256, 256}}) {
    const QImage got =
        icon.pixmap(QSize(c.Asked, c.Asked), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(got.size(), QSize(c.Given, c.Given)) << c.Asked;
    EXPECT_EQ(icon.actualSize(QSize(c.Asked, c.Asked)), QSize(c.Given, c.Given)) << c.Asked;
    const QImage expected =
        file(c.FromFile)
            .scaled(c.Given, c.Given, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(got, expected) << c.Asked;
  }
}

}  // namespace
}  // namespace ostaveen::testing
