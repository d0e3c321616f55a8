// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pieces of the demo data generator shared by its files: the picture size of every image slot,
// the BMP and WAV encoders, the painting helpers and the entry points of the picture groups.
// Uses Qt Gui (QImage, QPainter), the core's archive layout and the game's layout tables, so
// every piece is painted where the game cuts it; nothing here touches a file.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "layout/piece.h"
#include "platform/geometry.h"

namespace ostaveen::demo {

// The game's rectangles as Qt's (left, top, width, height).
inline QRect ToQRect(const Rect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}
inline QRectF ToQRectF(const Rect& r) {
  return QRectF(r.Left, r.Top, r.Width(), r.Height());
}

// The size of each picture; masks are 8-bit grey pictures whose values are opacities.
struct SlotPicture {
  int width;
  int height;
  bool mask;
};
const SlotPicture& SlotPictureOf(int slot);

// Complete Windows BMP files: 24-bit from any QImage, 8-bit with a grey palette from a
// Grayscale8 QImage (index = grey level).
std::vector<std::uint8_t> EncodeBmp24(const QImage& image);
std::vector<std::uint8_t> EncodeBmp8Grey(const QImage& image);

// A QGuiApplication for QPainter's text while pictures are drawn: made on demand (offscreen when
// no platform is chosen) and dropped again when the guard ends, if this guard made it.
class PaintSession {
 public:
  PaintSession();
  ~PaintSession();
  PaintSession(const PaintSession&) = delete;
  PaintSession& operator=(const PaintSession&) = delete;

 private:
  struct App;
  std::unique_ptr<App> app_;
};

// --- Painting helpers --------------------------------------------------------------------------
QFont DemoFont(int pixelSize, bool bold = false);
QImage NewPicture(int width, int height, QColor fill = QColor(0, 0, 0));
// A text line centred in r, with a soft dark outline when outline is valid.
void CenteredText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                  QColor colour, QColor outline = QColor());
// A rounded button face: top-to-bottom gradient, border, caption centred.
void ButtonFace(QPainter& p, const QRectF& r, QColor top, QColor bottom, QColor border,
                const QString& caption, const QFont& font, QColor text, double radius = 6);

// The logo's tile: 22 x 26 around the painter's origin, a dot of `dot` in its middle.
void LogoTile(QPainter& p, QColor dot);

// A four-pointed twinkle.
void Sparkle(QPainter& p, QPointF c, double r, QColor colour);

// The CG picture (1-6) whose drawing the frames of animation a (1-12) are cut from; where the
// frames lie and where they are pasted is the game's animation table.
int AnimationPicture(int animation);

// Which animated detail of a CG shows which of its frames (0 = the resting look).
struct CgPose {
  std::array<int, 12> frame{};  // indexed by animation number - 1
};

// --- Picture groups ----------------------------------------------------------------------------
QImage DrawInterfacePicture(int slot);  // slots 0-8 and 10-23
QImage DrawStoryPicture(int slot);      // slots 9 and 24-74
QImage DrawCg(int picture, const CgPose& pose);
QImage DrawTitleBackground(const CgPose& pose);
QImage DrawFace(int face);  // 1-10
QImage DrawFaceMask(bool roundSquare);
QImage DrawIcon(int size);  // the game's icon, size x size with transparency

// --- Script and sounds -------------------------------------------------------------------------
std::string DemoScriptUtf8();                   // CR LF line ends
std::vector<std::uint8_t> DemoWav(int effect);  // 1 click, 2 tile, 3 start, 4 refusal

}  // namespace ostaveen::demo
