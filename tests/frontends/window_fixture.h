// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test support for the real window on Qt's offscreen platform: one QApplication for the test
// process, the window on the demo data with its form timers on the headless front end's virtual
// clock (so the game's time moves only when a test says so), the window's actions by menu item,
// and message boxes answered as soon as they open, their texts kept.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <memory>
#include <sstream>

#include "frontends/headless/headless_host.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/support/front_end.h"
#include "support/game_harness.h"

namespace ostaveen::testing {

// Creates the process's QApplication on first use; false when another kind of Qt application
// object exists already (a test of the headless front end ran first in this process). The
// application is destroyed after the last test, before the process's own exit handlers run.
bool EnsureWidgetApplication();

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!EnsureWidgetApplication())
      GTEST_SKIP() << "another Qt application object exists in this process";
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
  }

  // The window on the demo data, started, shown; its timers wait for Wait().
  MainWindow& Open() {
    window_ = std::make_unique<MainWindow>(1, dir_.Root(), &clock_);
    clock_.Attach(window_->game());
    window_->StartGame();
    window_->show();
    QApplication::processEvents();
    return *window_;
  }
  MainWindow& window() { return *window_; }
  Game& game() { return window_->game(); }

  // Advances the virtual clock: every tick that falls due runs, nothing else moves.
  void Wait(std::int64_t ms) { clock_.Advance(ms); }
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

  // A mouse event on the picture's widget at a point in its own (device-independent) pixels.
  void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button) {
    QWidget* view = window_->centralWidget();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent e(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &e);
  }
  void ClickWith(Qt::MouseButton button, QPointF at) {
    SendMouse(QEvent::MouseButtonPress, at, button);
    SendMouse(QEvent::MouseButtonRelease, at, button);
  }
  const std::vector<QString>& Messages() const { return messages_; }

  DataDir dir_;
  std::ostringstream clockOut_;
  HeadlessHost clock_{clockOut_, 1, false};

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<QTimer> answer_;
  std::vector<QString> messages_;
};

}  // namespace ostaveen::testing
