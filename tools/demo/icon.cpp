// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's icon: a pair of the logo's tiles, of the same kind as a take needs, on the logo's
// night blue. Drawn as shapes at every size, so that the small icons stay sharp.
#include <QLinearGradient>

#include "demo/demo_internal.h"

namespace ostaveen::demo {

QImage DrawIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);  // drawn on a 256 x 256 grid

  QLinearGradient night(QPointF(0, 8), QPointF(0, 248));
  night.setColorAt(0, QColor(46, 40, 96));
  night.setColorAt(1, QColor(30, 26, 70));
  p.setPen(QPen(QColor(236, 120, 90), 8));
  p.setBrush(night);
  p.drawRoundedRect(QRectF(12, 12, 232, 232), 44, 44);

  // The logo's tiles are 22 x 26; here each is about 92 x 109, leaning apart as in the logo.
  const QColor red(220, 50, 60);
  for (int i = 0; i < 2; ++i) {
    p.save();
    p.translate(i ? 170 : 86, i ? 124 : 134);
    p.rotate(i ? 12 : -12);
    p.scale(4.2, 4.2);
    LogoTile(p, red);
    p.restore();
  }
  return icon;
}

}  // namespace ostaveen::demo
