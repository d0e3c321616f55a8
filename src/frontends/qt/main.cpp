// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the game in its window, or with --replay on the virtual clock with no window.

#include <QApplication>
#include <QGuiApplication>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "frontends/headless/replay.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/support/front_end.h"
#include "frontends/qt/support/text_painter.h"

namespace {

void Usage(std::ostream& out) {
  out << "usage: ostaveen [--seed N] [--replay FILE [--timings]]\n"
         "  (no options)    play the game in its window; data/ must lie in the current directory\n"
         "  --replay FILE   run the game with no window on a virtual clock, driven by the replay\n"
         "                  commands in FILE (- for standard input); output on standard output\n"
         "  --seed N        seed every deal with N instead of the clock (reproducible deals)\n"
         "  --timings       with --replay: at exit, the wall time of every handler as one JSON\n"
         "                  line on standard error\n"
         "  --help          this text\n"
         "  --version       the program's version\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> replayFile;
  std::optional<std::uint64_t> seed;
  bool timings = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(std::cout);
      return 0;
    }
    if (arg == "--version") {
      std::cout << "ostaveen " << OSTAVEEN_VERSION << "\n";
      return 0;
    }
    if (arg == "--timings") {
      timings = true;
      continue;
    }
    if ((arg == "--replay" || arg == "--seed") && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--replay") {
        replayFile = value;
      } else {
        std::uint64_t n = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (ec != std::errc() || end != value.data() + value.size()) {
          std::cerr << "ostaveen: --seed needs a non-negative number, not " << value << "\n";
          return 2;
        }
        seed = n;
      }
      continue;
    }
    std::cerr << "ostaveen: unknown option " << arg << "\n";
    Usage(std::cerr);
    return 2;
  }

  if (replayFile) {
    // No window: Qt's offscreen platform only draws the text into the game's pictures. Standard
    // error belongs to the replay's own reports, so Qt's notes about the desktop are dropped.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ostaveen::qt::KeepQtNotesOffStderr();
    QGuiApplication app(argc, argv);
    ostaveen::qt::InstallFontSubstitutes();
    ostaveen::ReplayOptions options;
    options.Seed = seed;
    options.Timings = timings;
    if (*replayFile == "-") return ostaveen::RunReplay(std::cin, std::cout, std::cerr, options);
    std::ifstream in(*replayFile);
    if (!in) {
      std::cerr << "ostaveen: cannot open " << *replayFile << "\n";
      return 2;
    }
    return ostaveen::RunReplay(in, std::cout, std::cerr, options);
  }

  QApplication app(argc, argv);
  // The application title (message boxes carry it); the window shows the form's own caption.
  QApplication::setApplicationName(QString::fromUtf8("Ostaveen 体験版"));
  ostaveen::MainWindow window(seed);
  window.StartGame();
  window.show();
  return app.exec();
}
