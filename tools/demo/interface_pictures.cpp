// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the menus and the board: logo, masks, digits, banners, backgrounds, parts sheets,
// tiles and board frames. Every piece is drawn where the game cuts it, over the very
// background it will be pasted on, so rounded corners meet their surroundings.
#include <QPainterPath>
#include <cmath>

#include "demo/characters.h"
#include "demo/demo_internal.h"
#include "layout/board.h"
#include "layout/briefing.h"
#include "layout/free_game.h"
#include "layout/gallery.h"
#include "layout/message_windows.h"
#include "layout/screen.h"
#include "layout/stage_clear.h"
#include "layout/stage_select.h"
#include "layout/title.h"

namespace ostaveen::demo {
namespace {

// --- The house look --------------------------------------------------------------------------
const QColor kInk(90, 52, 36);
const QColor kPanelTop(52, 62, 104);
const QColor kPanelBottom(30, 36, 66);
const QColor kGold(243, 201, 105);

// One colour scheme for a button: the two ends of its vertical gradient, its border and its
// caption. The constants below fill it by position, so a new member has to be added to each
// initialiser in the same order.
struct Look {
  QColor top, bottom, border, text;
};
const Look kNormal{QColor(255, 250, 238), QColor(248, 214, 180), QColor(192, 120, 80), kInk};
const Look kLit{QColor(255, 240, 150), QColor(255, 176, 80), QColor(208, 112, 32),
                QColor(110, 40, 10)};
// Used for the third look of the retry and column buttons, for the second face of the board's
// button, and for free game sizes that are shown but not offered. Groups and stages that are still
// locked use kClosed instead.
const Look kInactive{QColor(236, 232, 228), QColor(196, 190, 186), QColor(160, 152, 148),
                     QColor(140, 132, 128)};
const Look kClosed{QColor(120, 116, 130), QColor(84, 80, 96), QColor(60, 56, 70),
                   QColor(190, 186, 200)};

// Ties a Look to ButtonFace with a bold caption. Callers that need something other than one
// centred line pass an empty text and paint their own content over the face afterwards, as the
// stage buttons do.
void Button(QPainter& p, const QRectF& r, const Look& look, const QString& text, int px = 14,
            double radius = 6) {
  ButtonFace(p, r, look.top, look.bottom, look.border, text, DemoFont(px, true), look.text, radius);
}

// Paints a night-blue panel that fills r exactly. Painter state is saved and restored, so the
// smoothing, pen and brush set here do not leak into the pixel-exact drawing of the callers.
void DarkPanel(QPainter& p, const QRectF& r, double radius = 10, bool gold = true) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, kPanelTop);
  g.setColorAt(1, kPanelBottom);
  p.setPen(QPen(gold ? kGold : QColor(120, 130, 170), 2));
  p.setBrush(g);
  // A 2-pixel pen reaches one pixel to either side of the path, so insetting by 1 keeps the border
  // inside r. Without it the border would spill onto neighbouring pieces of a sheet.
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(4, 4, -4, -4), radius - 3, radius - 3);
  p.restore();
}

// Fills r from top to bottom without touching the painter's pen or brush, so it needs no save.
// Colours with an alpha below 255 are blended over what is already there, which the menu's left
// strip relies on.
void Gradient(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

// Pastes the background beneath a piece's place into the sheet at the piece's source.
void Under(QPainter& p, const QImage& background, const Piece& piece) {
  // Place is where the piece lands on the screen, Source where it lies in the sheet. The copied
  // area starts at Place's corner but has Source's size. This has to run before the piece's face
  // is painted, because it overwrites the whole source rectangle.
  const Rect& s = piece.Source;
  p.drawImage(QPoint(s.Left, s.Top),
              background.copy(piece.Place.Left, piece.Place.Top, s.Width(), s.Height()));
}

QImage Mask(int w, int h) {
  QImage m(w, h, QImage::Format_Grayscale8);
  // A new QImage has undefined contents, so the mask is cleared first; 0 means fully transparent.
  m.fill(0);
  return m;
}

// --- Backgrounds -----------------------------------------------------------------------------

void TileSilhouettes(QPainter& p, int count, int seed, QColor colour) {
  // Scatters tilted squares by plain arithmetic instead of random numbers, so the same seed gives
  // the same picture on each call. That matters because the menu background is drawn anew for its
  // own slot, for the free game overlay and for the parts sheet, and the three must match pixel
  // for pixel.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count; ++i) {
    // Centres fall in x 15 to 634 and y 15 to 464. With seed 3, i = 0 gives (108, 66) and i = 1
    // gives (265, 155); the tilts that follow are -27 and 10 degrees, out of a range of -30 to 29.
    const QPointF c(15 + (i * 157 + seed * 31) % 620, 15 + (i * 89 + seed * 17) % 450);
    p.save();
    p.translate(c);
    p.rotate((i * 37 + seed) % 60 - 30);
    p.setPen(QPen(colour, 2));
    p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), colour.alpha() / 2));
    p.drawRoundedRect(QRectF(-14, -14, 28, 28), 5, 5);
    p.restore();
  }
  p.restore();
}

// The base that the free game overlay is cut from and that lies beneath the faces in the interface
// parts sheet. A change here also shows in slots 12 and 14, so those pictures have to be generated
// again together with this one.
QImage MenuBackground() {
  QImage image = NewPicture(kScreenWidth, kScreenHeight);
  QPainter p(&image);
  Gradient(p, ToQRectF(kWholeScreen), QColor(255, 236, 214), QColor(236, 214, 246));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  // Slanted stripes 24 wide with 24 between them. A stripe moves right by the full screen height
  // on its way from the bottom to the top, so the first one starts that far left of the screen;
  // starting at 0 would leave a bare triangle at the upper left.
  for (int x = -kScreenHeight; x < kScreenWidth; x += 48)
    p.drawPolygon(QPolygonF() << QPointF(x, kScreenHeight) << QPointF(x + 24, kScreenHeight)
                              << QPointF(x + kScreenHeight + 24, 0)
                              << QPointF(x + kScreenHeight, 0));
  TileSilhouettes(p, 14, 3, QColor(255, 255, 255, 110));
  // the two friends keep the player company on the left
  Gradient(p, QRectF(0, 0, 196, kScreenHeight), QColor(255, 214, 190, 120),
           QColor(220, 200, 250, 120));
  const HeadPlacement sora{QPointF(98, 150), 20, 0, 38, -6};
  // A figure is painted from back to front: hair behind the head, then the torso, then the head
  // with its expression. The calls share one placement, and another order would let the hair or
  // the torso cover the face.
  DrawHairBack(p, Who::Sora, sora);
  DrawTorso(p, Who::Sora, sora, 1.0);
  Expression soraLook;
  soraLook.eyes = Eyes::Wink;
  soraLook.mouth = Mouth::Smile;
  DrawHead(p, Who::Sora, sora, soraLook);
  const HeadPlacement haru{QPointF(96, 372), 20, 0, 38, 5};
  DrawHairBack(p, Who::Haru, haru);
  DrawTorso(p, Who::Haru, haru, 1.0);
  Expression haruLook;
  haruLook.eyes = Eyes::Happy;
  haruLook.mouth = Mouth::Grin;
  haruLook.blush = true;
  DrawHead(p, Who::Haru, haru, haruLook);
  // The pen is 3 wide and centred on x = 196, the right edge of the tinted strip, so it covers the
  // hard step where the tint ends.
  p.setPen(QPen(QColor(255, 255, 255, 180), 3));
  p.drawLine(QPointF(196, 0), QPointF(196, kScreenHeight));
  QFont logo(QStringLiteral("IPAPGothic"));
  logo.setPixelSize(26);
  logo.setBold(true);
  CenteredText(p, QRectF(206, 8, 220, 40), QStringLiteral("Ostaveen"), logo, QColor(255, 255, 255),
               QColor(226, 120, 96));
  return image;
}

