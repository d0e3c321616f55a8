// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test support for the real window on Qt's offscreen platform: one QApplication for the test
// process on two offscreen screens (1920 x 1080 at 100 % and at 150 %), the window's settings in
// a folder of the test run's own, the window on the demo data with its form timers on the
// headless front end's virtual clock (so the game's time moves only when a test says so), and
// message boxes answered as soon as they open, their texts kept.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>
#include <ostream>
#include <sstream>

#include "frontends/headless/headless_host.h"
#include "frontends/headless/state_dump.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/screen_view.h"
#include "frontends/qt/support/front_end.h"
#include "support/game_harness.h"

// GoogleTest prints a QString through this (argument-dependent lookup finds it here).
inline void PrintTo(const QString& s, std::ostream* out) {
  *out << '"' << s.toStdString() << '"';
}

namespace ostaveen::testing {

// Creates the process's QApplication on first use; false when another kind of Qt application
// object exists already (a test of the headless front end ran first in this process).
bool EnsureWidgetApplication();
// One of the two offscreen screens: "wide" (100 %) or "scaled" (150 %).
QScreen* ScreenNamed(const QString& name);
// Forgets the window's settings (they live in the test run's own folder).
void ClearViewSettings();

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!EnsureWidgetApplication())
      GTEST_SKIP() << "another Qt application object exists in this process";
    ready_ = true;
    ClearViewSettings();
    // A modal box runs its own event loop: this answers it from there, as a player would.
    answer_ = std::make_unique<QTimer>();
    QObject::connect(answer_.get(), &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages_.push_back(box->text());
        box->accept();
      }
    });
    answer_->start(5);
  }

  void TearDown() override {
    window_.reset();
    answer_.reset();
    if (ready_) ClearViewSettings();  // the next test starts afresh too
  }

  // The window on the demo data on one of the screens, started and shown; its timers wait for
  // Wait(). A window already open is closed first, as at the end of a run.
  MainWindow& Open(const QString& screen = "wide") {
    Reopen(screen);
    return *window_;
  }
  void Reopen(const QString& screen = "wide") {
    window_.reset();
    clock_ = std::make_unique<HeadlessHost>(clockOut_, 1, nullptr);
    window_ = std::make_unique<MainWindow>(1, dir_.Root(), clock_.get());
    clock_->Attach(window_->game());
    window_->setScreen(ScreenNamed(screen));
    window_->StartGame();
    window_->show();
    QApplication::processEvents();
  }
  MainWindow& window() { return *window_; }
  Game& game() { return window_->game(); }
  ScreenView& view() { return window_->view(); }

  // The state line of the game, as the replay language prints it.
  std::string State() { return StateJson(game(), *clock_); }
  // A key pressed and let go on the picture, as the player's keyboard gives it.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&view(), key, modifiers);
    QApplication::processEvents();
  }
  // The window's way into a story scene, as the stage select takes it: group 1's opening scene.
  void ToOpeningScene() {
    game().stages.GroupNo = 1;
    game().stages.StageInGroup = 0;
    game().screen.ChangeScreen(ScreenId::Story);
    WaitTransition();
    ASSERT_EQ(game().screen.ScreenNo, ScreenId::Story);
  }

  // Advances the virtual clock: every tick that falls due runs, nothing else moves.
  void Wait(std::int64_t ms) { clock_->Advance(ms); }
  // The logo, the switch to the title and its wipe, until the title is active.
  void ReachTitle() {
    for (int t = 0; t < 5000 && !(game().screen.ScreenNo == ScreenId::Title && !Transition());
         t += 10)
      Wait(10);
    ASSERT_EQ(game().screen.ScreenNo, ScreenId::Title);
    ASSERT_FALSE(Transition());
  }
  void WaitTransition() {
    for (int t = 0; t < 5000 && Transition(); t += 10) Wait(10);
    ASSERT_FALSE(Transition());
  }
  bool Transition() { return game().form.Cha_Timer.Enabled(); }

  QAction* ActionOf(const MenuItem& item) { return window_->ActionFor(item); }
  const std::vector<QString>& Messages() const { return messages_; }

  // A mouse event on the picture's widget at a point in its own device-independent pixels.
  void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button) {
    QWidget& v = view();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent e(type, at, v.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&v, &e);
  }
  void ClickWith(Qt::MouseButton button, QPointF at) {
    SendMouse(QEvent::MouseButtonPress, at, button);
    SendMouse(QEvent::MouseButtonRelease, at, button);
  }
  // A left click at a device pixel of the view (its centre, in device-independent pixels).
  void ClickDevicePixel(QPoint device) {
    const qreal r = view().devicePixelRatioF();
    ClickWith(Qt::LeftButton, QPointF((device.x() + 0.5) / r, (device.y() + 0.5) / r));
  }

  DataDir dir_;

 private:
  std::ostringstream clockOut_;
  std::unique_ptr<HeadlessHost> clock_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<QTimer> answer_;
  std::vector<QString> messages_;
  bool ready_ = false;  // the test's own application, with its own settings folder
};

}  // namespace ostaveen::testing
