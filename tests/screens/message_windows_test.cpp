// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message windows (every kind's label, window and text origin; a missing label; a block
// without its end) and the interface pieces of the parts sheet in their looks.
#include "screens/message_windows.h"

#include "layout/briefing.h"
#include "layout/message_windows.h"
#include "layout/stage_select.h"
#include "layout/story.h"
#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::ScreenTest;
namespace briefing = layout::briefing;
namespace message = layout::message;
namespace select = layout::select;
namespace sheet = layout::sheet;

class MessageWindowsTest : public ScreenTest {
 protected:
  void SetUp() override { h_.StartToTitle(); }
  MessageWindows& msg() { return game().msg; }
};

struct KindCase {
  MessageKind Kind;
  int N;
  int GroupNo;
  PlayLoop::Outcome PuzzleOutcome;
  const char* Text;  // the block's one line
  Point Origin;
};

TEST_F(MessageWindowsTest, EveryKindPrintsItsBlockAtItsWindowsOrigin) {
  using enum MessageKind;
  constexpr Point portrait = message::kPortraitText, side = message::kSidePanelText,
                  small = message::kSmallWindowText, narration = layout::story::kNarrationText;
  constexpr PlayLoop::Outcome none = PlayLoop::Outcome::None;
  const KindCase cases[] = {
      {Info, 8, 1, none, "Info_1", portrait},
      {Info, 8, 7, none, "Info_7", portrait},
      {GroupDescription, 0, 0, none, "Se_0", side},
      {GroupDescription, 7, 0, none, "Se_7", side},
      {GroupLevel, 1, 0, none, "Lv_1", side},
      {RetryOffer, 1, 0, none, "Re_1", small},
      {Lost, 1, 0, none, "Lose_1", narration},
      {StageList, 0, 0, none, "Bamen_0", small},
      {SaveDefault, 0, 0, none, "save_0", small},
      {FreeGame, 6, 0, none, "free_6", small},
      {FreeGameOutcome, 8, 7, PlayLoop::Outcome::StuckWithoutLives, "free_game_3", portrait},
      {SaveButton, 2, 0, none, "save_2", small},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.Text);
    game().stages.GroupNo = c.GroupNo;
    game().play.PuzzleOutcome = c.PuzzleOutcome;
    ClearTexts();
    msg().ShowMessageBlock(c.Kind, c.N);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].Utf8, c.Text);
    EXPECT_EQ(Texts()[0].X, c.Origin.X);
    EXPECT_EQ(Texts()[0].Y, c.Origin.Y);
  }
}

TEST_F(MessageWindowsTest, AKindOutsideTheTableDrawsNothing) {
  const Bitmap before = h_.Screen();
  for (int kind : {-1, 3, 6, 17, 19}) msg().ShowMessageBlock(MessageKind(kind), 1);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(h_.Screen(), before);
}

// Windows are drawn on the screen only, so restoring the back buffer's pixels removes them.
TEST_F(MessageWindowsTest, WindowsLeaveTheBackBufferAlone) {
  const Bitmap back = h_.Back();
  msg().ShowMessageBlock(MessageKind::SaveDefault, 0);
  EXPECT_TRUE(ScreenShows(message::kSmallWindow));
  msg().ShowMessageBlock(MessageKind::GroupDescription, 1);
  EXPECT_TRUE(ScreenShows(message::kSidePanel));
  const Rect portrait = message::kPortraitWindow;
  game().stages.GroupNo = 1;
  msg().ShowMessageBlock(MessageKind::Info, 8);
  EXPECT_FALSE(ScreenShowsBack(portrait));
  const Point corner{portrait.Right - 1, portrait.Bottom - 1};  // the shade's, and just below
  EXPECT_NE(h_.Screen().PixelAt(corner.X, corner.Y), h_.Back().PixelAt(corner.X, corner.Y));
  EXPECT_EQ(h_.Screen().PixelAt(60, portrait.Bottom), h_.Back().PixelAt(60, portrait.Bottom));
  EXPECT_EQ(h_.Back(), back);
  game().draw.RestoreFromBack(portrait);
  EXPECT_TRUE(ScreenShowsBack(portrait));
}