QImage FreeGameOverlay() {
  // The overlay is the top 203 rows of the menu background with a ribbon added, taken from the
  // same origin. Pasted at the top left of the menu, it therefore changes nothing but the ribbon's
  // area.
  QImage image = MenuBackground().copy(0, 0, kScreenWidth, 203);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath ribbon;
  ribbon.addRoundedRect(QRectF(232, 18, 376, 46), 12, 12);
  p.setPen(QPen(QColor(60, 120, 110), 2));
  QLinearGradient g(QPointF(0, 18), QPointF(0, 64));
  g.setColorAt(0, QColor(130, 214, 190));
  g.setColorAt(1, QColor(60, 160, 140));
  p.setBrush(g);
  p.drawPath(ribbon);
  CenteredText(p, QRectF(232, 18, 376, 46), QStringLiteral("≪TRAINING≫  フリーゲーム"),
               DemoFont(22, true), QColor(255, 255, 255), QColor(40, 100, 90));
  return image;
}

QImage GalleryBackground() {
  QImage image = NewPicture(kScreenWidth, kScreenHeight);
  QPainter p(&image);
  Gradient(p, ToQRectF(kWholeScreen), QColor(222, 232, 255), QColor(250, 226, 240));
  TileSilhouettes(p, 12, 7, QColor(255, 255, 255, 120));
  p.setRenderHint(QPainter::Antialiasing);
  QFont logo(QStringLiteral("IPAPGothic"));
  logo.setPixelSize(44);
  logo.setBold(true);
  CenteredText(p, QRectF(20, 30, 440, 56), QStringLiteral("GALLERY"), logo, QColor(255, 255, 255),
               QColor(120, 110, 190));
  CenteredText(p, QRectF(20, 88, 440, 24), QStringLiteral("見つけた思い出の一枚を、もう一度"),
               DemoFont(15, true), QColor(90, 80, 140), QColor(255, 255, 255));
  // the frame around the grid
  p.setPen(QPen(QColor(150, 140, 200), 2));
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawRoundedRect(QRectF(20, 136, 442, 260), 10, 10);
  // Smoothing is off for the grid and the labels, so that their one-pixel outlines stay sharp on
  // whole pixels. It is switched on again before the figure is drawn.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int r = 0; r < layout::gallery::kRows; ++r)
    for (int c = 0; c < layout::gallery::Row(r).Count; ++c) {
      // The cell comes from the game's own button layout, and each row has its own count, so the
      // painted places follow the layout when it changes. The outer frame has fixed numbers and
      // does not.
      const QRect cell = ToQRect(layout::gallery::Row(r).Button(c, true));
      Gradient(p, cell, QColor(236, 234, 244), QColor(214, 210, 228));
      p.setPen(QColor(176, 170, 200));
      // The brush still holds the translucent white of the outer frame here, and drawRect would
      // fill the cell with it over the gradient.
      p.setBrush(Qt::NoBrush);
      // An outline drawn with a one-pixel pen is one pixel wider and higher than its rectangle,
      // hence the -1 that keeps it inside the cell. The same correction appears wherever this file
      // outlines a box.
      p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
  for (int n = 0; n < 4; ++n) {
    const QRect label = ToQRect(layout::gallery::SLabelBox(n));
    p.fillRect(label, QColor(246, 240, 210));
    p.setPen(QColor(200, 186, 140));
    // Draws an outline alone because the brush is still the empty one set for the last grid cell.
    // If the grid loop is moved or changed, set the brush here as well, or the label's fill is
    // painted over.
    p.drawRect(label.adjusted(0, 0, -1, -1));
  }
  p.setRenderHint(QPainter::Antialiasing);
  const HeadPlacement sora{QPointF(550, 260), 24, 0, 46, 4};
  DrawHairBack(p, Who::Sora, sora);
  DrawTorso(p, Who::Sora, sora, 1.0);
  Expression look;
  look.mouth = Mouth::Cat;
  look.eyes = Eyes::Happy;
  look.blush = true;
  DrawHead(p, Who::Sora, sora, look);
  return image;
}

// Everything on the board screen that does not change during play: header, figures, control bar,
// captions, and dark sockets for the buttons, icons and digits. The changing pieces come from
// BoardParts and Digits, so positions are taken from the board layout to make both meet.
QImage BoardBackground() {
  namespace board = layout::board;
  QImage image = NewPicture(kScreenWidth, kScreenHeight);
  QPainter p(&image);
  Gradient(p, ToQRectF(kWholeScreen), QColor(190, 226, 214), QColor(244, 226, 196));
  TileSilhouettes(p, 10, 11, QColor(255, 255, 255, 100));
  p.setRenderHint(QPainter::Antialiasing);
  // header
  p.setPen(QPen(QColor(255, 255, 255, 200), 2));
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawRoundedRect(QRectF(140, 16, 360, 74), 14, 14);
  QFont logo(QStringLiteral("IPAPGothic"));
  logo.setPixelSize(30);
  logo.setBold(true);
  CenteredText(p, QRectF(140, 18, 360, 40), QStringLiteral("Ostaveen"), logo, QColor(255, 255, 255),
               QColor(226, 120, 96));
  CenteredText(p, QRectF(140, 58, 360, 24),
               QStringLiteral("同じ絵柄を２つずつ取って、ボードを空に！"), DemoFont(14, true),
               QColor(70, 90, 80), QColor(255, 255, 255));
  // the friends cheer beside the board
  const HeadPlacement haru{QPointF(82, 210), 22, 0, 42, -6};
  DrawHairBack(p, Who::Haru, haru);
  DrawTorso(p, Who::Haru, haru, 1.0);
  Expression a;
  a.eyes = Eyes::Open;
  a.mouth = Mouth::Grin;
  DrawHead(p, Who::Haru, haru, a);
  const HeadPlacement sora{QPointF(558, 210), 22, 0, 42, 6};
  DrawHairBack(p, Who::Sora, sora);
  DrawTorso(p, Who::Sora, sora, 1.0);
  Expression b;
  b.eyes = Eyes::Wink;
  b.mouth = Mouth::Smile;
  DrawHead(p, Who::Sora, sora, b);
  // control bar
  DarkPanel(p, QRectF(24, 404, 592, 70), 14);
  const QFont caption = DemoFont(13, true);
  const QColor capColour(255, 240, 200);
  // captions above the buttons and the icon rows, and the word LIFE left of its icons
  auto above = [](const Rect& r, int width) {
    // Centres a caption of the given width over r, in whole pixels and at one fixed height for the
    // bar. For r.Left = 100, a width of 40 and a caption of 66, the box starts at 100 + 20 - 33 =
    // 87.
    return QRectF(r.Left + r.Width() / 2 - width / 2, 418, width, 20);
  };
  // The rectangle around a whole strip, from the strip's own corner to the far corner of its last
  // icon. The strip needs at least one icon, since the last one is looked up as Count - 1.
  auto rowOf = [](const ButtonStrip& icons) {
    const Rect last = icons.Button(icons.Count - 1, true);
    return Rect{icons.Left, icons.Top, last.Right, last.Bottom};
  };
  const Rect lifeRow = rowOf(board::kLifeIcons), hintRow = rowOf(board::kHintIcons);
  // The box is 50 wide and starts 52 left of the icons, which leaves a gap of 2 pixels before the
  // first one.
  CenteredText(p, QRectF(lifeRow.Left - 52, 440, 50, 22), QStringLiteral("LIFE"), caption, kGold);
  CenteredText(p, above(lifeRow, lifeRow.Width()), QStringLiteral("RETRY"), DemoFont(11, true),
               QColor(200, 206, 230));
  CenteredText(p, above(board::ButtonPlace(1), 66), QStringLiteral("ギブアップ"), caption,
               capColour);
  // kMoveCount.X is the left edge of the ones digit, and the tens digit ends there. It is thus the
  // middle of the two-digit number, and a 72-wide box that starts 36 before it is centred over
  // both.
  CenteredText(p, QRectF(board::kMoveCount.X - 36, 414, 72, 20), QStringLiteral("のこり"), caption,
               capColour);
  CenteredText(p, above(board::ButtonPlace(2), 66), QStringLiteral("もどす"), caption, capColour);
  CenteredText(p, above(board::ButtonPlace(3), 66), QStringLiteral("HINT"), caption, capColour);
  CenteredText(p, above(hintRow, hintRow.Width()), QStringLiteral("HINT"), DemoFont(11, true),
               QColor(200, 206, 230));
  // empty digit boxes under the move count, so a missing tens digit shows as an empty box
  p.setRenderHint(QPainter::Antialiasing, false);
  const Point ones = board::kMoveCount;
  // The fill and outline colours equal those of the pieces in Digits and of the boxes in the free
  // game panel. Change them together, or a pasted digit will stand out from an empty box beside
  // it.
  for (int x : {ones.X - board::kDigit, ones.X}) {
    p.fillRect(QRect(x, ones.Y, board::kDigit, board::kDigit), QColor(20, 24, 44));
    p.setPen(QColor(90, 100, 140));
    p.drawRect(QRect(x, ones.Y, board::kDigit - 1, board::kDigit - 1));
  }
  // sockets under the buttons and icons, a pixel wider all round
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 24, 44));
  // With no pen and no smoothing the fill covers exactly the rectangle, so the extra pixel on each
  // side remains as a dark rim once the face is pasted on top.
  for (int b = 1; b <= 3; ++b) p.drawRect(ToQRect(board::ButtonPlace(b)).adjusted(-1, -1, 1, 1));
  for (const ButtonStrip& icons : {board::kLifeIcons, board::kHintIcons})
    for (int i = 0; i < icons.Count; ++i)
      p.drawRect(ToQRect(icons.Button(i, true)).adjusted(-1, -1, 1, 1));
  return image;
}

