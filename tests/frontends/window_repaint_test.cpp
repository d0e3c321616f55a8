// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window repaints what an event changed on the screen image, and nothing when it changed
// nothing: the paint events its picture receives on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QScreen>
#include <functional>
#include <utility>
#include <vector>

#include "frontends/qt/screen_view.h"
#include "frontends/qt/view_controller.h"
#include "frontends/window_fixture.h"

namespace ostaveen::testing {
namespace {

// The region of every paint event the picture's widget receives.
class PaintLog : public QObject {
 public:
  QRegion Painted;
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      Painted += static_cast<QPaintEvent*>(e)->region();
      ++Paints;
    }
    return false;
  }
};

class WindowRepaint : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    Open();
    ReachTitle();
    Settle();
    WatchPaints();
  }
  void WatchPaints() { window().centralWidget()->installEventFilter(&log_); }
  // Lets every pending paint happen, then forgets it.
  void Settle() {
    QApplication::processEvents();
    log_.Painted = QRegion();
    log_.Paints = 0;
  }
  const PaintLog& Log() {
    QApplication::processEvents();
    return log_;
  }
  // What the window's backing store holds where the picture is, pixel for pixel: every picture
  // pixel a block of the view's factor.
  ::testing::AssertionResult ScreenShowsThePicture() {
    QApplication::processEvents();
    const QImage shot = window()
                            .screen()
                            ->grabWindow(window().winId())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const view::PictureScale scale = view().Scale();
    const int f = scale.Factor;
    const QPoint origin = view().mapTo(&window(), QPoint(0, 0)) + scale.Origin;
    const Bitmap& pic = game().form.ImageBa.Picture;
    for (int y = 0; y < pic.Height(); ++y)
      for (int x = 0; x < pic.Width(); ++x)
        for (int i = 0; i < f * f; ++i)
          if (shot.pixel(origin + QPoint(x * f + i % f, y * f + i / f)) !=
              (pic.PixelAt(x, y) | 0xFF000000u))
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") x" << f;
    return ::testing::AssertionSuccess();
  }

 private:
  PaintLog log_;
};

TEST_F(WindowRepaint, AnEventThatChangesNothingPaintsNothing) {
  ClickWith(Qt::RightButton, QPointF(470, 180));  // the game ignores the right button
  EXPECT_EQ(Log().Paints, 0);
  Wait(1);  // no timer falls due
  EXPECT_EQ(Log().Paints, 0);
}

// At every zoom the repaint covers the highlighted button, at its place on the widget, and not
// much more.
TEST_F(WindowRepaint, AHighlightPaintsItsButtonsNotTheScreen) {
  auto* view = dynamic_cast<ScreenView*>(window().centralWidget());
  ASSERT_NE(view, nullptr);
  for (int factor : {1, 2, 3}) {
    view->ShowInWindow(factor);
    SendMouse(QEvent::MouseMove, QPointF(20 * factor, 20 * factor), Qt::NoButton);  // off it
    Settle();
    const QPointF button(470.0 * factor, 180.0 * factor);  // the first title button
    SendMouse(QEvent::MouseMove, button, Qt::NoButton);
    const QRect painted = Log().Painted.boundingRect();
    EXPECT_TRUE(painted.contains(button.toPoint())) << "x" << factor;
    EXPECT_LT(painted.width() * painted.height(), 640 * 480 * factor * factor / 4) << "x" << factor;
  }
}

// The title's animation pastes its frame at every tick, a new one only now and then: just the
// ticks that changed the picture repaint, and the screen shows the picture after every one.
TEST_F(WindowRepaint, AnAnimationTickPaintsOnlyWhenItChangedThePicture) {
  const Timer& animation = game().form.Ani_Timer;
  ASSERT_TRUE(animation.Enabled());
  Wait(animation.Interval());  // the first paste after the wipe is repainted all the same
  ASSERT_TRUE(ScreenShowsThePicture());
  int changing = 0;
  constexpr int kTicks = 30;  // a whole cycle of the title's frames
  for (int i = 0; i < kTicks; ++i) {
    const Bitmap before = game().form.ImageBa.Picture;
    Settle();
    Wait(animation.Interval());
    const bool changed = !(game().form.ImageBa.Picture == before);
    changing += changed ? 1 : 0;
    EXPECT_EQ(Log().Paints > 0, changed) << "tick " << i;
    EXPECT_TRUE(ScreenShowsThePicture()) << "tick " << i;
  }
  EXPECT_GT(changing, 0);
  EXPECT_LT(changing, kTicks / 2);
}

// Written straight into the backing store, as on X11: the animation's new frames need no paint
// at all, and the screen shows the picture after every tick, at every zoom and in fullscreen.
TEST_F(WindowRepaint, ChangesWrittenIntoTheStoreShowWithoutAPaint) {
  view().SetWritesToStore(true);
  const Timer& animation = game().form.Ani_Timer;
  const auto fullScreen = [this] { window().viewController().SetFullScreen(true); };
  const auto zoom = [this](int f) { return [this, f] { window().viewController().SetZoom(f); }; };
  for (const auto& [name, layOut] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"x1", zoom(1)}, {"x2", zoom(2)}, {"x3", zoom(3)}, {"fullscreen", fullScreen}}) {
    layOut();
    Settle();  // the whole picture at its new place
    ASSERT_TRUE(ScreenShowsThePicture()) << name;
    int changing = 0;
    for (int i = 0; i < 30 && changing < 2; ++i) {  // up to a whole cycle of the frames
      const Bitmap before = game().form.ImageBa.Picture;
      Wait(animation.Interval());
      changing += game().form.ImageBa.Picture == before ? 0 : 1;
      EXPECT_EQ(Log().Paints, 0) << name << " tick " << i;
      EXPECT_TRUE(ScreenShowsThePicture()) << name << " tick " << i;
    }
    EXPECT_EQ(changing, 2) << name;
  }
}

// At a desktop scale of 150 % a picture pixel's block does not start on a whole pixel of the
// widget: the changes are painted, as on any platform.
TEST_F(WindowRepaint, AtAFractionalScaleChangesArePaintedAfterAll) {
  Open("scaled");
  ReachTitle();
  view().SetWritesToStore(true);
  WatchPaints();
  int changing = 0;
  for (int i = 0; i < 30 && changing < 2; ++i) {
    const Bitmap before = game().form.ImageBa.Picture;
    Settle();
    Wait(game().form.Ani_Timer.Interval());
    const bool changed = !(game().form.ImageBa.Picture == before);
    changing += changed ? 1 : 0;
    EXPECT_EQ(Log().Paints > 0, changed) << "tick " << i;
  }
  EXPECT_EQ(changing, 2);
}

TEST_F(WindowRepaint, AWipePaintsItsStripsAndTheWholePictureInTheEnd) {
  window().centralWidget()->update();  // a paint the system asks for covers what it asks
  Settle();
  game().screen.ChangeScreen(ScreenId::Continue);  // shows the back buffer as it is
  Wait(50);                                        // tick 0: the first soft edge only
  const QRect first = Log().Painted.boundingRect();
  EXPECT_EQ(first, QRect(0, 0, 32, 480));
  WaitTransition();
  EXPECT_EQ(Log().Painted.boundingRect(), QRect(0, 0, 640, 480));
}

}  // namespace
}  // namespace ostaveen::testing
