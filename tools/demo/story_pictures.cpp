// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the story: the title background, the four backgrounds, the six CGs and the
// animation frames cut from them. Every frame is cut from the full picture drawn with that one
// detail changed, so a frame pasted over the picture changes nothing but the detail.
#include <QPainterPath>
#include <cmath>

#include "assets/archive_layout.h"
#include "demo/characters.h"
#include "demo/demo_internal.h"
#include "scenario/character_animation.h"

namespace ostaveen::demo {
namespace {

// Frame of animation a (1-12) in the pose, 1 = resting.
int FrameOf(const CgPose& pose, int animation) {
  // The pose stores zero-based frames and the array starts at animation 1, so frame[8] = 1 reads
  // as frame 2 of animation 9.
  return pose.frame[std::size_t(animation - 1)] + 1;
}

// Only frame 2 shuts the eyes. Any other number gives the open look, so the same call serves blink
// animations of two or three frames.
Eyes BlinkEyes(int frame, Eyes open) {
  return frame == 2 ? Eyes::Closed : open;
}
// Frame 2 is the half-open mouth and frame 3 the open one. Any other number falls back to the
// mouth the picture has at rest, so the resting frame matches the full picture.
Mouth TalkMouth(int frame, Mouth rest) {
  if (frame == 2) return Mouth::Half;
  if (frame == 3) return Mouth::Open;
  return rest;
}

// The gradient runs from the top edge of r to its bottom edge. Room and cafe walls use it too, not
// only skies. It fills without touching the painter's pen or brush.
void Sky(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

// Four overlapping ellipses placed around c, with every offset and radius scaled by s. The fill is
// slightly transparent, so the overlaps come out denser than the rim. The pen and brush set here
// stay on the painter after the call.
void Cloud(QPainter& p, QPointF c, double s) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawEllipse(c, 30 * s, 16 * s);
  p.drawEllipse(c + QPointF(-24 * s, 6 * s), 20 * s, 12 * s);
  p.drawEllipse(c + QPointF(26 * s, 5 * s), 22 * s, 12 * s);
  p.drawEllipse(c + QPointF(4 * s, -10 * s), 18 * s, 14 * s);
}

// A sock lying about: a rounded L shape with stripes or dots.
void Sock(QPainter& p, QPointF at, double angle, double s, QColor colour, int pattern) {
  // The transform and the clip set below must not outlive this call, or whatever is painted next
  // would be moved and cut to the shape of the sock. The matching restore drops both.
  p.save();
  p.translate(at);
  // With translate, rotate and scale in this order the path can use fixed local coordinates: the
  // sock is scaled and turned about its own origin, and that origin lands on at.
  p.rotate(angle);
  p.scale(s, s);
  QPainterPath sock;
  sock.moveTo(-8, -26);
  sock.lineTo(8, -26);
  sock.lineTo(8, 4);
  sock.quadTo(8, 12, 18, 12);
  sock.quadTo(28, 12, 28, 20);
  sock.quadTo(28, 28, 16, 28);
  sock.lineTo(-2, 28);
  sock.quadTo(-8, 28, -8, 20);
  sock.closeSubpath();
  p.setPen(QPen(colour.darker(150), 1.2));
  p.setBrush(colour);
  p.drawPath(sock);
  // Stripes and dots are laid out over a box wider than the sock, and the clip trims them to its
  // shape. It is set after the outline is drawn, since clipping to the same path would cut off the
  // outer half of that line.
  p.setClipPath(sock);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  // Pattern 1 gives stripes and 2 gives dots. Any other value, such as the 0 that i % 3 produces
  // in the callers' loops, leaves the sock plain.
  if (pattern == 1) {
    for (int y = -22; y < 30; y += 9) p.drawRect(QRectF(-10, y, 40, 4));
  } else if (pattern == 2) {
    // Some dot rows are shifted by 4 to break up the grid. Integer division rounds toward zero, so
    // row -11 gives -1 and moves left, row 16 gives 1 and moves right, and rows -20, -2, 7 and 25
    // stay put.
    for (int y = -20; y < 30; y += 9)
      for (int x = -6; x < 30; x += 9) p.drawEllipse(QPointF(x + (y / 9 % 2) * 4, y), 2.2, 2.2);
  }
  // The cuff goes on last so that it hides the pattern at the top edge. The clip still applies and
  // trims it to the sock's width.
  p.setBrush(colour.lighter(130));
  p.drawRect(QRectF(-10, -26, 20, 6));
  p.restore();
}

// --- Haru's room (picture 1, and the title) ----------------------------------------------------

const HeadPlacement kHaruRoomHead{QPointF(240, 130), 40, 8, 74, 0, 8};

// The wall covers the full height passed in; the floor is painted over its lower part afterwards.
// The pale stripes are 14 wide and repeat every 40 pixels.
void RoomWall(QPainter& p, int height) {
  Sky(p, QRectF(0, 0, 640, height), QColor(255, 246, 230), QColor(250, 226, 206));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));
  for (int x = 0; x < 640; x += 40) p.drawRect(QRectF(x, 0, 14, height));
}

void HaruArmsUp(QPainter& p, bool socks) {
  DrawArm(p, Who::Haru, QPointF(140, 300), QPointF(90, 280), QPointF(70, 200), 30);
  DrawArm(p, Who::Haru, QPointF(340, 300), QPointF(400, 270), QPointF(430, 196), 30);
  // The socks are centred about 60 pixels above the points where the arms end, (70, 200) and (430,
  // 196), so they appear held up. They are drawn after the arms and lie over them.
  if (socks) {
    Sock(p, QPointF(66, 140), -12, 1.5, QColor(90, 130, 220), 2);
    Sock(p, QPointF(440, 138), 14, 1.5, QColor(226, 70, 70), 1);
  }
}