// --- Title parts (slot 13) -------------------------------------------------------------------

QImage TitleParts() {
  QImage sheet = NewPicture(230, 286, QColor(200, 220, 240));
  // The default pose has frame 0 everywhere, so the pieces are cut against the resting look of the
  // title. Rounded corners show these pixels, not those of another animation frame.
  const QImage title = DrawTitleBackground(CgPose{});
  QPainter p(&sheet);
  const QString names[] = {QStringLiteral("はじめる"), QStringLiteral("ギャラリー"),
                           QStringLiteral("おわる")};
  for (int n = 0; n < 3; ++n)
    for (int s = 0; s < 2; ++s) {
      // Main buttons and prompts are numbered from 1 in the layout, answers from 0, which is why n
      // + 1 and m + 1 are passed here and below but plain n for the answers. State 1 is the lit
      // look.
      const Piece button = layout::title::MainButton(n + 1, s);
      Under(p, title, button);
      Button(p, ToQRectF(button.Source), s ? kLit : kNormal, names[n], 14, 8);
    }
  const QString prompts[] = {QStringLiteral("ゲームをはじめますか？"),
                             QStringLiteral("ギャラリーを見ますか？"),
                             QStringLiteral("ゲームをおわりますか？")};
  for (int m = 0; m < 3; ++m) {
    const Piece prompt = layout::title::Prompt(m + 1);
    const QRectF r = ToQRectF(prompt.Source);
    Under(p, title, prompt);
    DarkPanel(p, r, 12);
    CenteredText(p, r, prompts[m], DemoFont(17, true), QColor(255, 255, 255));
  }
  Under(p, title, layout::title::kAnswerPanel);
  DarkPanel(p, ToQRectF(layout::title::kAnswerPanel.Source), 12, false);
  const QRectF header = ToQRectF(layout::title::kHeader.Source);
  Under(p, title, layout::title::kHeader);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255), 2));
  p.setBrush(QColor(236, 120, 90));
  p.drawRoundedRect(header.adjusted(1, 1, -1, -1), 10, 10);
  CenteredText(p, header, QStringLiteral("MENU"), DemoFont(14, true), QColor(255, 255, 255));
  const QString answers[] = {QStringLiteral("はい"), QStringLiteral("いいえ")};
  for (int n = 0; n < 2; ++n)
    for (int s = 0; s < 2; ++s) {
      const QRectF r = ToQRectF(layout::title::Answer(n, s).Source);
      // The answers are backed by a flat panel blue instead of title pixels. lighter(120) raises
      // the brightness of kPanelBottom from 66 to about 79, which lies between the panel's bottom
      // (66) and its top (104), so the corners blend with a dark panel.
      p.fillRect(r, kPanelBottom.lighter(120));
      Button(p, r, s ? kLit : kNormal, answers[n], 13, 6);
    }
  return sheet;
}

// --- Interface parts (slot 14) -----------------------------------------------------------------

void GroupFace(QPainter& p, const QRectF& r, const QString& name, int state, bool training) {
  // The look supplies face and caption colours for the ordinary groups. A training group replaces
  // both with its greens, so its two states differ in the border colour alone.
  const Look& look = state == 1 ? kLit : kNormal;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // a two-pixel gold border, then the face inside it
  p.setPen(Qt::NoPen);
  p.setBrush(state == 1 ? QColor(255, 150, 40) : kGold);
  p.drawRoundedRect(r, 5, 5);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, training ? QColor(220, 250, 236) : look.top);
  g.setColorAt(1, training ? QColor(140, 210, 186) : look.bottom);
  p.setBrush(g);
  // The border is not a pen stroke but the part of the first shape left uncovered by this one.
  // Insetting by 2 and reducing the radius from 5 to 3 keeps the border equally wide round the
  // corners.
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 3, 3);
  p.restore();
  CenteredText(p, r, name, DemoFont(14, true), training ? QColor(30, 90, 70) : look.text);
}

