// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/screen_view.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <optional>

#include "frontends/qt/backlog_overlay.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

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

constexpr int kWheelNotch = 120;  // eighths of a degree
constexpr std::size_t kBytesPerPixel = 4;

// Every pixel of `part` of the picture as a factor x factor block of `image` (32 bits a pixel in
// the picture's own byte order), the part's top-left block at `at`. The pixels are copied as
// they are, as the painter copies an opaque picture onto such an image.
void PutScaled(QImage& image, QPoint at, int factor, const Bitmap& pic, const Rect& part) {
  std::uint8_t* bits = image.bits();
  const auto stride = std::size_t(image.bytesPerLine());
  const std::size_t left = std::size_t(at.x()) * kBytesPerPixel;
  const std::size_t rowBytes = std::size_t(part.Width()) * std::size_t(factor) * kBytesPerPixel;
  for (int y = part.Top; y < part.Bottom; ++y) {
    const std::size_t top = std::size_t(at.y() + (y - part.Top) * factor);
    std::uint8_t* first = bits + top * stride + left;
    const std::uint8_t* from = pic.Row(y) + std::size_t(part.Left) * kBytesPerPixel;
    if (factor == 1) {
      std::memcpy(first, from, rowBytes);
      continue;
    }
    std::uint8_t* to = first;
    for (int x = 0; x < part.Width(); ++x, from += kBytesPerPixel)
      for (int k = 0; k < factor; ++k, to += kBytesPerPixel) std::memcpy(to, from, kBytesPerPixel);
    for (int k = 1; k < factor; ++k) std::memcpy(first + std::size_t(k) * stride, first, rowBytes);
  }
}

}  // namespace

ScreenView::ScreenView(Game& game, BacklogOverlay& backlog, QWidget* parent)
    : QWidget(parent), game_(game), backlog_(backlog) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  writesToStore_ = QGuiApplication::platformName() == QLatin1String("xcb");
  ShowInWindow(1);
}

void ScreenView::ShowInWindow(int factor) {
  fullScreen_ = false;
  factor_ = std::clamp(factor, 1, view::kMaxFactor);
  setFixedSize(view::LogicalSizeCovering(view::PictureDeviceSize(factor_), devicePixelRatioF()));
  update();
}

void ScreenView::ShowFullScreen() {
  fullScreen_ = true;
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  update();
}

// The device pixels the picture is centred in: this widget in a window, the whole top-level
// window in fullscreen (in this widget's coordinates, so it may start above the widget).
QRect ScreenView::DeviceArea() const {
  const qreal r = devicePixelRatioF();
  const QWidget* area = fullScreen_ ? window() : this;
  const QPoint topLeft = fullScreen_ ? mapFrom(window(), QPoint(0, 0)) : QPoint(0, 0);
  return QRect(QPoint(int(std::lround(topLeft.x() * r)), int(std::lround(topLeft.y() * r))),
               QSize(int(area->width() * r), int(area->height() * r)));
}

view::PictureScale ScreenView::Scale() const {
  const QRect area = DeviceArea();
  const int factor = fullScreen_ ? view::LargestFactorWithin(area.size()) : factor_;
  return view::CentredIn(area, factor);
}

QRect ScreenView::DeviceRectOf(const Rect& picture) const {
  return view::DeviceRectOf(Scale(),
                            QRect(picture.Left, picture.Top, picture.Width(), picture.Height()));
}

bool ScreenView::Showing() const {
  const Bitmap& pic = game_.form.ImageBa.Picture;
  return game_.form.ImageBa.Visible && pic.Width() == view::kPictureWidth &&
         pic.Height() == view::kPictureHeight && pic.Format() == PixelFormat::Bgrx32;
}

QRect ScreenView::WidgetRectOf(const Rect& picture) const {
  const QRect device = DeviceRectOf(picture);
  const qreal r = devicePixelRatioF();
  const int left = int(std::floor(device.left() / r)), top = int(std::floor(device.top() / r));
  const int right = int(std::ceil((device.right() + 1) / r));
  const int bottom = int(std::ceil((device.bottom() + 1) / r));
  return QRect(left, top, right - left, bottom - top);
}

