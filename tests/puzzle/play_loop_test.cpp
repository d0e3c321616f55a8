// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/play_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "puzzle/board_screen.h"
#include "puzzle/solver.h"

namespace ostaveen::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 6 x 6 board with one pair to take, 1 at (1,1) and (2,1), after which nothing can be taken.
const std::vector<std::string> kLastMoveBoard = {
    "1 1 2 3 . .", "4 5 . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .",
};
// Only the last pair is left.
const std::vector<std::string> kLastPairBoard = {
    "7 . . . . .", "7 . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .",
};

TEST(Appearance, KindByKindOnSeventyMillisecondTicksThenPlayStarts) {
  for (int stage : {1, 2}) {
    BoardScreen s(3, 1, stage);
    s.Enter();
    s.Deal();
    s.Sounds();
    const int kinds = s.Kinds();
    BoardModel& b = s.g.board;
    for (int t = 0; t <= kinds; ++t) {
      s.h.Wait(70);
      if (t < kinds) {
        EXPECT_THAT(s.Sounds(), ElementsAre(2)) << "tick " << t;
        EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Appearing);
      } else {
        EXPECT_THAT(s.Sounds(), ElementsAre(2, 3)) << "tick " << t;
      }
      // Exactly the kinds up to t show.
      for (int col = 1; col <= b.BoardCols; ++col)
        for (int row = 1; row <= b.BoardRows; ++row) {
          const bool shown = b.Pai_List.At(col, row) <= t;
          EXPECT_EQ(s.ShowsTile(col, row, 1), shown) << "tick " << t;
        }
    }
    EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Play);
    EXPECT_FALSE(s.g.form.Shi_Timer.Enabled());
    EXPECT_EQ(s.g.board.TilesLeft, 4 * kinds);
    EXPECT_EQ(s.g.board.MovesLeft, puzzle::CountMoves(b.Pai_List).MovesLeft);
    EXPECT_EQ(s.g.play.Lives, 3);
    EXPECT_EQ(s.g.play.Hints, 3);
    // Buttons in their normal face, three lit LIFE and HINT icons.
    EXPECT_TRUE(s.ShowsPiece(RectWH(402, 445, 50, 14), 17, RectWH(0, 0, 50, 14)));
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(s.ShowsPiece(RectWH(86 + 33 * i, 445, 28, 14), 17, RectWH(50, 0, 28, 14)));
      EXPECT_TRUE(s.ShowsPiece(RectWH(460 + 33 * i, 445, 28, 14), 17, RectWH(78, 0, 28, 14)));
    }
  }
}

TEST(Appearance, APressShowsEveryTileAndStartsPlayWithoutSelecting) {
  BoardScreen s;
  s.Enter();
  s.Deal();
  s.h.Wait(3 * 70);
  s.Sounds();
  s.PressCell(3, 3);
  EXPECT_THAT(s.Sounds(), ElementsAre(3));
  EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Play);
  EXPECT_FALSE(s.g.form.Shi_Timer.Enabled());
  for (int col = 1; col <= 6; ++col)
    for (int row = 1; row <= 6; ++row) EXPECT_TRUE(s.ShowsTile(col, row, 1));
  s.h.Release(0, 0);
  EXPECT_EQ(s.g.board.SelX, 0);
  EXPECT_FALSE(s.g.form.J_Timer.Enabled());
  s.h.Wait(1000);
  EXPECT_THAT(s.Sounds(), IsEmpty());
}

