// Pictures of the story: the title background, the four backgrounds, the faces and their masks,
// the six CGs and the animation frames cut from them.
#include "demo/demo_internal.h"

namespace ostaveen::demo {

QImage DrawCg(int picture, const CgPose& pose) {
  const SlotPicture& size = SlotPictureOf(picture + 39);
  QImage image = NewPicture(size.width, size.height, QColor(200, 180, 160));
  QPainter p(&image);
  for (const AnimationPlace& a : AnimationPlaces()) {
    if (a.picture != picture && !(picture == 4 && a.firstSlot == 54)) continue;
    const int f = pose.frame[std::size_t(&a - AnimationPlaces().data())];
    p.fillRect(a.x + 2, a.y + 2, a.width - 4, a.height - 4, QColor(60 * f, 100, 200));
  }
  return image;
}

QImage DrawTitleBackground(const CgPose& pose) {
  return DrawCg(1, pose).copy(0, 0, 640, 480);
}

QImage DrawStoryPicture(int slot) {
  const SlotPicture& size = SlotPictureOf(slot);
  if (slot == 9) return DrawTitleBackground(CgPose{});
  if (slot >= 40 && slot <= 45) return DrawCg(slot - 39, CgPose{});
  if (slot >= 46) {
    for (std::size_t i = 0; i < AnimationPlaces().size(); ++i) {
      const AnimationPlace& a = AnimationPlaces()[i];
      if (slot < a.firstSlot || slot >= a.firstSlot + a.frames) continue;
      CgPose pose;
      pose.frame[i] = slot - a.firstSlot;
      return DrawCg(a.picture, pose).copy(a.x, a.y, a.width, a.height);
    }
  }
  if (size.mask) {
    QImage mask(size.width, size.height, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, 96, 96));
    return mask;
  }
  return NewPicture(size.width, size.height, QColor(150, 170, 120));
}

}  // namespace ostaveen::demo
