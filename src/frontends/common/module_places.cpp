// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/common/module_places.h"

#include <string>
#include <system_error>

namespace ostaveen {

// Lists paths for a module, starting from the running program's own folder, which Linux gives
// through /proc, and ending with the fixed install folder. No path is checked for existence here.
std::vector<std::filesystem::path> ModulePlaces(std::string_view name) {
  const std::string file = std::string(name) + ".so";
  std::error_code error;
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  std::vector<std::filesystem::path> places;
  // If the link can't be read, only the fixed folder is listed.
  if (!error && !program.empty()) {
    places.push_back(program / file);
    places.push_back(program / ".." / OSTAVEEN_MODULE_SUBDIR / file);
    places.push_back(program / ".." / "lib/games/ostaveen" / file);
  }
  places.push_back(std::filesystem::path(OSTAVEEN_MODULE_DIR) / file);
  return places;
}

}  // namespace ostaveen