TEST(Play, SelectDeselectAndTakeWithTheirSoundsThenTheRemovalSequence) {
  BoardScreen s;
  s.Play();
  s.SetBoard(
      {"1 2 1 . . .", "3 1 . . . .", "2 3 . . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
  BoardModel& b = s.g.board;
  Form& f = s.g.form;

  s.ClickCell(1, 1);  // select
  EXPECT_THAT(s.Sounds(), ElementsAre(2));
  EXPECT_EQ(b.SelX, 1);
  EXPECT_TRUE(s.ShowsTile(1, 1, 2));
  EXPECT_FALSE(f.J_Timer.Enabled());
  s.ClickCell(1, 1);  // the same tile again: deselect
  EXPECT_THAT(s.Sounds(), ElementsAre(2));
  EXPECT_EQ(b.SelX, 0);
  EXPECT_TRUE(s.ShowsTile(1, 1, 1));
  s.ClickCell(1, 1);
  s.ClickCell(2, 3);  // another kind: refused
  EXPECT_THAT(s.Sounds(), ElementsAre(2, 4));
  EXPECT_EQ(b.SelX, 0);
  s.ClickCell(1, 1);
  s.ClickCell(4, 4);  // an empty cell: silent deselect
  EXPECT_THAT(s.Sounds(), ElementsAre(2));
  EXPECT_EQ(b.SelX, 0);
  s.ClickCell(1, 1);
  s.h.Click(600, 20);  // outside the board
  EXPECT_THAT(s.Sounds(), ElementsAre(2, 4));
  EXPECT_EQ(b.SelX, 0);
  EXPECT_FALSE(f.J_Timer.Enabled());

  const puzzle::Board before = b.Pai_List;
  s.ClickCell(1, 1);
  s.PressCell(3, 1);  // the take; the release starts the removal sequence
  EXPECT_THAT(s.Sounds(), ElementsAre(2, 2));
  EXPECT_TRUE(s.ShowsKind(1, 1, 1, 2));  // both still show, shaded, on emptied cells
  EXPECT_TRUE(s.ShowsKind(3, 1, 1, 2));
  EXPECT_EQ(b.Pai_List2, before);
  EXPECT_FALSE(f.J_Timer.Enabled());
  s.h.Release(0, 0);
  EXPECT_TRUE(f.J_Timer.Enabled());

  s.h.Wait(300);  // the pair is erased
  EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::PairErased);
  EXPECT_TRUE(s.ShowsErased(1, 1));
  EXPECT_TRUE(s.ShowsErased(3, 1));
  EXPECT_EQ(b.SelX, 0);
  EXPECT_EQ(b.Pai_List.At(2, 1), 2);  // gaps not closed yet
  s.h.Wait(300);                      // gaps closed, recounted, decided
  EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Play);
  EXPECT_FALSE(f.J_Timer.Enabled());
  EXPECT_EQ(b.Pai_List,
            puzzle::board_text::BoardFromText({"2 . . . . .", "3 1 . . . .", "2 3 . . . .",
                                               ". . . . . .", ". . . . . .", ". . . . . ."}));
  EXPECT_TRUE(s.ShowsTile(1, 1, 1));
  EXPECT_TRUE(s.ShowsErased(2, 1));
  EXPECT_EQ(s.g.board.TilesLeft, 5);
  EXPECT_EQ(s.g.board.MovesLeft, 2);  // 2 over 2 in column 1, 3 and 3 diagonally
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::None);
  EXPECT_THAT(s.Sounds(), IsEmpty());
}

constexpr Color kPromptKey = RGB(255, 0, 255);
constexpr Color kPromptFace0 = RGB(0, 200, 0);
constexpr Color kPromptFace1 = RGB(0, 0, 200);

// A continue prompt whose two faces tell apart, each keyed by its top-left pixel.
void TwoFacedPrompt(DataDir& data) {
  Bitmap prompt(53, 40);
  prompt.Fill(kPromptFace0);
  for (int y = 20; y < 40; ++y)
    for (int x = 0; x < 53; ++x) prompt.SetPixel(x, y, kPromptFace1);
  prompt.SetPixel(0, 0, kPromptKey);
  prompt.SetPixel(0, 20, kPromptKey);
  data.SetImageBytes(8, DataDir::Bmp24(prompt));
}

