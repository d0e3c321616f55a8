// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test support for the scenario rooms: a demo data folder whose script part a test writes, a
// game on the virtual clock started to the title, a story scene started the way the stage
// select starts one, and the texts the game draws recorded with where they went.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/sjis.h"
#include "support/game_harness.h"

namespace ostaveen::testing {

// The words every fixture script defines above its scenes: the command codes, two backgrounds,
// faces of both characters and the animation switches (the demo script's own words).
inline constexpr std::string_view kFixtureDefinitions =
    "背景=1\nCG=2\n体験版終了=3\nアニメ=4\n顔=5\n場面終了=6\n"
    "部屋=1\n通り=2\n"
    "ハル=1\nハル笑顔=2\nソラ=6\nソラ笑顔=7\n"
    "目パチON=2\n口パクON=3\n動き3ON=4\n動き4ON=5\n"
    "目パチOFF=6\n口パクOFF=7\n動き3OFF=8\n動き4OFF=9\n";

struct DrawnText {
  int X = 0;
  int Y = 0;
  std::string Text;  // UTF-8
  friend bool operator==(const DrawnText&, const DrawnText&) = default;
  friend std::ostream& operator<<(std::ostream& os, const DrawnText& t) {
    return os << "(" << t.X << ", " << t.Y << ") \"" << t.Text << "\"";
  }
};

constexpr Point kPromptAt{560, 435};

class StoryFixture : public ::testing::Test {
 protected:
  // Writes the fixture definitions followed by `scenes` as the script, and starts the game to
  // the title. Pictures a test replaces must be set in `dir` before.
  void Load(std::string_view scenes, bool drawText = false) {
    dir.SetScript(std::string(kFixtureDefinitions) + std::string(scenes));
    h = std::make_unique<GameHarness>(dir.Root(), 1, drawText);
    h->host.OnText = [this](int x, int y, std::string_view sjisText) {
      DrawnText t{x, y, sjis::ToUtf8(sjisText)};
      if (t.X == kPromptAt.X) {
        prompts.push_back(t);
      } else {
        texts.push_back(t);
      }
    };
    h->StartToTitle();
  }

  Game& game() { return h->game; }

  // The stage select's road into a group's scene: stage number inside the group, then screen 6.
  void StartScene(int stageInGroup = 0) {
    game().stages.GroupNo = 1;
    game().stages.StageInGroup = stageInGroup;
    texts.clear();
    game().screen.ChangeScreen(ScreenId::Story);
    h->WaitTransition();
  }

  // The texts drawn since the last call (prompts apart).
  std::vector<DrawnText> TakeTexts() {
    std::vector<DrawnText> out;
    out.swap(texts);
    return out;
  }
  std::vector<DrawnText> ClickAndTake() {
    texts.clear();
    h->Click(320, 240);
    return TakeTexts();
  }
  std::vector<std::string> Errors() const { return h->LinesStartingWith("error "); }

  DataDir dir;
  std::unique_ptr<GameHarness> h;
  std::vector<DrawnText> texts;
  std::vector<DrawnText> prompts;
};

// Lines of a narration page as the game draws them: rows at x 45 from y 390, 20 apart.
inline std::vector<DrawnText> NarrationPage(std::vector<std::string> lines) {
  std::vector<DrawnText> out;
  for (std::size_t r = 0; r < lines.size(); ++r) out.push_back({45, 390 + 20 * int(r), lines[r]});
  return out;
}
inline std::vector<DrawnText> PageAt(Point origin, std::vector<std::string> lines) {
  std::vector<DrawnText> out;
  for (std::size_t r = 0; r < lines.size(); ++r)
    out.push_back({origin.X, origin.Y + 20 * int(r), lines[r]});
  return out;
}

// A picture of one colour, for frames and pictures whose pixels a test follows.
inline std::vector<std::uint8_t> SolidBmp(int w, int h, Color c) {
  Bitmap b(w, h);
  b.Fill(c);
  return DataDir::Bmp24(b);
}

}  // namespace ostaveen::testing