// While the backlog is open it is what shows, and it asks for its own repaints.
void ScreenView::ShowChanges() {
  Bitmap& pic = game_.form.ImageBa.Picture;
  const bool showing = Showing();
  const QSize size(pic.Width(), pic.Height());
  if (showing != shownShowing_ || size != shownSize_) {
    shownShowing_ = showing;
    shownSize_ = size;
    shown_.Forget();
    update();
  } else if (showing && !backlog_.IsOpen()) {
    parts_.clear();
    for (const Rect& r : pic.Changes()) {
      // Only the pixels that differ from what shows: none when it was drawn again as it was.
      const Rect part = shown_.Repaint(pic, r);
      if (!part.IsEmpty()) parts_.push_back(part);
    }
    if (!parts_.empty() && !WriteToStore(pic, parts_)) {
      QRegion changed;
      for (const Rect& part : parts_) changed += WidgetRectOf(part);
      repaint(changed);
    }
  } else {
    shown_.Forget();  // changes that are not shown now: the copies no longer know the picture
  }
  pic.ForgetChanges();
}

// Only where the backing store is an image of the picture's own layout that nothing else
// shares (writing would otherwise go to a copy), and every part lies inside this widget's part
// of it at a whole number of device pixels per device-independent pixel, so that the blocks land
// exactly where a paint would put them.
bool ScreenView::WriteToStore(const Bitmap& pic, std::span<const Rect> parts) {
  QWidget* top = window();
  QWindow* handle = top->windowHandle();
  QBackingStore* store = backingStore();
  if (!writesToStore_ || !isVisible() || !handle || !handle->isExposed() || !store) return false;
  QPaintDevice* device = store->paintDevice();
  if (!device || device->devType() != QInternal::Image) return false;
  auto& image = *static_cast<QImage*>(device);
  const qreal r = devicePixelRatioF();
  const int ratio = int(std::lround(r));
  const bool samePixels = image.format() == QImage::Format_RGB32 ||
                          image.format() == QImage::Format_ARGB32_Premultiplied;
  if (!samePixels || !image.isDetached() || ratio < 1 || r != qreal(ratio)) return false;
  const QPoint offset = mapTo(top, QPoint(0, 0));
  const QPoint deviceOffset = offset * ratio;
  // Not past the widget: in fullscreen the menu bar may lie over the picture's top.
  const QRect own = QRect(deviceOffset, size() * ratio) & image.rect();
  const view::PictureScale scale = Scale();
  const auto placed = [&](const Rect& part) {
    return view::DeviceRectOf(scale, QRect(part.Left, part.Top, part.Width(), part.Height()))
        .translated(deviceOffset);
  };
  for (const Rect& part : parts)
    if (!own.contains(placed(part))) return false;
  QRegion flushed;
  for (const Rect& part : parts) {
    const QRect blocks = placed(part);
    PutScaled(image, blocks.topLeft(), scale.Factor, pic, part);
    // The logical pixels that cover it (inside the window: never negative).
    const QPoint from(blocks.left() / ratio, blocks.top() / ratio);
    const QPoint to((blocks.right() + ratio) / ratio, (blocks.bottom() + ratio) / ratio);
    flushed += QRect(from, to - QPoint(1, 1));
  }
  store->flush(flushed, handle);
  return true;
}

