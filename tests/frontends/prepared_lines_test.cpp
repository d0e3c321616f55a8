// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prepared lines drawn without Qt give the text painter's very pixels for every line they hold,
// wherever it lands on the picture; whatever they cannot draw they leave to the painter, and a
// text that points outside itself is never drawn from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/common/game_text.h"
#include "frontends/common/prepared_lines.h"
#include "frontends/qt/support/text_painter.h"
#include "frontends/window_fixture.h"
#include "platform/sjis.h"

namespace ostaveen {
namespace {

// A size no other test draws at, so that the painter's lines of it are this test's.
constexpr int kSizePt = 11;

FontState GameFont(Color color) {
  FontState font;
  font.NameSjis = game_text::FaceNameSjis();
  font.SizePt = kSizePt;
  font.TextColor = color;
  return font;
}

Bitmap Background() {
  Bitmap picture(160, 48);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) picture.SetPixel(x, y, RGB(x, 3 * y, 255 - x));
  return picture;
}

class PreparedLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application exists";
    qt::InstallFontSubstitutes();
    for (const char* utf8 : kLines) {
      Bitmap scratch = Background();
      qt::DrawText(scratch, 0, 0, sjis::FromUtf8(utf8), GameFont(RGB(255, 255, 255)));
    }
  }
  static constexpr const char* kLines[] = {"あいうえお、漢字。", "Stage 12 クリア！", "「▼」 W8"};
};

TEST_F(PreparedLinesTest, DrawTheTextPaintersPixelsWhereverTheLineLands) {
  const PreparedLines lines(qt::PreparedTextNow());
  struct Case {
    int X, Y;
    Color Pen;
  };
  const Case cases[] = {
      {4, 6, RGB(255, 255, 255)}, {0, 0, RGB(0, 0, 0)},       {-9, 3, RGB(200, 40, 90)},
      {120, 10, RGB(1, 2, 3)},    {30, 40, RGB(255, 255, 0)}, {20, -7, RGB(90, 200, 255)},
      {400, 0, RGB(255, 0, 0)},   {0, 300, RGB(0, 255, 0)},
  };
  for (const char* utf8 : kLines) {
    const std::string text = sjis::FromUtf8(utf8);
    for (const Case& c : cases) {
      Bitmap painted = Background(), blended = Background();
      qt::DrawText(painted, c.X, c.Y, text, GameFont(c.Pen));
      EXPECT_TRUE(lines.Draw(blended, c.X, c.Y, text, GameFont(c.Pen)));
      EXPECT_TRUE(blended == painted) << utf8 << " at " << c.X << ", " << c.Y;
    }
  }
  std::vector<std::string> all;
  for (const char* utf8 : kLines) all.push_back(sjis::FromUtf8(utf8));
  all.push_back("");
  EXPECT_TRUE(lines.HasAll(all, kSizePt));
  all.push_back(sjis::FromUtf8("描かれていない行"));
  EXPECT_FALSE(lines.HasAll(all, kSizePt));
}

TEST_F(PreparedLinesTest, LeaveToThePainterWhatTheyCannotDraw) {
  PreparedLines lines(qt::PreparedTextNow());
  const std::string text = sjis::FromUtf8(kLines[0]);
  const Bitmap untouched = Background();
  Bitmap picture = Background();
  FontState solid = GameFont(RGB(255, 255, 255));
  solid.SolidBrush = true;
  FontState otherSize = GameFont(RGB(255, 255, 255));
  otherSize.SizePt = kSizePt + 50;
  FontState otherFace = GameFont(RGB(255, 255, 255));
  otherFace.NameSjis = "Other Gothic";
  EXPECT_FALSE(lines.Draw(picture, 0, 0, text, solid));
  EXPECT_FALSE(lines.Draw(picture, 0, 0, text, otherSize));
  EXPECT_FALSE(lines.Draw(picture, 0, 0, text, otherFace));
  EXPECT_FALSE(lines.Draw(picture, 0, 0, sjis::FromUtf8("描かれていない行"), GameFont(0)));
  EXPECT_TRUE(picture == untouched);

  // Nothing to draw is done at once.
  Bitmap none, indexed(8, 8, PixelFormat::Indexed8);
  EXPECT_TRUE(lines.Draw(picture, 0, 0, "", GameFont(0)));
  EXPECT_TRUE(lines.Draw(none, 0, 0, text, GameFont(0)));
  EXPECT_TRUE(lines.Draw(indexed, 0, 0, text, GameFont(0)));
  EXPECT_TRUE(picture == untouched);

  // Handed over, the text is the painter's: nothing is drawn from here any more.
  const PreparedText given = qt::PreparedTextNow();
  EXPECT_EQ(lines.Release(), given);
  EXPECT_FALSE(lines.Draw(picture, 0, 0, text, GameFont(0)));
}

// A text built by hand (not through the file's decoder) with a bad index or a mask of the wrong
// size: its lines are not drawn from, and a second entry of a face is not looked up, as in the
// painter.
TEST(PreparedLines, NeverDrawFromATextThatPointsOutsideItself) {
  FontState font;
  font.NameSjis = "Face";
  font.SizePt = 12;
  PreparedText text;
  text.Faces = {{"Face", 12, 13, 16}, {"Face", 12, 13, 16}};
  text.Masks = {{0, 0, 2, 2, {255, 255, 255, 255}}, {0, 0, 4, 4, {1, 2, 3}}};
  text.Lines = {{0, "good", {{0, 1, 1}}},
                {0, "mask past", {{2, 0, 0}}},
                {0, "short mask", {{1, 0, 0}}},
                {5, "face past", {{0, 0, 0}}},
                {1, "second face", {{0, 0, 0}}}};
  const PreparedLines lines(text);
  Bitmap picture(8, 8);
  EXPECT_TRUE(lines.Draw(picture, 0, 0, "good", font));
  EXPECT_EQ(picture.PixelAt(1, 1), font.TextColor);
  for (const char* bad : {"mask past", "short mask", "face past", "second face"})
    EXPECT_FALSE(lines.Draw(picture, 0, 0, bad, font)) << bad;
}

}  // namespace
}  // namespace ostaveen
