// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message windows (every kind's label, window and text origin; a missing label; a block
// without its end) and the interface pieces of the parts sheet in their looks.
#include "screens/message_windows.h"

#include "screen_test_support.h"

namespace ostaveen {
namespace {

using screens_test::ScreenTest;

// Calls the message windows directly on a started game, so a test chooses the kind, number and
// game state itself instead of steering through the menus.
class MessageWindowsTest : public ScreenTest {
 protected:
  void SetUp() override { h_.StartToTitle(); }
  MessageWindows& msg() { return game().msg; }
};

struct KindCase {
  int Kind, N;
  // Game state set before the call, because some labels depend on it: kind 0 with number 8 prints
  // Info_1 in group 1 but Info_7 in group 7.
  int GroupNo, PuzzleOutcome;
  const char* Text;  // the block's one line
  Point Origin;
};

TEST_F(MessageWindowsTest, EveryKindPrintsItsBlockAtItsWindowsOrigin) {
  // Most labels end in N, as kind 15 with 6 prints free_6. Kind 16 takes its number from the
  // outcome instead: N is 8, the outcome 3, and the text is free_game_3.
  const KindCase cases[] = {
      {0, 8, 1, 0, "Info_1", {172, 65}},       {0, 8, 7, 0, "Info_7", {172, 65}},
      {1, 0, 0, 0, "Se_0", {240, 109}},        {1, 7, 0, 0, "Se_7", {240, 109}},
      {2, 1, 0, 0, "Lv_1", {240, 109}},        {4, 1, 0, 0, "Re_1", {255, 90}},
      {5, 1, 0, 0, "Lose_1", {45, 390}},       {8, 0, 0, 0, "Bamen_0", {255, 90}},
      {14, 0, 0, 0, "save_0", {255, 90}},      {15, 6, 0, 0, "free_6", {255, 90}},
      {16, 8, 7, 3, "free_game_3", {172, 65}}, {18, 2, 0, 0, "save_2", {255, 90}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // Both values are set for every row, so nothing carries over from the row before.
    game().stages.GroupNo = c.GroupNo;
    game().play.PuzzleOutcome = PlayLoop::Outcome(c.PuzzleOutcome);
    ClearTexts();
    msg().ShowMessageBlock(MessageKind(c.Kind), c.N);
    // An assertion that stops the test, because the lines below read the first text.
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].Utf8, c.Text);
    EXPECT_EQ(Texts()[0].X, c.Origin.X);
    EXPECT_EQ(Texts()[0].Y, c.Origin.Y);
  }
}

TEST_F(MessageWindowsTest, AKindOutsideTheTableDrawsNothing) {
  const Bitmap before = h_.Screen();
  // One kind below the table, three in its gaps and one past its last kind, 18.
  for (int kind : {-1, 3, 6, 17, 19}) msg().ShowMessageBlock(MessageKind(kind), 1);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(h_.Screen(), before);
}

// Windows are drawn on the screen only, so restoring the back buffer's pixels removes them.
TEST_F(MessageWindowsTest, WindowsLeaveTheBackBufferAlone) {
  const Bitmap back = h_.Back();
  msg().ShowMessageBlock(MessageKind::SaveDefault,
                         0);  // the small window: piece 90 of the parts sheet
  EXPECT_EQ(ScreenSource(210, 80), (Point{282, 676}));
  // The window's last pixel: 210 + 394 - 1 = 603 and 80 + 75 - 1 = 154. Checking both corners
  // shows that the piece arrives whole and unscaled.
  EXPECT_EQ(ScreenSource(603, 154), (Point{675, 750}));
  msg().ShowMessageBlock(MessageKind::GroupDescription, 1);  // the side panel
  EXPECT_EQ(ScreenSource(200, 79), (Point{0, 162}));
  EXPECT_EQ(ScreenSource(418, 318), (Point{218, 401}));
  // Covers x 50 to 589 and y 50 to 151, which is why the pixels checked below are (589, 151)
  // inside and row 152 outside.
  const Rect portrait = RectWH(50, 50, 540, 102);
  game().stages.GroupNo = 1;
  msg().ShowMessageBlock(MessageKind::Info, 8);
  // Without this check the restore at the end could pass with nothing ever drawn.
  EXPECT_FALSE(ScreenShowsBack(portrait));
  EXPECT_NE(h_.Screen().PixelAt(589, 151), h_.Back().PixelAt(589, 151));  // the shade's corner
  EXPECT_EQ(h_.Screen().PixelAt(60, 152), h_.Back().PixelAt(60, 152));    // just below it
  EXPECT_EQ(h_.Back(), back);
  game().draw.RestoreFromBack(portrait);
  EXPECT_TRUE(ScreenShowsBack(portrait));
}

class MessageScriptTest : public MessageWindowsTest {
 protected:
  // Deliberately empty: the inherited start would load the game before the test has put its own
  // script in place.
  void SetUp() override {}
  // The script must be set before the game starts; the texts are cleared afterwards so that only
  // the test's own windows count.
  void StartWith(const char* utf8) {
    dir_.SetScript(utf8);
    h_.StartToTitle();
    ClearTexts();
  }
};

TEST_F(MessageScriptTest, AMissingLabelDrawsTheWindowWithoutText) {
  // The two lines ahead of the label would show up as text if a failed search fell back to the
  // script's beginning.
  StartWith("FIRST\r\nSECOND\r\nEND\r\n*Se_1\r\nONE\r\nEND\r\n");
  msg().ShowMessageBlock(MessageKind::GroupDescription, 3);
  EXPECT_TRUE(Texts().empty());  // not the script from its first line
  EXPECT_EQ(ScreenSource(200, 79), (Point{0, 162}));
}

TEST_F(MessageScriptTest, LinesStepBy20AndABlockWithoutEndStopsAtTheScriptsEnd) {
  // D lies between an END and the next label and must not appear. The second block has neither an
  // END nor a final line break, yet its last line Y is still drawn.
  StartWith("*Se_1\r\nA\r\nB\r\nC\r\nEND\r\nD\r\n*Re_1\r\nX\r\nY");
  msg().ShowMessageBlock(MessageKind::GroupDescription, 1);
  msg().ShowMessageBlock(MessageKind::RetryOffer, 1);
  // DrawnText has no comparison of its own, so the texts are copied into tuples, in the order they
  // were drawn across both windows.
  std::vector<std::tuple<int, int, std::string>> drawn;
  for (const auto& t : Texts()) drawn.emplace_back(t.X, t.Y, t.Utf8);
  const std::vector<std::tuple<int, int, std::string>> expected{
      {240, 109, "A"}, {240, 129, "B"}, {240, 149, "C"}, {255, 90, "X"}, {255, 110, "Y"}};
  EXPECT_EQ(drawn, expected);
}

TEST_F(MessageScriptTest, TheLineAfterTheLabelIsAlwaysDrawnEvenWhenItIsEnd) {
  // The first END is printed as text and the second one closes the block, so a block cannot be
  // empty.
  StartWith("*Se_2\r\nEND\r\nEND\r\n");
  msg().ShowMessageBlock(MessageKind::GroupDescription, 2);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].Utf8, "END");
}

