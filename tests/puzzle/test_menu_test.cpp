// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/test_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "puzzle/board_screen.h"

namespace ostaveen::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Binary mode keeps each CR LF as it was written. A file that cannot be opened reads as an empty
// string.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* const kSaved = "message    セーブしました   ";

TEST(TestSave, WritesTheFourArraysOfTheBoardInUseWithCrLf) {
  BoardScreen s(9);
  s.Enter();
  s.Deal();
  s.h.ClearLines();
  s.g.MenuClick(s.g.form.TestSave_Btn);
  EXPECT_THAT(s.h.NewLines(), ElementsAre(kSaved));

  const BoardModel& b = s.g.board;
  // Rows are the outer loop, so a line of the file is one board row with a comma after each kind.
  // Right after the deal the live board, the undo copy and the first deal are equal, so one text
  // serves for all three.
  std::string kinds;
  for (int row = 1; row <= 6; ++row) {
    for (int col = 1; col <= 6; ++col) kinds += std::to_string(b.Pai_List.At(col, row)) + ",";
    kinds += "\r\n";
  }
  std::string expected = "Pai_List_Hantei\r\n";
  // Hantei is 0 where a cell holds a tile, so a freshly dealt board gives only zeros.
  for (int row = 1; row <= 6; ++row) expected += "0,0,0,0,0,0,\r\n";
  expected +=
      "\r\nPai_List_Int\r\n" + kinds + "\r\nPai_List2\r\n" + kinds + "\r\nPai_List3\r\n" + kinds;
  EXPECT_EQ(ReadText(s.data.Root() / "test_save.txt"), expected);
}

TEST(TestSave, WritesHanteiOneForEmptyCellsAfterATake) {
  BoardScreen s;
  s.Play();
  s.SetBoard(
      {"1 2 1 . . .", "3 3 . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
  // The take leaves 2 in row 1 and 3 3 in row 2. Hantei then marks the emptied cells with 1, while
  // Pai_List2 keeps the row from before the take, 1 2 1.
  s.TakePair({1, 1}, {3, 1});
  s.g.MenuClick(s.g.form.TestSave_Btn);
  const std::string text = ReadText(s.data.Root() / "test_save.txt");
  const std::string hantei = "Pai_List_Hantei\r\n0,1,1,1,1,1,\r\n0,0,1,1,1,1,\r\n1,1,1,1,1,1,\r\n";
  EXPECT_EQ(text.substr(0, hantei.size()), hantei);
  EXPECT_NE(text.find("Pai_List_Int\r\n2,0,0,0,0,0,\r\n3,3,0,0,0,0,\r\n"), std::string::npos);
  EXPECT_NE(text.find("Pai_List2\r\n1,2,1,0,0,0,\r\n"), std::string::npos);
}

TEST(TestSave, TheFirstSaveIsTestSaveAndEveryLaterOneTestSave2) {
  BoardScreen s;
  s.Enter();
  s.Deal();
  s.g.MenuClick(s.g.form.TestSave_Btn);
  const std::string first = ReadText(s.data.Root() / "test_save.txt");
  EXPECT_FALSE(std::filesystem::exists(s.data.Root() / "test_save2.txt"));
  s.g.board.BoardTiles(BoardTilesOp::Deal);  // another board
  s.g.MenuClick(s.g.form.TestSave_Btn);
  const std::string second = ReadText(s.data.Root() / "test_save2.txt");
  EXPECT_NE(second, "");
  // One changed cell makes the third text differ from the second, which shows that test_save2.txt
  // is written over while the first file stays as it was.
  s.g.board.Pai_List.At(1, 1) = 0;
  s.g.MenuClick(s.g.form.TestSave_Btn);
  EXPECT_EQ(ReadText(s.data.Root() / "test_save.txt"), first);
  EXPECT_NE(ReadText(s.data.Root() / "test_save2.txt"), second);
  EXPECT_THAT(s.h.LinesStartingWith("message "), ElementsAre(kSaved, kSaved, kSaved));
}

TEST(TestSave, AFailedWriteReportsTheErrorAndShowsNoMessage) {
  BoardScreen s;
  s.Enter();
  s.Deal();
  // An existing test_save.txt sends the save to the second name, and the directory standing there
  // cannot be opened as a file to write.
  std::ofstream(s.data.Root() / "test_save.txt") << "earlier";
  std::filesystem::create_directory(s.data.Root() / "test_save2.txt");
  s.h.ClearLines();
  s.g.MenuClick(s.g.form.TestSave_Btn);
  const auto lines = s.h.NewLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("error ", 0), 0u) << lines[0];
  EXPECT_THAT(s.h.LinesStartingWith("message "), IsEmpty());
}

struct EndCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  bool win;
  int lives;
  PlayLoop::Outcome outcome;
  // True when the outcome comes by a wipe, seen as a running Cha_Timer; a loss with lives left is
  // shown in place.
  bool transition;
};

class TestEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(TestEnd, EndsThePuzzleAsAfterARemoval) {
  const EndCase& c = GetParam();
  BoardScreen s;
  s.Play();
  s.g.play.Lives = c.lives;
  s.g.MenuClick(c.win ? s.g.form.Game_Btn1 : s.g.form.Game_Btn2);
  EXPECT_EQ(s.g.play.PuzzleOutcome, c.outcome);
  EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Over);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Outcome);
  EXPECT_EQ(s.g.form.Cha_Timer.Enabled(), c.transition);
  EXPECT_EQ(s.g.stages.AnyStageWon, c.outcome == PlayLoop::Outcome::Cleared ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    WinAndLose, TestEnd,
    ::testing::Values(EndCase{"Win", true, 3, PlayLoop::Outcome::Cleared, true},
                      EndCase{"LoseWithLives", false, 2, PlayLoop::Outcome::StuckWithLives, false},
                      EndCase{"LoseWithoutLives", false, 0, PlayLoop::Outcome::StuckWithoutLives,
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TestEnd, LoseDuringTheAppearanceCountsAsAWinBeforeTheFirstCount) {
  BoardScreen s;
  s.Enter();
  s.Deal();
  // Two of the ten ticks that 9 kinds take to appear. TilesLeft is first counted when play starts,
  // so it is still 0 here, and a board with no tiles left is decided as cleared.
  s.h.Wait(2 * 70);
  ASSERT_EQ(s.g.board.TilesLeft, 0);
  s.g.MenuClick(s.g.form.Game_Btn2);
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::Cleared);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Outcome);
  EXPECT_FALSE(s.g.form.Shi_Timer.Enabled());
}

TEST(TestEnd, DoesNothingDuringATransition) {
  BoardScreen s;
  s.g.screen.ChangeScreen(ScreenId::Board);
  // This is 200 ms into a wipe of 1100. ScreenNo already names the board, so the screen number
  // alone cannot tell that play has not begun; both clicks must leave the step at Entered.
  s.h.Wait(200);
  s.g.MenuClick(s.g.form.Game_Btn1);
  s.g.MenuClick(s.g.form.Game_Btn2);
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::None);
  EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Entered);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Board);
}

}  // namespace
}  // namespace ostaveen::testing