// Paints the 640x1000 room from back to front. Only the eyes (animation 9) and the mouth
// (animation 10) read the pose. Everything else must come out the same on each call, because the
// animation frames are cut from separate drawings of this picture.
void DrawPicture1(QPainter& p, const CgPose& pose) {
  RoomWall(p, 1000);
  // window with a morning sky
  p.setPen(QPen(QColor(200, 160, 120), 8));
  Sky(p, QRectF(470, 40, 150, 190), QColor(140, 200, 250), QColor(220, 240, 255));
  Cloud(p, QPointF(540, 110), 0.8);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(470, 40, 150, 190));
  p.drawLine(QPointF(545, 40), QPointF(545, 230));
  // curtain
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 180, 170));
  p.drawRoundedRect(QRectF(450, 30, 30, 220), 10, 10);
  // a poster and a shelf
  p.setBrush(QColor(255, 255, 255));
  p.setPen(QPen(QColor(220, 190, 160), 2));
  p.drawRect(QRectF(20, 40, 100, 130));
  Sparkle(p, QPointF(70, 100), 30, QColor(255, 200, 80));
  p.setBrush(QColor(196, 140, 96));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(440, 420, 200, 14));
  for (int i = 0; i < 5; ++i) {
    p.setBrush(QColor::fromHsv(30 + i * 60, 120, 230));
    // Odd items start 10 lower and are 10 shorter, so they all stand on the shelf: item 0 spans
    // 360 to 420, item 1 spans 370 to 420.
    p.drawRect(QRectF(460 + i * 30, 360 + (i % 2) * 10, 22, 60 - (i % 2) * 10));
  }
  // floor
  QLinearGradient floor(QPointF(0, 760), QPointF(0, 1000));
  floor.setColorAt(0, QColor(222, 172, 120));
  floor.setColorAt(1, QColor(200, 146, 96));
  p.fillRect(QRectF(0, 760, 640, 240), floor);
  p.setPen(QPen(QColor(180, 128, 84), 2));
  for (int y = 800; y < 1000; y += 48) p.drawLine(QPointF(0, y), QPointF(640, y));
  // socks everywhere
  const QColor colours[] = {QColor(250, 200, 60), QColor(120, 200, 120), QColor(200, 120, 220),
                            QColor(90, 130, 220), QColor(226, 70, 70),   QColor(250, 150, 80)};
  for (int i = 0; i < 12; ++i) {
    // The scatter comes from fixed arithmetic rather than random numbers, so a redraw in another
    // pose puts each sock in the same place. A random source here would make the background jump
    // between frames.
    const double x = 30 + (i * 149) % 600, y = 800 + (i * 67) % 170;
    // Leaves the floor around Haru's feet clear. Sock 1 falls at (179, 867) and is skipped, while
    // sock 5 at (175, 965) is far enough forward to stay.
    if (x > 120 && x < 380 && y < 960) continue;
    Sock(p, QPointF(x, y), i * 47 % 360, 1.1, colours[i % 6], i % 3);
  }
  // Haru: legs with odd socks, body, arms up, head
  DrawHairBack(p, Who::Haru, kHaruRoomHead);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 70, 120), 2));
  p.setBrush(QColor(80, 96, 160));
  p.setPen(QPen(QColor(196, 132, 108), 1));
  p.setBrush(QColor(255, 229, 212));
  p.drawRoundedRect(QRectF(190, 600, 40, 230), 18, 18);
  p.drawRoundedRect(QRectF(262, 600, 40, 230), 18, 18);
  p.setPen(QPen(QColor(60, 70, 120), 2));
  p.setBrush(QColor(80, 96, 160));
  // Drawn after the legs: they start at 600 and the shorts reach down to 660, which hides the leg
  // tops.
  p.drawRoundedRect(QRectF(168, 470, 156, 190), 30, 30);  // shorts
  // At scale 1.6 the sock tops reach about 818, above the leg ends at 830, so no gap shows between
  // leg and sock.
  Sock(p, QPointF(204, 860), 0, 1.6, QColor(226, 70, 70), 1);
  Sock(p, QPointF(290, 860), 0, 1.6, QColor(90, 130, 220), 2);
  DrawTorso(p, Who::Haru, kHaruRoomHead, 1.0);
  HaruArmsUp(p, true);
  Expression look;
  look.eyes = BlinkEyes(FrameOf(pose, 9), Eyes::Open);
  look.mouth = TalkMouth(FrameOf(pose, 10), Mouth::Smile);
  look.blush = false;
  DrawHead(p, Who::Haru, kHaruRoomHead, look);
}

// --- Picture 2: on the street, Haru poses, Sora laughs ------------------------------------------

const HeadPlacement kHaruPoseHead{QPointF(126, 82), 30, 0, 72, -35.7};

// Frame 2 lifts the head by 8 pixels and shifts it 2 to the left; any other frame gives the
// resting place. DrawPicture2 uses the result for hair, torso and head, so they move together.
HeadPlacement SoraLaughHead(int frame) {
  return frame == 2 ? HeadPlacement{QPointF(468, 292), 34, 0, 62, 4}
                    : HeadPlacement{QPointF(470, 300), 34, 0, 62, 9};
}