TEST(Play, TakingTheLastPairLeadsToTheClearedOutcomeByATransition) {
  BoardScreen s(1, 1, 1, 1, 1, TwoFacedPrompt);
  s.Play();
  s.SetBoard(kLastPairBoard);
  s.ClickCell(1, 1);
  s.ClickCell(1, 2);
  s.h.Wait(300);
  EXPECT_TRUE(s.ShowsErased(1, 1));
  EXPECT_TRUE(s.ShowsErased(1, 2));
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Board);
  s.h.Wait(300);
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::Cleared);
  EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Over);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Outcome);
  EXPECT_TRUE(s.g.form.Cha_Timer.Enabled());
  EXPECT_EQ(s.g.stages.AnyStageWon, 1);
  EXPECT_EQ(s.g.stages.GroupProgress[1], 1);
  // Above the message, the board area of the composed screen is the cleared picture.
  EXPECT_TRUE(SameRegion(s.h.Back(), RectWH(206, 114, 228, 86), s.g.res.ArchiveImage(22),
                         Rect{0, 0, 228, 86}));

  s.h.Wait(kWipeMs);
  EXPECT_FALSE(s.g.form.Cha_Timer.Enabled());
  EXPECT_TRUE(s.ShowsBack(Rect{0, 0, 640, 480}));
  Timer& shi = s.g.form.Shi_Timer;
  EXPECT_TRUE(shi.Enabled());
  EXPECT_EQ(shi.Interval(), 200);
  const auto promptColour = [&s] { return s.h.Screen().PixelAt(300, 310) & 0xFFFFFF; };
  EXPECT_EQ(promptColour(), kPromptFace0);  // composed in its normal face
  s.h.Wait(200);                            // ticks 0 and 1: the other face
  EXPECT_EQ(promptColour(), kPromptFace1);
  s.h.Wait(200);
  EXPECT_EQ(promptColour(), kPromptFace1);
  s.h.Wait(200);  // ticks 2 and 3: the normal face
  EXPECT_EQ(promptColour(), kPromptFace0);
  s.h.Wait(2 * 200);
  EXPECT_EQ(promptColour(), kPromptFace1);
}

TEST(Play, StuckWithLivesLeftShowsTheOutcomeInPlace) {
  BoardScreen s;
  s.Play();
  s.g.play.Lives = 2;
  s.SetBoard(kLastMoveBoard);
  s.TakePair({1, 1}, {2, 1});
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::StuckWithLives);
  EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Over);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Outcome);
  EXPECT_FALSE(s.g.form.Cha_Timer.Enabled());
  EXPECT_FALSE(s.g.form.J_Timer.Enabled());
  EXPECT_EQ(s.g.stages.AnyStageWon, 0);
  EXPECT_TRUE(s.ShowsPiece(RectWH(188, 445, 50, 14), 17, RectWH(0, 14, 50, 14)));
  EXPECT_FALSE(s.ShowsTile(1, 1, 1));  // darkened
  EXPECT_TRUE(s.g.form.Shi_Timer.Enabled());
  EXPECT_EQ(s.g.form.Shi_Timer.Interval(), 200);
}

TEST(Play, StuckWithoutLivesComesByATransitionOverTheDarkenedEmptyBoard) {
  BoardScreen s;
  s.Play();
  s.g.play.Lives = 0;
  s.SetBoard(kLastMoveBoard);
  const Bitmap backBefore = s.h.Back();
  s.TakePair({1, 1}, {2, 1});
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::StuckWithoutLives);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Outcome);
  EXPECT_TRUE(s.g.form.Cha_Timer.Enabled());
  // The back buffer (no tiles) is darkened as a whole.
  for (Point p : {Point{5, 5}, Point{300, 100}, Point{630, 470}}) {
    const Color was = backBefore.PixelAt(p.X, p.Y), now = s.h.Back().PixelAt(p.X, p.Y);
    EXPECT_EQ(RedOf(now), RedOf(was) * 80 / 255);
    EXPECT_EQ(GreenOf(now), GreenOf(was) * 80 / 255);
  }
  s.h.Wait(kWipeMs);
  EXPECT_TRUE(s.ShowsBack(Rect{0, 0, 640, 480}));
  EXPECT_TRUE(s.g.form.Shi_Timer.Enabled());
}

