// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game's 640 x 480 picture lies on the device: a whole number of device pixels for every
// picture pixel (also at fractional desktop scales, since the factor is counted in device
// pixels), and the device pixel of the picture's top-left corner. Plain arithmetic on Qt's value
// types: no widget, no painting, no game.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include "layout/screen.h"

namespace ostaveen::view {

constexpr int kPictureWidth = kScreenWidth;
constexpr int kPictureHeight = kScreenHeight;
constexpr int kMaxFactor = 4;  // the zooms the window offers: x1 to x4

struct PictureScale {
  int Factor = 1;  // device pixels per picture pixel, across and down
  QPoint Origin;   // device pixel of the picture's top-left corner
  friend bool operator==(const PictureScale&, const PictureScale&) = default;
};

// The picture's size in device pixels at `factor`.
QSize PictureDeviceSize(int factor);
// The largest factor from 1 to kMaxFactor at which the picture fits into `deviceArea`; 1 when
// not even that fits.
int LargestFactorWithin(QSize deviceArea);
// The picture at `factor`, centred in `deviceArea` on whole device pixels (an odd pixel left
// over goes right and below).
PictureScale CentredIn(const QRect& deviceArea, int factor);

// A rectangle of picture pixels as the device pixels that show it.
QRect DeviceRectOf(const PictureScale& scale, const QRect& pictureRect);
// The picture pixel that shows at a device position (it may lie outside the picture).
QPoint PicturePointAt(const PictureScale& scale, QPointF devicePos);
bool InsidePicture(QPoint picturePoint);

// The size in device-independent pixels that covers at least `devicePixels` at `ratio` device
// pixels per device-independent pixel.
QSize LogicalSizeCovering(QSize devicePixels, qreal ratio);

}  // namespace ostaveen::view
