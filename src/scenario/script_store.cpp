// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/script_store.h"

#include "assets/cg_table.h"
#include "platform/errors.h"

namespace ostaveen {

void ScriptStore::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  index_ = scenario::ScriptIndex(lines_);
}

const std::string& ScriptStore::Line(int i) const {
  if (i < 0 || i >= int(lines_.size())) throw ListIndexError(i);
  return lines_[std::size_t(i)];
}

std::string ScriptStore::SceneLabel(int groupNo, int sceneNo) {
  return "*e_" + std::to_string(groupNo) + "_" + std::to_string(sceneNo);
}

// A label on line 0 gives 1, so 0 can only mean that the label is missing.
int ScriptStore::SceneStartLine(int groupNo, int sceneNo) const {
  return FindLabel(SceneLabel(groupNo, sceneNo)) + 1;
}

std::int32_t ScriptStore::ScriptValue(std::string_view name) const {
  return index_.Value(name);
}

// The code comes from the first line with the same Name, which is the current line itself only
// when no earlier line carries that Name.
int ScriptStore::LineCommand(int lineNo) const {
  const std::string& line = Line(lineNo);
  if (!scenario::IsNameValueLine(line)) return 0;
  return ScriptValue(scenario::NameOf(line));
}

int ScriptStore::FindCG(std::string_view text) {
  for (std::size_t i = 0; i < kCGTable.size(); ++i)
    if (kCGTable[i].Name == text) return int(i) + 1;
  return 0;
}

int ScriptStore::FindLabel(std::string_view key) const {
  return index_.FindLabel(key);
}

}  // namespace ostaveen
