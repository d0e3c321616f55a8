// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window: a fixed 640x480 picture with the game's menu bar, one QTimer per form timer,
// mouse events of the picture routed to the game, sounds with QSoundEffect and message boxes
// with QMessageBox. Everything reaches the game through its event boundary.
#pragma once

#include <QMainWindow>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "frontends/qt/support/text_painter.h"
#include "platform/host.h"

class QAction;
class QMenu;
class QSoundEffect;
class QTimer;

namespace ostaveen {

class Game;

class ScreenView : public QWidget {
 public:
  ScreenView(Game& game, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  Game& game_;
};

class MainWindow : public QMainWindow, public Host {
 public:
  // `dataRoot` is the folder that holds data/ (the current directory when the game is played).
  explicit MainWindow(std::optional<std::uint64_t> seed, std::filesystem::path dataRoot = ".");
  ~MainWindow() override;
  void StartGame();
  Game& game() { return *game_; }

  // Host
  void TimerChanged(Timer& timer, TimerChange change) override;
  void MenuChanged(MenuItem& item) override;
  void TextOut(Bitmap& target, int x, int y, std::string_view textSjis,
               const FontState& font) override;
  void PlaySound(int effectNo, const std::filesystem::path& file,
                 std::string_view gameName) override;
  void ShowMessage(std::string_view textSjis) override;
  void ReportError(std::string_view textUtf8) override;
  std::uint64_t DealSeed() override;
  void FormClosed() override;
  void ScreenChanged() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildMenu(QMenu* parent, MenuItem& item);
  void SyncAction(MenuItem& item);
  std::optional<std::uint64_t> seed_;
  std::uint64_t dealCounter_ = 0;
  std::unique_ptr<Game> game_;
  qt::TextPainter text_;
  ScreenView* view_ = nullptr;
  std::map<Timer*, QTimer*> timers_;
  std::map<MenuItem*, QAction*> actions_;
  std::map<MenuItem*, QMenu*> menus_;
  std::map<std::string, QSoundEffect*> sounds_;
  QSoundEffect* playing_ = nullptr;
  bool closing_ = false;
};

}  // namespace ostaveen