struct PartCase {
  // Plain numbers, cast to Look and DrawTarget at the call; target 1 is the back buffer.
  int State, Piece, Target;
  Rect Dst;   // where the piece lands
  Point Src;  // its top-left corner in the parts sheet
};

TEST_F(MessageWindowsTest, PiecesComeFromTheirPlaceInThePartsSheet) {
  game().stages.GroupNo = 1;
  // Pieces 41 to 43 take their faces from this progress, so the rows for them hold only for the
  // value 1.
  game().stages.GroupProgress[1] = 1;  // stage 1 cleared, stage 2 next, stage 3 closed
  // The looks of a button lie side by side in the sheet: piece 1 is 103 wide and starts at 442,
  // 545 and 648. Inactive group entries are cut 2 pixels smaller on each side, so piece 27 shrinks
  // from 141 x 27 to 137 x 23.
  const PartCase cases[] = {
      {0, 1, 0, RectWH(340, 210, 103, 27), {442, 27}},
      {1, 1, 0, RectWH(340, 210, 103, 27), {545, 27}},
      {2, 1, 1, RectWH(340, 210, 103, 27), {648, 27}},
      {0, 2, 0, RectWH(340, 250, 90, 27), {481, 54}},
      {1, 3, 0, RectWH(340, 290, 90, 27), {571, 81}},
      {2, 3, 0, RectWH(340, 290, 90, 27), {661, 81}},
      {0, 8, 0, RectWH(462, 356, 103, 27), {442, 135}},
      {1, 8, 1, RectWH(462, 356, 103, 27), {545, 135}},
      {0, 20, 1, RectWH(432, 80, 157, 28), {219, 310}},
      {0, 21, 0, RectWH(443, 120, 141, 27), {0, 0}},
      {1, 26, 0, RectWH(443, 275, 141, 27), {141, 135}},
      {0, 27, 0, RectWH(443, 306, 141, 27), {0, 676}},
      {2, 27, 1, RectWH(445, 308, 137, 23), {2, 678}},
      {3, 24, 1, RectWH(443, 213, 141, 27), {282, 135}},
      {0, 30, 0, RectWH(227, 364, 125, 28), {219, 338}},
      {1, 33, 0, RectWH(541, 368, 80, 18), {362, 36}},
      {2, 42, 0, RectWH(433, 219, 20, 25), {282, 108}},
      {2, 44, 0, RectWH(316, 303, 20, 25), {282, 108}},
      {0, 41, 0, RectWH(230, 194, 74, 74), {367, 162}},  // cleared
      {1, 41, 0, RectWH(230, 194, 74, 74), {367, 236}},
      {0, 42, 1, RectWH(347, 194, 74, 74), {602, 602}},  // next
      {1, 42, 0, RectWH(347, 194, 74, 74), {219, 236}},
      {0, 43, 0, RectWH(464, 194, 74, 74), {219, 162}},  // closed
      {0, 45, 0, RectWH(347, 278, 74, 74), {219, 162}},
      {1, 90, 0, RectWH(210, 80, 394, 75), {282, 676}},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "state " << c.State << " piece " << c.Piece);
    game().msg.DrawPart(Look(c.State), c.Piece, DrawTarget(c.Target));
    // Reads from the surface the piece was drawn to, since a piece drawn to one need not show on
    // the other.
    auto source = [&](int x, int y) {
      return c.Target == 1 ? BackSource(x, y) : ScreenSource(x, y);
    };
    EXPECT_EQ(source(c.Dst.Left, c.Dst.Top), c.Src);
    // Right and Bottom lie one past the rectangle, hence the - 1. For piece 1 in state 0 the last
    // column is 442 on the screen and 442 + 102 = 544 in the sheet.
    EXPECT_EQ(source(c.Dst.Right - 1, c.Dst.Bottom - 1),
              (Point{c.Src.X + c.Dst.Width() - 1, c.Src.Y + c.Dst.Height() - 1}));
  }
}

