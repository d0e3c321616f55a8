// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's script store on a loaded archive: scene labels from the group and scene numbers,
// the first definition of a Name deciding a command line's code, and the CG names.
#include <gtest/gtest.h>

#include "assets/blend.h"
#include "scenario/story_fixture.h"

namespace ostaveen::testing {
namespace {

class ScriptStoreTest : public StoryFixture {};

TEST_F(ScriptStoreTest, SceneLabelsComeFromTheGroupAndTheSceneNumber) {
  Load("*e_1_0 \n*E_1_0\nA\n*e_1_2\nB\n");
  ScriptStore& s = game().script;
  EXPECT_EQ(s.SceneLabel(1, 0), "*e_1_0");
  EXPECT_EQ(s.SceneLabel(1, 2), "*e_1_2");
  // The line with a trailing blank is no label; the one with a capital E is.
  EXPECT_EQ(s.Line(s.SceneStartLine(1, 0)), "A");
  EXPECT_EQ(s.Line(s.SceneStartLine(1, 2)), "B");
  EXPECT_EQ(s.SceneStartLine(1, 1), 0);
  EXPECT_EQ(s.SceneLabel(12, 0), "*e_12_0");
  EXPECT_EQ(s.SceneStartLine(12, 0), 0);
}

// A lower line that carries a defined Name is a command with the code of the first definition;
// its own Value is only the argument.
TEST_F(ScriptStoreTest, ALaterLineWithADefinedNameIsACommandOfTheFirstDefinition) {
  Load("Bg=1\n*e_1_0\n背景=部屋\nn1\nBG=7\nn2\n場面終了=0\n");
  EXPECT_EQ(game().script.ScriptValue("bG"), 1);
  StartScene();
  TakeTexts();
  game().story.ScriptPos = game().script.SceneStartLine(1, 0) + 2;
  EXPECT_EQ(game().script.LineCommand(game().story.ScriptPos), 1);
  h->Click(320, 240);  // a background command whose argument "7" is no word: the plain picture
  h->WaitTransition();
  Bitmap plain(640, 480);
  const Bitmap& one = game().res.ArchiveImage(1);
  CopyRect(plain, Rect{0, 0, 640, 480}, one, Rect{0, 0, one.Width(), one.Height()});
  EXPECT_EQ(h->Back(), plain);
  EXPECT_EQ(TakeTexts(), NarrationPage({"n2"}));
}

TEST(FindCG, ComparesTheNamesByteForByte) {
  EXPECT_EQ(ScriptStore::FindCG("f01.bmp"), 1);
  EXPECT_EQ(ScriptStore::FindCG("f05.bmp"), 3);  // the table's position, not the name's digits
  EXPECT_EQ(ScriptStore::FindCG("f06.bmp"), 6);
  EXPECT_EQ(ScriptStore::FindCG("F01.BMP"), 0);
  EXPECT_EQ(ScriptStore::FindCG("f01.bmp "), 0);
  EXPECT_EQ(ScriptStore::FindCG(""), 0);
}

}  // namespace
}  // namespace ostaveen::testing
