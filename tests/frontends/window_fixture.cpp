// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/window_fixture.h"

#include <QFile>
#include <QScreen>
#include <QSettings>

namespace ostaveen::testing {

namespace {

// Two offscreen screens side by side: a plain 1920 x 1080 one, and one at a desktop scale of
// 150 %. Qt's offscreen platform reads them from a file.
constexpr const char* kScreens = R"({
  "synchronousWindowSystemEvents": true,
  "windowFrameMargins": true,
  "screens": [
    {"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "scaled", "x": 1920, "y": 0, "width": 1920, "height": 1080,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.5}
  ]
})";

// The offscreen platform notes every size hint it cannot pass on; the window sets them at every
// zoom. The note says nothing about the game.
QtMessageHandler previousHandler = nullptr;
void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("propagateSizeHints")) return;
  if (previousHandler) previousHandler(type, context, text);
}

// The process's one QApplication, on the two screens above, with the window's settings in a
// folder of its own. Qt's own objects (the pointing devices of the mouse events, among others)
// must go while the application still exists, so it goes after the last test, before the
// process's own exit handlers run.
class WidgetApplication : public ::testing::Environment {
 public:
  QApplication* Get() {
    if (app_) return app_.get();
    dir_ = MakeTempDir();
    const std::filesystem::path screens = dir_ / "screens.json";
    QFile file(QString::fromStdString(screens.string()));
    if (!file.open(QIODevice::WriteOnly) || file.write(kScreens) < 0) return nullptr;
    file.close();
    platform_ = "offscreen:configfile=" + screens.string();
    argv_ = {name_.data(), platformFlag_.data(), platform_.data(), nullptr};
    previousHandler = qInstallMessageHandler(DropSizeHintNotes);
    app_ = std::make_unique<QApplication>(argc_, argv_.data());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString((dir_ / "settings").string()));
    return app_.get();
  }
  void TearDown() override {
    app_.reset();
    if (!dir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }

 private:
  std::filesystem::path dir_;
  std::string name_ = "ostaveen_tests";
  std::string platformFlag_ = "-platform";
  std::string platform_;
  int argc_ = 3;
  std::array<char*, 4> argv_{};
  std::unique_ptr<QApplication> app_;
};

WidgetApplication* const kApplication = [] {
  auto* env = new WidgetApplication;
  ::testing::AddGlobalTestEnvironment(env);  // gtest owns it from here
  return env;
}();

}  // namespace

bool EnsureWidgetApplication() {
  if (QCoreApplication::instance())
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QGuiApplication::platformName() == "offscreen";
  return kApplication->Get() != nullptr;
}

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == name) return s;
  return nullptr;
}

void ClearViewSettings() {
  QSettings(QSettings::IniFormat, QSettings::UserScope, "ostaveen", "ostaveen").clear();
}

}  // namespace ostaveen::testing
