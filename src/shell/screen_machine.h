// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen machine: which screen is current (ScreenNo), the dispatch of the two transition
// phases to the screens (enter at tick 0, activate at tick 21), the left-to-right wipe on
// Cha_Timer that reveals a screen composed in the back buffer, and the game-wide reset.
#pragma once

#include "platform/bitmap.h"
#include "platform/one_based.h"

namespace ostaveen {

class Game;

// The screens by name (ScreenNo values); 11 is never used.
namespace screen_no {
constexpr int kOpening = 0;
constexpr int kTitle = 1;
constexpr int kGallery = 2;
constexpr int kBoard = 3;
constexpr int kStageSelect = 4;
constexpr int kCgViewer = 5;
constexpr int kStory = 6;
constexpr int kDemoEnd = 7;
constexpr int kGalleryItem = 8;
constexpr int kOutcome = 9;
constexpr int kStageClear = 10;
constexpr int kContinue = 12;
constexpr int kBriefing = 13;
constexpr int kBoardResumed = 14;
constexpr int kFreeGameSetup = 15;
}  // namespace screen_no

class ScreenMachine {
 public:
  explicit ScreenMachine(Game& game) : g_(game) {}

  int ScreenNo = 0;
  int TitleMode = 0;             // title page: 0 main menu, 1-3 the choice awaiting confirmation
  int CurrentFace = 0;           // face of the current speaker in a story scene, 0 = none
  OneBased<int, 4> WindowFaces;  // face shown in each speech box, 0 = empty
  int CGScrollX = 0;
  int CGScrollY = 0;
  int CGSpeed = 0;  // 1 fast, 2 normal, 3 slow

  void ChangeScreen(int no);
  void SetTransition(int mode);
  void Cha_TimerTimer();
  void TransitionTick(int tick);
  void DispatchScreen(int phase);
  void ResetGame(int mode);

 private:
  void Enter();
  void Activate();
  void ActivateStory();
  void DrawSoftEdge(int tick);
  Game& g_;
  bool softEdgeFailed_ = false;
  Bitmap softEdgeStrip_;  // the soft edge's strip of the back buffer, kept so a tick allocates none
};

}  // namespace ostaveen
