// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/stage_select.h"

#include <algorithm>
#include <array>

#include "assets/archive_layout.h"
#include "assets/drawing.h"
#include "assets/sound.h"
#include "layout/stage_select.h"
#include "screens/message_windows.h"
#include "screens/stage_model.h"
#include "shell/buttons.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {
constexpr int kBackButton = 8;
constexpr int kGroupPieces = part::kGroupHeader;            // groups are pieces 21-27
constexpr int kDifficultyPieces = part::kDifficultyHeader;  // difficulties are pieces 31-33
constexpr int kStagePieces = part::kFirstStage - 1;         // stages are pieces 41-45
constexpr int kMaxStageButtons = 5;

namespace lay = layout::select;
}  // namespace

// The back button answers only while the group list is shown.
int StageSelectScreen::HitButton(int groupNo, int difficulty, int x, int y) {
  if (groupNo == 0) {
    const int r = HitSingle(x, y, lay::kGroupList);
    if (r == 0 && lay::kBack.Contains(x, y)) return kBackButton;
    return r;
  }
  if (difficulty == 0) return HitSingle(x, y, lay::kDifficultyRow);
  return HitStrips(x, y, lay::kStageRows);
}

void StageSelectScreen::Enter() {
  if (stages_.GroupNo != 0) return;
  stages_.StageSelectReset();
  MessageWindows& m = msg_;
  draw_.DrawImage(0, 0, slot::kMenuBackground, DrawTarget::Back);
  for (int g = 1; g <= 7; ++g) m.DrawPart(Look::Closed, kGroupPieces + g, DrawTarget::Back);
  // Only group 1 and the free game are open in this edition.
  m.DrawPart(Look::Inactive, kGroupPieces + 1, DrawTarget::Back);
  m.DrawPart(Look::Inactive, kGroupPieces + kFreeGameGroup, DrawTarget::Back);
  m.DrawPart(Look::Normal, part::kGroupHeader, DrawTarget::Back);
}

int StageSelectScreen::EnterPicture() const {
  return stages_.GroupNo == 0 ? slot::kMenuBackground : kNoPicture;
}

void StageSelectScreen::Activate() {
  auto& enabled = buttons_.ButtonEnabled;
  for (int b = 1; b <= 7; ++b) enabled[b] = 0;
  msg_.DrawPart(Look::Inactive, kGroupPieces + 1, DrawTarget::Screen);
  msg_.DrawPart(Look::Inactive, kGroupPieces + kFreeGameGroup, DrawTarget::Screen);
  enabled[1] = 1;
  enabled[kFreeGameGroup] = 1;
  msg_.DrawPart(Look::Normal, part::kBack, DrawTarget::Screen);
}

// Restoring the list from the back buffer removes the previous highlight; a closed group is
// not lit and gets the general description. The pointer is followed only on the group list.
void StageSelectScreen::Hover(int x, int y) {
  const int button = HitButton(stages_.GroupNo, stages_.Difficulty, x, y);
  if (stages_.GroupNo != 0) return;
  msg_.DrawPart(Look::Lit, part::kGroupHeader, DrawTarget::Screen);
  if (button >= 1 && button <= 7 && stages_.GroupState[button] != 0) {
    msg_.DrawPart(Look::Normal, kGroupPieces + button, DrawTarget::Screen);
    msg_.ShowMessageBlock(MessageKind::GroupDescription, button);
  } else {
    msg_.ShowMessageBlock(MessageKind::GroupDescription, 0);
  }
}

// The pressed button becomes the number of its piece, which the release reads.
void StageSelectScreen::Press(int x, int y) {
  const Stages& st = stages_;
  int& pressed = buttons_.PressedButton;
  pressed = HitButton(st.GroupNo, st.Difficulty, x, y);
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
      sound_.PlaySoundEffect(SoundEffect::Refusal);
    }
    offset = kStagePieces;
  }
  if (!back && buttons_.ButtonEnabled.Get(pressed) == 0) pressed = 0;
  if (st.StageInGroup > 0) pressed = 0;  // a stage is already on its way
  if (pressed <= 0) return;
  pressed += offset;
  sound_.PlaySoundEffect(SoundEffect::Click);
  msg_.DrawPart(Look::Lit, pressed, DrawTarget::Screen);
}

void StageSelectScreen::Release() {
  const int pressed = buttons_.PressedButton;
  if (pressed == part::kBack) {
    screen_.ResetGame(ResetMode::Title);
  } else if (pressed > kGroupPieces && pressed <= kGroupPieces + 7) {
    ChooseGroup(pressed - kGroupPieces);
  } else if (pressed > kDifficultyPieces && pressed <= kDifficultyPieces + 3) {
    ChooseDifficulty(pressed - kDifficultyPieces);
  } else if (pressed > kStagePieces && pressed <= kStagePieces + kMaxStageButtons) {
    ChooseStage(pressed - kStagePieces);
  }
}

void StageSelectScreen::ChooseGroup(int group) {
  stages_.ChooseGroup(group);
  if (group == kFreeGameGroup) {
    screen_.ChangeScreen(ScreenId::FreeGameSetup);
    return;
  }
  MessageWindows& m = msg_;
  m.ShowMessageBlock(MessageKind::GroupLevel, group);
  m.DrawPart(Look::Normal, part::kDifficultyHeader, DrawTarget::Screen);
  m.DrawPart(Look::Closed, part::kBack, DrawTarget::Screen);  // the back button answers no more
  buttons_.DisableAll();
  for (int i = 1; i <= 3; ++i) {
    m.DrawPart(Look::Normal, kDifficultyPieces + i, DrawTarget::Screen);
    m.DrawPart(Look::Normal, kDifficultyPieces + i, DrawTarget::Back);
  }
  buttons_.ButtonEnabled[1] = 1;  // only EASY in this edition
}

void StageSelectScreen::ChooseDifficulty(int difficulty) {
  Stages& st = stages_;
  st.ChooseDifficulty(difficulty);
  const int progress = st.GroupProgress.Get(st.GroupNo);
  if (progress == 0) {
    ChooseStage(0);  // nothing won yet: the group's opening scene first
    return;
  }
  draw_.DrawImage(0, 0, slot::kMenuBackground, DrawTarget::Back);
  draw_.DrawImage(0, 0, slot::kMenuBackground, DrawTarget::Screen);
  buttons_.DisableAll();
  msg_.ShowMessageBlock(MessageKind::StageList, 0);
  const int group = std::clamp(st.GroupNo, 1, 7);
  const int count = std::min(kGroupStageCount[std::size_t(group - 1)], kMaxStageButtons);
  for (int a = 1; a < count; ++a)
    msg_.DrawPart(Look::Inactive, kStagePieces + a, DrawTarget::Screen);
  for (int i = 1; i <= count; ++i) {
    msg_.DrawPart(Look::Normal, kStagePieces + i, DrawTarget::Screen);
    if (i <= progress + 1) buttons_.ButtonEnabled[i] = 1;
  }
}

void StageSelectScreen::ChooseStage(int stage) {
  stages_.ChooseStage(stage);
  // Stage 0 is the group's opening scene, whose label the story builds from the run state.
  screen_.ChangeScreen(stage == 0 ? ScreenId::Story : ScreenId::Briefing);
}

}  // namespace ostaveen