struct LeaveCase {
  PlayLoop::Outcome outcome;
  int group;
  ScreenId screen;
};

TEST(OutcomeScreen, APressStopsTheBlinkAndTheReleaseLeaves) {
  using enum PlayLoop::Outcome;
  const LeaveCase cases[] = {{Cleared, 1, ScreenId::Story},
                             {Cleared, 7, ScreenId::Briefing},
                             {StuckWithLives, 1, ScreenId::Briefing},
                             {StuckWithoutLives, 1, ScreenId::Briefing},
                             {GaveUp, 7, ScreenId::Briefing}};
  for (const LeaveCase& c : cases) {
    BoardScreen s(1, c.group);
    s.Play();
    s.g.play.PuzzleOutcome = c.outcome;
    s.g.screen.ScreenNo = ScreenId::Outcome;
    s.g.play.BoardCommand(BoardCommandCode::StartBlink);
    s.h.Wait(400);
    s.h.Press(10, 10);
    EXPECT_FALSE(s.g.form.Shi_Timer.Enabled());
    s.h.Release(10, 10);
    EXPECT_EQ(s.g.screen.ScreenNo, c.screen) << int(c.outcome) << " " << c.group;
    EXPECT_TRUE(s.g.form.Cha_Timer.Enabled());
  }
}

// Board buttons are taken during the removal sequence; once the board screen is left, the
// removal ticks must not draw over the next screen nor decide an outcome from there.
TEST(Mend, AGiveUpDuringTheRemovalSequenceStopsIt) {
  for (int ticksBeforeGiveUp : {0, 1}) {
    BoardScreen s;
    s.Play();
    s.SetBoard(kLastMoveBoard);
    s.ClickCell(1, 1);
    s.ClickCell(2, 1);
    s.h.Wait(300 * ticksBeforeGiveUp);
    const PlayLoop::Step step = s.g.play.PuzzleStep;
    const puzzle::Board board = s.g.board.Pai_List;
    s.ClickAt(kGiveUpButton);
    EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Briefing);
    EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::GaveUpWithLives);
    s.Sounds();
    s.h.Wait(3 * 300);
    EXPECT_FALSE(s.g.form.J_Timer.Enabled());
    EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Briefing) << "no outcome screen from the briefing";
    EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::GaveUpWithLives);
    EXPECT_EQ(s.g.play.PuzzleStep, step);
    EXPECT_EQ(s.g.board.Pai_List, board);
  }
}

// A give-up before the first tick still gets its deal: the retry the briefing offers needs it.
TEST(Mend, AGiveUpBeforeTheDealStillDeals) {
  BoardScreen s;
  s.Enter();
  s.ClickAt(kGiveUpButton);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Briefing);
  s.h.Wait(300);
  EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Appearing);
  EXPECT_NE(s.g.board.Pai_List3.At(6, 6), 0);
  EXPECT_FALSE(s.g.form.J_Timer.Enabled());
}

// True when some row has an empty cell left of a tile: rows always close to the left.
bool GapInsideARow(const puzzle::Board& b) {
  for (int row = 1; row <= b.Rows; ++row)
    for (int col = 2; col <= b.Cols; ++col)
      if (b.HasTile(col, row) && !b.HasTile(col - 1, row)) return true;
  return false;
}

