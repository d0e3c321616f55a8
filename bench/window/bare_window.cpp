// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's idle window: a bare Qt window of the same shape (a menu bar with
// the game's three menu captions, so the same Japanese font is loaded for them, over a fixed
// 640 x 480 black picture) that does nothing at all. idle_window.py
// measures its processor time and peak memory beside the game's.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class BlackPicture : public QWidget {
 public:
  BlackPicture() {
    setFixedSize(640, 480);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"GAME", "設定", "バージョン情報"})
    window.menuBar()->addMenu(QString::fromUtf8(title));
  window.setCentralWidget(new BlackPicture);
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  window.show();
  return app.exec();
}
