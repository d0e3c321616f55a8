// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Support for the menu screens' tests: pictures whose every pixel names its own coordinates (so
// a test can tell which piece of a parts sheet landed where), a script of labelled blocks whose
// single line names the block, and a game with a recorder of the texts drawn.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/archive_layout.h"
#include "platform/sjis.h"
#include "support/game_harness.h"

namespace ostaveen::screens_test {

// Pixel (x, y) holds x and y in its three bytes; pictures up to 4096 x 4096.
inline Color CoordColor(int x, int y) {
  return RGB(x & 255, y & 255, ((x >> 8) & 15) | (((y >> 8) & 15) << 4));
}
inline Point CoordOf(Color c) {
  return Point{RedOf(c) | ((BlueOf(c) & 15) << 8), GreenOf(c) | ((BlueOf(c) >> 4) << 8)};
}
inline Bitmap CoordPicture(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, CoordColor(x, y));
  return b;
}

// Every block the menu screens ask for, each one line long: the label without its star
// ("*Se_1" prints "Se_1").
inline std::string MenuBlocksUtf8() {
  std::vector<std::string> labels{"*Info_1", "*Info_7", "*Lv_1", "*Re_1", "*Lose_1", "*Bamen_0"};
  for (int n = 0; n <= 7; ++n) labels.push_back("*Se_" + std::to_string(n));
  for (int n = 0; n <= 3; ++n) labels.push_back("*save_" + std::to_string(n));
  for (int n = 0; n <= 6; ++n) labels.push_back("*free_" + std::to_string(n));
  for (int n = 1; n <= 5; ++n) labels.push_back("*free_game_" + std::to_string(n));
  std::string s;
  for (const auto& l : labels) s += l + "\r\n" + l.substr(1) + "\r\nEND\r\n";
  return s;
}

// The demo script's own bytes (CP932).
inline std::string DemoScriptBytes() {
  const auto& a = testing::DemoArchiveBytes();
  return std::string(a.begin() + kScriptOffset, a.end());
}

struct DrawnText {
  int X, Y;
  std::string Utf8;
};

// A game on the demo data whose parts sheets are coordinate pictures and whose script starts
// with the one-line menu blocks (the demo's scenes follow, so the story still plays).
class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() : h_(dir_.Root()) {
    // Sizes that fill each slot's span and hold every piece cut from it.
    struct Sheet {
      int Slot, Width, Height;
    };
    for (Sheet sh :
         {Sheet{13, 230, 286}, Sheet{14, 762, 776}, Sheet{15, 142, 72}, Sheet{16, 104, 130}})
      dir_.SetImageBytes(sh.Slot, testing::DataDir::Bmp24(CoordPicture(sh.Width, sh.Height)));
    dir_.SetScriptBytes(sjis::FromUtf8(MenuBlocksUtf8()) + DemoScriptBytes());
    h_.host.OnText = [this](int x, int y, std::string_view sjisText) {
      texts_.push_back({x, y, sjis::ToUtf8(sjisText)});
    };
  }

  Game& game() { return h_.game; }
  void ClearTexts() { texts_.clear(); }
  const std::vector<DrawnText>& Texts() const { return texts_; }
  // The texts drawn since the last ClearTexts, only their words.
  std::vector<std::string> TextWords() const {
    std::vector<std::string> w;
    for (const auto& t : texts_) w.push_back(t.Utf8);
    return w;
  }
  bool Drew(int x, int y, const std::string& utf8) const {
    for (const auto& t : texts_)
      if (t.X == x && t.Y == y && t.Utf8 == utf8) return true;
    return false;
  }
  std::vector<std::string> NewSounds() const {
    std::vector<std::string> s;
    for (const auto& l : h_.NewLines())
      if (l.rfind("sound ", 0) == 0) s.push_back(l.substr(6, 1));
    return s;
  }
  // Where the screen pixel came from in a coordinate picture.
  Point ScreenSource(int x, int y) { return CoordOf(h_.Screen().PixelAt(x, y)); }
  Point BackSource(int x, int y) { return CoordOf(h_.Back().PixelAt(x, y)); }
  bool ScreenShowsBack(const Rect& r) {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (h_.Screen().PixelAt(x, y) != h_.Back().PixelAt(x, y)) return false;
    return true;
  }
  // Changes the screen as the game does and waits for the wipe to end.
  void GoTo(ScreenId screenNo) {
    game().screen.ChangeScreen(screenNo);
    h_.WaitTransition();
  }

  testing::DataDir dir_;
  testing::GameHarness h_;
  std::vector<DrawnText> texts_;
};

}  // namespace ostaveen::screens_test