// Only what is asked for is painted: the black around the picture, and the picture pixels whose
// device pixels meet the asked region (the picture is opaque: nothing is filled behind it).
void ScreenView::paintEvent(QPaintEvent* e) {
  QPainter painter(this);
  // From here on the painter counts device pixels, so every picture pixel is a whole block.
  const qreal r = devicePixelRatioF();
  painter.scale(1 / r, 1 / r);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect all(QPoint(0, 0), QSize(int(std::ceil(width() * r)), int(std::ceil(height() * r))));
  const Rect whole{0, 0, view::kPictureWidth, view::kPictureHeight};
  const view::PictureScale scale = Scale();
  const QRect target = view::DeviceRectOf(scale, QRect(0, 0, whole.Width(), whole.Height()));
  QRegion asked;
  for (const QRect& w : e->region()) {
    asked += QRect(
        QPoint(int(std::floor(w.left() * r)), int(std::floor(w.top() * r))),
        QPoint(int(std::ceil((w.right() + 1) * r)) - 1, int(std::ceil((w.bottom() + 1) * r)) - 1));
  }
  asked &= QRegion(all);
  for (const QRect& margin : asked.subtracted(QRegion(target))) painter.fillRect(margin, Qt::black);

  const bool ofGame = !backlog_.IsOpen();
  const Bitmap& pic = ofGame ? game_.form.ImageBa.Picture : backlog_.Picture();
  if (!game_.form.ImageBa.Visible || pic.Width() != view::kPictureWidth ||
      pic.Height() != view::kPictureHeight || pic.Format() != PixelFormat::Bgrx32) {
    for (const QRect& part : asked.intersected(QRegion(target))) painter.fillRect(part, Qt::black);
    shown_.Forget();
    return;
  }
  const QImage image(pic.Data(), pic.Width(), pic.Height(), qsizetype(pic.Stride()),
                     QImage::Format_RGB32);
  for (const QRect& part : asked.intersected(QRegion(target))) {
    // The picture pixels under this part, whole blocks of them.
    const QPoint first = view::PicturePointAt(scale, part.topLeft());
    const QPoint last = view::PicturePointAt(scale, part.bottomRight());
    const QRect source = QRect(first, last) & QRect(0, 0, whole.Width(), whole.Height());
    if (source.isEmpty()) continue;
    painter.drawImage(view::DeviceRectOf(scale, source), image, source);
    const Rect painted = RectWH(source.x(), source.y(), source.width(), source.height());
    if (ofGame)
      shown_.Painted(pic, painted);
    else
      shown_.Forget(painted);
  }
}

QPoint ScreenView::PictureAt(QPointF widgetPos) const {
  return view::PicturePointAt(Scale(), widgetPos * devicePixelRatioF());
}

// A press outside the picture (on the black around it in fullscreen) is not the game's, and
// neither is the release that ends it; a release whose press the game had reaches it wherever
// it is, as a held button's does.
void ScreenView::mousePressEvent(QMouseEvent* e) {
  const auto button = ButtonOf(e->button());
  if (!button) return;
  if (backlog_.IsOpen()) {
    backlog_.Close();  // a click closes it, and is not the game's
    update();
    return;
  }
  const QPoint p = PictureAt(e->position());
  if (!view::InsidePicture(p)) return;
  forwarded_ |= e->button();
  game_.MouseDown(*button, p.x(), p.y());
}

void ScreenView::mouseReleaseEvent(QMouseEvent* e) {
  const auto button = ButtonOf(e->button());
  if (!button || !forwarded_.testFlag(e->button())) return;
  forwarded_ &= ~e->button();
  if (backlog_.IsOpen()) return;
  const QPoint p = PictureAt(e->position());
  game_.MouseUp(*button, p.x(), p.y());
}

void ScreenView::mouseMoveEvent(QMouseEvent* e) {
  if (OnPointerMoved) OnPointerMoved(mapTo(window(), e->position().toPoint()));
  if (backlog_.IsOpen()) return;
  const QPoint p = PictureAt(e->position());
  if (view::InsidePicture(p) || forwarded_ != Qt::NoButton) game_.MouseMove(p.x(), p.y());
}

void ScreenView::wheelEvent(QWheelEvent* e) {
  e->accept();
  if (e->buttons() != Qt::NoButton) return;  // not while a button is held
  wheelAngle_ += e->angleDelta().y();
  const int steps = wheelAngle_ / kWheelNotch;
  wheelAngle_ -= steps * kWheelNotch;
  if (steps != 0 && OnWheelSteps) OnWheelSteps(steps);
}

}  // namespace ostaveen