QImage InterfaceParts() {
  namespace sheet = layout::sheet;
  namespace select = layout::select;
  // Drawn once and reused as the ground for the pieces of the sheet, since building it involves
  // two full figures. The fill colour of the sheet below stays visible only between the pieces.
  const QImage menu = MenuBackground();
  QImage sheetImage = NewPicture(762, 776, QColor(255, 240, 224));
  QPainter p(&sheetImage);
  // group list faces 21-26, the closed face, and 27 (the free game)
  const QString groups[] = {QStringLiteral("≪ Daily Life.１≫"), QStringLiteral("≪ Daily Life.２≫"),
                            QStringLiteral("≪ Daily Life.３≫"), QStringLiteral("≪ Daily Life.４≫"),
                            QStringLiteral("≪SPECIAL.１≫"),     QStringLiteral("≪SPECIAL.２≫"),
                            QStringLiteral("≪TRAINING≫")};
  for (int k = 0; k < 7; ++k) {
    for (int s = 0; s < 2; ++s) {
      // Under writes to the Source of the layout's piece, while the face is painted at the
      // rectangle from the sheet layout. The two have to name the same place in the sheet;
      // otherwise the background overwrites a neighbour and the corners of this face stay bare.
      Under(p, menu, select::Group(k, s));
      GroupFace(p, ToQRectF(sheet::GroupFace(k, s)), groups[k], s, k == 6);
    }
  }
  // There is one closed face for the whole list, so its corners carry the background found at the
  // first group's place.
  Under(p, menu, select::GroupClosed(0));
  Button(p, ToQRectF(sheet::kClosedGroupFace), kClosed, QStringLiteral("？？？"), 14, 5);
  // difficulty buttons 31-33
  const QString levels[] = {QStringLiteral("EASY"), QStringLiteral("NORMAL"),
                            QStringLiteral("HARD")};
  for (int k = 0; k < 3; ++k)
    for (int s = 0; s < 2; ++s) {
      Under(p, menu, select::Difficulty(k, s));
      Button(p, ToQRectF(sheet::DifficultyFace(k, s)), s ? kLit : kNormal, levels[k], 12, 5);
    }
  // outcome button 1 (retry) in its three looks
  const Look looks[] = {kNormal, kLit, kInactive};
  for (int s = 0; s < 3; ++s) {
    Under(p, menu, layout::briefing::Retry(s));
    Button(p, ToQRectF(sheet::RetryFace(s)), looks[s], QStringLiteral("リトライ"), 14);
  }
  // the frame drawn round inactive buttons: one colour, so any width of it is a frame
  const Rect retryFrame = layout::briefing::InactiveFrame(layout::briefing::kRetryPlace).Source;
  p.fillRect(ToQRect(retryFrame), QColor(120, 90, 70));
  // button column: never-available save, back to the select, on to the next stage
  const QString actions[] = {QStringLiteral("セーブ"), QStringLiteral("選択に戻る"),
                             QStringLiteral("次へ進む")};
  for (int i = 0; i < 3; ++i)
    for (int s = 0; s < 3; ++s) {
      // every face over the place of the outcome's second button
      const Rect place = layout::briefing::OutcomeButton(0, 0).Place;
      // The Piece is put together here from a sheet face and a screen place. Under takes the size
      // from the face, so the place contributes no more than its top left corner.
      Under(p, menu, Piece{sheet::ColumnFace(i, s), place});
      Button(p, ToQRectF(sheet::ColumnFace(i, s)), looks[s], actions[i], 13);
    }
  // back button 8 (also the free game's back)
  for (int s = 0; s < 2; ++s) {
    Under(p, menu, select::Back(s));
    Button(p, ToQRectF(sheet::BackFace(s)), s ? kLit : kNormal, QStringLiteral("戻る"), 14);
  }
  // the marker between stage buttons
  Under(p, menu, Piece{sheet::kStageMarker, select::StageMarkerPlace(0)});
  {
    // The arrow is given relative to the marker's corner in the sheet. Its tip at 12.5 is midway
    // between the ends 4 and 21, which keeps it symmetrical.
    const QPointF at(sheet::kStageMarker.Left, sheet::kStageMarker.Top);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 110, 60), 1.5));
    p.setBrush(QColor(255, 170, 90));
    p.drawPolygon(QPolygonF() << at + QPointF(3, 4) << at + QPointF(17, 12.5)
                              << at + QPointF(3, 21));
    p.restore();
  }
  // side panel
  Under(p, menu, layout::message::kSidePanel);
  DarkPanel(p, ToQRectF(sheet::kSidePanel), 12);
  // header 20, difficulty header 30, result label box
  const QRectF groupHeader = ToQRectF(sheet::kGroupHeader);
  Under(p, menu, select::kGroupHeader);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255), 2));
  p.setBrush(QColor(236, 120, 90));
  p.drawRoundedRect(groupHeader.adjusted(1, 1, -1, -1), 13, 13);
  p.restore();
  CenteredText(p, groupHeader, QStringLiteral("ステージ選択"), DemoFont(16, true),
               QColor(255, 255, 255));
  const QRectF difficultyHeader = ToQRectF(sheet::kDifficultyHeader);
  Under(p, menu, select::kDifficultyHeader);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255), 2));
  p.setBrush(QColor(110, 140, 210));
  p.drawRoundedRect(difficultyHeader.adjusted(1, 1, -1, -1), 13, 13);
  p.restore();
  CenteredText(p, difficultyHeader, QStringLiteral("難易度"), DemoFont(15, true),
               QColor(255, 255, 255));
  const QRect labelBox = ToQRect(sheet::kResultLabelBox);
  p.fillRect(labelBox, kPanelBottom);
  // Painting the box twice, the second time one pixel smaller, leaves a one-pixel dark frame
  // without the outline correction that drawRect needs.
  p.fillRect(labelBox.adjusted(1, 1, -1, -1), kPanelTop);
  // stage buttons: cleared, next and closed looks
  auto stage = [&](const Rect& face, const Look& look, const QString& mark, const QString& sub) {
    // The looks share the background of the first stage place. The button gets no caption of its
    // own, because the mark and the small word below it are two lines in different sizes and are
    // painted over the face.
    Under(p, menu, Piece{face, select::StagePlace(0)});
    const QRectF r = ToQRectF(face);
    Button(p, r.adjusted(1, 1, -1, -1), look, QString(), 14, 12);
    CenteredText(p, QRectF(r.x(), r.y() + 8, r.width(), 40), mark, DemoFont(30, true), look.text);
    CenteredText(p, QRectF(r.x(), r.y() + 46, r.width(), 20), sub, DemoFont(11, true), look.text);
  };
  const Look cleared{QColor(220, 246, 226), QColor(140, 206, 160), QColor(60, 140, 90),
                     QColor(30, 90, 50)};
  const Look clearedLit{QColor(240, 255, 200), QColor(170, 230, 120), QColor(70, 150, 60),
                        QColor(30, 90, 30)};
  stage(sheet::StageCleared(0), cleared, QStringLiteral("★"), QStringLiteral("CLEAR"));
  stage(sheet::StageCleared(1), clearedLit, QStringLiteral("★"), QStringLiteral("CLEAR"));
  stage(sheet::StageNext(0), kNormal, QStringLiteral("？"), QStringLiteral("NEXT"));
  // the lit face of the next stage is also the lit face of a closed one
  stage(sheet::StageNext(1), kLit, QStringLiteral("？"), QStringLiteral("NEXT"));
  stage(sheet::StageClosed(0), kClosed, QStringLiteral("×"), QStringLiteral("LOCK"));
  // the stage clear panel with its three frames and label boxes
  const QRectF resultPanel = ToQRectF(sheet::kResultPanel);
  Under(p, menu, layout::result::kPanel);
  DarkPanel(p, resultPanel, 14);
  CenteredText(p, QRectF(resultPanel.x(), resultPanel.y() + 168, resultPanel.width(), 30),
               QStringLiteral("ＳＴＡＧＥ　ＣＬＥＡＲ"), DemoFont(13, true), QColor(200, 206, 230));
  // size faces and start/clear (the top row of start/clear is the panel's last row)
  for (int m = 1; m <= 6; ++m) {
    const QRectF r = ToQRectF(sheet::SizeFace(m));
    p.fillRect(r, QColor(250, 240, 230));
    // The caption is the board dimension for index m: 1 gives 6, 2 gives 8, and so on up to 6,
    // which gives 16. These are the lit faces; their unselected counterparts are painted into the
    // free game panel further down.
    Button(p, r.adjusted(1, 1, -1, -1), kLit, QString::number(2 * (m + 2)), 16, 5);
  }
  const QString ops[] = {QStringLiteral("開始"), QStringLiteral("クリア")};
  for (int i = 0; i < 2; ++i) {
    // This must follow the result panel, whose last row it shares. The gold fill has the colour of
    // the panel's border, so the shared row still looks like border, and the button is inset at
    // the top to leave that row alone.
    const QRectF r = ToQRectF(sheet::StartClearFace(i));
    p.fillRect(r, kGold);
    Button(p, r.adjusted(1, 1, -1, 0), kLit, ops[i], 12, 4);
  }
  // the free game panel, with the unselected looks of every button in place
  {
    namespace free_game = layout::free_game;
    const Piece panelPiece = free_game::kPanel;
    const QRectF panel = ToQRectF(panelPiece.Source);
    // A point of the setup screen where the panel shows it in the sheet.
    auto inSheet = [&](int x, int y) {
      // Moves a point from screen to sheet by keeping its distance from the panel's corner: a
      // point 10 to the right of the panel's left edge on the screen is 10 to the right of its
      // left edge in the sheet.
      return QPointF(x - panelPiece.Place.Left + panelPiece.Source.Left,
                     y - panelPiece.Place.Top + panelPiece.Source.Top);
    };
    auto buttonInSheet = [&](int b) {
      const Rect place = free_game::ButtonPlace(b);
      return QRectF(inSheet(place.Left, place.Top), QSizeF(place.Width(), place.Height()));
    };
    Under(p, menu, panelPiece);
    DarkPanel(p, panel, 14);
    CenteredText(p, QRectF(panel.x(), panel.y() + 1, panel.width(), 24),
                 QStringLiteral("ボードの大きさ"), DemoFont(15, true), kGold);
    // Buttons 1 to 3 choose the rows, 4 to 9 the columns, and 10 and 11 are start and clear. The
    // first of each size group anchors the caption above it.
    const QRectF rows1 = buttonInSheet(1), cols1 = buttonInSheet(4);
    CenteredText(p, QRectF(rows1.x(), rows1.y() - 22, 126, 20), QStringLiteral("縦（行）"),
                 DemoFont(13, true), QColor(255, 255, 255));
    CenteredText(p, QRectF(cols1.x(), cols1.y() - 20, 126, 20), QStringLiteral("横（列）"),
                 DemoFont(13, true), QColor(255, 255, 255));
    // the unselected faces: the sizes offered in this edition normal, the others inactive
    for (int m = 1; m <= 3; ++m)
      Button(p, buttonInSheet(m).adjusted(1, 1, -1, -1), m == 1 ? kNormal : kInactive,
             QString::number(2 * (m + 2)), 16, 5);
    // Columns 6 and 8 (m = 1 and 2) are normal, as is 6 for the rows above. These combinations are
    // the two boards, 6 x 6 and 8 x 6, for which this file makes frames and cleared pictures;
    // offering another size needs those pictures too.
    for (int m = 1; m <= 6; ++m)
      Button(p, buttonInSheet(3 + m).adjusted(1, 1, -1, -1), m <= 2 ? kNormal : kInactive,
             QString::number(2 * (m + 2)), 16, 5);
    for (int i = 0; i < 2; ++i) Button(p, buttonInSheet(10 + i), kNormal, ops[i], 12, 4);
    // the chosen size: rows x columns, shown with the digit pieces
    const QPointF rowsOnes = inSheet(free_game::kRowsNumber.X, free_game::kRowsNumber.Y);
    const QPointF colsOnes = inSheet(free_game::kColumnsNumber.X, free_game::kColumnsNumber.Y);
    const int digit = layout::board::kDigit;
    CenteredText(p, QRectF(panel.x() + 12, rowsOnes.y(), 60, digit), QStringLiteral("大きさ"),
                 DemoFont(12, true), QColor(255, 255, 255));
    // The tens box lies one digit to the left of the ones box, as on the board screen. The four
    // boxes take their height from the rows number, so both numbers are expected on one line. The
    // coordinates are whole already, and int() loses nothing.
    for (double x : {rowsOnes.x() - digit, rowsOnes.x(), colsOnes.x() - digit, colsOnes.x()}) {
      p.fillRect(QRect(int(x), int(rowsOnes.y()), digit, digit), QColor(20, 24, 44));
      p.setPen(QColor(90, 100, 140));
      p.drawRect(QRect(int(x), int(rowsOnes.y()), digit - 1, digit - 1));
    }
    // The sign is centred in the gap between the two numbers. With ones digits at 100 and 160 and
    // digits 20 wide, the gap starts at 120 and is 160 - 20 - 100 - 20 = 20 wide.
    CenteredText(p,
                 QRectF(rowsOnes.x() + digit, rowsOnes.y(),
                        colsOnes.x() - digit - rowsOnes.x() - digit, digit),
                 QStringLiteral("×"), DemoFont(16, true), QColor(255, 255, 255));
  }
  // the small window
  Under(p, menu, layout::message::kSmallWindow);
  DarkPanel(p, ToQRectF(sheet::kSmallWindow), 12);
  return sheetImage;
}