// A second take during the first one's removal would snapshot a board with gaps for the undo.
TEST(Mend, CellPressesWaitForTheRemovalSequenceToEnd) {
  const std::vector<std::string> start = {"1 2 1 . . .", "3 1 . . . .", "2 3 . . . .",
                                          ". . . . . .", ". . . . . .", ". . . . . ."};
  // From the take's press (before its release), after the release, and after the first tick.
  for (int phase : {0, 1, 2}) {
    SCOPED_TRACE(phase);
    BoardScreen s;
    s.Play();
    s.SetBoard(start);
    s.ClickCell(1, 1);
    s.PressCell(3, 1);  // the take
    s.Sounds();
    if (phase >= 1) s.h.Release(0, 0);
    if (phase == 2) s.h.Wait(300);
    // The 3 at (1, 2) twice (a deselect, then a select) and its diagonal partner: a take.
    s.ClickCell(1, 2);
    s.ClickCell(1, 2);
    s.ClickCell(2, 3);
    EXPECT_THAT(s.Sounds(), IsEmpty());
    if (phase == 0) s.h.Release(0, 0);
    s.h.Wait(2 * 300);
    EXPECT_EQ(s.g.play.PuzzleStep, PlayLoop::Step::Play);
    EXPECT_EQ(s.g.board.TilesLeft, 5) << "only the first pair was taken";
    EXPECT_EQ(s.g.board.Pai_List.At(1, 2), 3);
    s.ClickAt(kUndoButton);
    EXPECT_FALSE(GapInsideARow(s.g.board.Pai_List))
        << puzzle::board_text::BoardToText(s.g.board.Pai_List);
    EXPECT_EQ(s.g.board.Pai_List, puzzle::board_text::BoardFromText(start));
    EXPECT_EQ(s.g.board.MovesLeft, puzzle::CountMoves(s.g.board.Pai_List).MovesLeft);
    // Play goes on as before: a pair is taken again.
    s.TakePair({1, 2}, {2, 3});
    EXPECT_EQ(s.g.board.TilesLeft, 5);
  }
}

std::uint64_t FirstClearableSeed() {
  for (std::uint64_t seed = 1;; ++seed) {
    puzzle::DealRandom rng(seed);
    puzzle::Board board;
    puzzle::Deal(board, 6, 6, rng);
    if (puzzle::Solve(board)) return seed;
  }
}

TEST(Play, ARealDealPlayedToAWinByClicks) {
  const std::uint64_t seed = FirstClearableSeed();
  BoardScreen s(seed);
  s.Play();
  const auto takes = puzzle::Solve(s.g.board.Pai_List);
  ASSERT_TRUE(takes.has_value());
  for (std::size_t i = 0; i < takes->size(); ++i) {
    const auto& [a, b] = (*takes)[i];
    ASSERT_EQ(s.g.screen.ScreenNo, ScreenId::Board);
    s.ClickCell(a.Col, a.Row);
    s.ClickCell(b.Col, b.Row);
    EXPECT_TRUE(s.g.form.J_Timer.Enabled()) << "take " << i;
    s.h.Wait(600);
  }
  EXPECT_EQ(s.g.board.TilesLeft, 0);
  EXPECT_EQ(s.g.play.PuzzleOutcome, PlayLoop::Outcome::Cleared);
  EXPECT_EQ(s.g.screen.ScreenNo, ScreenId::Outcome);
  s.h.WaitTransition();
  const Bitmap& cleared = s.g.res.ArchiveImage(22);
  const Rect board = s.g.board.BoardRect();
  const Rect banner = RectWH(163, 200, 306, 62);
  // Away from the message and the prompt, the board area shows the cleared picture.
  EXPECT_TRUE(SameRegion(s.h.Screen(), RectWH(board.Left, board.Top, 228, 80), cleared,
                         Rect{0, 0, 228, 80}));
  EXPECT_FALSE(s.ShowsPiece(banner, 19, banner));
  EXPECT_EQ(s.g.stages.AnyStageWon, 1);
  EXPECT_EQ(s.g.stages.GroupProgress[1], 1);
}

}  // namespace
}  // namespace ostaveen::testing
