// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of `ostaveen`: what it asks for, read with QCommandLineParser. Qt takes its
// own options (-platform NAME, -display ...) out when the application object is made; the words
// left over are read here. Nothing of the game core.
#pragma once

#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ostaveen::qt {

struct CommandLine {
  std::optional<std::filesystem::path> DataDir;  // --data DIR: the folder that holds data/
  std::optional<std::string> ReplayFile;         // --replay FILE, "-" for standard input
  std::optional<std::uint64_t> Seed;             // --seed N
  bool Timings = false;                          // --timings
  bool Help = false;                             // -h, --help
  bool Version = false;                          // --version
  std::string Error;                             // why the words make no command; empty if they do
};

// `arguments` as QCoreApplication::arguments() gives them: the program's name first. Long
// options take their value as the next word or after "=" (--seed=3).
CommandLine ParseCommandLine(const QStringList& arguments);

// The words of main()'s argv as they were given, before Qt took its own options out.
QStringList RawArguments(int argc, char** argv);

// The text of --help.
extern const char* const kUsage;

}  // namespace ostaveen::qt
