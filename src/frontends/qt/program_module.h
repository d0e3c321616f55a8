// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's Qt side is a module of its own, ostaveen-qt (beside the program in the build
// folder, in LIBDIR/ostaveen once installed): the window, and for a replay the text painter and
// the PNG writer. The program (frontends/launch/) loads it for everything but a replay whose text
// was all prepared by an earlier run, which needs no Qt; such a replay loads it only at the
// moment it needs Qt after all. Both sides are built from the same sources by the same build, so
// this table may speak C++. No Qt in this header.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/common/prepared_text.h"
#include "platform/bitmap.h"
#include "platform/host.h"

namespace ostaveen::qt {

// Qt's services for a replay that started without it: what the text painter and the PNG writer
// do for the replay that Qt runs itself (frontends/qt/program.cpp).
struct ReplayServices {
  void (*DrawText)(Bitmap& target, int x, int y, std::string_view textSjis, const FontState& font);
  bool (*SavePng)(const Bitmap& picture, const std::filesystem::path& file);
  // Takes in the text an earlier run prepared, before anything is drawn.
  void (*UsePreparedText)(PreparedText text);
  void (*PrepareText)();
  void (*PrepareGlyphs)(const std::vector<std::string>& scriptLinesSjis);
  // At the end of the replay: keeps the text for the next run if lines were shaped in this one.
  void (*KeepShapedText)();
};

struct ProgramModule {
  // The version the module was built as (OSTAVEEN_VERSION) and the size of this table: the
  // program takes only a module of its own version and kind.
  const char* Version;
  std::size_t TableSize;
  // The whole program with these words (the program's name first), as `ostaveen` was before it
  // had a side without Qt: the window, or a replay that Qt runs from its start. Returns the exit
  // code.
  int (*RunProgram)(int& argc, char** argv);
  // Starts Qt for a replay that is running already (Qt's offscreen platform) and gives its
  // services; `argc` and `argv` must live as long as the process.
  const ReplayServices* (*StartReplayServices)(int& argc, char** argv);
};

}  // namespace ostaveen::qt

// The module's one entry, found by this name.
#define OSTAVEEN_PROGRAM_MODULE_ENTRY "ostaveen_program_module"
extern "C" const ostaveen::qt::ProgramModule* ostaveen_program_module();
