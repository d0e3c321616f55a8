// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/stage_model.h"

#include <algorithm>

#include "platform/sjis.h"
#include "shell/buttons.h"

namespace ostaveen {

// Holds the current selection and the progress of the run, and derives stage numbers and board
// size codes from them. A stage has two numbers: StageInGroup counts within its group, StageNo
// runs on across all groups. GroupNo must be set before ChooseStage, and RowsCode before
// StartFreeGame, as both are read there. Size codes come from the player's choice in the free game
// group and from the stage table elsewhere.
const std::array<const char*, 7> kGroupNames{
    "≪ Daily Life.１≫　", "≪ Daily Life.２≫　", "≪ Daily Life.３≫　", "≪ Daily Life.４≫　",
    "≪SPECIAL.１≫　　　", "≪SPECIAL.２≫　　　", "≪TRAINING≫"};
const std::array<const char*, 3> kDifficultyNames{"EASY   ", "NORMAL ", "HARD   "};

StageRecord StageTableAt(int stageNo, int difficulty) {
  // This edition fills the records of its two story stages on EASY: 6 x 6, then 8 x 6.
  StageRecord r;
  if (difficulty == 1 && stageNo == 1) r.Bytes = {1, 1, 0, 0, 0, 0, 0, 0};
  // Byte 0 is the rows code and byte 1 the columns code, so {1, 2} means 6 rows and 8 columns.
  if (difficulty == 1 && stageNo == 2) r.Bytes = {1, 2, 0, 0, 0, 0, 0, 0};
  return r;
}

// Sums the groups before this one: group 1 gives 0, group 3 adds the first two entries. A group
// past the table gets the total of the whole table.
int StagesBefore(int group) {
  int sum = 0;
  for (int g = 1; g < group && g <= int(kGroupStageCount.size()); ++g)
    sum += kGroupStageCount[std::size_t(g - 1)];
  return sum;
}

// Folds 4 to 6 onto 1 to 3, so 5 gives 2; anything else gives 0.
int DifficultyLevel(int d) {
  if (d == 1 || d == 4) return 1;
  if (d == 2 || d == 5) return 2;
  if (d == 3 || d == 6) return 3;
  return 0;
}

void Stages::StageSelectReset() {
  buttons_.DisableAll();
  StageNo = 0;
  GroupNo = 0;
  Difficulty = 0;
  StageInGroup = 0;
  ColsCode = 0;
  RowsCode = 0;
}

void Stages::ChooseStage(int stageInGroup) {
  StageInGroup = stageInGroup;
  StageNo = StagesBefore(GroupNo) + stageInGroup;
}

// The free game is the one stage of its group; its rows code stands in for the difficulty.
void Stages::StartFreeGame() {
  StageInGroup = 1;
  StageNo = StagesBefore(kFreeGameGroup) + 1;
  Difficulty = RowsCode;
}

void Stages::SetSizeCodes(int colsCode, int rowsCode) {
  ColsCode = colsCode;
  RowsCode = rowsCode;
}

// Both numbers move together, so StageNo stays in step with StageInGroup; group and difficulty are
// unchanged.
void Stages::AdvanceStage() {
  StageInGroup += 1;
  StageNo += 1;
}

void Stages::ClearStageAndCg() {
  StageNo = 0;
  CgNo = 0;
}

// The fallback answers only a request for neither columns nor rows, not a stage without a filled
// record.
int Stages::StageSizeCode(SizeCode which, int fallback) const {
  if (GroupNo == kFreeGameGroup) {
    if (which == SizeCode::Columns) return ColsCode;
    if (which == SizeCode::Rows) return RowsCode;
    return fallback;
  }
  const StageRecord r = StageTableAt(StageNo, Difficulty);
  if (which == SizeCode::Columns) return r.Bytes[1];
  if (which == SizeCode::Rows) return r.Bytes[0];
  return fallback;
}

void Stages::RecordProgress(ProgressMode mode) {
  switch (mode) {
    case ProgressMode::Reset:
      GroupState.Fill(0);
      GroupState[1] = 1;
      GroupState[kFreeGameGroup] = 1;
      GroupProgress.Fill(0);
      for (int n = 1; n <= 6; ++n) CgLevel[n] = 0;
      break;
    case ProgressMode::StageWon:
      AnyStageWon = 1;
      // The maximum keeps a replay of stage 1 from lowering a progress of 3. This has to run
      // before AdvanceStage, or the next stage would count as won.
      if (OneBased<int, 7>::InRange(GroupNo))
        GroupProgress[GroupNo] = std::max(GroupProgress[GroupNo], StageInGroup);
      break;
    case ProgressMode::TrialEnded:
      // Only state 1 moves to 2, so a repeated call changes nothing.
      if (OneBased<int, 7>::InRange(GroupNo) && GroupState[GroupNo] == 1) GroupState[GroupNo] = 2;
      break;
    case ProgressMode::CgShown:
      if (OneBased<int, 8>::InRange(CgNo)) CgLevel[CgNo] = 1;
      break;
    case ProgressMode::LostPictureShown:
      // Keeps the highest level reached; a difficulty of level 0 leaves the entry as it was.
      if (OneBased<int, 8>::InRange(CgNo))
        CgLevel[CgNo] = std::max(CgLevel[CgNo], DifficultyLevel(Difficulty));
      break;
  }
}

std::string Stages::GroupNameSjis(int group) const {
  if (group < 1 || group > 7) return {};
  return sjis::FromUtf8(kGroupNames[std::size_t(group - 1)]);
}

std::string Stages::DifficultyNameSjis(int difficulty) const {
  if (difficulty < 1 || difficulty > 3) return {};
  return sjis::FromUtf8(kDifficultyNames[std::size_t(difficulty - 1)]);
}

}  // namespace ostaveen
