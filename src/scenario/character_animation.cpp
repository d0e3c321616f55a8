// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/character_animation.h"

#include "assets/drawing.h"
#include "platform/timer.h"
#include "scenario/script_store.h"
#include "scenario/script_text.h"
#include "scenario/story_player.h"
#include "screens/stage_model.h"

namespace ostaveen {

namespace {
constexpr int kLastTick = 100;  // the counter runs 0-100, a cycle of 101 ticks
constexpr std::array<int, 4> kTrackOrder{4, 1, 3, 2};  // track 2 is drawn last, on top
constexpr int kFirstFramePicture = 6;  // picture 6 + offset + frame = slot 45 + offset + frame

bool Among(int t, std::initializer_list<int> set) {
  for (int v : set)
    if (v == t) return true;
  return false;
}
}  // namespace

const AnimRecord* AnimRecordOf(int animation) {
  if (animation < 1 || animation > int(kAnimTable.size())) return nullptr;
  return &kAnimTable[std::size_t(animation - 1)];
}

int AnimationOnTrack(int setNo, int track) {
  if (setNo < 1 || setNo > int(kAnimSetTable.size()) || track < 1 || track > 4) return 0;
  return kAnimSetTable[std::size_t(setNo - 1)].Tracks[std::size_t(track - 1)];
}

int FirstFrameOffset(int animation) {
  int sum = 0;
  for (int a = 1; a < animation && a <= int(kAnimTable.size()); ++a)
    sum += kAnimTable[std::size_t(a - 1)].FrameCount;
  return sum;
}

int FramePicture(int animation, int frame) {
  return kFirstFramePicture + FirstFrameOffset(animation) + frame;
}

int AnimFrameFor(int kind, int tick) {
  auto at = [tick](int cycle) { return ((tick % cycle) + cycle) % cycle; };
  switch (kind) {
    case 1:
      return Among(at(30), {4, 16, 18, 24, 25}) ? 2 : 1;
    case 2: {
      const int t = at(15);
      if (t == 1) return 3;
      return Among(t, {2, 3, 5, 6, 8}) ? 2 : 1;
    }
    case 3:
    case 6:
      return Among(at(15), {0, 6, 7, 8, 9, 14}) ? 2 : 1;
    case 4:
      return Among(at(10), {0, 1, 2, 4, 6}) ? 2 : 1;
    default:
      return 0;
  }
}

bool Animation::Running() const {
  return timer_.Enabled();
}

void Animation::StartSet(int setNo) {
  AnimSetNo = setNo;
  AnimTracks[1] = 1;
  AnimEnabled = 1;
  CharacterAnimation(AnimationMode::Start);
}

void Animation::RestartTicks() {
  timer_.Tag = 0;
}

void Animation::CharacterAnimation(AnimationMode mode) {
  Timer& timer = timer_;
  switch (mode) {
    case AnimationMode::Stop:
      timer.SetEnabled(false);
      AnimSetNo = 0;
      AnimEnabled = 0;
      AnimTracks.Fill(0);
      break;
    case AnimationMode::Start:
      timer.Tag = 0;
      timer.SetEnabled(true);
      break;
    case AnimationMode::Switch:
      SwitchTrack();
      break;
  }
}

int AnimSwitchNumber(const ScriptStore& script, const std::string& line) {
  return scenario::IsNameValueLine(line) ? script.ScriptValue(scenario::ValueOf(line)) : 0;
}

// Runs with ScriptPos already past the command line. The story's cursor goes back to that line
// while the switch runs, so a frame that cannot be drawn leaves the command to run again at the
// next click. A switch while no CG has been shown (CgNo 0) selects set 0, which holds nothing:
// the tracks are switched and the timer runs, but nothing is drawn, as for set 3, and the scene
// goes on with its next page.
void Animation::SwitchTrack() {
  AnimSetNo = stages_.CgNo;
  if (AnimEnabled == 0) AnimEnabled = 1;
  story_->StepCursorBack();
  const int n = AnimSwitchNumber(script_, script_.Line(story_->ScriptPos));
  if (n >= 2 && n <= 5) {
    AnimTracks[n - 1] = 1;
  } else if (n >= 6 && n <= 9) {
    AnimTracks[n - 5] = 0;
  } else {
    story_->StepCursorOn();  // consumed; the next click goes on
    return;
  }
  if (n == 3) RestartTicks();       // track 2 starts at the beginning of its cycle
  if (n == 7) DrawAnimFrame(2, 1);  // track 2 is left showing its first frame
  story_->StepCursorOn();
  timer_.SetEnabled(true);
  story_->AdvanceStory();
}

void Animation::Ani_TimerTimer() {
  AnimationStep();
  int& tick = timer_.Tag;
  tick += 1;
  if (tick > kLastTick) tick = 0;
}

// Every active track is drawn at every tick, whether or not its frame changed (a frame already
// showing is left as it is).
void Animation::AnimationStep() {
  bool redrawNeeded = false;
  for (int t : kTrackOrder) {
    if (AnimTracks[t] != 1) continue;
    const AnimRecord* a = AnimRecordOf(AnimationOnTrack(AnimSetNo, t));
    if (a == nullptr) continue;
    const int f = AnimFrameFor(a->Kind, timer_.Tag);
    // The large animations reach into the narration window and cover its text.
    if (a->Kind > 3) redrawNeeded = true;
    if (f > 0) DrawAnimFrame(t, f);
  }
  if (redrawNeeded) story_->RedrawTextPage();
}

// Into the back buffer as well, so the frame stays in every window and box that is later shaded
// or restored from it.
void Animation::DrawAnimFrame(int track, int frame) {
  const int a = AnimationOnTrack(AnimSetNo, track);
  const AnimRecord* rec = AnimRecordOf(a);
  // A frame the animation does not have would be another animation's picture.
  if (rec == nullptr || frame < 1 || frame > rec->FrameCount) return;
  const int picture = FramePicture(a, frame);
  draw_.DrawKeptCGOnBoth(rec->X, rec->Y, picture);
}

}  // namespace ostaveen