void StreetScene(QPainter& p, double w, double h) {
  // Horizontal sizes scale from a 640-wide design, while the main bands are fractions of h.
  // Picture 2 passes 640x480 and the story background 320x240, which share one aspect ratio, so
  // both show the same street.
  const double s = w / 640;
  Sky(p, QRectF(0, 0, w, h * 0.6), QColor(120, 190, 250), QColor(214, 236, 255));
  Cloud(p, QPointF(300 * s, 60 * s), s);
  Cloud(p, QPointF(560 * s, 110 * s), 0.7 * s);
  p.setPen(Qt::NoPen);
  const QColor walls[] = {QColor(250, 214, 170), QColor(220, 200, 236), QColor(190, 226, 214),
                          QColor(250, 190, 180), QColor(236, 226, 180)};
  for (int i = 0; i < 6; ++i) {
    // Tops vary by fixed arithmetic: (i * 53) % 90 gives 0, 53, 16, 69, 32, 85. The first house
    // starts 20 units left of the edge, so the row looks as if it continues outside the picture.
    const double x = i * 110 * s - 20 * s, top = (120 + (i * 53) % 90) * s;
    p.setBrush(walls[i % 5]);
    p.drawRect(QRectF(x, top, 104 * s, h * 0.72 - top));
    p.setBrush(QColor(255, 255, 255, 170));
    // Rows begin above the awning line but may run past it. On the 640x480 street, house 1 has its
    // top at 173 and rows at 189, 229 and 269; the last ends at 291, below the line at 288. The
    // awning is painted afterwards and covers the overlap.
    for (double wy = top + 16 * s; wy < h * 0.6; wy += 40 * s)
      for (int c = 0; c < 3; ++c) p.drawRect(QRectF(x + (12 + c * 30) * s, wy, 18 * s, 22 * s));
    // shop awning
    p.setBrush(i % 2 ? QColor(230, 90, 90) : QColor(80, 160, 130));
    p.drawRect(QRectF(x, h * 0.6, 104 * s, 14 * s));
  }
  p.setBrush(QColor(200, 196, 190));
  p.drawRect(QRectF(0, h * 0.72, w, h * 0.1));
  p.setBrush(QColor(150, 150, 156));
  p.drawRect(QRectF(0, h * 0.82, w, h * 0.18));
  p.setBrush(QColor(240, 240, 240));
  for (double x = 10 * s; x < w; x += 90 * s) p.drawRect(QRectF(x, h * 0.9, 50 * s, 6 * s));
}

void DrawPicture2(QPainter& p, const CgPose& pose) {
  StreetScene(p, 640, 480);
  p.setRenderHint(QPainter::Antialiasing);
  // Sora laughing, holding her tummy (she shakes on animation 11)
  const int laugh = FrameOf(pose, 11);
  // One frame number drives head, torso, arms, mouth and shake lines. They have to change
  // together, or the laughing frame would show parts of two poses.
  const HeadPlacement sora = SoraLaughHead(laugh);
  DrawHairBack(p, Who::Sora, sora);
  DrawTorso(p, Who::Sora, sora, 0.95, laugh == 2 ? -3 : 0);
  // The same offset goes to all three points of both arms, so they rise without bending and follow
  // the raised head.
  const double dy = laugh == 2 ? -6 : 0;
  DrawArm(p, Who::Sora, QPointF(400, 400 + dy), QPointF(420, 450 + dy), QPointF(470, 440 + dy), 26);
  DrawArm(p, Who::Sora, QPointF(545, 400 + dy), QPointF(560, 450 + dy), QPointF(500, 452 + dy), 26);
  Expression laughLook;
  laughLook.eyes = Eyes::Closed;
  laughLook.mouth = laugh == 2 ? Mouth::Open : Mouth::Grin;
  laughLook.tears = true;
  laughLook.blush = true;
  DrawHead(p, Who::Sora, sora, laughLook);
  // The short strokes on either side of the head appear only in the shaking frame.
  if (laugh == 2) {
    p.setPen(QPen(QColor(120, 120, 150), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(380, 230), QPointF(366, 222));
    p.drawLine(QPointF(560, 230), QPointF(574, 222));
  }
  // Haru with her head tilted, a V sign by her cheek
  DrawHairBack(p, Who::Haru, kHaruPoseHead);
  // All of Sora is finished before Haru starts, so Haru stands in front wherever the two overlap.
  DrawTorso(p, Who::Haru, kHaruPoseHead, 1.0);
  DrawArm(p, Who::Haru, QPointF(230, 300), QPointF(280, 270), QPointF(250, 205), 28);
  p.setPen(QPen(QColor(196, 132, 108), 1));
  p.setBrush(QColor(255, 229, 212));
  // The two raised fingers are separate shapes placed just above the point where the arm ends,
  // (250, 205), in the skin colour that the legs have in picture 1.
  p.drawRoundedRect(QRectF(238, 172, 9, 26), 4, 4);
  p.drawRoundedRect(QRectF(252, 174, 9, 26), 4, 4);
  Expression look;
  look.eyes = BlinkEyes(FrameOf(pose, 1), Eyes::Open);
  look.mouth = TalkMouth(FrameOf(pose, 2), Mouth::Pout);
  look.puffed = false;
  DrawHead(p, Who::Haru, kHaruPoseHead, look);
  // a sparkle by her head
  const int twinkle = FrameOf(pose, 3);
  // The sparkle grows from 5 to 8 to 10 around a fixed centre. At radius 10 it is 20 pixels
  // across, which just fits the 21x22 frames of slots 51-53; a radius of 11 would be cut off.
  Sparkle(p, QPointF(230.5, 20), twinkle == 1 ? 5 : twinkle == 2 ? 8 : 10, QColor(255, 200, 40));
}

// --- Picture 3: Sora at the cafe, cheek on her hand, coffee steaming ---------------------------

const HeadPlacement kSoraCafeHead{QPointF(475, 80), 34, -20, 78, 40};

// Sizes scale with s as in StreetScene, so this one drawing serves both picture 3 at 640x480 and
// the cafe background at 320x240.
void CafeScene(QPainter& p, double w, double h) {
  const double s = w / 640;
  Sky(p, QRectF(0, 0, w, h), QColor(250, 226, 196), QColor(236, 196, 160));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  for (double x = 0; x < w; x += 32 * s) p.drawRect(QRectF(x, 0, 12 * s, h * 0.55));
  // window with green outside
  Sky(p, QRectF(40 * s, 40 * s, 220 * s, 150 * s), QColor(170, 220, 250), QColor(200, 236, 200));
  p.setBrush(QColor(120, 190, 120));
  p.drawEllipse(QPointF(100 * s, 190 * s), 70 * s, 50 * s);
  p.drawEllipse(QPointF(210 * s, 200 * s), 80 * s, 60 * s);
  p.setPen(QPen(QColor(150, 100, 60), 6 * s));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(40 * s, 40 * s, 220 * s, 150 * s));
  p.drawLine(QPointF(150 * s, 40 * s), QPointF(150 * s, 190 * s));
  // hanging lamps
  for (int i = 0; i < 3; ++i) {
    const double x = (330 + i * 110) * s;
    p.setPen(QPen(QColor(90, 60, 40), 2 * s));
    // The cord runs to 50 while the lampshade starts at 40. The shade is drawn after it and hides
    // the end.
    p.drawLine(QPointF(x, 0), QPointF(x, 50 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 140));
    // Qt measures these angles in sixteenths of a degree. Half a turn from 0 gives the upper half
    // of the ellipse, a dome with its flat side down.
    p.drawChord(QRectF(x - 22 * s, 40 * s, 44 * s, 40 * s), 0, 180 * 16);
  }
  // counter and shelves
  p.setBrush(QColor(160, 104, 66));
  p.drawRect(QRectF(0, h * 0.55, w, h * 0.08));
  p.setBrush(QColor(190, 130, 86));
  p.drawRect(QRectF(0, h * 0.63, w, h * 0.37));
}

