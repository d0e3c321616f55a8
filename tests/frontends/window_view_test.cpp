// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's view of the picture: whole-number zoom in device pixels (also at a desktop scale
// of 150 %), never smoothed; mouse positions mapped back exactly; fullscreen at the largest zoom
// that fits, centred on black, with the menu bar at the top edge; the view settings kept.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScreen>

#include "frontends/qt/view_controller.h"
#include "frontends/window_fixture.h"

namespace ostaveen::testing {
namespace {

class WindowView : public WindowTest {
 protected:
  ViewController& controller() { return window().viewController(); }

  // The view as the device shows it, one image pixel a device pixel.
  QImage Grab() { return view().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Every picture pixel is a factor x factor block of the game's own colour at `origin`.
  ::testing::AssertionResult ShowsThePicture(const QImage& shot, int factor, QPoint origin) {
    const Bitmap& pic = game().form.ImageBa.Picture;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const QRgb want = pic.PixelAt(x, y) | 0xFF000000u;
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx) {
            const QPoint at = origin + QPoint(factor * x + dx, factor * y + dy);
            if (shot.pixel(at) != want)
              return ::testing::AssertionFailure()
                     << "picture pixel (" << x << ", " << y << ") at device (" << at.x() << ", "
                     << at.y() << ")";
          }
      }
    }
    return ::testing::AssertionSuccess();
  }
  bool Black(const QImage& shot, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qRed(shot.pixel(x, y)) | qGreen(shot.pixel(x, y)) | qBlue(shot.pixel(x, y)))
          return false;
    return true;
  }

  // Title button 1 ("はじめる") covers picture pixels x 461-558, y 170-192: a click there opens
  // the question, and "いいえ" closes it again.
  bool ClickOpensTheQuestion(QPoint device) {
    ClickDevicePixel(device);
    const bool opened = game().title.TitleMode == 1;
    if (opened) ClickPicturePixel(QPoint(540, 380));  // いいえ
    EXPECT_EQ(game().title.TitleMode, 0);
    return opened;
  }
  void ClickPicturePixel(QPoint p) {
    const view::PictureScale s = view().Scale();
    ClickDevicePixel(s.Origin + p * s.Factor);
  }
};

TEST_F(WindowView, AtTimesTwoEveryPicturePixelIsATwoByTwoBlockAndClicksMapBackExactly) {
  Open();
  ReachTitle();
  controller().SetZoom(2);
  QApplication::processEvents();
  EXPECT_EQ(view().size(), QSize(1280, 960));
  const QImage shot = Grab();
  ASSERT_EQ(shot.size(), QSize(1280, 960));
  EXPECT_TRUE(ShowsThePicture(shot, 2, QPoint(0, 0)));

  struct Case {
    QPoint picture;
    bool onTheButton;
  } cases[] = {{{461, 170}, true},  {{558, 192}, true},  {{460, 170}, false},
               {{461, 169}, false}, {{559, 192}, false}, {{558, 193}, false}};
  for (const Case& c : cases) {
    // Both device pixels of the picture pixel, its first and its last.
    for (QPoint device : {2 * c.picture, 2 * c.picture + QPoint(1, 1)}) {
      SCOPED_TRACE(::testing::Message() << "device (" << device.x() << ", " << device.y() << ")");
      EXPECT_EQ(ClickOpensTheQuestion(device), c.onTheButton);
    }
  }
}

// At 150 % a picture pixel at x2 is still two device pixels, not runs of 1 and 2 device-
// independent pixels; the widget covers the picture's 1280 device pixels.
TEST_F(WindowView, AtADesktopScaleOf150PercentTheZoomCountsDevicePixels) {
  Open("scaled");
  ASSERT_DOUBLE_EQ(view().devicePixelRatioF(), 1.5);
  ReachTitle();
  EXPECT_EQ(controller().Zoom(), 1) << "without a setting: the zoom of about the picture's size";
  for (int factor : {1, 2}) {
    SCOPED_TRACE(factor);
    controller().SetZoom(factor);
    QApplication::processEvents();
    const QImage shot = Grab();
    EXPECT_GE(shot.width(), 640 * factor);
    EXPECT_LE(shot.width(), 640 * factor + 1);
    EXPECT_TRUE(ShowsThePicture(shot, factor, QPoint(0, 0)));
    for (const QPoint p : {QPoint(461, 170), QPoint(558, 192)}) {
      EXPECT_TRUE(ClickOpensTheQuestion(factor * p));
      EXPECT_TRUE(ClickOpensTheQuestion(factor * p + QPoint(factor - 1, factor - 1)));
    }
    EXPECT_FALSE(ClickOpensTheQuestion(factor * QPoint(460, 170) + QPoint(factor - 1, 0)));
  }
}

