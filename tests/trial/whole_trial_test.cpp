// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole trial, played as a player would, by clicks at the buttons' places: the title, a new
// game, group 1 on EASY, the opening scene, both story stages won by real takes (one of them
// after a give-up and a retry), the scenes with their CGs, the stage clear screen, the end of the
// trial; then the gallery with a CG viewed and back; then a free game of 6 rows by 8 columns,
// given up. Every step is written down as a replay; at the end the game binary plays that replay
// again with text drawn, writes a screenshot of every screen into the build folder, and must
// print the same state lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "frontends/headless/state_dump.h"
#include "platform/sjis.h"
#include "solver/solver.h"
#include "support/game_harness.h"
#include "support/screen_changes.h"

namespace ostaveen {
namespace {

using testing::DataDir;
using testing::GameHarness;

constexpr std::uint64_t kSeed = 20261218;

// Plays the game in process and writes every action down as a replay line.
class Trial {
 public:
  explicit Trial(const DataDir& dir) : h_(dir.Root(), kSeed) {
    h_.host.OnText = [this](int, int, std::string_view sjis) {
      texts_.push_back(sjis::ToUtf8(sjis));
    };
    h_.host.OnScreenChanged = [this] {
      changes_.AfterEvent(h_.game.form.ImageBa.Picture,
                          "at " + std::to_string(h_.host.Now()) + " ms on screen " +
                              std::to_string(int(h_.game.screen.ScreenNo)));
    };
  }
  // Every event noted all it changed on the screen image (the window repaints just that).
  const testing::ScreenChangeCheck& Changes() const { return changes_; }

  Game& game() { return h_.game; }
  GameHarness& harness() { return h_; }
  const std::vector<std::string>& States() const { return states_; }
  std::string Replay() const { return replay_.str(); }

  void Start() {
    h_.Start();
    replay_ << "# the whole trial, seed " << kSeed << "\n";
  }
  void Wait(int ms) {
    h_.Wait(ms);
    replay_ << "wait " << ms << "\n";
  }
  void Click(int x, int y) {
    h_.Click(x, y);
    replay_ << "click " << x << " " << y << "\n";
  }
  void Move(int x, int y) {
    h_.Move(x, y);
    replay_ << "move " << x << " " << y << "\n";
  }
  void Menu(MenuItem& item) {
    ASSERT_TRUE(item.Reachable()) << item.Name();
    h_.game.MenuClick(item);
    replay_ << "menu " << item.Name() << "\n";
  }
  // A state line in the replay, and the same line from the game now.
  void State() {
    states_.push_back("state " + StateJson(h_.game, h_.host));
    replay_ << "state\n";
  }
  void Shot(const std::string& name) { replay_ << "screenshot " << name << ".png\n"; }

  // Something still moves that the player would wait for (the blink of the continue prompt on
  // the outcome screen goes on until a click, so it does not count).
  bool Busy() {
    const Form& f = h_.game.form;
    return f.Cha_Timer.Enabled() || f.CG_Timer.Enabled() || f.J_Timer.Enabled() ||
           (f.Shi_Timer.Enabled() && h_.game.play.PuzzleStep == PlayLoop::Step::Appearing);
  }
  // Waits in steps of 50 ms until nothing moves on the screen any more.
  void Settle(int limitMs = 20000) {
    for (int t = 0; t < limitMs && Busy(); t += 50) Wait(50);
    ASSERT_FALSE(Busy()) << "still busy on screen " << int(h_.game.screen.ScreenNo);
  }
  // Clicks through a story scene (and the CGs it shows, which pan to their end) until the game
  // reaches `screen`.
  void PlayScene(ScreenId screen) {
    for (int i = 0; i < 400 && !(h_.game.screen.ScreenNo == screen && !Busy()); ++i) {
      if (Busy()) {
        Wait(50);
        continue;
      }
      Click(320, 240);
    }
    ASSERT_EQ(h_.game.screen.ScreenNo, screen);
    Settle();
  }
  // Clears the board with the solver's takes, clicking each pair's cells.
  void WinBoard() {
    Settle();
    ASSERT_EQ(h_.game.play.PuzzleStep, PlayLoop::Step::Play);
    auto takes = puzzle::Solve(h_.game.board.Pai_List);
    ASSERT_TRUE(takes.has_value()) << "the seeded deal cannot be cleared";
    for (const auto& [a, b] : *takes) {
      ClickCell(a);
      ClickCell(b);
      Wait(700);  // the removal sequence: erase, then close the gaps and recount
    }
    Settle();
  }
  void ClickCell(puzzle::Cell c) {
    const BoardModel& b = h_.game.board;
    Click(b.BoardLeft + 38 * (c.Col - 1) + 19, b.BoardTop + 38 * (c.Row - 1) + 19);
  }
  bool SawText(std::string_view utf8) const {
    for (const auto& t : texts_)
      if (t.find(utf8) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> SoundsSinceMark() const {
    std::vector<std::string> out;
    for (const auto& l : h_.NewLines())
      if (l.rfind("sound ", 0) == 0) out.push_back(l);
    return out;
  }
  void Mark() { h_.ClearLines(); }

 private:
  GameHarness h_;
  testing::ScreenChangeCheck changes_;
  std::ostringstream replay_;
  std::vector<std::string> states_;
  std::vector<std::string> texts_;
};

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return int(std::count(lines.begin(), lines.end(), line));
}

TEST(WholeTrial, PlaysFromTheTitleToTheEndAndBack) {
  DataDir dir;
  Trial t(dir);
  Game& g = t.game();
  ScreenMachine& s = g.screen;
  Stages& st = g.stages;
  PlayLoop& p = g.play;

  // The opening and the title.
  t.Start();
  t.Wait(600);
  t.Shot("00_opening");
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Title);
  t.State();
  t.Move(470, 180);
  t.Shot("01_title");
  ASSERT_EQ(g.buttons.ButtonEnabled[2], 0) << "the gallery is locked before a stage is won";

