// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front end's text drawing keeps shaped lines and blends their glyphs itself; its pixels must
// stay those of QPainter::drawText with the game's font, line by line, on any background.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <random>
#include <string>

#include "frontends/qt/support/front_end.h"
#include "frontends/qt/support/text_painter.h"
#include "frontends/window_fixture.h"
#include "platform/sjis.h"

namespace ostaveen {
namespace {

// The plain way: a QFont and a QPainter for the line, and drawText.
void PainterDrawText(Bitmap& target, int x, int y, std::string_view textSjis,
                     const FontState& font) {
  if (textSjis.empty()) return;
  QImage image(target.Data(), target.Width(), target.Height(), int(target.Stride()),
               QImage::Format_RGB32);
  QFont qfont(qt::FromSjis(font.NameSjis));
  qfont.setPixelSize(std::max(1, (font.SizePt * 96 + 36) / 72));
  qfont.setStyleHint(QFont::TypeWriter);
  QPainter painter(&image);
  painter.setFont(qfont);
  const QString text = qt::FromSjis(textSjis);
  const QFontMetrics metrics(qfont);
  const auto color = [](Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); };
  if (font.SolidBrush)
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                     color(font.BrushColor));
  painter.setPen(color(font.TextColor));
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

struct Background {
  const char* Name;
  Bitmap Picture;
};

// Under the text: a gradient through every level, noise whose fourth byte is anything (the
// game's pictures do not promise it), and flat black and white.
std::vector<Background> Backgrounds() {
  constexpr int kWidth = 320, kHeight = 64;
  Bitmap gradient(kWidth, kHeight), noise(kWidth, kHeight), black(kWidth, kHeight),
      white(kWidth, kHeight);
  std::mt19937 random(20261218);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) gradient.SetPixel(x, y, RGB(x, y * 4, 255 - x / 2));
  for (std::size_t i = 0; i < std::size_t(kWidth) * kHeight * 4; ++i)
    noise.Data()[i] = std::uint8_t(random());
  white.Fill(RGB(255, 255, 255));
  return {{"gradient", gradient}, {"noise", noise}, {"black", black}, {"white", white}};
}

struct Style {
  const char* Name;
  int SizePt;
  Color Text;
  bool Solid;
};

// Every size and colour of the game's font presets, and the solid box of white on black.
constexpr Style kStyles[] = {{"white 12", 12, RGB(255, 255, 255), false},
                             {"large white 18", 18, RGB(255, 255, 255), false},
                             {"black 12", 12, RGB(0, 0, 0), false},
                             {"small white 10", 10, RGB(255, 255, 255), false},
                             {"white on black 12", 12, RGB(255, 255, 255), true},
                             {"grey 12", 12, RGB(128, 64, 200), false}};

FontState FontOf(const Style& s) {
  FontState font;
  font.NameSjis = sjis::FromUtf8("ＭＳ ゴシック");
  font.SizePt = s.SizePt;
  font.TextColor = s.Text;
  font.SolidBrush = s.Solid;
  font.BrushColor = RGB(0, 0, 0);
  return font;
}

constexpr const char* kLines[] = {
    "あいうえお、かきくけこ。",    // kana
    "漢字の表示「確認」",          // kanji and brackets
    "LIFE×３回…RETRY gjpq Wy",     // Latin, narrow and wide, descenders
    "▼",                           // the prompt mark
    "",                            // nothing
    "　　　　明るく表示します。",  // full-width spaces first
    " 7",                          // a gallery number
    "≪ Daily Life.１≫　EASY   ",   // trailing spaces
};

// Text points on the picture, partly off its left and top edges, and off its right and bottom.
constexpr struct { int X, Y; } kPoints[] = {{8, 10}, {-5, -4}, {300, 50}};

std::string Where(const Bitmap& a, const Bitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (std::memcmp(a.Row(y) + 4 * x, b.Row(y) + 4 * x, 4) != 0)
        return "first differing pixel at " + std::to_string(x) + ", " + std::to_string(y);
  return "same";
}

// Each line is drawn a few times over (its first draw and the later ones take different paths)
// and at other points, and must give the painter's pixels each time.
TEST(TextPainter, GivesThePaintersPixelsForEveryLineStyleAndBackground) {
  if (!testing::EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application exists";
  qt::InstallFontSubstitutes();
  const std::vector<Background> backgrounds = Backgrounds();
  for (const Style& style : kStyles) {
    const FontState font = FontOf(style);
    for (const char* utf8 : kLines) {
      const std::string line = sjis::FromUtf8(utf8);
      for (const Background& bg : backgrounds) {
        for (const auto& p : kPoints) {
          for (int draw = 0; draw < 2; ++draw) {
            Bitmap expected = bg.Picture, actual = bg.Picture;
            PainterDrawText(expected, p.X, p.Y, line, font);
            qt::DrawText(actual, p.X, p.Y, line, font);
            ASSERT_TRUE(actual == expected)
                << style.Name << ", \"" << utf8 << "\" on " << bg.Name << " at " << p.X << ", "
                << p.Y << ", draw " << draw << ": " << Where(actual, expected);
          }
        }
      }
    }
  }
}

// Lines drawn one over another blend into what is already there, as the painter's do.
TEST(TextPainter, DrawsOverItsOwnTextAsThePainterDoes) {
  if (!testing::EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application exists";
  qt::InstallFontSubstitutes();
  const FontState white = FontOf(kStyles[0]), black = FontOf(kStyles[2]);
  Bitmap expected = Backgrounds()[0].Picture, actual = expected;
  const std::string line = sjis::FromUtf8("重ね書き「テスト」ABC");
  for (int i = 0; i < 4; ++i) {
    const FontState& font = i % 2 ? black : white;
    PainterDrawText(expected, 10 + i, 12 + i, line, font);
    qt::DrawText(actual, 10 + i, 12 + i, line, font);
  }
  EXPECT_TRUE(actual == expected) << Where(actual, expected);
}

}  // namespace
}  // namespace ostaveen
