// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The character animation: small animated details pasted over the current full-screen picture
// (the title, and CGs in story scenes). Each CG has a set of up to four tracks; each track plays
// one animation whose frame is a fixed function of its kind and the tick counter of Ani_Timer.
// The tables and the frame function are pure; the Animation room draws onto the screen and into
// the back buffer, reads the animated CG from the run state and the switch from the script, and
// asks the story player to show or redraw its page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/one_based.h"

namespace ostaveen {

class Drawing;
class ScriptStore;
class Stages;
class StoryPlayer;
class Timer;

struct AnimSet {
  std::string_view Name;      // the CG file of the set (not read by the game)
  std::array<int, 4> Tracks;  // animation number of tracks 1-4; 0 = nothing on that track
};

struct AnimRecord {
  int Kind;
  int FrameCount;
  int X;  // top-left point where every frame is pasted
  int Y;
};

// Sets 1-6, numbered like the CGs ([0] is set 1).
constexpr std::array<AnimSet, 6> kAnimSetTable{{{"f01", {9, 10, 0, 0}},
                                                {"f02", {1, 2, 3, 11}},
                                                {"f05", {0, 0, 0, 0}},
                                                {"f03", {7, 8, 0, 12}},
                                                {"f04", {4, 0, 6, 0}},
                                                {"f06", {4, 5, 0, 0}}}};

// Animations 1-12 ([0] is animation 1).
constexpr std::array<AnimRecord, 12> kAnimTable{{{1, 2, 78, 39},
                                                 {2, 3, 148, 128},
                                                 {2, 3, 220, 9},
                                                 {1, 2, 196, 107},
                                                 {2, 3, 302, 290},
                                                 {3, 2, 306, 293},
                                                 {1, 2, 427, 32},
                                                 {2, 3, 386, 113},
                                                 {1, 2, 176, 105},
                                                 {2, 3, 229, 187},
                                                 {4, 2, 105, 183},
                                                 {6, 2, 0, 234}}};

// The record of animation a, or nullptr outside 1-12.
const AnimRecord* AnimRecordOf(int animation);
// The animation on track 1-4 of set 1-6; 0 for an empty track and for any set or track outside
// the table (a switch while no CG was shown selects set 0, which has nothing on any track).
int AnimationOnTrack(int setNo, int track);
// Frames of all animations lie one after the other in animation order: frame f of animation a
// is image slot 45 + FirstFrameOffset(a) + f. 0 for animation 1 (and anything below it).
int FirstFrameOffset(int animation);
// The picture number of frame f (1-based) of animation a: image slot FramePicture + 39.
int FramePicture(int animation, int frame);
// The frame (1 or more) an animation of `kind` shows at `tick`; 0 for a kind with no cycle.
int AnimFrameFor(int kind, int tick);

// CharacterAnimation's modes.
enum class AnimationMode {
  Stop = 0,    // timer off, set, flag and tracks cleared
  Start = 1,   // the tick counter back to 0, the timer on
  Switch = 2,  // the script's animation switch, with ScriptPos already past the command line
};

// The number an animation switch's script line gives (2-5 turn tracks 1-4 on, 6-9 turn them
// off; any other number switches nothing); 0 for a line with no value.
int AnimSwitchNumber(const ScriptStore& script, const std::string& line);

class Animation {
 public:
  // `story` is built after the animation; it is only reached once the game runs.
  Animation(Timer& aniTimer, Drawing& draw, const Stages& stages, const ScriptStore& script,
            StoryPlayer* story)
      : timer_(aniTimer), draw_(draw), stages_(stages), script_(script), story_(story) {}

  int AnimEnabled = 0;  // 1 = the animation belongs to the current screen
  OneBased<int, 4> AnimTracks;
  int AnimSetNo = 0;

  void CharacterAnimation(AnimationMode mode);
  void Ani_TimerTimer();
  void AnimationStep();
  void DrawAnimFrame(int track, int frame);

  bool Running() const;
  // The title's own use: set `setNo` animated with its first track on, then started.
  void StartSet(int setNo);
  void SetTrack(int track, bool on) { AnimTracks[track] = on ? 1 : 0; }
  // The tick counter back to the start of every cycle.
  void RestartTicks();

 private:
  void SwitchTrack();  // CharacterAnimation(Switch), the script's animation switch
  Timer& timer_;
  Drawing& draw_;
  const Stages& stages_;
  const ScriptStore& script_;
  StoryPlayer* story_;
};

}  // namespace ostaveen
