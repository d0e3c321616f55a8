// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/stage_select.h"

#include <algorithm>

#include "assets/archive_layout.h"
#include "shell/game.h"

namespace ostaveen {

namespace {
constexpr int kBackButton = 8;
constexpr int kGroupPieces = 20;       // header; groups are pieces 21-27
constexpr int kDifficultyPieces = 30;  // header; difficulties are pieces 31-33
constexpr int kStagePieces = 40;       // stages are pieces 41-45
constexpr int kMaxStageButtons = 5;
constexpr int kFreeGameGroup = 7;
}  // namespace

void StageSelect::StageSelectScreen(int phase, int arg) {
  switch (phase) {
    case 0:
      Enter();
      break;
    case 1:
      Activate();
      break;
    case 2:
      Press();
      break;
    case 3:
      Release();
      break;
    case 4:
      ChooseGroup(arg);
      break;
    case 5:
      ChooseDifficulty(arg);
      break;
    case 6:
      ChooseStage(arg);
      break;
    case 7:
      Hover(arg);
      break;
    default:
      break;
  }
}

void StageSelect::Enter() {
  if (g_.stages.GroupNo != 0) return;
  g_.stages.StageSelectReset();
  MessageWindows& m = g_.msg;
  g_.draw.DrawImage(0, 0, slot::kMenuBackground, kToBack);
  for (int piece = 21; piece <= 27; ++piece) m.DrawPart(kLookClosed, piece, kToBack);
  // Only group 1 and the free game are open in this edition.
  m.DrawPart(kLookInactive, 21, kToBack);
  m.DrawPart(kLookInactive, 27, kToBack);
  m.DrawPart(kLookNormal, kGroupPieces, kToBack);
}

void StageSelect::Activate() {
  auto& enabled = g_.input.ButtonEnabled;
  for (int b = 1; b <= 7; ++b) enabled[b] = 0;
  g_.msg.DrawPart(kLookInactive, 21, kToScreen);
  g_.msg.DrawPart(kLookInactive, 27, kToScreen);
  enabled[1] = 1;
  enabled[7] = 1;
  g_.msg.DrawPart(kLookNormal, kBackButton, kToScreen);
}

// Restoring the list from the back buffer removes the previous highlight; a closed group is
// not lit and gets the general description.
void StageSelect::Hover(int button) {
  g_.msg.DrawPart(kLookLit, kGroupPieces, kToScreen);
  if (button >= 1 && button <= 7 && g_.stages.GroupState[button] != 0) {
    g_.msg.DrawPart(kLookNormal, kGroupPieces + button, kToScreen);
    g_.msg.ShowMessageBlock(1, button);
  } else {
    g_.msg.ShowMessageBlock(1, 0);
  }
}

// The pressed button becomes the number of its piece, which the release reads.
void StageSelect::Press() {
  Stages& st = g_.stages;
  int& pressed = g_.input.PressedButton;
  if (pressed == 0) return;
  const bool back = pressed == kBackButton;  // hit only while the group list is shown
  int offset = 0;
  if (back) {
    offset = 0;  // the back button is piece 8 itself
  } else if (st.GroupNo == 0) {
    offset = kGroupPieces;
  } else if (st.Difficulty == 0) {
    offset = kDifficultyPieces;
  } else {
    const int stageCount = kGroupStageCount[std::size_t(std::clamp(st.GroupNo, 1, 7) - 1)];
    if (pressed > stageCount) pressed = 0;
    if (pressed > 0 && st.GroupProgress.Get(st.GroupNo) < pressed - 1) {
      pressed = 0;  // a closed stage
      g_.sound.PlaySoundEffect(4);
    }
    offset = kStagePieces;
  }
  if (!back && g_.input.ButtonEnabled.Get(pressed) == 0) pressed = 0;
  if (st.StageInGroup > 0) pressed = 0;  // a stage is already on its way
  if (pressed <= 0) return;
  pressed += offset;
  g_.sound.PlaySoundEffect(1);
  g_.msg.DrawPart(kLookLit, pressed, kToScreen);
}

void StageSelect::Release() {
  const int pressed = g_.input.PressedButton;
  if (pressed == kBackButton) {
    g_.screen.ResetGame(3);
  } else if (pressed >= 21 && pressed <= 27) {
    ChooseGroup(pressed - kGroupPieces);
  } else if (pressed >= 31 && pressed <= 33) {
    ChooseDifficulty(pressed - kDifficultyPieces);
  } else if (pressed >= 41 && pressed <= 45) {
    ChooseStage(pressed - kStagePieces);
  }
}

void StageSelect::ChooseGroup(int group) {
  g_.stages.GroupNo = group;
  if (group == kFreeGameGroup) {
    g_.screen.ChangeScreen(15);
    return;
  }
  MessageWindows& m = g_.msg;
  m.ShowMessageBlock(2, group);
  m.DrawPart(kLookNormal, kDifficultyPieces, kToScreen);
  m.DrawPart(kLookClosed, kBackButton, kToScreen);  // the back button answers no more
  g_.input.ButtonEnabled.Fill(0);
  for (int i = 1; i <= 3; ++i) {
    m.DrawPart(kLookNormal, kDifficultyPieces + i, kToScreen);
    m.DrawPart(kLookNormal, kDifficultyPieces + i, kToBack);
  }
  g_.input.ButtonEnabled[1] = 1;  // only EASY in this edition
}

void StageSelect::ChooseDifficulty(int difficulty) {
  Stages& st = g_.stages;
  st.Difficulty = difficulty;
  const int progress = st.GroupProgress.Get(st.GroupNo);
  if (progress == 0) {
    ChooseStage(0);  // nothing won yet: the group's opening scene first
    return;
  }
  g_.draw.DrawImage(0, 0, slot::kMenuBackground, kToBack);
  g_.draw.DrawImage(0, 0, slot::kMenuBackground, kToScreen);
  g_.input.ButtonEnabled.Fill(0);
  g_.msg.ShowMessageBlock(8, 0);
  const int group = std::clamp(st.GroupNo, 1, 7);
  const int count = std::min(kGroupStageCount[std::size_t(group - 1)], kMaxStageButtons);
  for (int a = 1; a < count; ++a) g_.msg.DrawPart(kLookInactive, kStagePieces + a, kToScreen);
  for (int i = 1; i <= count; ++i) {
    g_.msg.DrawPart(kLookNormal, kStagePieces + i, kToScreen);
    if (i <= progress + 1) g_.input.ButtonEnabled[i] = 1;
  }
}

void StageSelect::ChooseStage(int stage) {
  Stages& st = g_.stages;
  st.StageInGroup = stage;
  st.StageNo = StagesBefore(st.GroupNo) + stage;
  // Stage 0 is the group's opening scene, whose label the story builds from the run state.
  g_.screen.ChangeScreen(stage == 0 ? 6 : 13);
}

}  // namespace ostaveen
