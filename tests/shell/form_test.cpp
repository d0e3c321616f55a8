// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main form: start-up with and without the archive, the menu commands and their guards, the
// two settings, closing.
#include <gtest/gtest.h>

#include "layout/screen.h"
#include "platform/sjis.h"
#include "support/game_harness.h"

namespace ostaveen {
namespace {

using testing::DataDir;
using testing::GameHarness;

// Each test builds a GameHarness over its own DataDir, drives the form with MenuClick and Wait,
// and checks the form's state and the text lines the harness collected. The starting call matters:
// Start leaves the opening transition running, during which menu commands are dropped, while
// StartToTitle goes on to the point where they are taken. Captions are held as Shift-JIS bytes, so
// they pass through this helper before they are compared with the UTF-8 literals.
std::string Utf8(const std::string& sjis) {
  return sjis::ToUtf8(sjis);
}

TEST(Form, MissingArchiveShowsOneMessageAndKeepsTheMenu) {
  DataDir dir;
  // The archive has to be gone before Start, which is where its absence is noticed.
  dir.RemoveArchive();
  GameHarness h(dir.Root());
  h.Start();
  // The literal holds a backslash and an n, not a line break: the message's own newline is
  // recorded escaped, so one message stays one line.
  EXPECT_EQ(h.Lines(), std::vector<std::string>{"message ファイルが足りません\\n"});
  EXPECT_EQ(h.game.form.Tag, 1);
  EXPECT_FALSE(h.game.form.ImageBa.Visible);
  EXPECT_EQ(h.game.form.ImageBa.Picture.Width(), kScreenWidth);
  EXPECT_FALSE(h.game.form.Cha_Timer.Enabled());
  // Nothing exists to draw with: the GAME commands do nothing, and nothing fails.
  for (MenuItem* m : {&h.game.form.Start_Btn, &h.game.form.ReSet_Btn, &h.game.form.ReStart_Btn})
    h.game.MenuClick(*m);
  // Three seconds give a timer left running by mistake time to tick; a line count still at 1 then
  // shows that neither the clicks nor a tick reported anything.
  h.Wait(3000);
  EXPECT_EQ(h.Lines().size(), 1u);
  EXPECT_FALSE(h.game.form.Cha_Timer.Enabled());
  // Exit has to work even in this state, or the player could not leave through the menu.
  h.game.MenuClick(h.game.form.Exit_Btn);
  EXPECT_TRUE(h.game.Closed());
}

TEST(Form, StartsWithDefaultSettingsAndTheRightCaption) {
  DataDir dir;
  GameHarness h(dir.Root());
  h.Start();
  Form& f = h.game.form;
  EXPECT_EQ(Utf8(f.CaptionSjis), "Ostaveen　Belmarra番外編 体験版");
  EXPECT_TRUE(f.ON1.Checked());
  EXPECT_FALSE(f.OFF1.Checked());
  EXPECT_TRUE(f.CG_F.Checked());
  EXPECT_EQ(Utf8(f.CG_Btn.Caption()), "CG 普通");
  // The default speed seen from three sides: CG_F checked, an interval of 40 and CGSpeed 2 have to
  // agree.
  EXPECT_EQ(f.CG_Timer.Interval(), 40);
  EXPECT_EQ(h.game.form.CGSpeed, 2);
  EXPECT_FALSE(f.Text_Btn.Visible());
  EXPECT_FALSE(f.Test_Btn.Visible());
  EXPECT_FALSE(f.ReStart_Btn.Visible());
  EXPECT_TRUE(f.Cha_Timer.Enabled());
  EXPECT_EQ(h.game.script.LineCount() > 0, true);
}

// The captions are stored as Shift-JIS bytes: each must be exactly its text's conversion.
TEST(Form, EveryMenuCaptionIsItsTextInShiftJis) {
  DataDir dir;
  GameHarness h(dir.Root());
  // The form is read without Start, so these are the captions it has from construction.
  Form& f = h.game.form;
  const std::pair<MenuItem*, const char*> captions[] = {{&f.Game_Menu, "GAME"},
                                                        {&f.Start_Btn, "はじめる"},
                                                        {&f.ReStart_Btn, "続きから"},
                                                        {&f.ReSet_Btn, "戻る"},
                                                        {&f.Exit_Btn, "おわる"},
                                                        {&f.Set_Btn, "設定"},
                                                        {&f.BGM_Btn, "効果音 ON"},
                                                        {&f.ON1, "ON"},
                                                        {&f.OFF1, "OFF"},
                                                        {&f.CG_Btn, "CG 普通"},
                                                        {&f.CG_H, "早"},
                                                        {&f.CG_F, "普通"},
                                                        {&f.CG_O, "遅"},
                                                        {&f.About_Btn, "バージョン情報"},
                                                        {&f.Text_Btn, "テキスト読込"},
                                                        {&f.Test_Btn, "テスト用"},
                                                        {&f.TestSave_Btn, "ゲーム保存"},
                                                        {&f.Game_Btn1, "勝"},
                                                        {&f.Game_Btn2, "負"}};
  // The comparison is made on the Shift-JIS side, so a wrong stored byte fails even if it would
  // decode to similar text; the item's name tells which row failed.
  for (const auto& [item, text] : captions)
    EXPECT_EQ(item->Caption(), sjis::FromUtf8(text)) << item->Name();
  // Ties the table to the form: a menu item added without a row here makes the counts differ.
  EXPECT_EQ(f.AllMenuItems().size(), std::size(captions));
  // The handler is called directly because the game was never started; it swaps in the other
  // stored caption, which the table cannot cover.
  h.game.form.ON1Click(f.OFF1);
  EXPECT_EQ(f.BGM_Btn.Caption(), sjis::FromUtf8("効果音 OFF"));
}

TEST(Form, SoundAndSpeedSettings) {
  DataDir dir;
  GameHarness h(dir.Root());
  // Going on to the title first is needed, since the clicks below would be ignored during the
  // opening transition.
  h.StartToTitle();
  Form& f = h.game.form;
  h.game.MenuClick(f.ON1);  // already checked: nothing
  EXPECT_TRUE(f.ON1.Checked());
  h.game.MenuClick(f.OFF1);
  EXPECT_FALSE(f.ON1.Checked());
  EXPECT_TRUE(f.OFF1.Checked());
  EXPECT_EQ(Utf8(f.BGM_Btn.Caption()), "効果音 OFF");
  // The setting must silence the effect itself and not just change the menu: with OFF checked, the
  // request leaves no sound line.
  h.game.sound.PlaySoundEffect(SoundEffect::Click);
  EXPECT_TRUE(h.LinesStartingWith("sound").empty());
  h.game.MenuClick(f.ON1);
  EXPECT_EQ(Utf8(f.BGM_Btn.Caption()), "効果音 ON");

  // The order matters. Starting away from the default CG_F makes each click a real change, and
  // ending on CG_F leaves the interval at 40, which the unknown speed below must not alter.
  struct Case {
    MenuItem* item;
    int interval;
    const char* caption;
  } cases[] = {{&f.CG_O, 100, "CG 遅"}, {&f.CG_H, 20, "CG 早"}, {&f.CG_F, 40, "CG 普通"}};
  for (const Case& c : cases) {
    h.game.MenuClick(*c.item);
    EXPECT_EQ(f.CG_Timer.Interval(), c.interval);
    EXPECT_EQ(Utf8(f.CG_Btn.Caption()), c.caption);
    EXPECT_TRUE(c.item->Checked());
    // The three speed items act as one radio group, so the sum of their checks has to be exactly 1
    // after each click.
    EXPECT_EQ(int(f.CG_H.Checked()) + int(f.CG_F.Checked()) + int(f.CG_O.Checked()), 1);
  }
  f.SetCGSpeed(4);  // unknown: nothing changes
  EXPECT_EQ(f.CG_Timer.Interval(), 40);
}

TEST(Form, MenuCommandsWaitForTheTransition) {
  DataDir dir;
  GameHarness h(dir.Root());
  h.Start();
  Form& f = h.game.form;
  // Without a running transition the refusals below would prove nothing, so the test stops here if
  // there is none.
  ASSERT_TRUE(f.TransitionRunning());
  h.game.MenuClick(f.OFF1);
  h.game.MenuClick(f.CG_O);
  h.game.MenuClick(f.About_Btn);
  h.game.MenuClick(f.Exit_Btn);
  // Each refused command has its own witness: ON1 for OFF1, CG_F for CG_O, the open game for Exit
  // and the absent message for About.
  EXPECT_TRUE(f.ON1.Checked());
  EXPECT_TRUE(f.CG_F.Checked());
  EXPECT_FALSE(h.game.Closed());
  EXPECT_TRUE(h.LinesStartingWith("message").empty());
}

TEST(Form, AboutIsRefusedWhileACgPans) {
  DataDir dir;
  GameHarness h(dir.Root());
  h.StartToTitle();
  // The guard looks at the timer, so switching it on by hand is enough; no CG has to be on the
  // screen.
  h.game.form.CG_Timer.SetEnabled(true);
  h.game.MenuClick(h.game.form.About_Btn);
  EXPECT_TRUE(h.LinesStartingWith("message").empty());
  h.game.form.CG_Timer.SetEnabled(false);
  h.game.MenuClick(h.game.form.About_Btn);
  // ASSERT rather than EXPECT, because the next line takes element 0, which an empty list does not
  // have.
  ASSERT_EQ(h.LinesStartingWith("message").size(), 1u);
  EXPECT_NE(h.LinesStartingWith("message")[0].find("Ostaveen 体験版"), std::string::npos);
}

TEST(Form, ClosingStopsEveryTimerAndFreesTheResources) {
  DataDir dir;
  GameHarness h(dir.Root());
  h.Start();
  h.Wait(600);
  // Switched on by hand so that the close has this timer to stop as well.
  h.game.form.J_Timer.SetEnabled(true);
  h.game.Close();
  EXPECT_TRUE(h.game.Closed());
  for (Timer* t : h.game.form.Timers()) EXPECT_FALSE(t->Enabled()) << t->Name();
  EXPECT_TRUE(h.game.res.BackBuffer.Empty());
  EXPECT_EQ(h.Lines().back(), "closed");
  h.Wait(5000);  // no tick runs after the close
  EXPECT_EQ(h.Lines().back(), "closed");
}

TEST(Form, EachRunStartsFromTheDefaults) {
  DataDir dir;
  {
    // The inner scope destroys the first game before the second is built on the same folder, so a
    // setting that outlived the run there would show up below.
    GameHarness first(dir.Root());
    first.StartToTitle();
    first.game.MenuClick(first.game.form.OFF1);
    first.game.MenuClick(first.game.form.CG_O);
  }
  GameHarness second(dir.Root());
  second.Start();
  EXPECT_TRUE(second.game.form.ON1.Checked());
  EXPECT_EQ(second.game.form.CG_Timer.Interval(), 40);
}

}  // namespace
}  // namespace ostaveen
