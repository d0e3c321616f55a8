// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/text_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "frontends/qt/support/front_end.h"

namespace ostaveen::qt {

namespace {

// Debian's IPAGothic first, then other Japanese gothic faces; without any of them fontconfig
// would answer DejaVu Sans, which has no kana.
const QStringList kGothicSubstitutes{"IPAGothic",        "IPAexGothic",        "IPAPGothic",
                                     "Noto Sans CJK JP", "Noto Sans JP",       "VL Gothic",
                                     "TakaoGothic",      "Droid Sans Japanese"};

QColor ToQColor(Color c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

void InstallFontSubstitutes() {
  const QString game = QString::fromUtf8("ＭＳ ゴシック");
  if (QFont::substitutes(game).isEmpty()) QFont::insertSubstitutions(game, kGothicSubstitutes);
}

void DrawText(Bitmap& target, int x, int y, std::string_view textSjis, const FontState& font) {
  if (target.Empty() || target.Format() != PixelFormat::Bgrx32 || textSjis.empty()) return;
  InstallFontSubstitutes();
  // The bitmap's own memory, seen as a 32-bit RGB image: no copy, the text lands in the picture.
  QImage image(target.Data(), target.Width(), target.Height(), int(target.Stride()),
               QImage::Format_RGB32);
  QFont qfont(FromSjis(font.NameSjis));
  qfont.setPixelSize(std::max(1, (font.SizePt * 96 + 36) / 72));
  qfont.setStyleHint(QFont::TypeWriter);
  QPainter painter(&image);
  painter.setFont(qfont);
  const QString text = FromSjis(textSjis);
  const QFontMetrics metrics(qfont);
  if (font.SolidBrush) {
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                     ToQColor(font.BrushColor));
  }
  painter.setPen(ToQColor(font.TextColor));
  // A text point is the top-left corner of the text; QPainter takes the baseline.
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

}  // namespace ostaveen::qt
