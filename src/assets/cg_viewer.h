// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The CG viewer (screen 5): a full-screen event picture, revealed by the wipe when it is still,
// panned across on CG_Timer at the menu's CG speed when it is larger than the screen. When the
// pan reaches the picture's edge, or the player clicks, the viewer hands over to the story scene
// (screen 6), or back to the gallery when the picture was opened from there.
#pragma once

#include <array>
#include <string_view>

#include "shell/screen.h"

namespace ostaveen {

class Game;

struct CgRecord {
  int Picture;     // picture number (image slot Picture + 39)
  int EndPicture;  // drawn into the back buffer when the viewer ends; 0 = the CG's own top-left
  int StepX;       // pixels added to CGScrollX a tick
  int StepY;       // pixels added to CGScrollY a tick
  std::string_view Name;  // the file name by which the script names the CG
};

// Records 1-6 of the CG table ([0] is CgNo 1).
constexpr std::array<CgRecord, 6> kCGTable{{{1, 0, 0, -2, "f01.bmp"},
                                            {2, 0, 0, 0, "f02.bmp"},
                                            {5, 0, 0, -2, "f05.bmp"},
                                            {3, 0, 0, 0, "f03.bmp"},
                                            {4, 0, 0, 0, "f04.bmp"},
                                            {6, 0, 0, 0, "f06.bmp"}}};

// The record of CG number n, or nullptr outside 1-6.
const CgRecord* CgRecordOf(int cgNo);

// Where LoadCG puts the picture it reads.
enum class LoadCgMode {
  ToImageCG = 1,              // the whole picture, at its own size, into the scratch picture
  ToBackBuffer = 2,           // at (0, 0) of the back buffer, unscaled
  StretchedToBackBuffer = 4,  // stretched over the whole back buffer
};

class CgViewer : public Screen {
 public:
  explicit CgViewer(Game& game) : g_(game) {}

  void LoadCG(int pictureNo, LoadCgMode mode);
  void EnterCGViewer();
  void CG_TimerTimer();
  void EndCGViewer();

  // Screen 5: the wipe reveals the first window of a panning picture, then the pan runs; a press
  // ends it.
  void Enter() override { EnterCGViewer(); }
  void Activate() override;
  void Press(int, int) override { EndCGViewer(); }

 private:
  Game& g_;
};

}  // namespace ostaveen
