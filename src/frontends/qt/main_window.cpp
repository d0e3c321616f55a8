// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "frontends/common/deal_seed.h"
#include "frontends/qt/backlog_overlay.h"
#include "frontends/qt/key_map.h"
#include "frontends/qt/screen_view.h"
#include "frontends/qt/support/front_end.h"
#include "frontends/qt/support/text_painter.h"
#include "frontends/qt/view_controller.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

// A menu caption as the window shows it: "&" would make a hot-key, and the game's menu has
// automatic hot-keys off.
QString MenuText(const MenuItem& item) {
  return qt::FromSjis(item.Caption()).replace("&", "&&");
}

}  // namespace

MainWindow::MainWindow(std::optional<std::uint64_t> seed, std::filesystem::path dataRoot,
                       TimerScheduler* clock)
    : seed_(seed), clock_(clock) {
  qt::InstallFontSubstitutes();
  game_ = std::make_unique<Game>(*this, std::move(dataRoot));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  backlog_ = std::make_unique<BacklogOverlay>(*game_);
  view_ = new ScreenView(*game_, *backlog_, this);
  setCentralWidget(view_);
  view_->setFocus();
  for (MenuItem* item : game_->form.MenuBar()) BuildMenu(nullptr, *item);
  viewController_ = new ViewController(*this, *view_);
  viewController_->AddMenu();
  view_->OnPointerMoved = [this](QPoint at) { viewController_->PointerMoved(at); };
  view_->OnWheelSteps = [this](int steps) { Wheel(steps); };
  for (Timer* t : game_->form.Timers()) {
    auto* qtimer = new QTimer(this);
    qtimer->setTimerType(Qt::PreciseTimer);
    connect(qtimer, &QTimer::timeout, this, [this, t] { game_->Tick(*t); });
    timers_[t] = qtimer;
  }
}

MainWindow::~MainWindow() {
  for (auto& [t, q] : timers_) q->stop();
}

void MainWindow::StartGame() {
  setWindowTitle(qt::FromSjis(game_->form.CaptionSjis));
  qt::PrepareText();  // before the opening's first tick, not in the player's first event
  game_->Start();
  // The script's glyphs, once the window shows and long before the opening's first tick.
  QTimer::singleShot(0, this, [this] { qt::PrepareGlyphs(game_->script.Lines()); });
  setWindowTitle(qt::FromSjis(game_->form.CaptionSjis));
  viewController_->Restore();
}

void MainWindow::BuildMenu(QMenu* parent, MenuItem& item) {
  if (!item.Children().empty()) {
    QMenu* menu = parent ? parent->addMenu(MenuText(item)) : menuBar()->addMenu(MenuText(item));
    menus_[&item] = menu;
    for (MenuItem* child : item.Children()) BuildMenu(menu, *child);
  } else {
    QAction* action =
        parent ? parent->addAction(MenuText(item)) : menuBar()->addAction(MenuText(item));
    actions_[&item] = action;
    // A checkable action has already flipped its own mark when this runs, also when the game
    // then refuses the command (an item already checked, a wipe under way): so every action is
    // brought back to the game's items afterwards.
    connect(action, &QAction::triggered, this, [this, &item] { Choose(item); });
  }
  SyncAction(item);
}

void MainWindow::SyncAction(MenuItem& item) {
  if (auto it = actions_.find(&item); it != actions_.end()) {
    QAction* a = it->second;
    a->setText(MenuText(item));
    a->setCheckable(item.Checked());
    a->setChecked(item.Checked());
    a->setEnabled(item.Enabled());
    a->setVisible(item.Visible());
  }
  if (auto it = menus_.find(&item); it != menus_.end()) {
    QAction* a = it->second->menuAction();
    a->setText(MenuText(item));
    a->setEnabled(item.Enabled());
    a->setVisible(item.Visible());
  }
}

// While the backlog is open the game has no input: a menu command closes it first.
void MainWindow::Choose(MenuItem& item) {
  if (backlog_->IsOpen()) {
    backlog_->Close();
    view_->update();
  }
  game_->MenuClick(item);
  SyncAllActions();
}

