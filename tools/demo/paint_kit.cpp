// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <QPainterPath>
#include <cstdlib>

#include "demo/demo_internal.h"

namespace ostaveen::demo {

// Sets up a Qt application that can draw without a display, and supplies the painting helpers the
// demo pictures share. A PaintSession creates the application object only when the process has
// none, and keeps it together with the argument storage it refers to. The helpers draw with the
// caller's painter: CenteredText, ButtonFace and LogoTile put its state back, while Sparkle leaves
// its own pen and brush set.
struct PaintSession::App {
  int argc = 1;
  char name[16] = "ostaveen-demo";
  char* argv[2] = {name, nullptr};
  // QGuiApplication keeps referring to argc and argv, so they are members declared ahead of it:
  // built first and destroyed last.
  QGuiApplication app{argc, argv};
};

PaintSession::PaintSession() {
  if (QGuiApplication::instance() != nullptr) return;
  // Pictures are drawn off screen; a machine without a display must not stop the build.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The constructor reads QT_QPA_PLATFORM, so the variable has to be set before this line.
  app_ = std::make_unique<App>();
}

PaintSession::~PaintSession() = default;

QFont DemoFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QImage NewPicture(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

void CenteredText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                  QColor colour, QColor outline) {
  p.save();
  p.setFont(font);
  if (outline.isValid()) {
    p.setPen(outline);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx != 0 || dy != 0) p.drawText(r.translated(dx, dy), Qt::AlignCenter, text);
  }
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
  p.restore();
}

void ButtonFace(QPainter& p, const QRectF& r, QColor top, QColor bottom, QColor border,
                const QString& caption, const QFont& font, QColor text, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(border, 1.2));
  p.setBrush(g);
  // The inset of 0.6 is half the 1.2 pen width, which keeps the whole border inside r.
  p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
  // a soft gloss on the upper half
  QRectF gloss = r.adjusted(3, 2, -3, -r.height() / 2);
  QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
  gg.setColorAt(0, QColor(255, 255, 255, 90));
  gg.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gg);
  p.drawRoundedRect(gloss, radius - 2, radius - 2);
  p.restore();
  if (!caption.isEmpty()) CenteredText(p, r, caption, font, text);
}

void LogoTile(QPainter& p, QColor dot) {
  p.save();
  p.setPen(QPen(QColor(255, 255, 255), 1.5));
  p.setBrush(QColor(255, 248, 232));
  p.drawRoundedRect(QRectF(-11, -13, 22, 26), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(dot);
  p.drawEllipse(QPointF(0, 0), 5, 5);
  p.restore();
}

void Sparkle(QPainter& p, QPointF c, double r, QColor colour) {
  QPainterPath star;
  // The four tips lie r from the centre, and each curve uses the centre as its control point,
  // which pulls the sides inward into a star.
  star.moveTo(c + QPointF(0, -r));
  star.quadTo(c, c + QPointF(r, 0));
  star.quadTo(c, c + QPointF(0, r));
  star.quadTo(c, c + QPointF(-r, 0));
  star.quadTo(c, c + QPointF(0, -r));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(star);
}

}  // namespace ostaveen::demo
