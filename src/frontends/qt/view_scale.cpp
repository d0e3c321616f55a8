// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/view_scale.h"

#include <algorithm>
#include <cmath>

namespace ostaveen::view {

namespace {
// floor(a / b) for a positive b, also for a negative a (a pointer left of the picture).
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
}  // namespace

QSize PictureDeviceSize(int factor) {
  return QSize(kPictureWidth * factor, kPictureHeight * factor);
}

int LargestFactorWithin(QSize deviceArea) {
  const int across = deviceArea.width() / kPictureWidth;
  const int down = deviceArea.height() / kPictureHeight;
  return std::clamp(std::min(across, down), 1, kMaxFactor);
}

PictureScale CentredIn(const QRect& deviceArea, int factor) {
  const QSize picture = PictureDeviceSize(factor);
  return {factor, deviceArea.topLeft() + QPoint((deviceArea.width() - picture.width()) / 2,
                                                (deviceArea.height() - picture.height()) / 2)};
}

QRect DeviceRectOf(const PictureScale& s, const QRect& pictureRect) {
  return QRect(s.Origin + pictureRect.topLeft() * s.Factor, pictureRect.size() * s.Factor);
}

QPoint PicturePointAt(const PictureScale& s, QPointF devicePos) {
  // A device position names the pixel it lies in: 3.7 is pixel 3. Positions come back from
  // device-independent pixels at a fractional desktop scale, so 2.9999999 is taken as 3.
  constexpr double kHair = 1e-4;
  const int x = int(std::floor(devicePos.x() + kHair)) - s.Origin.x();
  const int y = int(std::floor(devicePos.y() + kHair)) - s.Origin.y();
  return QPoint(FloorDiv(x, s.Factor), FloorDiv(y, s.Factor));
}

bool InsidePicture(QPoint p) {
  return p.x() >= 0 && p.x() < kPictureWidth && p.y() >= 0 && p.y() < kPictureHeight;
}

QSize LogicalSizeCovering(QSize devicePixels, qreal ratio) {
  // A hair below a whole number counts as that number: 1280 / 1.25 is 1024, not 1025.
  const auto cover = [ratio](int device) { return int(std::ceil(device / ratio - 1e-6)); };
  return QSize(cover(devicePixels.width()), cover(devicePixels.height()));
}

}  // namespace ostaveen::view