// --- Gallery pieces (slots 15, 16) -------------------------------------------------------------

void GalleryIcon(QPainter& p, const QRectF& r, int k, QColor ink) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The shapes have fixed pixel sizes round this centre and do not scale with r, so a larger
  // button gets more margin and not a larger icon. A k outside 1 to 4 draws nothing.
  const QPointF c = r.center();
  p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  if (k == 1)
    p.drawPolygon(QPolygonF() << c + QPointF(5, -6) << c + QPointF(5, 6) << c + QPointF(-6, 0));
  if (k == 3)
    p.drawPolygon(QPolygonF() << c + QPointF(-5, -6) << c + QPointF(-5, 6) << c + QPointF(6, 0));
  if (k == 2) {  // view the whole picture: a magnifier
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-2, -2), 5, 5);
    p.drawLine(c + QPointF(2, 2), c + QPointF(7, 7));
  }
  if (k == 4) {  // back
    p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
    p.drawLine(c + QPointF(5, -5), c + QPointF(-5, 5));
  }
  p.restore();
}

QImage GalleryPanel() {
  QImage sheet = NewPicture(142, 72, kPanelBottom);
  QPainter p(&sheet);
  namespace gallery = layout::gallery;
  const Piece panel = gallery::kItemPanel;
  DarkPanel(p, ToQRectF(panel.Source), 8, true);
  // the panel's own picture of each place, where the place stands on it
  for (int k = 1; k <= 4; ++k) {
    // Converts the button's screen place into the panel's picture in the sheet by its distance
    // from the panel's corner. The panel thus shows dull icons exactly where the separate faces
    // painted below are pasted.
    const Rect place = gallery::ItemPlace(k, 0).Place;
    GalleryIcon(
        p,
        QRectF(place.Left - panel.Place.Left + panel.Source.Left,
               place.Top - panel.Place.Top + panel.Source.Top, place.Width(), place.Height()),
        k, QColor(110, 116, 150));
  }
  for (int k = 1; k <= 4; ++k)
    for (int s = 0; s < 2; ++s) {
      const QRectF r = ToQRectF(gallery::ItemPlace(k, s).Source);
      p.fillRect(r, kPanelTop);
      const Look& look = s ? kLit : kNormal;
      // The face has no caption; the icon goes on afterwards, because the button's gradient would
      // cover it.
      ButtonFace(p, r.adjusted(0.5, 0.5, -0.5, -0.5), look.top, look.bottom, look.border, QString(),
                 DemoFont(10), look.text, 4);
      GalleryIcon(p, r, k, look.text);
    }
  return sheet;
}