  // New game, confirmed.
  t.Mark();
  t.Click(470, 180);
  EXPECT_EQ(t.SoundsSinceMark(), std::vector<std::string>{"sound 1 data/wav/01.wav"});
  ASSERT_EQ(g.title.TitleMode, 1);
  t.Shot("02_title_confirm");
  t.Click(400, 380);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::StageSelect);
  t.State();
  t.Move(450, 130);
  t.Shot("03_stage_select");

  // Group 1, EASY: with no stage won, the group's opening scene comes at once.
  t.Click(450, 130);
  ASSERT_EQ(st.GroupNo, 1);
  t.Shot("04_difficulty");
  t.Click(380, 372);
  ASSERT_EQ(st.Difficulty, 1);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Story);
  EXPECT_EQ(st.StageInGroup, 0);
  t.Shot("05_opening_scene");
  t.PlayScene(ScreenId::Briefing);
  t.State();
  EXPECT_EQ(st.StageInGroup, 1);
  EXPECT_EQ(st.StageNo, 1);
  t.Shot("06_briefing_stage1");
  EXPECT_TRUE(t.SawText("≪ Daily Life.１≫　EASY   "));
  EXPECT_TRUE(t.SawText("縦　6×横　6"));

  // Stage 1, 6 x 6: the deal appears kind by kind, then play starts.
  t.Mark();
  t.Click(320, 240);
  ASSERT_EQ(s.ScreenNo, ScreenId::Board);
  t.Settle();
  auto sounds = t.SoundsSinceMark();
  EXPECT_EQ(Count(sounds, "sound 2 data/wav/zr_6.wav"), 10) << "nine kinds: ten ticks";
  EXPECT_EQ(Count(sounds, "sound 3 data/wav/03.wav"), 1);
  EXPECT_EQ(g.board.BoardCols, 6);
  EXPECT_EQ(g.board.BoardRows, 6);
  EXPECT_EQ(p.Lives, 3);
  EXPECT_EQ(p.Hints, 3);
  t.State();
  t.Shot("07_board_stage1");
  t.WinBoard();
  ASSERT_EQ(s.ScreenNo, ScreenId::Outcome);
  EXPECT_EQ(p.PuzzleOutcome, PlayLoop::Outcome::Cleared);
  EXPECT_EQ(st.AnyStageWon, 1);
  EXPECT_EQ(st.GroupProgress[1], 1);
  t.State();
  t.Wait(400);
  t.Shot("08_cleared");

