// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the game in its window, or with --replay on the virtual clock with no window.
// Reads the command line, finds the data folder and hands both to the front end.

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontends/headless/replay.h"
#include "frontends/qt/app_identity.h"
#include "frontends/qt/command_line.h"
#include "frontends/qt/data_lookup.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/support/front_end.h"
#include "frontends/qt/support/qt_image.h"
#include "frontends/qt/support/text_painter.h"
#include "frontends/qt/support/text_store.h"

namespace {

constexpr int kExitUsage = 2;

#if defined(__SANITIZE_ADDRESS__)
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

// A replay's process ends as soon as its output is out: taking down Qt, its fonts and the text
// cache piece by piece would only cost time, as the system frees all of it at once. Built with
// the sanitizers it ends the ordinary way, so that the leak check still runs.
int EndReplay(int code) {
  if (kLeakCheckAtExit) return code;
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(code);
}

int PlayReplay(const ostaveen::qt::CommandLine& line, const std::filesystem::path& dataRoot) {
  ostaveen::qt::InstallFontSubstitutes();
  ostaveen::ReplayOptions options;
  options.Seed = line.Seed;
  options.DataRoot = dataRoot;
  options.Timings = line.Timings;
  options.Painter = ostaveen::qt::DrawText;
  // Screenshots are test artefacts: written quickly rather than small.
  options.SavePicture = [](const ostaveen::Bitmap& picture, const std::filesystem::path& file) {
    return ostaveen::qt::SavePng(picture, file, ostaveen::qt::PngCompression::Fast);
  };
  ostaveen::KeepFreedPicturesInHeap();
  // What an earlier run prepared under the same font set-up is drawn from its file: those lines
  // need no font from Qt, nor fontconfig's configuration. Otherwise the configuration is read on
  // a helper thread while this one grows the heap and starts the game, which need no Qt, and the
  // text is prepared once both are done; either way before the opening's first tick.
  const ostaveen::qt::TextStore store = ostaveen::qt::TextStore::ForThisRun();
  std::optional<ostaveen::qt::PreparedText> prepared = store.Read();
  std::optional<ostaveen::qt::FontConfigurationRead> fontConfiguration;
  if (!prepared) fontConfiguration.emplace();
  options.PrepareGlyphs = [&](const std::vector<std::string>& scriptLines) {
    if (fontConfiguration) fontConfiguration->Wait();
    if (prepared) ostaveen::qt::UsePreparedText(std::move(*prepared));
    ostaveen::qt::PrepareText();
    ostaveen::qt::PrepareGlyphs(scriptLines);
  };
  ostaveen::GrowHeapForPictures();
  std::ifstream file;
  if (*line.ReplayFile != "-") {
    file.open(*line.ReplayFile);
    if (!file) {
      std::cerr << "ostaveen: cannot open " << *line.ReplayFile << "\n";
      return kExitUsage;
    }
  }
  const int code =
      ostaveen::RunReplay(file.is_open() ? file : std::cin, std::cout, std::cerr, options);
  // The lines this run shaped (all of them on a first run; a board's size drawn in play) are
  // kept for the next.
  if (ostaveen::qt::TextShapedSinceRead()) store.Write(ostaveen::qt::PreparedTextNow());
  return code;
}

int PlayInWindow(QApplication& app, const ostaveen::qt::CommandLine& line,
                 const std::filesystem::path& dataRoot) {
  // The application title (message boxes carry it); the window shows the form's own caption.
  QApplication::setApplicationName(QString::fromUtf8("Ostaveen 体験版"));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ostaveen::qt::kApplicationId));
  QApplication::setWindowIcon(ostaveen::qt::GameIcon());
  ostaveen::MainWindow window(line.Seed, dataRoot);
  window.StartGame();
  window.show();
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ostaveen::qt;
  // A first look at the words as given: --help and --version need no display, and --replay
  // decides the kind of application. Qt's own options are still among them here, so this look
  // reports no errors.
  const CommandLine first = ParseCommandLine(RawArguments(argc, argv));
  if (first.Help) {
    std::cout << kUsage;
    return 0;
  }
  if (first.Version) {
    std::cout << "ostaveen " << OSTAVEEN_VERSION << "\n";
    return 0;
  }

  std::unique_ptr<QGuiApplication> app;
  if (first.ReplayFile) {
    // No window: Qt's offscreen platform only draws the text into the game's pictures. Standard
    // error belongs to the replay's own reports, so Qt's notes about the desktop are dropped.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepQtNotesOffStderr();
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QApplication>(argc, argv);
  }
  QCoreApplication::setApplicationVersion(QStringLiteral(OSTAVEEN_VERSION));

  // What Qt left of the command line.
  const CommandLine line = ParseCommandLine(QCoreApplication::arguments());
  if (!line.Error.empty()) {
    std::cerr << "ostaveen: " << line.Error << "\n(ostaveen --help lists the options)\n";
    return kExitUsage;
  }

  const DataLookup data = FindDataFolder(line.DataDir, DataFolderCandidates());
  if (!data.Found) std::cerr << NotFoundReport(data);
  if (line.ReplayFile) return EndReplay(PlayReplay(line, data.Root));
  return PlayInWindow(static_cast<QApplication&>(*app), line, data.Root);
}
