// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's view of the picture: the zoom (x1 to x4, only those that fit the screen), and
// fullscreen at the largest whole zoom that fits, the picture centred on black, the menu bar
// hidden until the pointer reaches the top edge (or F10). Builds the window-only menu "表示" after
// the game's own menus, and keeps these settings between runs. Knows nothing of the game.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace ostaveen {

class ScreenView;

class ViewController : public QObject {
 public:
  ViewController(QMainWindow& window, ScreenView& view);

  // The menu "表示" at the end of the window's menu bar.
  void AddMenu();
  // The last run's settings, applied before the window is first shown.
  void Restore();

  int Zoom() const { return zoom_; }
  bool FullScreen() const { return fullScreen_; }
  void SetZoom(int zoom);  // also leaves fullscreen
  void SetFullScreen(bool on);
  void ToggleMenuBar();  // F10, while fullscreen
  // The zooms at which the window fits the available part of its screen (x1 always).
  std::vector<int> FittingZooms() const;

  // From the window: the pointer's position in it, a change of its state by the window manager
  // (fullscreen forced from outside), a move, its first showing, a move to another screen.
  void PointerMoved(QPoint windowPos);
  void WindowStateChanged();
  void WindowMoved();
  void Shown();
  void MovedToScreen();

  QAction* ZoomAction(int zoom) const { return zoomActions_[std::size_t(zoom - 1)]; }
  QAction* FullScreenAction() const { return fullScreenAction_; }

 private:
  void Apply();
  void FillScreen();
  void ShowMenuBar(bool shown);
  void UpdateMenu();
  QMainWindow& window_;
  ScreenView& view_;
  int zoom_ = 1;
  bool fullScreen_ = false;
  bool menuBarPinned_ = false;  // shown by F10: stays until F10 again
  bool restoring_ = false;
  bool applying_ = false;              // the window's state changes are our own
  bool appliedFullScreen_ = false;     // what Apply last laid out
  std::optional<QPoint> windowedPos_;  // where the window stood before fullscreen
  QMenu* menu_ = nullptr;
  QActionGroup* zoomGroup_ = nullptr;
  std::array<QAction*, 4> zoomActions_{};
  QAction* fullScreenAction_ = nullptr;
};

}  // namespace ostaveen