void CoffeeCup(QPainter& p, QPointF c, int steam) {
  p.setRenderHint(QPainter::Antialiasing);
  // steam: three soft wisps that sway with the animation
  for (int i = 0; i < 3; ++i) {
    QPainterPath wisp;
    // Neighbouring wisps lean opposite ways, and frame 2 reverses them all: the sways are 6, -6, 6
    // at rest and -6, 6, -6 in frame 2. The two frames together make the steam appear to wave.
    const double x = c.x() - 24 + i * 24, sway = (steam == 2 ? -1 : 1) * (i % 2 ? -6 : 6);
    wisp.moveTo(x, c.y() - 40);
    // The two control points lie on opposite sides of x, which bends the wisp into an S. The cup
    // is painted afterwards and covers the lower ends.
    wisp.cubicTo(x + sway, c.y() - 70, x - sway, c.y() - 95, x + sway * 0.5, c.y() - 125);
    p.setPen(QPen(QColor(255, 255, 255, 150), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wisp);
  }
  p.setPen(QPen(QColor(120, 120, 130), 2));
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(QPointF(c.x(), c.y() + 60), 80, 18);  // saucer
  QPainterPath cup;
  cup.moveTo(c.x() - 52, c.y() - 30);
  cup.lineTo(c.x() + 52, c.y() - 30);
  cup.quadTo(c.x() + 50, c.y() + 50, c.x(), c.y() + 55);
  cup.quadTo(c.x() - 50, c.y() + 50, c.x() - 52, c.y() - 30);
  p.drawPath(cup);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 120, 130), 9));
  // Starting at -90 degrees and sweeping 180 draws the right half of the circle, so the handle's
  // open side faces the cup.
  p.drawArc(QRectF(c.x() + 38, c.y() - 16, 40, 40), -90 * 16, 180 * 16);
  p.setPen(QPen(QColor(120, 120, 130), 2));
  p.setBrush(QColor(110, 66, 40));
  // The coffee comes after the cup body, so the ellipse hides its straight top edge and makes the
  // rim look round.
  p.drawEllipse(QPointF(c.x(), c.y() - 30), 52, 11);
  p.setPen(QPen(QColor(230, 120, 130), 4));
  p.drawLine(QPointF(c.x() - 40, c.y() + 10), QPointF(c.x() + 40, c.y() + 10));
}