QAction* MainWindow::ActionFor(const MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::SyncAllActions() {
  for (MenuItem* item : game_->form.AllMenuItems()) SyncAction(*item);
}

void MainWindow::TimerChanged(Timer& timer, TimerChange change) {
  if (clock_) {
    clock_->TimerChanged(timer, change);
    return;
  }
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  QTimer* q = it->second;
  if (change == TimerChange::Stopped || timer.Interval() <= 0) {
    q->stop();
    return;
  }
  // Started, or re-timed while running: the period starts again from now.
  q->start(timer.Interval());
}

void MainWindow::MenuChanged(MenuItem& item) {
  SyncAction(item);
}

void MainWindow::TextOut(Bitmap& target, int x, int y, std::string_view textSjis,
                         const FontState& font) {
  qt::DrawText(target, x, y, textSjis, font);
}

void MainWindow::PlaySound(int, const std::filesystem::path& file, std::string_view) {
  if (!soundLoaded_) {
    soundLoaded_ = true;
    sound_ = qt::LoadSoundChannel(this);
  }
  if (sound_) sound_->Play(QString::fromStdString(std::filesystem::absolute(file).string()));
}

void MainWindow::ShowMessage(std::string_view textSjis) {
  // The form is created before the window is shown; a message of its creation (the missing
  // archive) waits for the window, so that it comes after it and centred on it.
  if (!isVisible()) {
    heldMessages_.push_back(qt::FromSjis(textSjis));
    return;
  }
  QMessageBox::information(this, QGuiApplication::applicationName(), qt::FromSjis(textSjis));
}

void MainWindow::ReportError(std::string_view textUtf8) {
  QMessageBox::warning(this, QGuiApplication::applicationName(),
                       QString::fromUtf8(textUtf8.data(), qsizetype(textUtf8.size())));
}

std::uint64_t MainWindow::DealSeed() {
  if (seed_) return *seed_;
  return ClockDealSeed(dealCounter_);
}

void MainWindow::FormClosed() {
  for (auto& [t, q] : timers_) q->stop();
  if (!closing_) {
    closing_ = true;
    close();
  }
  QApplication::quit();
}

void MainWindow::ScreenChanged() {
  // The backlog belongs to a story page; should the game ever leave it by itself, so does the
  // backlog.
  if (backlog_ && backlog_->IsOpen() && !OnStoryPage(*game_)) {
    backlog_->Close();
    if (view_) view_->update();
  }
  if (view_) view_->ShowChanges();
  if (game_ && game_->IdleWorkWaiting()) QueueIdleWork();
}

// A zero-interval shot runs after what the event loop already holds, outside every handler; one
// is enough however many events end before it.
void MainWindow::QueueIdleWork() {
  if (idleQueued_ || closing_) return;
  idleQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    idleQueued_ = false;
    if (game_ && !closing_) game_->Idle();
  });
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  const KeyCommand command = KeyCommandOf(e->key(), e->modifiers());
  if (command == KeyCommand::None) {
    QMainWindow::keyPressEvent(e);
    return;
  }
  e->accept();
  RunKey(command, e->isAutoRepeat());
}

void MainWindow::RunKey(KeyCommand command, bool autoRepeat) {
  switch (command) {
    case KeyCommand::Click:
      // A held key is one click, not a stream of them that would run through the pages.
      if (autoRepeat) return;
      if (backlog_->IsOpen()) {
        backlog_->Close();
        view_->update();
      } else if (ClickAnywhereScreen(*game_)) {
        ClickAtCentre();
      }
      break;
    case KeyCommand::Older:
      if (backlog_->IsOpen())
        backlog_->Older();
      else if (!autoRepeat)
        OpenBacklog();
      view_->update();
      break;
    case KeyCommand::Newer:
      backlog_->Newer();
      view_->update();
      break;
    case KeyCommand::Escape:
      if (backlog_->IsOpen()) {
        backlog_->Close();
        view_->update();
      } else if (viewController_->FullScreen()) {
        viewController_->SetFullScreen(false);
      }
      break;
    case KeyCommand::FullScreen:
      if (!autoRepeat) viewController_->SetFullScreen(!viewController_->FullScreen());
      break;
    case KeyCommand::MenuBar:
      if (!autoRepeat) viewController_->ToggleMenuBar();
      break;
    case KeyCommand::About:
      if (!autoRepeat && game_->form.About_Btn.Reachable()) Choose(game_->form.About_Btn);
      break;
    case KeyCommand::CloseWindow:
      close();
      break;
    case KeyCommand::None:
      break;
  }
}

// As a left click at the picture's centre, press and release, each through the game's boundary.
void MainWindow::ClickAtCentre() {
  constexpr int kCentreX = 320, kCentreY = 240;
  game_->MouseDown(MouseButton::Left, kCentreX, kCentreY);
  game_->MouseUp(MouseButton::Left, kCentreX, kCentreY);
}

void MainWindow::Wheel(int steps) {
  if (!backlog_->IsOpen()) {
    if (steps <= 0) return;
    OpenBacklog();
    --steps;  // the step that opened it
  }
  for (; steps > 0 && backlog_->IsOpen(); --steps) backlog_->Older();
  for (; steps < 0 && backlog_->IsOpen(); ++steps) backlog_->Newer();
  view_->update();
}

void MainWindow::OpenBacklog() {
  if (OnStoryPage(*game_)) backlog_->Open();
}

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && viewController_)
    viewController_->WindowStateChanged();
}

void MainWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  if (viewController_) viewController_->WindowMoved();
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  viewController_->Shown();
  if (!screenHooked_ && windowHandle()) {
    screenHooked_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this,
            [this] { viewController_->MovedToScreen(); });
  }
  if (heldMessages_.empty()) return;
  // After the window has been laid out and painted, not inside its show.
  QTimer::singleShot(0, this, [this] {
    std::vector<QString> messages;
    messages.swap(heldMessages_);
    for (const QString& text : messages)
      QMessageBox::information(this, QGuiApplication::applicationName(), text);
  });
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!closing_) {
    closing_ = true;
    game_->Close();
  }
  e->accept();
}

}  // namespace ostaveen