TEST_F(WindowView, OnlyTheZoomsThatFitTheScreenAreOffered) {
  Open();
  // 1920 x 1080 with a menu bar: x3 (1920 x 1440) and x4 do not fit.
  EXPECT_EQ(controller().FittingZooms(), (std::vector<int>{1, 2}));
  window().menuBar()->actions().last()->menu()->aboutToShow();
  std::vector<bool> shown;
  for (int f = 1; f <= 4; ++f) shown.push_back(controller().ZoomAction(f)->isVisible());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
  controller().ZoomAction(2)->trigger();
  EXPECT_EQ(controller().Zoom(), 2);
  EXPECT_TRUE(controller().ZoomAction(2)->isChecked());
  EXPECT_FALSE(controller().ZoomAction(1)->isChecked());
}

TEST_F(WindowView, FullscreenTakesTheLargestZoomThatFitsCentredOnBlack) {
  Open();
  ReachTitle();
  controller().FullScreenAction()->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(window().isFullScreen());
  EXPECT_FALSE(window().menuBar()->isVisible());
  EXPECT_EQ(view().size(), QSize(1920, 1080));
  // 1920 / 640 = 3 but 1080 / 480 = 2: x2, that is 1280 x 960 from (320, 60).
  EXPECT_EQ(view().Scale(), (view::PictureScale{2, QPoint(320, 60)}));
  const QImage shot = Grab();
  EXPECT_TRUE(ShowsThePicture(shot, 2, QPoint(320, 60)));
  EXPECT_TRUE(Black(shot, QRect(0, 0, 320, 1080)));
  EXPECT_TRUE(Black(shot, QRect(1600, 0, 320, 1080)));
  EXPECT_TRUE(Black(shot, QRect(320, 0, 1280, 60)));
  EXPECT_TRUE(Black(shot, QRect(320, 1020, 1280, 60)));
  EXPECT_TRUE(ClickOpensTheQuestion(QPoint(320, 60) + 2 * QPoint(461, 170)));
  EXPECT_FALSE(ClickOpensTheQuestion(QPoint(320, 60) + 2 * QPoint(460, 170) + QPoint(1, 1)));
  // A press on the black is nobody's: nothing happens, and its release does nothing either.
  ClickDevicePixel(QPoint(10, 500));
  EXPECT_EQ(game().buttons.PressedButton, 0);

  // The pointer at the top edge brings the menu bar over the picture, which stays where it is;
  // further down it goes again.
  QTest::mouseMove(&view(), QPoint(900, 0));
  QApplication::processEvents();
  EXPECT_TRUE(window().menuBar()->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(view().Scale().Origin + view().mapTo(&window(), QPoint(0, 0)), QPoint(320, 60));
  QTest::mouseMove(&view(), QPoint(900, 400));
  QApplication::processEvents();
  EXPECT_FALSE(window().menuBar()->isVisible());

  // Esc leaves it: the zoom chosen before, the menu bar back.
  QTest::keyClick(&window(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(window().isFullScreen());
  EXPECT_TRUE(window().menuBar()->isVisible());
  EXPECT_EQ(view().size(), QSize(640, 480));
}

// A window manager that makes the window fullscreen by itself gets the picture centred too.
TEST_F(WindowView, FullscreenFromTheWindowManagerIsFollowed) {
  Open();
  window().setWindowState(Qt::WindowFullScreen);
  QApplication::processEvents();
  EXPECT_TRUE(controller().FullScreen());
  EXPECT_EQ(view().Scale(), (view::PictureScale{2, QPoint(320, 60)}));
}

TEST_F(WindowView, TheViewSettingsAreKeptForTheNextStart) {
  Open();
  EXPECT_EQ(controller().Zoom(), 1);
  controller().SetZoom(2);
  window().move(100, 50);
  QApplication::processEvents();
  Reopen();
  EXPECT_EQ(controller().Zoom(), 2);
  EXPECT_EQ(view().size(), QSize(1280, 960));
  EXPECT_EQ(window().pos(), QPoint(100, 50));
  // The game's own settings are not kept: sound on, CG speed normal.
  EXPECT_TRUE(game().form.ON1.Checked());
  EXPECT_EQ(game().form.CGSpeed, 2);

  controller().SetFullScreen(true);
  Reopen();
  EXPECT_TRUE(window().isFullScreen());
  EXPECT_EQ(view().Scale().Factor, 2);
  controller().SetFullScreen(false);
  EXPECT_EQ(controller().Zoom(), 2) << "the window's own zoom is still the one chosen";
}

}  // namespace
}  // namespace ostaveen::testing