void Parfait(QPainter& p, QPointF base) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(170, 190, 210), 2));
  p.setBrush(QColor(230, 245, 255, 200));
  QPainterPath glass;
  // Each point is relative to base, the middle of the foot, with negative y going up. Moving base
  // moves the whole dessert.
  glass.moveTo(base + QPointF(-40, -170));
  glass.lineTo(base + QPointF(40, -170));
  glass.quadTo(base + QPointF(36, -60), base + QPointF(8, -40));
  glass.lineTo(base + QPointF(8, -8));
  glass.lineTo(base + QPointF(30, 0));
  glass.lineTo(base + QPointF(-30, 0));
  glass.lineTo(base + QPointF(-8, -8));
  glass.lineTo(base + QPointF(-8, -40));
  glass.quadTo(base + QPointF(-36, -60), base + QPointF(-40, -170));
  p.drawPath(glass);
  p.setPen(Qt::NoPen);
  const QColor layers[] = {QColor(250, 170, 190), QColor(255, 250, 240), QColor(240, 110, 130)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(layers[i]);
    // Each layer is 4 narrower and starts 2 further right, which keeps it centred: the widths are
    // 68, 64 and 60. A step of 30 with a height of 28 leaves a thin gap between layers.
    p.drawRect(QRectF(base.x() - 34 + i * 2, base.y() - 150 + i * 30, 68 - i * 4, 28));
  }
  p.setBrush(QColor(255, 252, 244));
  // The cream goes over the flat rim at -170 and hides it. The cherries follow, so they sit on
  // top.
  p.drawEllipse(base + QPointF(0, -180), 44, 24);
  p.setBrush(QColor(230, 40, 60));
  p.drawEllipse(base + QPointF(-14, -196), 12, 11);
  p.drawEllipse(base + QPointF(14, -192), 11, 10);
  p.setBrush(QColor(90, 170, 80));
  p.drawEllipse(base + QPointF(-14, -207), 6, 3);
}

// Only the eyes (animation 7), the mouth (animation 8) and the steam (animation 12) read the pose,
// each from its own number, so one can change while the others rest.
void DrawPicture3(QPainter& p, const CgPose& pose) {
  CafeScene(p, 640, 480);
  p.setRenderHint(QPainter::Antialiasing);
  DrawHairBack(p, Who::Sora, kSoraCafeHead);
  DrawTorso(p, Who::Sora, kSoraCafeHead, 1.05, 20);
  // table top
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 76, 46));
  // The table is painted over the torso and hides everything of Sora below y 330, so she appears
  // to sit behind it.
  p.drawRect(QRectF(0, 330, 640, 150));
  p.setBrush(QColor(150, 98, 60));
  p.drawRect(QRectF(0, 330, 640, 10));
  // her arm on the table, the hand under her cheek
  Expression look;
  look.eyes = BlinkEyes(FrameOf(pose, 7), Eyes::Open);
  look.mouth = TalkMouth(FrameOf(pose, 8), Mouth::Smile);
  look.blush = true;
  DrawHead(p, Who::Sora, kSoraCafeHead, look);
  // This arm follows the head, unlike in pictures 1 and 2, because the hand at (390, 172) has to
  // lie over the cheek.
  DrawArm(p, Who::Sora, QPointF(350, 230), QPointF(318, 326), QPointF(390, 172), 30);
  Parfait(p, QPointF(300, 450));
  CoffeeCup(p, QPointF(104, 400), FrameOf(pose, 12));
}

// --- Pictures 4 and 6: close-ups of Haru, sad and happy ------------------------------------------

const HeadPlacement kHaruCloseHead{QPointF(310, 164), 62, 30, 155, 0};

// Pictures 4 and 6 share one head placement on purpose. Animation 4 moves the eyes in both, but
// its frames are cut from picture 6, so moving the head for just one mood would put the eyes in
// the wrong place on the other.
void DrawCloseUp(QPainter& p, const CgPose& pose, bool happy) {
  if (happy) {
    QRadialGradient g(QPointF(320, 200), 420);
    g.setColorAt(0, QColor(255, 250, 220));
    g.setColorAt(1, QColor(255, 196, 160));
    p.fillRect(QRectF(0, 0, 640, 480), g);
    for (int i = 0; i < 14; ++i)
      Sparkle(p, QPointF(30 + (i * 173) % 600, 30 + (i * 97) % 420), 8 + (i % 3) * 5,
              QColor(255, 255, 255, 200));
  } else {
    Sky(p, QRectF(0, 0, 640, 480), QColor(120, 132, 170), QColor(70, 80, 120));
    p.setPen(QPen(QColor(180, 200, 240, 120), 2));
    for (int i = 0; i < 40; ++i) {
      // Rain positions come from fixed multiples, so the streaks do not shift between poses. Each
      // one falls 26 pixels and drifts 8 to the left.
      const double x = (i * 137) % 640, y = (i * 211) % 480;
      p.drawLine(QPointF(x, y), QPointF(x - 8, y + 26));
    }
  }
  p.setRenderHint(QPainter::Antialiasing);
  DrawHairBack(p, Who::Haru, kHaruCloseHead);
  DrawTorso(p, Who::Haru, kHaruCloseHead, 1.0);
  Expression look;
  look.eyes = BlinkEyes(FrameOf(pose, 4), Eyes::Open);
  if (happy) {
    // The mouth has its own animation in each mood: 5 for the happy picture with three shapes, 6
    // for the sad one with two. The other number is ignored, so a pose may carry both.
    look.mouth = TalkMouth(FrameOf(pose, 5), Mouth::Smile);
  } else {
    look.mouth = FrameOf(pose, 6) == 2 ? Mouth::WobbleOpen : Mouth::Wobble;
  }
  DrawHead(p, Who::Haru, kHaruCloseHead, look);
  if (!happy) {
    // tears run from below the lashes down the cheeks
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 200, 255, 210));
    for (int s : {-1, 1}) {
      // The streams start at x 240 and 380, the same distance either side of the face centre at
      // 310. They follow DrawHead because they have to lie on top of the cheeks.
      const double x = 310 + s * 70;
      QPainterPath stream;
      stream.moveTo(x - 6, 226);
      stream.quadTo(x - 9, 270, x - 2, 300);
      stream.quadTo(x + 8, 270, x + 6, 226);
      stream.closeSubpath();
      p.drawPath(stream);
    }
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 130, 80));
    // The blush is mostly transparent, so the face painted before it still shows through.
    for (int s : {-1, 1}) p.drawEllipse(QPointF(310 + s * 95, 250), 34, 16);
  }
}

