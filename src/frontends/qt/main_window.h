// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window: the game's picture (ScreenView) under the game's menu bar, one QTimer per form
// timer, sounds on a channel loaded with the first one (sound/) and message boxes with
// QMessageBox. Everything reaches the game
// through its event boundary. The menu bar always shows the game's own menu items exactly,
// whatever Qt did to an action on its way to the game. The window's own pieces stand beside:
// the zoom and fullscreen with their menu "表示" (ViewController), the keys (key_map.h) and the
// story backlog (BacklogOverlay).
#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "frontends/qt/sound/sound_channel.h"
#include "platform/host.h"

class QAction;
class QMenu;
class QTimer;

namespace ostaveen {

class BacklogOverlay;
class Game;
class ScreenView;
class ViewController;
enum class KeyCommand;

class MainWindow : public QMainWindow, public Host {
 public:
  // `dataRoot` is the folder that holds data/ (the current directory when the game is played).
  // `clock`, when given, schedules the form's timers instead of the window's own QTimers (tests
  // run the window on the headless front end's virtual clock).
  explicit MainWindow(std::optional<std::uint64_t> seed, std::filesystem::path dataRoot = ".",
                      TimerScheduler* clock = nullptr);
  ~MainWindow() override;
  // Starts the game and lays the window out as the last run left it (zoom, fullscreen, place).
  void StartGame();
  Game& game() { return *game_; }
  // The window's action for a menu item that has no sub-items (nullptr for the others).
  QAction* ActionFor(const MenuItem& item) const;
  ScreenView& view() { return *view_; }
  ViewController& viewController() { return *viewController_; }
  BacklogOverlay& backlog() { return *backlog_; }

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
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void BuildMenu(QMenu* parent, MenuItem& item);
  void SyncAction(MenuItem& item);
  void SyncAllActions();
  // A menu item chosen as the player would choose it (a key, or its action).
  void Choose(MenuItem& item);
  void RunKey(KeyCommand command, bool autoRepeat);
  void ClickAtCentre();
  void Wheel(int steps);
  void OpenBacklog();
  // The game's work ahead (Game::Idle), once the events waiting now have been handled.
  void QueueIdleWork();
  std::optional<std::uint64_t> seed_;
  std::uint64_t dealCounter_ = 0;
  TimerScheduler* clock_ = nullptr;
  std::unique_ptr<Game> game_;
  std::unique_ptr<BacklogOverlay> backlog_;
  ScreenView* view_ = nullptr;
  ViewController* viewController_ = nullptr;
  std::map<Timer*, QTimer*> timers_;
  std::map<const MenuItem*, QAction*> actions_;
  std::map<const MenuItem*, QMenu*> menus_;
  std::unique_ptr<qt::SoundChannel> sound_;  // made with the first sound
  bool soundLoaded_ = false;
  bool closing_ = false;
  bool screenHooked_ = false;
  bool idleQueued_ = false;
  // Messages of the form's creation, shown once the window is on the screen.
  std::vector<QString> heldMessages_;
};

}  // namespace ostaveen
