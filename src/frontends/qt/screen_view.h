// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget that shows the game's picture: the screen image (or the backlog over it) at a whole
// number of device pixels per picture pixel, never smoothed, on black; mouse events mapped back
// to picture pixels exactly and passed to the game. In a window it is exactly as large as the
// picture; in fullscreen the picture is centred on the whole window, so it stays where it is
// while the menu bar comes and goes.
// It repaints what the game changed, no more: after every event the pixels of the rectangles
// the game noted on the screen image that differ from what the screen shows are repainted at
// once (at whatever scale, in one paint, without a trip through the event loop), nothing when
// the game changed nothing or drew again just what shows there already, the whole when the
// picture was replaced, shown or hidden; and it paints only what is asked.
// On X11 those changes skip Qt's paint: they are written straight into the window's backing
// store and sent to the X server. Qt's paint would first wait for the server to answer a round
// trip, so as never to write where the server may still be reading the shared memory; here that
// could only make the server show the newer pixels a moment early, which the flush sends next
// anyway. Without that wait and the painter's set-up, showing an animation frame costs a third
// of what it did.
#pragma once

#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "frontends/qt/shown_pixels.h"
#include "frontends/qt/view_scale.h"
#include "platform/geometry.h"

namespace ostaveen {

class Game;
class BacklogOverlay;

class ScreenView : public QWidget {
 public:
  ScreenView(Game& game, BacklogOverlay& backlog, QWidget* parent);

  // In a window: this many device pixels per picture pixel, the widget sized to hold them.
  void ShowInWindow(int factor);
  // Fullscreen: the largest factor that fits the window, centred on it.
  void ShowFullScreen();
  // Where the picture lies now, in this widget's device pixels.
  view::PictureScale Scale() const;
  // The one mapping from picture pixels to this widget's device pixels, for painting.
  QRect DeviceRectOf(const Rect& picture) const;
  // After every event: repaints what the game changed on the screen image.
  void ShowChanges();
  // Whether ShowChanges writes into the backing store itself (on by default on X11 only, where
  // the backing store is one image that stays; other platforms may hand out another buffer at
  // every paint). Where it cannot (no backing store of that kind yet, a scale that is not whole,
  // the window not exposed) it repaints as elsewhere.
  void SetWritesToStore(bool on) { writesToStore_ = on; }

  // The pointer moved, at this position in the top-level window (device-independent pixels).
  std::function<void(QPoint windowPos)> OnPointerMoved;
  // Wheel steps: positive away from the player (towards older pages), one per notch.
  std::function<void(int steps)> OnWheelSteps;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  QPoint PictureAt(QPointF widgetPos) const;
  QRect DeviceArea() const;
  bool Showing() const;                           // the screen image, not black
  QRect WidgetRectOf(const Rect& picture) const;  // in device-independent pixels, rounded out
  // Writes these parts of the picture into the backing store and flushes them; false when it
  // cannot, having written nothing.
  bool WriteToStore(const Bitmap& pic, std::span<const Rect> parts);
  Game& game_;
  BacklogOverlay& backlog_;
  bool fullScreen_ = false;
  int factor_ = 1;
  int wheelAngle_ = 0;          // eighths of a degree not yet taken as a step
  Qt::MouseButtons forwarded_;  // buttons whose press reached the game
  bool writesToStore_ = false;
  bool shownShowing_ = false;  // what the last repaint asked for showed
  QSize shownSize_;
  ShownPixels shown_;        // what the screen shows where the game keeps redrawing
  std::vector<Rect> parts_;  // the parts of one event's changes that the screen does not show
};

}  // namespace ostaveen