class MessageScriptTest : public MessageWindowsTest {
 protected:
  void SetUp() override {}
  void StartWith(const char* utf8) {
    dir_.SetScript(utf8);
    h_.StartToTitle();
    ClearTexts();
  }
};

TEST_F(MessageScriptTest, AMissingLabelDrawsTheWindowWithoutText) {
  StartWith("FIRST\r\nSECOND\r\nEND\r\n*Se_1\r\nONE\r\nEND\r\n");
  msg().ShowMessageBlock(MessageKind::GroupDescription, 3);
  EXPECT_TRUE(Texts().empty());  // not the script from its first line
  EXPECT_TRUE(ScreenShows(message::kSidePanel));
}

TEST_F(MessageScriptTest, LinesStepBy20AndABlockWithoutEndStopsAtTheScriptsEnd) {
  StartWith("*Se_1\r\nA\r\nB\r\nC\r\nEND\r\nD\r\n*Re_1\r\nX\r\nY");
  msg().ShowMessageBlock(MessageKind::GroupDescription, 1);
  msg().ShowMessageBlock(MessageKind::RetryOffer, 1);
  std::vector<std::tuple<int, int, std::string>> drawn;
  for (const auto& t : Texts()) drawn.emplace_back(t.X, t.Y, t.Utf8);
  const Point side = message::kSidePanelText, small = message::kSmallWindowText;
  const int step = message::kLineStep;
  const std::vector<std::tuple<int, int, std::string>> expected{{side.X, side.Y, "A"},
                                                                {side.X, side.Y + step, "B"},
                                                                {side.X, side.Y + 2 * step, "C"},
                                                                {small.X, small.Y, "X"},
                                                                {small.X, small.Y + step, "Y"}};
  EXPECT_EQ(drawn, expected);
}

TEST_F(MessageScriptTest, TheLineAfterTheLabelIsAlwaysDrawnEvenWhenItIsEnd) {
  StartWith("*Se_2\r\nEND\r\nEND\r\n");
  msg().ShowMessageBlock(MessageKind::GroupDescription, 2);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].Utf8, "END");
}

struct PartCase {
  const char* What;
  Look State;
  int PieceNo;
  DrawTarget Target;
  Piece Expected;  // the piece of the layout table that lands
};

TEST_F(MessageWindowsTest, PiecesComeFromTheirPlaceInThePartsSheet) {
  game().stages.GroupNo = 1;
  game().stages.GroupProgress[1] = 1;  // stage 1 cleared, stage 2 next, stage 3 closed
  using enum Look;
  constexpr DrawTarget screen = DrawTarget::Screen, back = DrawTarget::Back;
  auto stage = [](const Rect& face, int k) { return Piece{face, select::StagePlace(k)}; };
  auto marker = [](int k) { return Piece{sheet::kStageMarker, select::StageMarkerPlace(k)}; };
  const PartCase cases[] = {
      {"retry", Normal, part::kRetry, screen, briefing::Retry(0)},
      {"retry lit", Lit, part::kRetry, screen, briefing::Retry(1)},
      {"retry inactive", Inactive, part::kRetry, back, briefing::Retry(2)},
      {"outcome button 2", Normal, part::kOutcomeSecond, screen, briefing::OutcomeButton(0, 0)},
      {"outcome button 3 lit", Lit, part::kOutcomeBack, screen, briefing::OutcomeButton(1, 1)},
      {"outcome button 3 inactive", Inactive, part::kOutcomeBack, screen,
       briefing::OutcomeButton(1, 2)},
      {"back", Normal, part::kBack, screen, select::Back(0)},
      {"back lit", Lit, part::kBack, back, select::Back(1)},
      {"group header", Normal, part::kGroupHeader, back, select::kGroupHeader},
      {"group 1", Normal, part::kFirstGroup, screen, select::Group(0, 0)},
      {"group 6 lit", Lit, part::kFirstGroup + 5, screen, select::Group(5, 1)},
      {"group 7", Normal, part::kFirstGroup + 6, screen, select::Group(6, 0)},
      {"group 7 inactive", Inactive, part::kFirstGroup + 6, back, select::GroupInactive(6)},
      {"group 4 closed", Closed, part::kFirstGroup + 3, back, select::GroupClosed(3)},
      {"difficulty header", Normal, part::kDifficultyHeader, screen, select::kDifficultyHeader},
      {"HARD lit", Lit, part::kFirstDifficulty + 2, screen, select::Difficulty(2, 1)},
      {"marker after stage 2", Inactive, part::kFirstStage + 1, screen, marker(1)},
      {"marker after stage 4", Inactive, part::kFirstStage + 3, screen, marker(3)},
      {"stage 1 cleared", Normal, part::kFirstStage, screen, stage(sheet::StageCleared(0), 0)},
      {"stage 1 cleared lit", Lit, part::kFirstStage, screen, stage(sheet::StageCleared(1), 0)},
      {"stage 2 next", Normal, part::kFirstStage + 1, back, stage(sheet::StageNext(0), 1)},
      {"stage 2 next lit", Lit, part::kFirstStage + 1, screen, stage(sheet::StageNext(1), 1)},
      {"stage 3 closed", Normal, part::kFirstStage + 2, screen, stage(sheet::StageClosed(0), 2)},
      {"stage 5 closed", Normal, part::kFirstStage + 4, screen, stage(sheet::StageClosed(0), 4)},
      {"small window", Lit, part::kSmallWindow, screen, message::kSmallWindow},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.What);
    game().msg.DrawPart(c.State, c.PieceNo, c.Target);
    EXPECT_TRUE(c.Target == back ? BackShows(c.Expected) : ScreenShows(c.Expected));
  }
}