// --- Picture 5: the park's tall tree with a cat on top -------------------------------------------

void Cat(QPainter& p, QPointF c) {
  p.setPen(QPen(QColor(150, 150, 160), 2));
  p.setBrush(QColor(252, 252, 252));
  p.drawEllipse(c + QPointF(0, 26), 34, 24);
  p.drawEllipse(c, 26, 22);
  QPolygonF ear1, ear2;
  ear1 << c + QPointF(-22, -8) << c + QPointF(-18, -34) << c + QPointF(-4, -18);
  ear2 << c + QPointF(22, -8) << c + QPointF(18, -34) << c + QPointF(4, -18);
  p.drawPolygon(ear1);
  p.drawPolygon(ear2);
  QPainterPath tail;
  tail.moveTo(c + QPointF(30, 36));
  tail.quadTo(c + QPointF(70, 40), c + QPointF(60, 0));
  // The tail is an open curve. With a brush set, Qt would fill the area between the curve and the
  // line joining its ends, so the brush is turned off first.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(252, 252, 252), 8, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 160, 90));
  p.drawEllipse(c + QPointF(-10, -2), 4, 6);
  p.drawEllipse(c + QPointF(10, -2), 4, 6);
  p.setBrush(QColor(240, 140, 150));
  p.drawEllipse(c + QPointF(0, 8), 3, 2);
}

// Takes no pose because no entry in kAnimationPictures names picture 5; it is drawn in a single
// state.
void DrawPicture5(QPainter& p) {
  Sky(p, QRectF(0, 0, 640, 900), QColor(110, 180, 245), QColor(220, 240, 255));
  Cloud(p, QPointF(100, 120), 1.2);
  Cloud(p, QPointF(520, 300), 1.0);
  Cloud(p, QPointF(140, 520), 0.8);
  p.setRenderHint(QPainter::Antialiasing);
  // trunk and branches
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(130, 88, 56));
  QPainterPath trunk;
  trunk.moveTo(270, 900);
  trunk.quadTo(290, 500, 300, 120);
  trunk.lineTo(340, 120);
  trunk.quadTo(350, 500, 380, 900);
  p.drawPath(trunk);
  p.setPen(QPen(QColor(130, 88, 56), 16, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(320, 420), QPointF(180, 330));
  p.drawLine(QPointF(326, 300), QPointF(470, 210));
  p.drawLine(QPointF(320, 170), QPointF(420, 120));
  // leaves
  p.setPen(Qt::NoPen);
  const QPointF clumps[] = {{320, 110}, {220, 150}, {430, 150}, {170, 300}, {470, 220},
                            {260, 240}, {390, 300}, {150, 360}, {330, 30},  {240, 60}};
  for (std::size_t i = 0; i < std::size(clumps); ++i) {
    // Fixed steps vary the greens: hue cycles through 110, 114, 118, 122, 126, and brightness
    // climbs by 9 and wraps at 60. Clump 5 gets hue 110 and value 195, clump 7 gets hue 118 and
    // value 153.
    p.setBrush(QColor::fromHsv(110 + int(i) * 4 % 20, 150, 150 + int(i) * 9 % 60));
    p.drawEllipse(clumps[i], 90, 66);
  }
  // The cat follows the leaves, so it sits in front of the crown instead of being buried in it.
  Cat(p, QPointF(430, 92));
  // the park at the foot of the tree
  p.setBrush(QColor(130, 200, 110));
  // Cat ends with the pen off, so the ground needs no pen change. It is painted after the trunk
  // and hides the trunk's foot from y 800 down.
  p.drawRect(QRectF(0, 800, 640, 100));
  p.setBrush(QColor(226, 210, 170));
  p.drawEllipse(QPointF(320, 900), 360, 40);
  // Haru and Sora from behind, looking up
  for (int who = 0; who < 2; ++who) {
    // The first pass places Haru on the left and the second Sora on the right, with the last value
    // mirrored between them.
    const HeadPlacement h{QPointF(who ? 470 : 170, 770), 16, 0, 30, who ? 6.0 : -6.0};
    DrawHairBack(p, who ? Who::Sora : Who::Haru, h);
    DrawTorso(p, who ? Who::Sora : Who::Haru, h, 1.0);
    p.setPen(QPen(who ? QColor(30, 36, 72) : QColor(104, 58, 28), 1.5));
    p.setBrush(who ? QColor(54, 66, 116) : QColor(164, 98, 52));
    // There is no DrawHead call, since that would show a face. A disc in the hair colour over the
    // head's place gives the view from behind.
    p.drawEllipse(h.eyesMid + QPointF(0, -12), 38, 38);
  }
}

// --- Story backgrounds, 320x240 ------------------------------------------------------------------