QImage GalleryFaces() {
  QImage sheet = NewPicture(104, 130, QColor(236, 234, 244));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  Gradient(p, QRectF(0, 0, 104, 104), QColor(255, 240, 250), QColor(226, 220, 250));
  Sparkle(p, QPointF(52, 50), 34, QColor(255, 214, 90));
  for (int s = 0; s < 2; ++s) {
    const QRectF r = ToQRectF(layout::gallery::SlotFace(s));
    p.fillRect(r, QColor(214, 210, 228));
    // Slot face 0 is pink and left without text, face 1 is orange and gets its caption after the
    // face is drawn.
    ButtonFace(p, r, s ? QColor(255, 236, 150) : QColor(255, 226, 236),
               s ? QColor(255, 170, 80) : QColor(250, 170, 200),
               s ? QColor(210, 110, 30) : QColor(210, 110, 150), QString(), DemoFont(10), kInk, 3);
    if (s == 1) CenteredText(p, r, QStringLiteral("OPEN"), DemoFont(11, true), QColor(110, 40, 10));
  }
  return sheet;
}

// --- Board pieces --------------------------------------------------------------------------------

QImage BoardParts() {
  namespace board = layout::board;
  QImage sheet = NewPicture(128, 80, QColor(20, 24, 44));
  QPainter p(&sheet);
  for (int f = 0; f < 2; ++f) {
    const Look& look = f ? kInactive : kNormal;
    const QRectF face = ToQRectF(board::ButtonFace(f));
    // No caption on this face, because the words belong to the board background above the sockets.
    // One pair of faces can therefore serve the different buttons; index 1 is the inactive look,
    // for the heart and the star as well.
    ButtonFace(p, face, look.top, look.bottom, look.border, QString(), DemoFont(10), look.text, 5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(f ? QColor(160, 150, 146) : QColor(236, 120, 90));
    p.drawEllipse(QPointF(face.center().x(), face.top() + 7), 3.5, 3.5);
    p.restore();
    // LIFE: a heart; HINT: a light bulb star
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath heart;
    const QRectF life = ToQRectF(board::LifeIconFace(f)), hint = ToQRectF(board::HintIconFace(f));
    const QPointF c(life.center().x(), life.top() + 7.5);
    // The heart starts at its lower tip, runs up the left side to the notch at (0, -3) and returns
    // down the right side with mirrored control points, so the outline closes by itself.
    heart.moveTo(c + QPointF(0, 5));
    heart.cubicTo(c + QPointF(-9, -1), c + QPointF(-4, -8), c + QPointF(0, -3));
    heart.cubicTo(c + QPointF(4, -8), c + QPointF(9, -1), c + QPointF(0, 5));
    p.setPen(QPen(f ? QColor(90, 90, 110) : QColor(170, 30, 60), 1));
    p.setBrush(f ? QColor(70, 72, 90) : QColor(240, 80, 110));
    p.drawPath(heart);
    Sparkle(p, QPointF(hint.center().x(), hint.top() + 7), 6.5,
            f ? QColor(70, 72, 90) : QColor(255, 220, 80));
    p.restore();
  }
  Gradient(p, QRectF(106, 0, 7, 22), QColor(255, 200, 90), QColor(236, 120, 60));
  return sheet;
}

QImage Digits() {
  QImage image = NewPicture(210, 21, QColor(20, 24, 44));
  QPainter p(&image);
  for (int d = 0; d < 10; ++d) {
    const QRect cell = ToQRect(layout::board::DigitPiece(d));
    // Ten cells across 210 pixels make each digit 21 wide. Box and outline match the empty boxes
    // of the board background, so pasting a digit changes only the numeral.
    p.fillRect(cell, QColor(20, 24, 44));
    p.setPen(QColor(90, 100, 140));
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    CenteredText(p, QRectF(cell).adjusted(0, 1, 0, 1), QString::number(d), DemoFont(18, true),
                 QColor(255, 226, 110));
  }
  return image;
}

// 50 kinds: ten shapes, ten seasons and sights in kanji, ten counted pips, ten kana, ten fruits
// and treats written as their first kana in a coloured circle.
void TileSymbol(QPainter& p, int kind, const QRectF& r) {
  const QColor colours[] = {QColor(220, 50, 60),  QColor(40, 110, 210), QColor(40, 160, 80),
                            QColor(230, 160, 20), QColor(230, 90, 160), QColor(130, 70, 200),
                            QColor(240, 110, 30), QColor(200, 170, 20), QColor(30, 170, 200),
                            QColor(90, 150, 40)};
  // The colour depends on the last digit of the kind and repeats every ten, so it is the symbol
  // that tells kinds apart. The kind has to be at least 1: with 0 the index would be negative and
  // fall outside the array.
  const QColor ink = colours[(kind - 1) % 10];
  const QPointF c = r.center();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ink.darker(140), 1.2));
  p.setBrush(ink);
  // The row picks the family and n the member. Kind 27 gives row 2 and n = 6, hence seven pips in
  // the seventh colour. Rows from 4 upwards share the last branch, so a kind above 50 would repeat
  // the symbols of 41 to 50.
  const int row = (kind - 1) / 10, n = (kind - 1) % 10;
  if (row == 0) {
    QPainterPath path;
    switch (n) {
      case 0:
        path.addEllipse(c, 10, 10);
        break;
      case 1:
        path.addRect(QRectF(c.x() - 9, c.y() - 9, 18, 18));
        break;
      case 2:
        path.moveTo(c + QPointF(0, -11));
        path.lineTo(c + QPointF(11, 9));
        path.lineTo(c + QPointF(-11, 9));
        path.closeSubpath();
        break;
      case 3:
        for (int i = 0; i < 10; ++i) {
          // Ten corners, 36 degrees apart, alternate between an outer radius of 11.5 and an inner
          // one of 4.5. The start at -90 degrees points up, because y grows downwards.
          const double rr = i % 2 ? 4.5 : 11.5, a = -M_PI / 2 + i * M_PI / 5;
          const QPointF pt = c + QPointF(rr * std::cos(a), rr * std::sin(a));
          i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        path.closeSubpath();
        break;
      case 4:
        path.moveTo(c + QPointF(0, 10));
        path.cubicTo(c + QPointF(-15, -1), c + QPointF(-7, -13), c + QPointF(0, -5));
        path.cubicTo(c + QPointF(7, -13), c + QPointF(15, -1), c + QPointF(0, 10));
        break;
      case 5:
        path.moveTo(c + QPointF(0, -12));
        path.lineTo(c + QPointF(9, 0));
        path.lineTo(c + QPointF(0, 12));
        path.lineTo(c + QPointF(-9, 0));
        path.closeSubpath();
        break;
      case 6:
        for (int i = 0; i < 5; ++i) {
          const double a = i * 2 * M_PI / 5;
          path.addEllipse(c + QPointF(6 * std::cos(a), 6 * std::sin(a)), 5, 5);
        }
        break;
      case 7: {
        QPainterPath full, bite;
        full.addEllipse(c, 10, 10);
        bite.addEllipse(c + QPointF(5, -4), 9, 9);
        // The crescent is the full disc minus a slightly smaller one shifted up and to the right.
        path = full.subtracted(bite);
        break;
      }
      case 8:
        path.moveTo(c + QPointF(0, -12));
        path.quadTo(c + QPointF(10, 2), c + QPointF(0, 10));
        path.quadTo(c + QPointF(-10, 2), c + QPointF(0, -12));
        break;
      default:
        for (int i = 0; i < 4; ++i) {
          const double a = i * M_PI / 2;
          path.addEllipse(c + QPointF(5.5 * std::cos(a), 5.5 * std::sin(a)), 5, 5);
        }
        break;
    }
    // simplified() merges overlapping circles into one outline. A path is filled by the odd-even
    // rule by default, so without it the overlaps of the petals would stay empty and their inner
    // arcs would be stroked.
    p.drawPath(path.simplified());
    if (n == 6) {
      p.setBrush(QColor(255, 240, 120));
      p.drawEllipse(c, 3.5, 3.5);
    }
  } else if (row == 1 || row == 3) {
    const char* words = row == 1 ? "春夏秋冬花鳥風月雪星" : "あいうえおかきくけこ";
    // The text is converted to a QString before the character is picked, since indexing the UTF-8
    // bytes would cut a character apart. The strings need ten characters each, one per n; kind 14
    // gives row 1, n = 3 and so the fourth.
    const QString text = QString::fromUtf8(words).mid(n, 1);
    CenteredText(p, r.adjusted(0, 1, 0, 1), text, DemoFont(24, true), ink);
  } else if (row == 2) {
    // pips like dice, 1 to 10
    const int pips = n + 1;
    // Up to three pips stand in one row, four form a square, and more use rows of three. The row
    // count is rounded up: 7 pips give (7 + 2) / 3 = 3 rows, 10 give 4.
    const int cols = pips <= 3 ? pips : pips <= 4 ? 2 : 3;
    const int rows = (pips + cols - 1) / cols;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < pips; ++i) {
      const int cx = i % cols, cy = i / cols;
      // The last row may be short and is centred by its own count. With 7 pips it holds 7 - 6 = 1,
      // which lands in the middle; with 5 it holds 2, at -4 and +4.
      const int inRow = cy == rows - 1 ? pips - cy * cols : cols;
      const QPointF pt = c + QPointF((cx - (inRow - 1) / 2.0) * 8, (cy - (rows - 1) / 2.0) * 8);
      p.drawEllipse(pt, 3.2, 3.2);
    }
  } else {
    p.drawEllipse(c, 12, 12);
    const QString kana = QString::fromUtf8("りみぶもいなくばさか").mid(n, 1);
    CenteredText(p, r.adjusted(0, 1, 0, 1), kana, DemoFont(16, true), QColor(255, 255, 255));
  }
  p.restore();
}

