// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's Qt side as a module (program_module.h): the whole program with Qt, the game in its
// window or a replay on the virtual clock with no window, and Qt's services for a replay that
// started without Qt. Reads the command line, finds the data folder and hands both to the front
// end.

#include <QApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontends/common/replay_run.h"
#include "frontends/common/text_store.h"
#include "frontends/headless/replay.h"
#include "frontends/qt/app_identity.h"
#include "frontends/qt/command_line.h"
#include "frontends/qt/data_lookup.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/program_module.h"
#include "frontends/qt/support/font_setup.h"
#include "frontends/qt/support/front_end.h"
#include "frontends/qt/support/qt_image.h"
#include "frontends/qt/support/text_painter.h"

namespace ostaveen::qt {

namespace {

constexpr int kExitUsage = 2;

// Screenshots are test artefacts: written quickly rather than small.
bool SaveScreenshot(const Bitmap& picture, const std::filesystem::path& file) {
  return SavePng(picture, file, PngCompression::Fast);
}

// The lines this run shaped (all of them on a first run; a board's size drawn in play) are kept
// for the next.
void KeepShapedText() {
  if (TextShapedSinceRead())
    TextStore::ForThisRun().Write(PreparedTextNow(), FontSetupFingerprint());
}

// No window: Qt's offscreen platform only draws the text into the game's pictures. Standard
// error belongs to the replay's own reports, so Qt's notes about the desktop are dropped.
std::unique_ptr<QGuiApplication> ReplayApplication(int& argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  KeepQtNotesOffStderr();
  return std::make_unique<QGuiApplication>(argc, argv);
}

int PlayReplay(const CommandLine& line, const std::filesystem::path& dataRoot) {
  InstallFontSubstitutes();
  ReplayOptions options;
  options.Seed = line.Seed;
  options.DataRoot = dataRoot;
  options.Timings = line.Timings;
  options.Painter = DrawText;
  options.SavePicture = SaveScreenshot;
  KeepFreedPicturesInHeap();
  // What an earlier run prepared under the same font set-up is drawn from its file: those lines
  // need no font from Qt, nor fontconfig's configuration. Otherwise the configuration is read on
  // a helper thread while this one grows the heap and starts the game, which need no Qt, and the
  // text is prepared once both are done; either way before the opening's first tick.
  std::optional<PreparedText> prepared = TextStore::ForThisRun().Read(QtSetupLines());
  std::optional<FontConfigurationRead> fontConfiguration;
  if (!prepared) fontConfiguration.emplace();
  options.PrepareGlyphs = [&](const std::vector<std::string>& scriptLines) {
    if (fontConfiguration) fontConfiguration->Wait();
    if (prepared) UsePreparedText(std::move(*prepared));
    PrepareText();
    PrepareGlyphs(scriptLines);
  };
  GrowHeapForPictures();
  const int code = RunReplayFile(*line.ReplayFile, options);
  KeepShapedText();
  return code;
}

int PlayInWindow(QApplication& app, const CommandLine& line,
                 const std::filesystem::path& dataRoot) {
  // The application title (message boxes carry it); the window shows the form's own caption.
  QApplication::setApplicationName(QString::fromUtf8("Ostaveen 体験版"));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  QApplication::setWindowIcon(GameIcon());
  MainWindow window(line.Seed, dataRoot);
  window.StartGame();
  window.show();
  return app.exec();
}

int RunProgram(int& argc, char** argv) {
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
  if (first.ReplayFile)
    app = ReplayApplication(argc, argv);
  else
    app = std::make_unique<QApplication>(argc, argv);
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

const ReplayServices* StartReplayServices(int& argc, char** argv) {
  // Lives until the process ends, as the replay's pictures do; never taken down piece by piece.
  static QGuiApplication* const app = ReplayApplication(argc, argv).release();
  (void)app;
  InstallFontSubstitutes();
  static const ReplayServices services{DrawText,    SaveScreenshot, UsePreparedText,
                                       PrepareText, PrepareGlyphs,  KeepShapedText};
  return &services;
}

}  // namespace

}  // namespace ostaveen::qt

extern "C" const ostaveen::qt::ProgramModule* ostaveen_program_module() {
  static const ostaveen::qt::ProgramModule module{
      OSTAVEEN_VERSION, sizeof(ostaveen::qt::ProgramModule), ostaveen::qt::RunProgram,
      ostaveen::qt::StartReplayServices};
  return &module;
}
