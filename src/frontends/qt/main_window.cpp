// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "frontends/qt/sound/sound_channel.h"
#include "frontends/qt/support/front_end.h"
#include "frontends/qt/support/text_painter.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

// A menu caption as the window shows it: "&" would make a hot-key, and the game's menu has
// automatic hot-keys off.
QString MenuText(const MenuItem& item) {
  return qt::FromSjis(item.Caption()).replace("&", "&&");
}

// Only the left button plays; right and middle still reach the game, which ignores them. The
// side buttons and any other are dropped here: the game has no such button.
std::optional<MouseButton> ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}
}  // namespace

ScreenView::ScreenView(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setFixedSize(640, 480);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ScreenView::Showing() const {
  const Bitmap& pic = game_.form.ImageBa.Picture;
  return game_.form.ImageBa.Visible && !pic.Empty() && pic.Format() == PixelFormat::Bgrx32;
}

// The picture's pixels to the widget's, rounded outwards so that a changed pixel is never left
// out at any scale.
QRect ScreenView::ToWidget(const Rect& r) const {
  const Bitmap& pic = game_.form.ImageBa.Picture;
  const QRect area = PictureArea();
  const double sx = double(area.width()) / pic.Width(), sy = double(area.height()) / pic.Height();
  const int left = area.left() + int(std::floor(r.Left * sx));
  const int top = area.top() + int(std::floor(r.Top * sy));
  const int right = area.left() + int(std::ceil(r.Right * sx));
  const int bottom = area.top() + int(std::ceil(r.Bottom * sy));
  return QRect(left, top, right - left, bottom - top);
}

QRectF ScreenView::ToPicture(const QRect& r) const {
  const Bitmap& pic = game_.form.ImageBa.Picture;
  const QRect area = PictureArea();
  const double sx = pic.Width() / double(area.width()), sy = pic.Height() / double(area.height());
  return QRectF((r.left() - area.left()) * sx, (r.top() - area.top()) * sy, r.width() * sx,
                r.height() * sy);
}

void ScreenView::ShowChanges() {
  Bitmap& pic = game_.form.ImageBa.Picture;
  const bool showing = Showing();
  const QSize size(pic.Width(), pic.Height());
  if (showing != shownShowing_ || size != shownSize_) {
    shownShowing_ = showing;
    shownSize_ = size;
    update();
  } else if (showing) {
    for (const Rect& r : pic.Changes()) update(ToWidget(r));
  }
  pic.ForgetChanges();
}

void ScreenView::paintEvent(QPaintEvent* e) {
  QPainter painter(this);
  if (!Showing()) {
    painter.fillRect(e->rect(), Qt::black);
    return;
  }
  const Bitmap& pic = game_.form.ImageBa.Picture;
  // The picture as it is, without smoothing, and only where it is asked for: it is opaque, so
  // nothing is filled behind it; any part of the widget beside it is black.
  const QImage image(pic.Data(), pic.Width(), pic.Height(), int(pic.Stride()),
                     QImage::Format_RGB32);
  const QRect area = PictureArea();
  for (const QRect& asked : e->region()) {
    const QRect part = asked & area;
    if (!part.isEmpty()) painter.drawImage(QRectF(part), image, ToPicture(part));
    if (part != asked) {
      for (const QRect& beside : QRegion(asked).subtracted(QRegion(area)))
        painter.fillRect(beside, Qt::black);
    }
  }
}

void ScreenView::mousePressEvent(QMouseEvent* e) {
  if (auto button = ButtonOf(e->button()))
    game_.MouseDown(*button, int(e->position().x()), int(e->position().y()));
}

void ScreenView::mouseReleaseEvent(QMouseEvent* e) {
  if (auto button = ButtonOf(e->button()))
    game_.MouseUp(*button, int(e->position().x()), int(e->position().y()));
}

void ScreenView::mouseMoveEvent(QMouseEvent* e) {
  game_.MouseMove(int(e->position().x()), int(e->position().y()));
}

MainWindow::MainWindow(std::optional<std::uint64_t> seed, std::filesystem::path dataRoot,
                       TimerScheduler* clock)
    : seed_(seed), clock_(clock) {
  qt::InstallFontSubstitutes();
  game_ = std::make_unique<Game>(*this, std::move(dataRoot));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  view_ = new ScreenView(*game_, this);
  setCentralWidget(view_);
  for (MenuItem* item : game_->form.MenuBar()) BuildMenu(nullptr, *item);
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
  text_.Prepare();  // before the opening's first tick, not in the player's first event
  game_->Start();
  setWindowTitle(qt::FromSjis(game_->form.CaptionSjis));
  // A single border that does not resize: the picture's 640 x 480 plus the menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  setFixedSize(size());
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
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
    connect(action, &QAction::triggered, this, [this, &item] {
      game_->MenuClick(item);
      SyncAllActions();
    });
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
  text_.Draw(target, x, y, textSjis, font);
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

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (heldMessages_.empty()) return;
  // After the window has been laid out and painted, not inside its show.
  QTimer::singleShot(0, this, [this] {
    std::vector<QString> messages;
    messages.swap(heldMessages_);
    for (const QString& text : messages)
      QMessageBox::information(this, QGuiApplication::applicationName(), text);
  });
}

void MainWindow::ReportError(std::string_view textUtf8) {
  QMessageBox::warning(this, QGuiApplication::applicationName(),
                       QString::fromUtf8(textUtf8.data(), qsizetype(textUtf8.size())));
}

std::uint64_t MainWindow::DealSeed() {
  if (seed_) return *seed_;
  return qt::ClockDealSeed(dealCounter_);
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
  if (view_) view_->ShowChanges();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!closing_) {
    closing_ = true;
    game_->Close();
  }
  e->accept();
}

}  // namespace ostaveen