TEST_F(MessageWindowsTest, InactiveOutcomeButtonsGetTheirFrameFirst) {
  game().msg.DrawPart(Look::Inactive, 2, DrawTarget::Screen);
  EXPECT_EQ(ScreenSource(339, 249), (Point{376, 54}));  // the frame's border
  EXPECT_EQ(ScreenSource(340, 250), (Point{661, 54}));  // the face over it
  game().msg.DrawPart(Look::Inactive, 1, DrawTarget::Screen);
  // The frame reaches one pixel beyond the face on every side. Around piece 1 it runs from (339,
  // 209) to (443, 237), 105 x 29 pixels, so its last pixel comes from (376 + 104, 54 + 28).
  EXPECT_EQ(ScreenSource(443, 237), (Point{480, 82}));
}

TEST_F(MessageWindowsTest, ErasingPiecesRestoreTheBackBufferAndUnknownPiecesDrawNothing) {
  game().msg.DrawPart(Look::Lit, 8, DrawTarget::Screen);
  game().msg.DrawPart(Look::Normal, 21, DrawTarget::Screen);
  game().msg.DrawPart(Look::Closed, 8, DrawTarget::Screen);  // erases the back button
  EXPECT_TRUE(ScreenShowsBack(RectWH(462, 356, 103, 27)));
  game().msg.DrawPart(Look::Lit, 20, DrawTarget::Screen);  // the whole group list
  // Seven entries at a step of 31 give the height of 217.
  EXPECT_TRUE(ScreenShowsBack(RectWH(443, 120, 141, 217)));
  // Taken after the erasures, so any later change on either surface shows up in the comparisons.
  const Bitmap screen = h_.Screen(), back = h_.Back();
  // It is the pair that counts: piece 90 exists in look 1 but not in look 0, and piece 1 has no
  // look 3. Numbers 0, 46 and 99 are no pieces at all.
  for (auto [state, piece] : {std::pair{3, 1}, {4, 21}, {1, 30}, {0, 90}, {0, 0}, {0, 46}, {0, 99}})
    game().msg.DrawPart(Look(state), piece, DrawTarget::Screen);
  game().msg.DrawPart(Look::Closed, 8,
                      DrawTarget::Back);  // the erase never writes into the back buffer
  EXPECT_EQ(h_.Back(), back);
  EXPECT_TRUE(ScreenShowsBack(RectWH(462, 356, 103, 27)));
  EXPECT_EQ(h_.Screen(), screen);
}

}  // namespace
}  // namespace ostaveen
