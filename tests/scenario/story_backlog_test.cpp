// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The story backlog: every page the player has seen in the scene, in order, with the face shown
// beside it; kept over background changes and CGs, cleared when the next scene starts.
#include "scenario/story_backlog.h"

#include <gtest/gtest.h>

#include "scenario/story_fixture.h"

namespace ostaveen {

// GoogleTest finds this by argument-dependent lookup: a page as its face and its lines.
inline void PrintTo(const BacklogPage& page, std::ostream* out) {
  *out << "face " << page.Face << ":";
  for (const auto& l : page.LinesSjis) *out << " \"" << sjis::ToUtf8(l) << "\"";
}

}  // namespace ostaveen

namespace ostaveen::testing {
namespace {

class StoryBacklogTest : public StoryFixture {
 protected:
  const std::vector<BacklogPage>& Pages() { return game().story.Backlog.Pages(); }
  static BacklogPage Page(int face, std::vector<std::string> linesUtf8) {
    BacklogPage p{face, {}};
    for (const auto& l : linesUtf8) p.LinesSjis.push_back(sjis::FromUtf8(l));
    return p;
  }
};

TEST_F(StoryBacklogTest, HoldsTheScenesPagesInOrderWithTheirFaces) {
  Load(
      "*e_1_0\n背景=部屋\nそとは雨。\nしずかな朝。\n＜\n"
      "顔=ハル\nおはよう！\n"
      "顔=ソラ笑顔\nねむい……\nあと五分。\n"
      "背景=通り\n外に出た。\n"
      "CG=f02.bmp\n帰り道。\n"
      "場面終了=0\n"
      "*e_1_1\n背景=部屋\n次の場面。\n場面終了=0\n");
  StartScene();
  EXPECT_EQ(Pages(), (std::vector<BacklogPage>{Page(0, {"そとは雨。", "しずかな朝。"})}));
  h->Click(320, 240);  // Haru speaks in box 1
  h->Click(320, 240);  // Sora in box 2
  h->Click(320, 240);  // a new background: the page after it comes by itself after the wipe
  h->WaitTransition();
  h->Click(320, 240);  // a still CG, and the same again
  h->WaitTransition();
  ASSERT_EQ(game().screen.ScreenNo, ScreenId::Story);
  const std::vector<BacklogPage> scene = {
      Page(0, {"そとは雨。", "しずかな朝。"}), Page(1, {"おはよう！"}),
      Page(7, {"ねむい……", "あと五分。"}), Page(0, {"外に出た。"}), Page(0, {"帰り道。"})};
  EXPECT_EQ(Pages(), scene);
  // Nothing the game redraws by itself (the blinking prompt) is a page.
  h->Wait(2000);
  EXPECT_EQ(Pages(), scene);

  // The scene's end, the briefing, and the next scene: only its own pages.
  h->Click(320, 240);
  h->WaitTransition();
  ASSERT_EQ(game().screen.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(Pages(), scene) << "kept until a scene starts";
  StartScene(1);
  EXPECT_EQ(Pages(), (std::vector<BacklogPage>{Page(0, {"次の場面。"})}));
}

TEST_F(StoryBacklogTest, AScriptOfEndlessPagesKeepsOnlyTheNewest) {
  std::string scene = "*e_1_0\n背景=部屋\n";
  const int pages = int(StoryBacklog::kMaxPages) + 20;
  for (int i = 1; i <= pages; ++i) scene += "p" + std::to_string(i) + "\n＜\n";
  Load(scene + "場面終了=0\n");
  StartScene();
  for (int i = 1; i < pages; ++i) h->Click(320, 240);
  ASSERT_EQ(Pages().size(), StoryBacklog::kMaxPages);
  EXPECT_EQ(Pages().front(), Page(0, {"p21"}));
  EXPECT_EQ(Pages().back(), Page(0, {"p" + std::to_string(pages)}));
}

}  // namespace
}  // namespace ostaveen::testing
