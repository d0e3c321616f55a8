// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The CG table: the six full-screen event pictures by CgNo, with the picture the viewer ends
// on, how far a tall picture pans a tick, and the name by which the script and the briefing ask
// for it. Plain constants; the CG viewer shows them, the script store finds them by name.
#pragma once

#include <array>
#include <string_view>

namespace ostaveen {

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
constexpr const CgRecord* CgRecordOf(int cgNo) {
  if (cgNo < 1 || cgNo > int(kCGTable.size())) return nullptr;
  return &kCGTable[std::size_t(cgNo - 1)];
}

}  // namespace ostaveen
