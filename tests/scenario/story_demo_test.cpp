// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The demo data set's opening scene played from its first line to its end command with clicks,
// as a player would, with text drawn; pictures of a narration page, dialogue pages and the
// panning CG are written to the build's screenshots folder for a person to look at.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>

#include "frontends/qt/support/qt_image.h"
#include "scenario/story_fixture.h"

namespace ostaveen::testing {
namespace {

void EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "ostaveen_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);  // lives for the rest of the test run
}

const std::filesystem::path kShots = std::filesystem::path(OSTAVEEN_BIN_DIR) / ".." / "screenshots";

class DemoSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    h = std::make_unique<GameHarness>(dir.Root(), 1, /*drawText=*/true);
    h->host.OnText = [this](int x, int y, std::string_view t) {
      if (x != kPromptAt.X) texts.push_back({x, y, sjis::ToUtf8(t)});
    };
    h->StartToTitle();
    std::filesystem::create_directories(kShots);
  }
  void Shot(const char* name) { EXPECT_TRUE(qt::SavePng(h->Screen(), kShots / name)); }
  bool Drew(std::string_view text, int x = -1, int y = -1) const {
    for (const DrawnText& t : texts)
      if (t.Text == text && (x < 0 || (t.X == x && t.Y == y))) return true;
    return false;
  }

  DataDir dir;
  std::unique_ptr<GameHarness> h;
  std::vector<DrawnText> texts;
};

TEST_F(DemoSceneTest, TheOpeningScenePlaysToItsEndCommand) {
  Game& game = h->game;
  game.stages.GroupNo = 1;
  game.stages.StageInGroup = 0;
  game.screen.ChangeScreen(ScreenId::Story);
  h->WaitTransition();
  h->Wait(400);  // the prompt shows
  ASSERT_TRUE(Drew("土曜日の朝。ハルの部屋は、今日もにぎやかに散らかっている。", 45, 390));
  Shot("story_narration.png");

  int clicks = 0, speakerTurns = 0;
  bool panShot = false, cgDialogueShot = false;
  int lastPos = game.story.ScriptPos;
  while (game.story.ScriptPos != 0 && clicks < 100) {
    if (game.form.TransitionRunning()) {
      h->WaitTransition();
      continue;
    }
    if (game.screen.ScreenNo == ScreenId::CgViewer && game.form.CG_Timer.Enabled()) {
      h->Wait(40 * 130);  // half way up the picture
      if (!panShot) Shot("story_cg_pan.png");
      panShot = true;
      while (game.form.CG_Timer.Enabled()) h->Wait(40);
      continue;
    }
    ASSERT_EQ(game.screen.ScreenNo, ScreenId::Story);
    h->Click(320, 240);
    ++clicks;
    h->Wait(400);
    if (game.form.TransitionRunning()) continue;
    ASSERT_NE(game.story.ScriptPos, lastPos) << "the scene did not move on";
    lastPos = game.story.ScriptPos;
    if (game.story.CurrentFace != 0 && game.form.Text_Timer.Tag >= 4) {
      ++speakerTurns;
      // Haru answering Sora: both boxes, Sora's dimmed.
      if (speakerTurns == 2) Shot("story_dialogue.png");
      if (game.stages.CgNo == 1 && game.anim.AnimEnabled == 1 && !cgDialogueShot) {
        Shot("story_cg_dialogue.png");
        cgDialogueShot = true;
      }
    }
  }
  EXPECT_EQ(game.story.ScriptPos, 0) << "the end-of-scene command was not reached";
  EXPECT_TRUE(panShot);
  EXPECT_TRUE(cgDialogueShot);
  EXPECT_GE(speakerTurns, 6);
  EXPECT_TRUE(h->LinesStartingWith("error ").empty());
  // Every line of the scene was shown, in its window or box.
  EXPECT_TRUE(Drew("ハル、そろそろ出かけるよ。", 195, 35));
  EXPECT_TRUE(Drew("ま、待ってソラ！", 147, 373));
  EXPECT_TRUE(Drew("右は赤いしましま、左は青い水玉。", 45, 410));
  EXPECT_TRUE(Drew("同じ柄を２つずつ、だね。", 147, 393));
  // The end-of-scene step takes the game to the briefing of the group's first stage.
  h->WaitTransition();
  EXPECT_EQ(game.screen.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(game.stages.StageInGroup, 1);
}

}  // namespace
}  // namespace ostaveen::testing
