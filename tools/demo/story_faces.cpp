// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ten speaker faces (slots 30-39) and the two soft masks they are blended through.
#include "demo/characters.h"
#include "demo/demo_internal.h"

namespace ostaveen::demo {

// Draws the ten 100x100 speaker faces and the two grey masks that go with them. DrawFace picks the
// character from the face number, paints a tinted backdrop, then hands the expression chosen here
// to the shared character drawing code. An unlisted number gets the default expression, the same
// as face 1. DrawFaceMask stands apart and uses no face number.
Expression FaceExpression(int face) {
  Expression x;
  switch (face) {
    case 1:
      return x;
    case 2:
      x.eyes = Eyes::Happy, x.mouth = Mouth::Grin, x.blush = true;
      return x;
    case 3:
      x.eyes = Eyes::Wide, x.mouth = Mouth::O, x.brows = Brows::Raised;
      return x;
    case 4:
      x.mouth = Mouth::Wobble, x.brows = Brows::Worried, x.sweat = true;
      return x;
    case 5:
      x.mouth = Mouth::Pout, x.brows = Brows::Angry, x.puffed = true, x.blush = true;
      return x;
    case 6:
      x.mouth = Mouth::Smile;
      return x;
    case 7:
      x.eyes = Eyes::Happy, x.mouth = Mouth::Cat, x.blush = true;
      return x;
    case 8:
      x.eyes = Eyes::Wink, x.mouth = Mouth::Half;
      return x;
    case 9:
      x.eyes = Eyes::Half, x.mouth = Mouth::Line, x.sweat = true;
      return x;
    case 10:
      x.eyes = Eyes::Closed, x.mouth = Mouth::Grin, x.tears = true, x.blush = true;
      return x;
    default:
      return x;
  }
}

QImage DrawFace(int face) {
  // Faces 1-5 are Haru and 6-10 are Sora, so slot 35, which is face 6, is the first of Sora's.
  const Who who = face <= 5 ? Who::Haru : Who::Sora;
  QImage image = NewPicture(100, 100);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient back(QPointF(50, 40), 80);
  back.setColorAt(0, who == Who::Haru ? QColor(255, 240, 214) : QColor(232, 238, 255));
  back.setColorAt(1, who == Who::Haru ? QColor(250, 196, 160) : QColor(178, 196, 240));
  p.fillRect(image.rect(), back);
  // a few soft dots behind the head
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QPointF(16, 20), 7, 7);
  p.drawEllipse(QPointF(86, 28), 5, 5);
  p.drawEllipse(QPointF(80, 80), 9, 9);
  HeadPlacement at;
  at.eyesMid = QPointF(50, 52);
  at.eyeDX = 13;
  at.mouthDY = 22;
  at.mouthDX = 0;
  // Back to front: the torso covers the hair behind it, and the head covers both.
  DrawHairBack(p, who, at);
  DrawTorso(p, who, at, 1.0);
  DrawHead(p, who, at, FaceExpression(face));
  return image;
}

// Haru's mask is a rounded square, Sora's a circle; both fade out over their last pixels.
QImage DrawFaceMask(bool roundSquare) {
  QImage mask(100, 100, QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (int ring = 0; ring < 6; ++ring) {
    // Levels run 40, 83, 126, 169, 212, 255. Each shape is one pixel smaller on every side than
    // the last and painted over it, so only a narrow rim stays grey and the inside is white.
    const int level = 40 + ring * 43;
    p.setBrush(
        QColor(level > 255 ? 255 : level, level > 255 ? 255 : level, level > 255 ? 255 : level));
    const QRectF r(ring, ring, 100 - 2 * ring, 100 - 2 * ring);
    if (roundSquare) {
      // The radius shrinks with the inset, 18 down to 13, so the corners stay concentric and the
      // rim keeps an even width.
      p.drawRoundedRect(r, 18 - ring, 18 - ring);
    } else {
      p.drawEllipse(r);
    }
  }
  return mask;
}

}  // namespace ostaveen::demo
