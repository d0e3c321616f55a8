// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/common/replay_run.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace ostaveen {

namespace {

constexpr int kExitUsage = 2;

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro, while Clang is asked through __has_feature
// below.
constexpr bool kLeakCheckAtExit = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
constexpr bool kLeakCheckAtExit = true;
#else
constexpr bool kLeakCheckAtExit = false;
#endif
#else
constexpr bool kLeakCheckAtExit = false;
#endif

}  // namespace

int RunReplayFile(const std::string& fileName, const ReplayOptions& options) {
  std::ifstream file;
  if (fileName != "-") {
    file.open(fileName);
    if (!file) {
      std::cerr << "ostaveen: cannot open " << fileName << "\n";
      return kExitUsage;
    }
  }
  // A file that failed to open has already returned, so one not open here means "-" was given.
  return RunReplay(file.is_open() ? file : std::cin, std::cout, std::cerr, options);
}

int EndReplay(int code) {
  if (kLeakCheckAtExit) return code;
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // _Exit runs no destructors and no atexit handlers and need not flush streams, so output still
  // buffered without the flushes above could be lost.
  std::_Exit(code);
}

}  // namespace ostaveen