// The frame is one pixel larger than the button all round: its border shows around the face.
TEST_F(MessageWindowsTest, InactiveOutcomeButtonsGetTheirFrameFirst) {
  for (auto [piece, button] : {std::pair{part::kOutcomeSecond, briefing::OutcomeButton(0, 2)},
                               {part::kRetry, briefing::Retry(2)}}) {
    SCOPED_TRACE(piece);
    game().msg.DrawPart(Look::Inactive, piece, DrawTarget::Screen);
    const Piece frame = briefing::InactiveFrame(button.Place);
    EXPECT_TRUE(ScreenShows(button));
    EXPECT_EQ(ScreenSource(frame.Place.Left, frame.Place.Top),
              (Point{frame.Source.Left, frame.Source.Top}));
    EXPECT_EQ(ScreenSource(frame.Place.Right - 1, frame.Place.Bottom - 1),
              (Point{frame.Source.Right - 1, frame.Source.Bottom - 1}));
  }
}

TEST_F(MessageWindowsTest, ErasingPiecesRestoreTheBackBufferAndUnknownPiecesDrawNothing) {
  game().msg.DrawPart(Look::Lit, part::kBack, DrawTarget::Screen);
  game().msg.DrawPart(Look::Normal, part::kFirstGroup, DrawTarget::Screen);
  game().msg.DrawPart(Look::Closed, part::kBack, DrawTarget::Screen);  // erases the back button
  EXPECT_TRUE(ScreenShowsBack(select::kBack));
  game().msg.DrawPart(Look::Lit, part::kGroupHeader, DrawTarget::Screen);  // the whole list
  EXPECT_TRUE(ScreenShowsBack(select::kGroupListArea));
  const Bitmap screen = h_.Screen(), back = h_.Back();
  for (auto [state, piece] : {std::pair{3, 1}, {4, 21}, {1, 30}, {0, 90}, {0, 0}, {0, 46}, {0, 99}})
    game().msg.DrawPart(Look(state), piece, DrawTarget::Screen);
  // The erase never writes into the back buffer.
  game().msg.DrawPart(Look::Closed, part::kBack, DrawTarget::Back);
  EXPECT_EQ(h_.Back(), back);
  EXPECT_TRUE(ScreenShowsBack(select::kBack));
  EXPECT_EQ(h_.Screen(), screen);
}

}  // namespace
}  // namespace ostaveen