// Shared by the tile sheet and the board frame, so that the strip visible round a tile's rounded
// corners has the colour of the mat it lies on.
const QColor kMat(46, 104, 80);

QImage TileSheet() {
  QImage sheet = NewPicture(380, 380, kMat);
  QPainter p(&sheet);
  for (int look = 0; look < 2; ++look)
    for (int kind = 1; kind <= layout::board::kTileKinds; ++kind) {
      const QRectF cell = ToQRectF(layout::board::TilePiece(kind, look == 1));
      p.save();
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 70, 54));
      // The shadow has the same size as the face drawn after it, moved 1 right and 2 down, and it
      // reaches the bottom edge of the cell. The face's larger inset on the right and at the
      // bottom leaves room for it.
      p.drawRoundedRect(cell.adjusted(2, 3, -1, 0), 5, 5);  // shadow
      QLinearGradient g(cell.topLeft(), cell.bottomLeft());
      g.setColorAt(0, QColor(255, 253, 246));
      g.setColorAt(1, QColor(236, 226, 204));
      p.setPen(QPen(QColor(176, 160, 130), 1));
      p.setBrush(g);
      p.drawRoundedRect(cell.adjusted(1, 1, -2, -2), 5, 5);
      p.restore();
      TileSymbol(p, kind, cell.adjusted(1, 1, -2, -2));
      if (look == 1) {
        // the shaded look: the whole tile darkened and cooled
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // An alpha of 130 covers about half, so the symbol stays readable. The overlay comes last
        // to tint face and symbol alike, and it uses the face's rectangle, not the whole cell,
        // which leaves the mat at the corners unchanged.
        p.setBrush(QColor(20, 30, 60, 130));
        p.drawRoundedRect(cell.adjusted(1, 1, -2, -2), 5, 5);
        p.restore();
      }
    }
  return sheet;
}

// The frame reaches kFrameBorder pixels round the cells, which lie at the game's cell size.
QImage BoardFrame(int cols, int rows) {
  constexpr int cell = layout::board::kCell, border = layout::board::kFrameBorder;
  QImage image = NewPicture(cell * cols + 2 * border, cell * rows + 2 * border, kMat);
  QPainter p(&image);
  // Three fills, each inside the one before: a dark one-pixel rim, the wood, and the mat, which
  // covers exactly the cells.
  p.fillRect(QRect(0, 0, image.width(), image.height()), QColor(150, 96, 56));
  p.fillRect(QRect(1, 1, image.width() - 2, image.height() - 2), QColor(210, 150, 96));
  p.fillRect(QRect(border, border, cell * cols, cell * rows), kMat);
  p.setPen(QColor(60, 122, 96));
  // Lines mark the borders between cells, so six columns get five. A line takes the first pixel of
  // its cell, and its end is border - 1 + cell * rows because drawLine includes the end point; one
  // more would mark the wood.
  for (int c = 1; c < cols; ++c)
    p.drawLine(border + cell * c, border, border + cell * c, border - 1 + cell * rows);
  for (int r = 1; r < rows; ++r)
    p.drawLine(border, border + cell * r, border - 1 + cell * cols, border + cell * r);
  return image;
}

QImage ClearedPicture(int cols, int rows) {
  // The size is that of the cells without the frame's border, so it matches the mat area of the
  // BoardFrame made with the same cols and rows.
  const int w = layout::board::kCell * cols, h = layout::board::kCell * rows;
  QImage image = NewPicture(w, h);
  QPainter p(&image);
  QRadialGradient g(QPointF(w / 2.0, h / 2.0), w * 0.75);
  g.setColorAt(0, QColor(255, 250, 220));
  g.setColorAt(1, QColor(255, 190, 150));
  p.fillRect(image.rect(), g);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 40; ++i) {
    p.save();
    // Confetti placed by arithmetic, so the picture is repeatable. The x wraps at the picture's
    // width, while y stays within 0 to 89, the upper part; i = 2 gives y = 62 + 10 = 72. It is
    // painted before the greeting, which therefore stays on top.
    p.translate(QPointF((i * 53) % w, (i * 31) % 80 + (i % 3) * 5));
    p.rotate(i * 41);
    p.fillRect(QRectF(-4, -2, 8, 4), QColor::fromHsv((i * 47) % 360, 170, 250));
    p.restore();
  }
  CenteredText(p, QRectF(0, 40, w, 30), QStringLiteral("おめでとう！"), DemoFont(20, true),
               QColor(255, 255, 255), QColor(230, 110, 80));
  // The figures stand at a fifth and four fifths of the width and a fixed distance above the
  // bottom, so the same code suits the six and the eight column pictures.
  const HeadPlacement haru{QPointF(w * 0.2, h - 48), 11, 0, 21, -8};
  const HeadPlacement sora{QPointF(w * 0.8, h - 48), 11, 0, 21, 8};
  Expression joy;
  joy.eyes = Eyes::Happy;
  joy.mouth = Mouth::Grin;
  joy.blush = true;
  DrawHairBack(p, Who::Haru, haru);
  DrawTorso(p, Who::Haru, haru, 1.0);
  DrawHead(p, Who::Haru, haru, joy);
  DrawHairBack(p, Who::Sora, sora);
  DrawTorso(p, Who::Sora, sora, 1.0);
  DrawHead(p, Who::Sora, sora, joy);
  return image;
}

// --- Banners and their masks ---------------------------------------------------------------------

