// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/command_line.h"

#include <QCommandLineParser>
#include <QFile>

#include "frontends/common/deal_seed.h"

namespace ostaveen::qt {

// Turns the program's words into a CommandLine and holds the help text that describes them.
// ParseCommandLine lets QCommandLineParser split the words, then copies what was set into plain
// standard types; a mistake becomes text in Error rather than ending the process, so the caller
// must look there before acting on the rest. RawArguments builds the word list from argv with the
// program's name still first, the form ParseCommandLine expects.
const char* const kUsage =
    "usage: ostaveen [--data DIR] [--seed N] [--replay FILE [--timings]] [Qt options]\n"
    "  (no options)    play the game in its window\n"
    "  --data DIR      the folder that holds data/pela_t.red and data/wav/; without it the game\n"
    "                  looks in the current folder, then $XDG_DATA_HOME/ostaveen, then each\n"
    "                  folder of $XDG_DATA_DIRS followed by /ostaveen\n"
    "  --replay FILE   run the game with no window on a virtual clock, driven by the replay\n"
    "                  commands in FILE (- for standard input); output on standard output\n"
    "  --seed N        seed every deal with N instead of the clock (reproducible deals)\n"
    "  --timings       with --replay: the wall time of every handler, on standard error at exit\n"
    "  -h, --help      this text\n"
    "  --version       the program's version\n"
    "Qt's own options (such as -platform NAME) are taken as Qt documents them.\n";

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-seed 3" reads as "--seed 3", not as the letters s, e, e, d.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({"h", "help"}, "this text");
  const QCommandLineOption version("version", "the program's version");
  const QCommandLineOption data("data", "the folder that holds data/", "DIR");
  const QCommandLineOption replay("replay", "replay commands from FILE", "FILE");
  const QCommandLineOption seed("seed", "seed every deal with N", "N");
  const QCommandLineOption timings("timings", "handler timings at exit");
  parser.addOptions({help, version, data, replay, seed, timings});

  CommandLine line;
  // The parser goes on past a word it does not know, so help and the rest are read in any case.
  const bool parsed = parser.parse(arguments);
  line.Help = parser.isSet(help);
  line.Version = parser.isSet(version);
  line.Timings = parser.isSet(timings);
  // encodeName gives the bytes the file system uses for the name, where the error texts below are
  // UTF-8.
  if (parser.isSet(data)) line.DataDir = QFile::encodeName(parser.value(data)).toStdString();
  if (parser.isSet(replay)) line.ReplayFile = QFile::encodeName(parser.value(replay)).toStdString();
  // One error is kept, the first in this order: the parser's own, a stray word, a bad seed.
  // `--seed x extra` therefore reports `extra`, and Seed stays empty because it is read only when
  // the other two checks pass.
  if (!parsed) {
    line.Error = parser.errorText().toStdString();
  } else if (!parser.positionalArguments().isEmpty()) {
    line.Error = "unexpected argument '" + parser.positionalArguments().first().toStdString() + "'";
  } else if (parser.isSet(seed)) {
    // For an option given twice value() returns the last one, so `--seed 1 --seed 2` deals with 2.
    line.Seed = SeedFromText(parser.value(seed).toStdString());
    if (!line.Seed)
      line.Error = "--seed needs a non-negative number, not " + parser.value(seed).toStdString();
  }
  return line;
}

QStringList RawArguments(int argc, char** argv) {
  QStringList words;
  // Each word is copied into a QString, so the list stays whole when Qt later removes its own
  // options from argv.
  for (int i = 0; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
  return words;
}

}  // namespace ostaveen::qt
