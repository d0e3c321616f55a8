// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window: a fixed 640x480 picture with the game's menu bar, one QTimer per form timer,
// mouse events of the picture routed to the game, sounds on a channel loaded with the first one
// (sound/), message boxes with QMessageBox. Everything reaches the game through its event
// boundary. The menu bar always shows the game's own menu items exactly, whatever Qt did to an
// action on its way to the game.
#pragma once

#include <QMainWindow>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "frontends/qt/sound/sound_channel.h"
#include "frontends/qt/support/text_painter.h"
#include "platform/host.h"

class QAction;
class QMenu;
class QTimer;

namespace ostaveen {

class Game;

// The screen image on the window. It repaints what the game changed, no more: after every event
// the rectangles the game noted on the screen image are asked for again, nothing when it
// changed nothing, the whole when the picture itself was replaced or shown or hidden.
class ScreenView : public QWidget {
 public:
  ScreenView(Game& game, QWidget* parent);
  void ShowChanges();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  // Where the picture lies on the widget (all of it, at the fixed size), and the ways between
  // the picture's pixels and the widget's.
  QRect PictureArea() const { return rect(); }
  QRect ToWidget(const Rect& r) const;
  QRectF ToPicture(const QRect& area) const;
  bool Showing() const;
  Game& game_;
  bool shownShowing_ = false;  // what the last repaint request was for
  QSize shownSize_;
};

class MainWindow : public QMainWindow, public Host {
 public:
  // `dataRoot` is the folder that holds data/ (the current directory when the game is played).
  // `clock`, when given, schedules the form's timers instead of the window's own QTimers (tests
  // run the window on the headless front end's virtual clock).
  explicit MainWindow(std::optional<std::uint64_t> seed, std::filesystem::path dataRoot = ".",
                      TimerScheduler* clock = nullptr);
  ~MainWindow() override;
  void StartGame();
  Game& game() { return *game_; }
  // The window's action for a menu item that has no sub-items (nullptr for the others).
  QAction* ActionFor(const MenuItem& item) const;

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
  void showEvent(QShowEvent* e) override;

 private:
  void BuildMenu(QMenu* parent, MenuItem& item);
  void SyncAction(MenuItem& item);
  void SyncAllActions();
  std::optional<std::uint64_t> seed_;
  std::uint64_t dealCounter_ = 0;
  TimerScheduler* clock_ = nullptr;
  std::unique_ptr<Game> game_;
  qt::TextPainter text_;
  ScreenView* view_ = nullptr;
  std::map<Timer*, QTimer*> timers_;
  std::map<const MenuItem*, QAction*> actions_;
  std::map<const MenuItem*, QMenu*> menus_;
  std::unique_ptr<qt::SoundChannel> sound_;  // made with the first sound
  bool soundLoaded_ = false;
  bool closing_ = false;
  // Messages of the form's creation, shown once the window is on the screen.
  std::vector<QString> heldMessages_;
};

}  // namespace ostaveen
