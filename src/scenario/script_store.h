// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text script as the game holds it: the lines read from the archive (CP932 bytes, verbatim)
// and the lookups the story player, the animation, the message windows and the briefing use.
// Every lookup answers as a scan from line 0 that takes the first match would; an index makes
// it fast. Reading a line past the end is an error of the list, which the boundary reports.
// Knows no other room: the resources fill it, its users ask it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenario/script_text.h"

namespace ostaveen {

class ScriptStore {
 public:
  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return int(lines_.size()); }
  void SetLines(std::vector<std::string> lines);
  // Line i; throws ListIndexError outside the list.
  const std::string& Line(int i) const;

  // The label of scene `sceneNo` of group `groupNo` ("*e_1_0" is group 1's opening scene).
  static std::string SceneLabel(int groupNo, int sceneNo);
  // The line after the scene's label; 0 when the label is missing.
  int SceneStartLine(int groupNo, int sceneNo) const;
  std::int32_t ScriptValue(std::string_view name) const;
  // The command code of line `line` (the story's cursor): 0 for a text line.
  int LineCommand(int line) const;
  static int FindCG(std::string_view text);
  int FindLabel(std::string_view key) const;  // -1 when no line equals the key

 private:
  std::vector<std::string> lines_;
  scenario::ScriptIndex index_;
};

}  // namespace ostaveen
