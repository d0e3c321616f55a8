// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/view_controller.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "frontends/qt/screen_view.h"
#include "frontends/qt/view_scale.h"
#include "frontends/qt/view_settings.h"

namespace ostaveen {

namespace {
// In fullscreen the menu bar goes again once the pointer is this far below it (and no menu of it
// is open), so that a pointer resting on its lower edge does not make it flicker.
constexpr int kMenuBarSlack = 24;
}  // namespace

ViewController::ViewController(QMainWindow& window, ScreenView& view)
    : QObject(&window), window_(window), view_(view) {}

void ViewController::AddMenu() {
  menu_ = window_.menuBar()->addMenu(QString::fromUtf8("表示"));
  zoomGroup_ = new QActionGroup(menu_);
  zoomGroup_->setExclusive(true);
  for (int f = 1; f <= view::kMaxFactor; ++f) {
    QAction* a = menu_->addAction(QString::fromUtf8("×%1").arg(f));
    a->setCheckable(true);
    zoomGroup_->addAction(a);
    connect(a, &QAction::triggered, this, [this, f] { SetZoom(f); });
    zoomActions_[std::size_t(f - 1)] = a;
  }
  menu_->addSeparator();
  // The key is named in the caption; the window's key handling answers it, also while the menu
  // bar is hidden.
  fullScreenAction_ = menu_->addAction(QString::fromUtf8("全画面\tF11"));
  fullScreenAction_->setCheckable(true);
  connect(fullScreenAction_, &QAction::triggered, this, [this](bool on) { SetFullScreen(on); });
  connect(menu_, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
  UpdateMenu();
}

std::vector<int> ViewController::FittingZooms() const {
  std::vector<int> zooms{1};
  const QScreen* screen = window_.screen();
  if (!screen) return zooms;
  const qreal r = window_.devicePixelRatioF();
  // Everything in device pixels: the screen's free area, less the window frame and the menu bar.
  const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
  const QSize free = screen->availableGeometry().size() - frame;
  const int menuBar = window_.menuBar()->sizeHint().height();
  const int width = int(free.width() * r);
  const int height = int((free.height() - menuBar) * r);
  for (int f = 2; f <= view::kMaxFactor; ++f) {
    const QSize picture = view::PictureDeviceSize(f);
    if (picture.width() <= width && picture.height() <= height) zooms.push_back(f);
  }
  return zooms;
}

void ViewController::Restore() {
  restoring_ = true;
  const ViewSettings saved = ViewSettings::Load();
  // Without a setting, the zoom that shows the picture at about its size on this desktop.
  const int wanted =
      saved.Zoom.value_or(std::max(1, int(std::floor(window_.devicePixelRatioF() + 1e-6))));
  const std::vector<int> fitting = FittingZooms();
  zoom_ = 1;
  for (int f : fitting)
    if (f <= wanted) zoom_ = f;
  // The window first, sized and placed, so that leaving fullscreen comes back to it.
  fullScreen_ = false;
  Apply();

  // The last position, if the window's top-left corner still lies on a screen; else centred.
  bool placed = false;
  if (saved.Position) {
    for (const QScreen* s : QGuiApplication::screens()) {
      if (s->availableGeometry().contains(*saved.Position)) {
        window_.move(*saved.Position);
        placed = true;
        break;
      }
    }
  }
  if (!placed && window_.screen())
    window_.move(window_.screen()->availableGeometry().center() - window_.rect().center());
  if (saved.FullScreen) {
    fullScreen_ = true;
    Apply();
  }
  restoring_ = false;
}

void ViewController::SetZoom(int zoom) {
  zoom_ = std::clamp(zoom, 1, view::kMaxFactor);
  fullScreen_ = false;
  ViewSettings::SaveZoom(zoom_);
  ViewSettings::SaveFullScreen(false);
  Apply();
}

void ViewController::SetFullScreen(bool on) {
  fullScreen_ = on;
  ViewSettings::SaveFullScreen(on);
  Apply();
}

void ViewController::Apply() {
  applying_ = true;
  const bool wasFullScreen = appliedFullScreen_;
  appliedFullScreen_ = fullScreen_;
  // Free the window's size first: a window of one fixed size cannot go fullscreen.
  QLayout* layout = window_.layout();
  window_.setMinimumSize(0, 0);
  window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (fullScreen_) {
    if (!wasFullScreen) windowedPos_ = window_.pos();
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    menuBarPinned_ = false;
    ShowMenuBar(false);
    view_.ShowFullScreen();
    if (!window_.isFullScreen())
      window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    FillScreen();
  } else {
    if (window_.isFullScreen())
      window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    ShowMenuBar(true);
    view_.ShowInWindow(zoom_);
    // A single border that does not resize: the picture plus the menu bar.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    window_.adjustSize();
    if (wasFullScreen && windowedPos_) window_.move(*windowedPos_);
  }
  UpdateMenu();
  applying_ = false;
}

// Without a window manager nobody else gives a fullscreen window the whole screen. A geometry set
// by hand takes the window out of fullscreen in Qt's books, so the state is asked for again.
void ViewController::FillScreen() {
  if (!window_.isVisible() || !window_.screen()) return;
  const QRect screen = window_.screen()->geometry();
  if (window_.geometry() != screen) window_.setGeometry(screen);
  if (!window_.isFullScreen()) window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
}

void ViewController::ShowMenuBar(bool shown) {
  window_.menuBar()->setVisible(shown);
}

void ViewController::UpdateMenu() {
  if (!menu_) return;
  const std::vector<int> fitting = FittingZooms();
  for (int f = 1; f <= view::kMaxFactor; ++f) {
    QAction* a = ZoomAction(f);
    a->setVisible(std::find(fitting.begin(), fitting.end(), f) != fitting.end());
    a->setChecked(!fullScreen_ && f == zoom_);
  }
  fullScreenAction_->setChecked(fullScreen_);
}

void ViewController::ToggleMenuBar() {
  if (!fullScreen_) return;
  menuBarPinned_ = !window_.menuBar()->isVisible();
  ShowMenuBar(menuBarPinned_);
}

void ViewController::PointerMoved(QPoint windowPos) {
  if (!fullScreen_ || menuBarPinned_) return;
  QMenuBar* bar = window_.menuBar();
  if (windowPos.y() <= 0) {
    ShowMenuBar(true);
  } else if (bar->isVisible() && windowPos.y() > bar->height() + kMenuBarSlack &&
             !QApplication::activePopupWidget()) {
    ShowMenuBar(false);
  }
}

void ViewController::WindowStateChanged() {
  if (applying_ || window_.isFullScreen() == fullScreen_) return;
  // The window manager made the window fullscreen, or took it back: follow it.
  fullScreen_ = window_.isFullScreen();
  ViewSettings::SaveFullScreen(fullScreen_);
  Apply();
}

void ViewController::WindowMoved() {
  if (restoring_ || fullScreen_ || !window_.isVisible()) return;
  ViewSettings::SavePosition(window_.pos());
}

void ViewController::Shown() {
  // Fullscreen from the last run was asked for before the window existed.
  if (!fullScreen_) return;
  applying_ = true;
  FillScreen();
  applying_ = false;
}

void ViewController::MovedToScreen() {
  // Another desktop scale: the same zoom needs another size in device-independent pixels.
  if (!fullScreen_) Apply();
}

}  // namespace ostaveen
