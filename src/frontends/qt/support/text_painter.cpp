// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/text_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>

#include "frontends/qt/support/front_end.h"

namespace ostaveen::qt {

namespace {

// Debian's IPAGothic first, then other Japanese gothic faces; without any of them fontconfig
// would answer DejaVu Sans, which has no kana.
const QStringList kGothicSubstitutes{"IPAGothic",        "IPAexGothic",        "IPAPGothic",
                                     "Noto Sans CJK JP", "Noto Sans JP",       "VL Gothic",
                                     "TakaoGothic",      "Droid Sans Japanese"};

// The sizes of the game's font presets (SetFont), in points.
constexpr int kPresetSizesPt[] = {10, 12, 18};
// The size the script's lines are drawn at (the white and black presets).
constexpr int kScriptSizePt = 12;

QFont GameFont(const QString& name, int sizePt) {
  QFont font(name);
  font.setPixelSize(std::max(1, (sizePt * 96 + 36) / 72));
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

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
  const QFont qfont = GameFont(FromSjis(font.NameSjis), font.SizePt);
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

void PrepareGlyphs(const std::vector<std::string>& linesSjis) {
  InstallFontSubstitutes();
  QSet<char32_t> seen;
  QString chars;
  for (const std::string& line : linesSjis) {
    for (const char32_t c : FromSjis(line).toUcs4()) {
      if (c > U' ' && !seen.contains(c)) {
        seen.insert(c);
        chars += QString::fromUcs4(&c, 1);
      }
    }
  }
  if (chars.isEmpty()) return;
  const QString game = QString::fromUtf8("ＭＳ ゴシック");
  // A row of characters at the largest size fits: each glyph is rendered where it lands.
  constexpr int kPerRow = 64;
  QImage scratch(kPerRow * 32, 40, QImage::Format_RGB32);
  QPainter painter(&scratch);
  const QFont font = GameFont(game, kScriptSizePt);
  const QFontMetrics metrics(font);
  painter.setFont(font);
  for (qsizetype at = 0; at < chars.size(); at += kPerRow)
    painter.drawText(QPoint(0, metrics.ascent()), chars.mid(at, kPerRow));
}

void PrepareText() {
  InstallFontSubstitutes();
  const QString game = QString::fromUtf8("ＭＳ ゴシック");
  const QString sample = QString::fromUtf8("あいうアイウ漢字テスト、。「」▼Aa1");
  QImage scratch(64, 32, QImage::Format_RGB32);
  QPainter painter(&scratch);
  for (int size : kPresetSizesPt) {
    const QFont font = GameFont(game, size);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.drawText(QPoint(0, metrics.ascent()), sample);
    (void)metrics.horizontalAdvance(sample);
  }
}

}  // namespace ostaveen::qt
