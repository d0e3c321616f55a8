// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage groups and stages of this edition, the run state that says which group, difficulty
// and stage are current, and the progress record of the run (which groups are open or finished,
// how far the player got, whether any stage was won, which CGs the gallery may show). The
// progress lives in memory only and is cleared once, when the program starts. The screens read
// the run state freely and change it only through the calls below.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/one_based.h"

namespace ostaveen {

struct Buttons;

// Names in UTF-8; the game turns them into CP932 when it draws them.
extern const std::array<const char*, 7> kGroupNames;       // [0] is group 1
extern const std::array<const char*, 3> kDifficultyNames;  // [0] is difficulty 1
constexpr std::array<int, 7> kGroupStageCount{2, 0, 0, 0, 0, 0, 1};
// Group 7 is the free game ("≪TRAINING≫"): its board size comes from the free game setup.
constexpr int kFreeGameGroup = 7;

// RecordProgress's modes.
enum class ProgressMode {
  Reset = 0,  // at program start only
  StageWon = 1,
  TrialEnded = 2,        // the group's story reached the end of the trial
  CgShown = 3,           // a CG shown in a story scene
  LostPictureShown = 5,  // the picture of a lost puzzle on the outcome screen
};
// What StageSizeCode answers.
enum class SizeCode { Columns = 1, Rows = 2 };

// One record per global stage and difficulty: byte 0 the rows code, byte 1 the columns code,
// then six bytes that no screen reads. Stage 0 and stage 3 (the free game) read as zeros.
struct StageRecord {
  std::array<std::uint8_t, 8> Bytes{};
};
StageRecord StageTableAt(int stageNo, int difficulty);

int StagesBefore(int group);
int DifficultyLevel(int d);

class Stages {
 public:
  // The stage select's reset also clears the buttons of the current screen.
  explicit Stages(Buttons& buttons) : buttons_(buttons) {}

  // Run state.
  int GroupNo = 0;       // 1-7; 0 while the group list is shown
  int Difficulty = 0;    // 1-3; 0 while none is chosen
  int StageInGroup = 0;  // 1-based; 0 = the group's opening scene
  int StageNo = 0;       // StagesBefore(GroupNo) + StageInGroup
  int ColsCode = 0;
  int RowsCode = 0;
  int CgNo = 0;  // a record of the CG table, 1-6; 0 = none

  // Progress record.
  int AnyStageWon = 0;
  OneBased<int, 7> GroupState;     // 0 closed, 1 open, 2 finished
  OneBased<int, 7> GroupProgress;  // highest StageInGroup won
  OneBased<int, 8> CgLevel;        // 0 locked, 1 seen

  void StageSelectReset();
  int StageSizeCode(SizeCode which, int fallback) const;
  void RecordProgress(ProgressMode mode);
  std::string GroupNameSjis(int group) const;
  std::string DifficultyNameSjis(int difficulty) const;

  // The choices of the stage select.
  void ChooseGroup(int group) { GroupNo = group; }
  void ChooseDifficulty(int difficulty) { Difficulty = difficulty; }
  // Stage `stageInGroup` of the current group (0 = its opening scene).
  void ChooseStage(int stageInGroup);
  // The free game setup's choices, and the start of a free game of that size.
  void ChooseRows(int rowsCode) { RowsCode = rowsCode; }
  void ChooseColumns(int colsCode) { ColsCode = colsCode; }
  void StartFreeGame();
  // The board's size codes as its setup computed them.
  void SetSizeCodes(int colsCode, int rowsCode);
  // The next stage of the group, when a scene ends.
  void AdvanceStage();
  void SetCgNo(int cgNo) { CgNo = cgNo; }
  // The game-wide reset's part: no stage and no CG.
  void ClearStageAndCg();
  // The default settings' part: only the program's start clears the progress flag.
  void ClearAnyStageWon() { AnyStageWon = 0; }

 private:
  Buttons& buttons_;
};

}  // namespace ostaveen