QImage Background(int number) {
  QImage image = NewPicture(320, 240);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  switch (number) {
    case 1: {  // Haru's room
      Sky(p, QRectF(0, 0, 320, 170), QColor(255, 244, 226), QColor(250, 224, 200));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 70));
      for (int x = 0; x < 320; x += 20) p.drawRect(QRectF(x, 0, 7, 170));
      Sky(p, QRectF(190, 24, 90, 80), QColor(140, 200, 250), QColor(220, 240, 255));
      Cloud(p, QPointF(236, 60), 0.4);
      // Cloud leaves the pen off, so the pen for the window frame is set after it.
      p.setPen(QPen(QColor(200, 160, 120), 4));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(190, 24, 90, 80));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 180, 170));
      p.drawRoundedRect(QRectF(180, 18, 16, 96), 6, 6);
      p.drawRoundedRect(QRectF(274, 18, 16, 96), 6, 6);
      // bed
      p.setBrush(QColor(250, 250, 255));
      p.drawRoundedRect(QRectF(10, 120, 140, 60), 10, 10);
      p.setBrush(QColor(150, 190, 240));
      p.drawRoundedRect(QRectF(40, 128, 120, 56), 10, 10);
      p.setBrush(QColor(255, 255, 255));
      p.drawRoundedRect(QRectF(14, 112, 40, 22), 8, 8);
      // floor and socks
      p.setBrush(QColor(218, 168, 116));
      p.drawRect(QRectF(0, 170, 320, 70));
      p.setPen(QPen(QColor(186, 132, 88), 1));
      for (int y = 186; y < 240; y += 18) p.drawLine(QPointF(0, y), QPointF(320, y));
      const QColor c[] = {QColor(226, 70, 70), QColor(90, 130, 220), QColor(250, 200, 60),
                          QColor(120, 200, 120)};
      // Fixed steps again: sock 5 lies at (240, 201). The y values stay between 196 and 225, on
      // the floor that starts at 170.
      for (int i = 0; i < 7; ++i)
        Sock(p, QPointF(30 + i * 42, 196 + (i * 13) % 30), i * 63 % 360, 0.55, c[i % 4], i % 3);
      break;
    }
    case 2:  // the street to the station
      // At 320 wide the scene's scale is 0.5, so the buildings have half the size they have in
      // picture 2.
      StreetScene(p, 320, 240);
      break;
    case 3: {  // the park
      Sky(p, QRectF(0, 0, 320, 150), QColor(110, 180, 245), QColor(220, 240, 255));
      Cloud(p, QPointF(80, 40), 0.6);
      Cloud(p, QPointF(260, 70), 0.5);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(140, 200, 120));
      p.drawEllipse(QPointF(60, 150), 120, 40);
      p.drawEllipse(QPointF(280, 150), 110, 36);
      p.setBrush(QColor(130, 200, 110));
      p.drawRect(QRectF(0, 150, 320, 90));
      p.setBrush(QColor(226, 210, 170));
      QPainterPath path;
      path.moveTo(120, 240);
      path.quadTo(160, 180, 150, 150);
      path.lineTo(170, 150);
      path.quadTo(190, 180, 230, 240);
      p.drawPath(path);
      p.setBrush(QColor(130, 88, 56));
      p.drawRect(QRectF(236, 70, 18, 100));
      p.setBrush(QColor(90, 160, 90));
      p.drawEllipse(QPointF(245, 60), 50, 40);
      p.drawEllipse(QPointF(220, 84), 34, 26);
      p.drawEllipse(QPointF(272, 86), 34, 26);
      // a bench
      p.setBrush(QColor(170, 110, 70));
      p.drawRect(QRectF(40, 170, 70, 8));
      p.drawRect(QRectF(40, 158, 70, 6));
      p.drawRect(QRectF(46, 178, 5, 14));
      p.drawRect(QRectF(100, 178, 5, 14));
      break;
    }
    // Number 4 arrives here, as would any number outside 1-3.
    default:  // the cafe
      CafeScene(p, 320, 240);
      p.setPen(Qt::NoPen);
      // a round table waiting for them, with two cups and a flower vase
      p.setBrush(QColor(150, 98, 60));
      p.drawRect(QRectF(154, 200, 12, 40));
      p.setBrush(QColor(214, 160, 108));
      // The table top covers the upper end of the leg, which starts at 200, so the order of these
      // two shapes matters.
      p.drawEllipse(QPointF(160, 198), 92, 16);
      p.setBrush(QColor(250, 250, 250));
      p.drawEllipse(QPointF(122, 193), 13, 4);
      p.drawEllipse(QPointF(198, 193), 13, 4);
      p.drawRoundedRect(QRectF(116, 182, 12, 10), 3, 3);
      p.drawRoundedRect(QRectF(192, 182, 12, 10), 3, 3);
      p.setBrush(QColor(170, 210, 240));
      p.drawRoundedRect(QRectF(156, 176, 8, 16), 3, 3);
      p.setBrush(QColor(240, 110, 130));
      p.drawEllipse(QPointF(160, 172), 5, 5);
      break;
  }
  return image;
}

}  // namespace

QImage DrawCg(int picture, const CgPose& pose) {
  // Pictures 1-6 occupy slots 40-45, so picture 5 takes the size of slot 44, 640x900. A number
  // that leads outside the slot table makes SlotPictureOf throw before anything is drawn.
  const SlotPicture& size = SlotPictureOf(picture + 39);
  QImage image = NewPicture(size.width, size.height, QColor(255, 255, 255));
  QPainter p(&image);
  switch (picture) {
    case 1:
      DrawPicture1(p, pose);
      break;
    case 2:
      DrawPicture2(p, pose);
      break;
    case 3:
      DrawPicture3(p, pose);
      break;
    case 4:
      DrawCloseUp(p, pose, false);
      break;
    case 5:
      DrawPicture5(p);
      break;
    // Picture 6, the happy close-up, is handled here.
    default:
      DrawCloseUp(p, pose, true);
      break;
  }
  return image;
}

