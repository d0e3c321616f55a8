// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/window_fixture.h"

namespace ostaveen::testing {

namespace {

// Qt's own objects (the pointing devices of the mouse events, among others) must go while the
// application still exists, not in whatever order the process's static objects fall.
class WidgetApplication : public ::testing::Environment {
 public:
  QApplication* Get() {
    if (!app_) {
      if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    return app_.get();
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[15] = "ostaveen_tests";
  char* argv_[2] = {name_, nullptr};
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
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
  return kApplication->Get() != nullptr;
}

}  // namespace ostaveen::testing
