// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/launch/modules.h"

#include <cstring>
#include <iostream>
#include <string>
#include <system_error>

#if OSTAVEEN_LINKED_SIDES
// Where a system loads no modules, both sides are linked into the program.
#else
#include <dlfcn.h>

#include "frontends/common/module_places.h"
#endif

namespace ostaveen::launch {

namespace {

// A module of this program's own version and kind; `why` says otherwise.
template <typename Table>
const Table* OwnVersion(const Table* table, std::string& why) {
  if (table && table->TableSize == sizeof(Table) &&
      std::strcmp(table->Version, OSTAVEEN_VERSION) == 0)
    return table;
  why = std::string("it is from another build of the game (") + (table ? table->Version : "none") +
        ", not " OSTAVEEN_VERSION ")";
  return nullptr;
}

#if !OSTAVEEN_LINKED_SIDES
// The entry `entry` of the first module `name` that loads and has it; null otherwise, with why in
// `why`.
void* LoadEntry(const char* name, const char* entry, std::string& why) {
  for (const std::filesystem::path& place : ModulePlaces(name)) {
    std::error_code none;
    if (!std::filesystem::exists(place, none)) continue;
    // Never unloaded: the game's pictures and Qt's own state live until the process ends.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      if (why.empty()) why = dlerror();
      continue;
    }
    if (void* found = dlsym(module, entry)) return found;
    if (why.empty()) why = place.string() + " is not the game's " + name + " module";
  }
  if (why.empty()) why = "it is in none of the places the game looks in";
  return nullptr;
}
#endif

const qt::ProgramModule* LoadQt() {
#if OSTAVEEN_LINKED_SIDES
  return ostaveen_program_module();
#else
  std::string why;
  using Entry = const qt::ProgramModule* (*)();
  if (const auto entry =
          reinterpret_cast<Entry>(LoadEntry("ostaveen-qt", OSTAVEEN_PROGRAM_MODULE_ENTRY, why)))
    if (const qt::ProgramModule* module = OwnVersion(entry(), why)) return module;
  std::cerr << "ostaveen: cannot load the game's Qt module (ostaveen-qt.so): " << why << "\n";
  return nullptr;
#endif
}

const ReplayModule* LoadReplay() {
#if OSTAVEEN_LINKED_SIDES
  return ostaveen_replay_module();
#else
  std::string why;
  using Entry = const ReplayModule* (*)();
  if (const auto entry =
          reinterpret_cast<Entry>(LoadEntry("ostaveen-replay", OSTAVEEN_REPLAY_MODULE_ENTRY, why)))
    return OwnVersion(entry(), why);
  return nullptr;
#endif
}

}  // namespace

const qt::ProgramModule* LoadProgramModule() {
  static const qt::ProgramModule* const module = LoadQt();
  return module;
}

const ReplayModule* LoadReplayModule() {
  static const ReplayModule* const module = LoadReplay();
  return module;
}

}  // namespace ostaveen::launch
