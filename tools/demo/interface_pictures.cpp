// Pictures of the menus and the board: logo, masks, digits, banners, backgrounds, parts sheets,
// tiles and board frames.
#include "demo/demo_internal.h"

namespace ostaveen::demo {

QImage DrawInterfacePicture(int slot) {
  const SlotPicture& size = SlotPictureOf(slot);
  if (size.mask) {
    QImage mask(size.width, size.height, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.fillRect(0, 0, size.width / 2, size.height, QColor(255, 255, 255));
    return mask;
  }
  return NewPicture(size.width, size.height, QColor(80 + slot * 7 % 100, 120, 160));
}

}  // namespace ostaveen::demo