  // The scene after stage 1, with its panning CG, then the stage clear screen.
  t.Click(320, 240);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Story);
  t.PlayScene(ScreenId::StageClear);
  t.State();
  EXPECT_EQ(st.StageInGroup, 2);
  EXPECT_TRUE(t.SawText("1面目クリア！"));
  t.Move(300, 210);
  t.Shot("09_stage_clear");

  // "次へ進む": the briefing of stage 2.
  t.Mark();
  t.Click(300, 280);
  EXPECT_EQ(t.SoundsSinceMark(), std::vector<std::string>{"sound 1 data/wav/01.wav"});
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(st.StageNo, 2);
  t.Click(320, 240);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Board);
  EXPECT_EQ(g.board.BoardCols, 8);
  t.Shot("10_board_stage2");
  const puzzle::Board dealt = g.board.Pai_List;

  // Give up with three lives: the retry offer; retry: the same deal again.
  t.Click(195, 450);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(p.PuzzleOutcome, PlayLoop::Outcome::GaveUpWithLives);
  t.State();
  t.Shot("11_retry_offer");
  t.Click(350, 220);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Board);
  EXPECT_EQ(p.Lives, 2);
  EXPECT_EQ(p.PuzzleOutcome, PlayLoop::Outcome::None);
  EXPECT_EQ(g.board.Pai_List, dealt);
  t.State();
  t.WinBoard();
  ASSERT_EQ(s.ScreenNo, ScreenId::Outcome);
  EXPECT_EQ(st.GroupProgress[1], 2);

  // The last scene ends the trial.
  t.Click(320, 240);
  t.Settle();
  t.PlayScene(ScreenId::DemoEnd);
  t.State();
  EXPECT_EQ(st.GroupState[1], 2);
  EXPECT_TRUE(t.SawText("この後は本編で・・・ねっ！"));
  t.Shot("12_end_of_trial");
  t.Mark();
  t.Click(320, 240);
  EXPECT_EQ(t.SoundsSinceMark(), std::vector<std::string>{"sound 1 data/wav/01.wav"});
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Title);
  t.State();

  // The gallery is open now: a CG that pans is viewed and the item comes back.
  int viewable = 0;
  for (int n : {1, 3})
    if (st.CgLevel[n] != 0 && viewable == 0) viewable = n;
  ASSERT_NE(viewable, 0) << "the demo story shows a panning CG";
  t.Move(470, 205);
  t.Shot("13_title_gallery_open");
  t.Click(470, 205);
  t.Click(400, 380);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Gallery);
  t.Shot("14_gallery");
  t.Click(29 + 53 * ((viewable - 1) % 8) + 10, 145 + 27 * ((viewable - 1) / 8) + 10);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::GalleryItem);
  t.Shot("15_gallery_item");
  t.Click(476 + 30 + 10, 440);
  t.Wait(1500);
  EXPECT_EQ(s.ScreenNo, ScreenId::CgViewer);
  t.Shot("16_gallery_cg_view");
  t.Settle(30000);
  ASSERT_EQ(s.ScreenNo, ScreenId::GalleryItem);
  t.State();
  t.Click(476 + 90 + 10, 440);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Gallery);

  // The free game: 6 rows by 8 columns, given up, back to the setup.
  t.Menu(g.form.ReSet_Btn);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Title);
  t.Click(470, 180);
  t.Click(400, 380);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::StageSelect);
  t.Click(450, 120 + 31 * 6 + 10);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::FreeGameSetup);
  t.Click(270, 260);  // 6 rows
  t.Click(480, 245);  // 8 columns
  EXPECT_EQ(st.RowsCode, 1);
  EXPECT_EQ(st.ColsCode, 2);
  t.Shot("17_free_game_setup");
  t.Click(475, 330);  // start
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Briefing);
  EXPECT_TRUE(t.SawText("LIFE×１・HINT×３"));
  t.Click(320, 240);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Board);
  EXPECT_EQ(g.board.BoardRows, 6);
  EXPECT_EQ(g.board.BoardCols, 8);
  EXPECT_EQ(p.Lives, 1);
  t.Click(195, 450);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::Briefing);
  EXPECT_EQ(p.PuzzleOutcome, PlayLoop::Outcome::GaveUp);
  t.Shot("18_free_game_outcome");
  t.Click(320, 240);
  t.Settle();
  ASSERT_EQ(s.ScreenNo, ScreenId::FreeGameSetup);
  EXPECT_EQ(st.RowsCode, 0);
  EXPECT_EQ(st.ColsCode, 0);
  t.State();
  EXPECT_TRUE(t.harness().LinesStartingWith("error").empty());

  // The same replay through the game binary, with text drawn and screenshots written.
  const std::filesystem::path shots =
      std::filesystem::path(OSTAVEEN_BIN_DIR) / ".." / "screenshots";
  std::filesystem::create_directories(shots);
  const auto replayFile = shots / "whole_trial.replay";
  std::ofstream(replayFile) << t.Replay();
  const auto outFile = shots / "whole_trial.out";
  const std::string command =
      "cd '" + shots.string() + "' && rm -rf data && ln -s '" + (dir.Root() / "data").string() +
      "' data && '" OSTAVEEN_BIN_DIR "/ostaveen' --replay whole_trial.replay --seed " +
      std::to_string(kSeed) + " > '" + outFile.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream out(outFile);
  std::vector<std::string> states;
  for (std::string line; std::getline(out, line);) {
    EXPECT_NE(line.rfind("error", 0), 0u) << line;
    if (line.rfind("state ", 0) == 0) states.push_back(line);
  }
  EXPECT_EQ(states, t.States());
  EXPECT_TRUE(std::filesystem::exists(shots / "09_stage_clear.png"));
  EXPECT_EQ(t.Changes().Fault(), "");
  EXPECT_GT(t.Changes().Events(), 1000);
}

}  // namespace
}  // namespace ostaveen
