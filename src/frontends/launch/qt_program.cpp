// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/launch/qt_program.h"

#include <iostream>
#include <string>
#include <system_error>

#if OSTAVEEN_QT_LINKED
// Where a system loads no modules, the Qt side is linked into the program.
#else
#include <dlfcn.h>

#include "frontends/common/module_places.h"
#endif

namespace ostaveen::launch {

namespace {

const qt::ProgramModule* Load() {
#if OSTAVEEN_QT_LINKED
  return ostaveen_program_module();
#else
  std::string why;
  for (const std::filesystem::path& place : ModulePlaces("ostaveen-qt")) {
    std::error_code none;
    if (!std::filesystem::exists(place, none)) continue;
    // Never unloaded: the game's pictures and Qt's own state live until the process ends.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      if (why.empty()) why = dlerror();
      continue;
    }
    using Entry = const qt::ProgramModule* (*)();
    if (const auto entry = reinterpret_cast<Entry>(dlsym(module, OSTAVEEN_PROGRAM_MODULE_ENTRY)))
      return entry();
    if (why.empty()) why = place.string() + " is not the game's Qt module";
  }
  std::cerr << "ostaveen: cannot load the game's Qt module (ostaveen-qt.so): "
            << (why.empty() ? "it is in none of the places the game looks in" : why) << "\n";
  return nullptr;
#endif
}

}  // namespace

const qt::ProgramModule* LoadProgramModule() {
  static const qt::ProgramModule* const module = Load();
  return module;
}

}  // namespace ostaveen::launch