// Animations 9 and 10 drive the eyes and mouth here as in picture 1, with the same head placement
// and expressions. Change the head in one picture and the other has to follow, or the shared
// frames no longer line up.
QImage DrawTitleBackground(const CgPose& pose) {
  QImage image = NewPicture(640, 480);
  QPainter p(&image);
  Sky(p, QRectF(0, 0, 640, 480), QColor(150, 210, 255), QColor(255, 232, 214));
  p.setRenderHint(QPainter::Antialiasing);
  // tiles floating in the sky
  for (int i = 0; i < 16; ++i) {
    const QPointF c(20 + (i * 157) % 620, 20 + (i * 89) % 440);
    // Each tile sets its own position and angle. Without the save and restore the transforms would
    // add up from tile to tile and also move the title.
    p.save();
    p.translate(c);
    // The remainder lies between 0 and 59, so the tilt ranges from -30 to 29 degrees. Tile 2 gives
    // 74 % 60 - 30 = -16.
    p.rotate((i * 37) % 60 - 30);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(-16, -16, 32, 32), 6, 6);
    p.restore();
  }
  Cloud(p, QPointF(90, 60), 1.0);
  Cloud(p, QPointF(560, 440), 1.3);
  // title
  QFont big(QStringLiteral("IPAPGothic"));
  big.setPixelSize(50);
  big.setBold(true);
  QRectF titleBox(404, 16, 232, 70);
  // The translucent copy, moved 3 right and 4 down, is the title's shadow. It must be drawn before
  // the title, or it would darken the letters.
  CenteredText(p, titleBox.translated(3, 4), QStringLiteral("Ostaveen"), big,
               QColor(120, 80, 160, 120));
  CenteredText(p, titleBox, QStringLiteral("Ostaveen"), big, QColor(255, 255, 255),
               QColor(236, 120, 90));
  CenteredText(p, QRectF(404, 84, 232, 20), QStringLiteral("ペアでそろえる おかたづけパズル"),
               DemoFont(13, true), QColor(120, 70, 60), QColor(255, 255, 255));
  // Haru waving, drawn exactly as in her room picture so the blinking frames fit
  DrawHairBack(p, Who::Haru, kHaruRoomHead);
  DrawTorso(p, Who::Haru, kHaruRoomHead, 1.0);
  DrawArm(p, Who::Haru, QPointF(140, 300), QPointF(100, 380), QPointF(150, 440), 30);
  DrawArm(p, Who::Haru, QPointF(340, 300), QPointF(392, 262), QPointF(356, 176), 30);
  Expression look;
  look.eyes = BlinkEyes(FrameOf(pose, 9), Eyes::Open);
  look.mouth = TalkMouth(FrameOf(pose, 10), Mouth::Smile);
  DrawHead(p, Who::Haru, kHaruRoomHead, look);
  p.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap));
  // Both arcs share the centre (364, 150) beside the raised hand and sweep from 20 to 90 degrees,
  // again in sixteenths, to suggest waving.
  p.drawArc(QRectF(344, 130, 40, 40), 20 * 16, 70 * 16);
  p.drawArc(QRectF(334, 120, 60, 60), 20 * 16, 70 * 16);
  return image;
}

// Turns a slot number into a finished picture. Ranges with a fixed meaning come first and subtract
// an offset to get a number counted from 1: slot 26 becomes background 3, slot 35 face 6. Full
// pictures use the resting pose. What is left is tried as an animation frame and otherwise ends as
// a blank picture.
QImage DrawStoryPicture(int slot) {
  if (slot == 9) return DrawTitleBackground(CgPose{});
  if (slot >= 24 && slot <= 27) return Background(slot - 23);
  if (slot == 28 || slot == 29) return DrawFaceMask(slot == 28);
  if (slot >= 30 && slot <= 39) return DrawFace(slot - 29);
  if (slot >= 40 && slot <= 45) return DrawCg(slot - 39, CgPose{});
  // A frame is the animation's picture in that pose, cut where the game pastes the frame.
  for (int a = 1; a <= int(kAnimTable.size()); ++a) {
    const AnimRecord& animation = *AnimRecordOf(a);
    const int firstSlot = slot::kPictureBase + FramePicture(a, 1);
    // Each animation owns FrameCount consecutive slots from firstSlot, and the end is exclusive.
    // If the first is 48 and the count 3, slots 48 to 50 match and 51 moves on to the next
    // animation.
    if (slot < firstSlot || slot >= firstSlot + animation.FrameCount) continue;
    CgPose pose;
    // Only this animation leaves its resting frame, so the cut shows a single change. With a first
    // slot of 48, slot 49 stores 1, which FrameOf reports as frame 2.
    pose.frame[std::size_t(a - 1)] = slot - firstSlot;
    const SlotPicture& size = SlotPictureOf(slot);
    // The whole picture is drawn for each frame and then cropped. The position comes from the
    // animation record and the size from the slot table, so a change to either must keep the
    // moving detail inside the rectangle.
    return DrawCg(AnimationPicture(a), pose)
        .copy(animation.X, animation.Y, size.width, size.height);
  }
  // A slot with no drawing here still gets a picture of its proper size. A number outside the
  // table throws GameError from SlotPictureOf.
  return NewPicture(SlotPictureOf(slot).width, SlotPictureOf(slot).height);
}

}  // namespace ostaveen::demo