void Banner(int slot, QImage& picture, QImage& mask) {
  // The banner is first painted with real transparency and then split into a colour picture and an
  // opacity mask. Taking both from one image is what keeps their edges aligned.
  QImage art(306, 62, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  // Slots 4 and 5 are picture and mask of the first banner, 6 and 7 those of the second. Both
  // slots of a pair must take the same branch here, or a mask would not fit its picture.
  const bool cleared = slot <= 5;
  QPainterPath ribbon;
  ribbon.addRoundedRect(QRectF(8, 8, 290, 46), 23, 23);
  p.setPen(QPen(QColor(255, 255, 255), 3));
  p.setBrush(cleared ? QColor(236, 110, 80, 235) : QColor(70, 80, 140, 235));
  p.drawPath(ribbon);
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(cleared ? 38 : 28);
  font.setBold(true);
  const QString text = cleared ? QStringLiteral("CLEAR!") : QStringLiteral("もう取れません…");
  QPainterPath glyphs;
  glyphs.addText(0, 0, font, text);
  const QRectF b = glyphs.boundingRect();
  // The glyphs were laid out from a baseline at the origin. Moving the centre of their actual
  // bounds to (153, 31), the middle of 306 x 62, centres the visible shapes whatever font metrics
  // are in use.
  glyphs.translate(153 - b.center().x(), 31 - b.center().y());
  // The outline is stroked first, 5 wide. The fill drawn afterwards hides its inner half, so about
  // 2.5 pixels remain outside the letters without thinning them.
  p.setPen(QPen(cleared ? QColor(150, 50, 30) : QColor(30, 30, 70), 5, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glyphs);
  QLinearGradient fill(QPointF(0, 14), QPointF(0, 50));
  fill.setColorAt(0, QColor(255, 255, 230));
  fill.setColorAt(1, cleared ? QColor(255, 206, 80) : QColor(190, 210, 255));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(glyphs);
  // The sparkles belong to the cleared banner alone. They sit at x 24, 110, 196 and 282,
  // alternating between y 10 and 50.
  for (int i = 0; i < 4 && cleared; ++i)
    Sparkle(p, QPointF(24 + i * 86, 10 + (i % 2) * 40), 8, QColor(255, 240, 150));
  // Painting on art has to be finished before its pixels are copied and read below.
  p.end();
  picture = NewPicture(306, 62);
  QPainter q(&picture);
  // Drawn over black, the colours come out multiplied by their opacity. The cleared ribbon, (236,
  // 110, 80) at alpha 235, is stored as about (217, 101, 74), with 235 in the mask.
  q.drawImage(0, 0, art);
  mask = Mask(306, 62);
  for (int y = 0; y < 62; ++y)
    for (int x = 0; x < 306; ++x) mask.scanLine(y)[x] = std::uint8_t(qAlpha(art.pixel(x, y)));
}

QImage ContinuePrompt() {
  QImage image = NewPicture(53, 40, QColor(255, 0, 255));
  QPainter p(&image);
  for (int f = 0; f < 2; ++f) {
    // no smoothing on the outline: the key colour must stay exactly the key colour
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(255, 255, 255));
    // The two frames alternate while the prompt blinks: bright, then clearly dimmed.
    p.setBrush(f ? QColor(130, 62, 52) : QColor(240, 120, 80));
    const QRect frame = ToQRect(layout::board::ContinuePromptFrame(f));
    // The one-pixel pen adds a pixel on the right and at the bottom, so these insets leave a ring
    // of key colour one pixel wide on all four sides of the frame.
    p.drawRoundedRect(frame.adjusted(1, 1, -2, -2), 8, 8);
    CenteredText(p, QRectF(frame).adjusted(0, 0, 0, -1), QStringLiteral("つぎへ"),
                 DemoFont(12, true), f ? QColor(205, 160, 150) : QColor(255, 255, 255));
    image.setPixel(frame.left(), frame.top(), qRgb(255, 0, 255));
  }
  return image;
}

QImage Logo() {
  QImage image = NewPicture(300, 40, QColor(40, 30, 80));
  QPainter p(&image);
  Gradient(p, QRectF(0, 0, 300, 40), QColor(46, 40, 96), QColor(30, 26, 70));
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(30);
  font.setBold(true);
  CenteredText(p, QRectF(0, 0, 300, 40), QStringLiteral("Ostaveen"), font, QColor(255, 255, 255),
               QColor(236, 120, 90));
  for (int i = 0; i < 2; ++i) {
    p.save();
    // The tile centres are at x 36 and 264, both 36 from their edge of the 300-wide logo, and
    // halfway down its 40 rows. The tiles lean outwards at the top left and top right.
    p.translate(36 + i * 228, 20);
    p.rotate(i ? 12 : -12);
    LogoTile(p, i ? QColor(40, 110, 210) : QColor(220, 50, 60));
    p.restore();
  }
  return image;
}

QImage PlainPicture() {
  QImage image = NewPicture(64, 48);
  QPainter p(&image);
  Gradient(p, QRectF(0, 0, 64, 48), QColor(40, 36, 92), QColor(22, 26, 60));
  return image;
}

QImage WipeMask() {
  // A soft vertical edge: opaque on the left, fading to transparent across about 30 of the 32
  // columns, with a gentle wave down the screen.
  QImage mask = Mask(32, kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < 32; ++x) {
      // The wave shifts the edge by up to 3 pixels and repeats about every 145 rows. In row 0
      // there is no shift: x = 0 gives 255, x = 15 gives 127 and x = 30 gives 0.
      const double edge = x + 3.0 * std::sin(y / 23.0);
      const double a = 255.0 * (1.0 - edge / 30.0);
      // The clamp is needed before the conversion to a byte: x = 31 in row 0 gives -8.5, and a
      // shift of -3 at x = 0 gives 280.5. Converting a value outside the byte's range is
      // undefined.
      mask.scanLine(y)[x] = std::uint8_t(std::clamp(a, 0.0, 255.0));
    }
  return mask;
}

}  // namespace

// Maps a slot to its painter and builds the picture anew on each call, with nothing cached. Most
// painters draw text, for which Qt needs a QGuiApplication, so a PaintSession should be alive in
// the caller.
QImage DrawInterfacePicture(int slot) {
  switch (slot) {
    case 0:
      return Logo();
    case 1:
      return PlainPicture();
    case 2:
      return WipeMask();
    case 3:
      return Digits();
    case 4:
    case 5:
    case 6:
    case 7: {
      QImage picture, mask;
      Banner(slot, picture, mask);
      // Banner makes both images each time and one is dropped here: even slots return the colours,
      // odd slots the mask.
      return slot % 2 ? mask : picture;
    }
    case 8:
      return ContinuePrompt();
    case 10:
      return MenuBackground();
    case 11:
      return GalleryBackground();
    case 12:
      return FreeGameOverlay();
    case 13:
      return TitleParts();
    case 14:
      return InterfaceParts();
    case 15:
      return GalleryPanel();
    case 16:
      return GalleryFaces();
    case 17:
      return BoardParts();
    case 18:
      return TileSheet();
    case 19:
      return BoardBackground();
    case 20:
      return BoardFrame(6, 6);
    case 21:
      // The arguments are columns, then rows, so this is the wide board. Slots 22 and 23 follow
      // the same order of sizes as 20 and 21.
      return BoardFrame(8, 6);
    case 22:
      return ClearedPicture(6, 6);
    case 23:
      return ClearedPicture(8, 6);
    default:
      // Slots without a painter in this group, such as 9, get a black picture of the size listed
      // for them. The painters above use their own dimensions, which are not compared with that
      // list here.
      return NewPicture(SlotPictureOf(slot).width, SlotPictureOf(slot).height);
  }
}

}  // namespace ostaveen::demo
