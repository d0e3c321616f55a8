// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/characters.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ostaveen::demo {
namespace {

// Paints two cartoon characters with QPainter, scaling heads, hair and clothes from the head
// placement. Head drawing moves the painter's origin to the midpoint between the eyes and applies
// the tilt, so the head's parts work in their own frame, with y growing downwards. Later strokes
// cover earlier ones, so call order is layering: back hair, then a torso if wanted, then the head.
// The public functions leave the painter's state as they found it, while the file-local helpers
// that paint leave pen and brush changed.
struct Palette {
  QColor hair, hairLight, hairLine, iris, irisDark, clothes, clothesDark, trim;
};

// The sets are function-local statics, so the returned reference stays valid after the call. A
// value other than Haru gets Sora's colours.
const Palette& PaletteOf(Who who) {
  static const Palette haru{QColor(164, 98, 52),  QColor(206, 142, 86), QColor(104, 58, 28),
                            QColor(214, 120, 40), QColor(120, 56, 18),  QColor(244, 134, 96),
                            QColor(206, 92, 62),  QColor(255, 214, 92)};
  static const Palette sora{QColor(54, 66, 116),  QColor(96, 112, 170), QColor(30, 36, 72),
                            QColor(128, 92, 200), QColor(62, 40, 120),  QColor(142, 186, 228),
                            QColor(96, 140, 196), QColor(255, 236, 150)};
  return who == Who::Haru ? haru : sora;
}

const QColor kSkin(255, 229, 212);
const QColor kSkinShade(246, 204, 184);
const QColor kSkinLine(196, 132, 108);
const QColor kMouthLine(150, 62, 62);
const QColor kMouthInside(176, 58, 74);
const QColor kTongue(240, 128, 140);

// The face unit: eyes may sit close in a wide face, so the face grows with the mouth distance.
double FaceUnit(const HeadPlacement& at) {
  // With the default placement 40 beats 0.47 * 74 = 34.78, so the unit is 40. With eyeDX 30 and
  // the same mouth the unit is 34.78, while the eyes are still drawn for a spacing of 30.
  return std::max(at.eyeDX, 0.47 * at.mouthDY);
}
double ChinY(const HeadPlacement& at) {
  // With the defaults this is 74 + 0.45 * 40 = 92 below the eye line.
  return at.mouthDY + 0.45 * FaceUnit(at) + at.chinExtra;
}

// Translating before rotating makes the head turn about the eye midpoint instead of the picture's
// origin. The caller must save the painter first, because the changed transform stays in force.
void EnterHead(QPainter& p, const HeadPlacement& at) {
  p.translate(at.eyesMid);
  p.rotate(at.tiltDeg);
}

// Four curves run from the chin up one side, over the crown and down the other side. Only the chin
// follows the mouth sideways, by half its offset, so a shifted mouth turns the jaw while the skull
// stays centred on the eyes.
QPainterPath FaceOutline(const HeadPlacement& at) {
  const double u = FaceUnit(at), w = 2.0 * u, top = -2.5 * u, cheek = 0.35 * u;
  const double chin = ChinY(at), cx = at.mouthDX * 0.5;
  // Height of the control points that round the jaw, a little over halfway from cheek to chin: 14
  // + 0.55 * (92 - 14) = 56.9 with the defaults.
  const double low = cheek + 0.55 * (chin - cheek);
  QPainterPath face;
  face.moveTo(cx, chin);
  face.cubicTo(cx + 0.5 * w, chin, w, low, w, cheek);
  face.cubicTo(w, top * 0.55, 0.55 * w, top, 0, top);
  face.cubicTo(-0.55 * w, top, -w, top * 0.55, -w, cheek);
  face.cubicTo(-w, low, cx - 0.5 * w, chin, cx, chin);
  face.closeSubpath();
  return face;
}

// `cx` is the eye's centre on the eye line and `e` half the eye spacing; `right` means the side of
// positive x and mirrors the lash corners. Closed and Happy are plain strokes that return early.
// The remaining looks share the open eye below, where Wide enlarges the white and Half cuts off
// its upper part.
void DrawEye(QPainter& p, Who who, double cx, double e, Eyes eyes, bool right) {
  const Palette& pal = PaletteOf(who);
  const double w = 0.66 * e, h = 0.95 * e;
  const QPen lash(pal.hairLine.darker(130), std::max(1.2, 0.13 * e), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
  // A wink is turned into an ordinary look for each eye before the branches, so nothing further
  // down has to know about it.
  if (eyes == Eyes::Wink) eyes = right ? Eyes::Happy : Eyes::Open;
  if (eyes == Eyes::Closed) {
    QPainterPath lid;
    lid.moveTo(cx - 0.6 * w, 0.05 * h);
    lid.quadTo(cx, 0.32 * h, cx + 0.6 * w, 0.05 * h);
    p.setPen(lash);
    p.setBrush(Qt::NoBrush);
    p.drawPath(lid);
    const double side = right ? 1 : -1;
    p.drawLine(QPointF(cx + side * 0.6 * w, 0.05 * h), QPointF(cx + side * 0.78 * w, -0.05 * h));
    return;
  }
  if (eyes == Eyes::Happy) {
    QPainterPath arc;
    arc.moveTo(cx - 0.55 * w, 0.18 * h);
    arc.quadTo(cx, -0.38 * h, cx + 0.55 * w, 0.18 * h);
    p.setPen(lash);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    return;
  }
  const double grow = eyes == Eyes::Wide ? 1.1 : 1.0;
  const QRectF white(cx - w / 2 * grow, -h / 2 * grow, w * grow, h * grow);
  QPainterPath whitePath;
  whitePath.addEllipse(white);
  // The clip set below may only affect the eyeball. The matching restore has to come before the
  // lashes, which reach beyond the white.
  p.save();
  if (eyes == Eyes::Half) {
    QPainterPath lower;
    // Keeps the part of the white below a line just above the eye's centre. The iris and pupil are
    // cut at the same line, since the result also becomes the clip.
    lower.addRect(QRectF(cx - w, -0.02 * h, 2 * w, h));
    whitePath = whitePath.intersected(lower);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(whitePath);
  // Intersecting, rather than replacing, keeps a clip that the caller has already set.
  p.setClipPath(whitePath, Qt::IntersectClip);
  // 0.82 is the ordinary iris height as a share of the eye, so dividing by it gives a factor of 1
  // normally and about 0.71 for Wide. A wide eye thus gets a larger white around a smaller iris
  // and pupil.
  const double irisScale = eyes == Eyes::Wide ? 0.58 : 0.82;
  const QRectF iris(cx - 0.4 * w * irisScale / 0.82, 0.06 * h - 0.41 * h * irisScale / 0.82,
                    0.8 * w * irisScale / 0.82, 0.82 * h * irisScale / 0.82);
  QLinearGradient g(iris.topLeft(), iris.bottomLeft());
  g.setColorAt(0, pal.irisDark);
  g.setColorAt(0.55, pal.iris);
  g.setColorAt(1, pal.iris.lighter(150));
  p.setBrush(g);
  p.drawEllipse(iris);
  p.setBrush(pal.irisDark.darker(140));
  p.drawEllipse(QPointF(cx, 0.1 * h), 0.18 * w * irisScale / 0.82, 0.2 * h * irisScale / 0.82);
  p.setBrush(Qt::white);
  // The two highlights go on last, over iris and pupil, and keep their size when the iris shrinks.
  p.drawEllipse(QPointF(cx - 0.17 * w, -0.16 * h), 0.15 * w, 0.13 * w);
  p.drawEllipse(QPointF(cx + 0.18 * w, 0.24 * h), 0.07 * w, 0.07 * w);
  p.restore();
  // upper lash line, thick at the outer corner
  QPainterPath upper;
  // Multiplying x offsets by `side` makes positive values point away from the nose for either eye,
  // so one set of numbers draws both.
  const double side = right ? 1 : -1;
  const double topY = eyes == Eyes::Half ? -0.02 * h : -0.5 * h * grow;
  if (eyes == Eyes::Half) {
    upper.moveTo(cx - 0.62 * w, topY);
    upper.lineTo(cx + 0.62 * w, topY);
  } else {
    upper.moveTo(cx - side * 0.58 * w, -0.12 * h);
    upper.quadTo(cx - side * 0.1 * w, topY - 0.12 * h, cx + side * 0.62 * w, -0.2 * h);
  }
  p.setPen(lash);
  p.setBrush(Qt::NoBrush);
  p.drawPath(upper);
  p.setPen(QPen(pal.hairLine, std::max(1.0, 0.06 * e), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx + side * 0.6 * w, -0.2 * h), QPointF(cx + side * 0.78 * w, -0.34 * h));
  p.setPen(QPen(kSkinLine, std::max(0.8, 0.04 * e)));
  // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. This one runs
  // from 200 to 340 degrees, the bottom of the ellipse, as a faint lower lid.
  p.drawArc(QRectF(cx - 0.28 * w, 0.36 * h * grow, 0.56 * w, 0.2 * h), 200 * 16, 140 * 16);
}

void DrawBrows(QPainter& p, Who who, double e, Brows brows) {
  // Heights are in eye units with negative values above the eye line, so a smaller number is a
  // higher brow. Worried raises the inner ends and lowers the outer ones; Angry does the opposite.
  double inner = -0.9, outer = -0.95;
  if (brows == Brows::Worried) inner = -1.08, outer = -0.82;
  if (brows == Brows::Angry) inner = -0.72, outer = -1.02;
  if (brows == Brows::Raised) inner = -1.12, outer = -1.1;
  p.setPen(QPen(PaletteOf(who).hairLine, std::max(1.0, 0.09 * e), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int s : {-1, 1}) {
    QPainterPath brow;
    brow.moveTo(s * 0.55 * e, inner * e);
    // The control point lies 0.12 above the higher end, so the brow arches upwards in each mood,
    // even when its ends are far from level.
    brow.quadTo(s * 1.0 * e, (std::min(inner, outer) - 0.12) * e, s * 1.42 * e, outer * e);
    p.drawPath(brow);
  }
}

// Line mouths only build `path` and break to the shared stroke at the end. Filled mouths need
// their own pen, fill and clip, so they draw themselves and return. A new case must follow one of
// the two ways, or the final drawPath gets an empty path.
void DrawMouth(QPainter& p, double mx, double my, double e, Mouth mouth) {
  const double mw = 0.5 * e;
  const QPen line(kMouthLine, std::max(1.0, 0.075 * e), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Shape for the filled mouths, with both corners at height `my`. A positive `topBow` lifts the
  // middle of the upper edge and a negative one lets it sag, as WobbleOpen does.
  auto openShape = [&](double w, double h, double topBow) {
    QPainterPath m;
    m.moveTo(mx - w / 2, my);
    m.quadTo(mx, my - topBow, mx + w / 2, my);
    m.quadTo(mx + w / 2, my + h, mx, my + h);
    m.quadTo(mx - w / 2, my + h, mx - w / 2, my);
    p.setPen(QPen(kMouthLine, std::max(0.8, 0.05 * e)));
    p.setBrush(kMouthInside);
    p.drawPath(m);
    p.save();
    // The tongue is centred on the lower edge, so about half of it lies outside the mouth; the
    // clip cuts that off.
    p.setClipPath(m);
    p.setPen(Qt::NoPen);
    p.setBrush(kTongue);
    p.drawEllipse(QPointF(mx, my + h), w * 0.32, h * 0.45);
    p.restore();
  };
  QPainterPath path;
  switch (mouth) {
    case Mouth::Smile:
      path.moveTo(mx - mw / 2, my - 0.05 * mw);
      path.quadTo(mx, my + 0.38 * mw, mx + mw / 2, my - 0.05 * mw);
      break;
    case Mouth::Line:
      path.moveTo(mx - 0.28 * mw, my + 0.05 * mw);
      path.lineTo(mx + 0.28 * mw, my + 0.05 * mw);
      break;
    case Mouth::Frown:
      path.moveTo(mx - 0.4 * mw, my + 0.22 * mw);
      path.quadTo(mx, my - 0.12 * mw, mx + 0.4 * mw, my + 0.22 * mw);
      break;
    case Mouth::Pout:
      path.moveTo(mx - 0.22 * mw, my);
      path.quadTo(mx - 0.1 * mw, my - 0.16 * mw, mx, my);
      path.quadTo(mx + 0.1 * mw, my - 0.16 * mw, mx + 0.22 * mw, my);
      break;
    case Mouth::Cat:
      path.moveTo(mx - 0.42 * mw, my - 0.05 * mw);
      path.quadTo(mx - 0.21 * mw, my + 0.3 * mw, mx, my);
      path.quadTo(mx + 0.21 * mw, my + 0.3 * mw, mx + 0.42 * mw, my - 0.05 * mw);
      break;
    case Mouth::Wobble:
      path.moveTo(mx - 0.45 * mw, my + 0.1 * mw);
      // Four steps of 0.225 lead from -0.45 to 0.45, while the height alternates between -0.1 on
      // odd steps and 0.1 on even ones, giving a zigzag that ends level with its start.
      for (int i = 1; i <= 4; ++i)
        path.lineTo(mx - 0.45 * mw + i * 0.225 * mw, my + (i % 2 ? -0.1 : 0.1) * mw);
      break;
    case Mouth::Half:
      openShape(0.62 * mw, 0.42 * mw, 0.05 * mw);
      return;
    case Mouth::Open:
      openShape(0.8 * mw, 0.78 * mw, 0.1 * mw);
      return;
    case Mouth::O:
      p.setPen(QPen(kMouthLine, std::max(0.8, 0.05 * e)));
      p.setBrush(kMouthInside);
      p.drawEllipse(QPointF(mx, my + 0.2 * mw), 0.2 * mw, 0.27 * mw);
      return;
    case Mouth::WobbleOpen: {
      openShape(0.7 * mw, 0.5 * mw, -0.08 * mw);
      return;
    }
    case Mouth::Grin: {
      QPainterPath m;
      m.moveTo(mx - 0.58 * mw, my - 0.08 * mw);
      m.lineTo(mx + 0.58 * mw, my - 0.08 * mw);
      m.quadTo(mx + 0.5 * mw, my + 0.95 * mw, mx, my + 0.95 * mw);
      m.quadTo(mx - 0.5 * mw, my + 0.95 * mw, mx - 0.58 * mw, my - 0.08 * mw);
      p.setPen(QPen(kMouthLine, std::max(0.8, 0.05 * e)));
      p.setBrush(kMouthInside);
      p.drawPath(m);
      p.save();
      p.setClipPath(m);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      // The band of teeth is deliberately wider than the mouth and starts above its upper edge;
      // the clip trims it to the outline.
      p.drawRect(QRectF(mx - mw, my - 0.1 * mw, 2 * mw, 0.2 * mw));
      p.setBrush(kTongue);
      p.drawEllipse(QPointF(mx, my + 0.95 * mw), 0.34 * mw, 0.36 * mw);
      p.restore();
      return;
    }
  }
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// The flags are independent and can be combined. Blush and tears are placed by the eye spacing, so
// they stay under the eyes, while the puffed line and the sweat drop use the face unit, so they
// stay at the side of the face when the eyes sit close together.
void DrawExtras(QPainter& p, const HeadPlacement& at, const Expression& look) {
  const double e = at.eyeDX, u = FaceUnit(at);
  if (look.blush) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 130, 80));
    for (int s : {-1, 1}) p.drawEllipse(QPointF(s * 1.35 * e, 0.72 * e), 0.42 * e, 0.2 * e);
    p.setPen(QPen(QColor(232, 104, 112, 150), std::max(0.8, 0.04 * e)));
    for (int s : {-1, 1})
      for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(s * 1.35 * e + i * 0.18 * e + 0.05 * e, 0.64 * e),
                   QPointF(s * 1.35 * e + i * 0.18 * e - 0.05 * e, 0.8 * e));
  }
  if (look.puffed) {
    p.setPen(QPen(kSkinLine, std::max(0.8, 0.05 * e)));
    p.setBrush(Qt::NoBrush);
    // Runs from 100 to 260 degrees, the left side of an ellipse centred at 1.8 units, which puts
    // the curve just inside the cheek's edge at 2 units.
    p.drawArc(QRectF(1.55 * u, 0.35 * u, 0.5 * u, 0.7 * u), 100 * 16, 160 * 16);
  }
  if (look.tears) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 255, 200));
    for (int s : {-1, 1}) {
      QPainterPath drop;
      const double x = s * 1.25 * e, y = 0.55 * e;
      drop.moveTo(x, y);
      drop.quadTo(x + 0.14 * e, y + 0.35 * e, x, y + 0.42 * e);
      drop.quadTo(x - 0.14 * e, y + 0.35 * e, x, y);
      p.drawPath(drop);
    }
  }
  if (look.sweat) {
    QPainterPath drop;
    // Starts slightly further out than the face's half width of 2 units, up beside the forehead.
    const double x = 2.05 * u, y = -1.1 * u;
    drop.moveTo(x, y);
    drop.quadTo(x + 0.3 * u, y + 0.55 * u, x, y + 0.65 * u);
    drop.quadTo(x - 0.3 * u, y + 0.55 * u, x, y);
    p.setPen(QPen(QColor(70, 140, 220), std::max(0.8, 0.05 * e)));
    p.setBrush(QColor(180, 225, 255));
    p.drawPath(drop);
  }
}

// Locks of hair along the fringe: tips hang to `tipY`, notches rise to `notchY`.
void AddFringeEdge(QPainterPath& path, double fromX, double toX, int locks, double tipY,
                   double notchY) {
  // The path must already stand at `fromX`, since the first curve starts from its current point.
  // The step may be negative: five locks from 1.55 to -1.55 units advance by -0.62 each, which
  // lets the fringe run right to left as part of a larger outline.
  const double step = (toX - fromX) / locks;
  for (int i = 0; i < locks; ++i) {
    const double x0 = fromX + i * step, x1 = x0 + step;
    // The first curve dips towards the tip and ends a tenth of the way back up; the second climbs
    // to the notch where the next lock begins. With a tip at -0.92 and a notch at -1.3, the joint
    // is at -0.958.
    path.quadTo(x0 + step * 0.15, tipY, x0 + step * 0.5, tipY + (notchY - tipY) * 0.1);
    path.quadTo(x0 + step * 0.7, (tipY + notchY) / 2, x1, notchY);
  }
}

void FillHair(QPainter& p, Who who, const QPainterPath& path, double u) {
  const Palette& pal = PaletteOf(who);
  // The gradient is fixed to the current frame, not to the path's bounds, so fringe and back hair
  // have the same shade at the same height.
  QLinearGradient g(QPointF(0, -2.8 * u), QPointF(0, 2.0 * u));
  g.setColorAt(0, pal.hairLight);
  g.setColorAt(0.35, pal.hair);
  g.setColorAt(1, pal.hair.darker(115));
  p.setPen(QPen(pal.hairLine, std::max(1.0, 0.05 * u), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(path);
}

// Builds one outline that goes up the left side, over the crown and down the right, then returns
// along the inner edge with the fringe locks. The face shows through the opening this leaves, so
// the sides of the inner edge decide how much cheek is covered.
void DrawFringe(QPainter& p, Who who, const HeadPlacement& at) {
  const double u = FaceUnit(at);
  const Palette& pal = PaletteOf(who);
  QPainterPath hair;
  if (who == Who::Haru) {
    hair.moveTo(-2.15 * u, 1.0 * u);
    hair.quadTo(-2.45 * u, -0.6 * u, -2.3 * u, -1.4 * u);
    hair.cubicTo(-2.0 * u, -3.0 * u, 2.0 * u, -3.0 * u, 2.3 * u, -1.4 * u);
    hair.quadTo(2.45 * u, -0.6 * u, 2.15 * u, 1.0 * u);
    hair.quadTo(1.95 * u, 0.3 * u, 1.78 * u, -0.5 * u);
    hair.quadTo(1.7 * u, -0.95 * u, 1.55 * u, -1.2 * u);
    AddFringeEdge(hair, 1.55 * u, -1.55 * u, 5, -0.92 * u, -1.3 * u);
    hair.quadTo(-1.7 * u, -0.95 * u, -1.78 * u, -0.5 * u);
    hair.quadTo(-1.95 * u, 0.3 * u, -2.15 * u, 1.0 * u);
  } else {
    hair.moveTo(-2.1 * u, 1.7 * u);
    hair.quadTo(-2.4 * u, -0.4 * u, -2.3 * u, -1.4 * u);
    hair.cubicTo(-2.0 * u, -3.05 * u, 2.0 * u, -3.05 * u, 2.3 * u, -1.4 * u);
    hair.quadTo(2.4 * u, -0.4 * u, 2.1 * u, 1.7 * u);
    hair.lineTo(1.72 * u, 1.5 * u);
    hair.quadTo(1.75 * u, 0.0 * u, 1.62 * u, -1.05 * u);
    // Tips hang only 0.14 units below the notches, against 0.38 for Haru, so seven locks read as
    // an almost straight fringe.
    AddFringeEdge(hair, 1.62 * u, -1.62 * u, 7, -0.98 * u, -1.12 * u);
    hair.quadTo(-1.75 * u, 0.0 * u, -1.72 * u, 1.5 * u);
    hair.closeSubpath();
  }
  FillHair(p, who, hair, u);
  // shine band
  p.setPen(QPen(pal.hairLight.lighter(118), std::max(1.0, 0.16 * u), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Two strokes on the same ellipse, from 40 to 80 and from 95 to 120 degrees, leave a gap of 15
  // degrees in the shine.
  p.drawArc(QRectF(-1.6 * u, -2.55 * u, 3.2 * u, 2.2 * u), 40 * 16, 40 * 16);
  p.drawArc(QRectF(-1.6 * u, -2.55 * u, 3.2 * u, 2.2 * u), 95 * 16, 25 * 16);
  if (who == Who::Sora) {
    // a little star hairpin
    QPainterPath star;
    const QPointF c(-1.55 * u, -1.55 * u);
    for (int i = 0; i < 10; ++i) {
      // Ten points 36 degrees apart alternate between the outer radius 0.3 and the inner 0.13,
      // which gives five tips. The angle starts at -90 degrees because y grows downwards, so the
      // first tip points straight up.
      const double r = (i % 2 ? 0.13 : 0.3) * u, a = -M_PI / 2 + i * M_PI / 5;
      const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
      i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(200, 150, 40), std::max(0.8, 0.04 * u)));
    p.setBrush(pal.trim);
    p.drawPath(star);
  }
}

}  // namespace

// Separate from DrawHead so that a body can be painted between the two. Both must get the same
// placement, or the back hair and the fringe no longer meet.
void DrawHairBack(QPainter& p, Who who, const HeadPlacement& at) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  EnterHead(p, at);
  const double u = FaceUnit(at);
  const Palette& pal = PaletteOf(who);
  QPainterPath back;
  if (who == Who::Haru) {
    back.addEllipse(QPointF(0, -0.75 * u), 2.42 * u, 2.1 * u);
    QPainterPath bob;
    bob.moveTo(-2.4 * u, -0.6 * u);
    bob.quadTo(-2.55 * u, 1.0 * u, -2.0 * u, 1.45 * u);
    bob.lineTo(2.0 * u, 1.45 * u);
    bob.quadTo(2.55 * u, 1.0 * u, 2.4 * u, -0.6 * u);
    // Merging the shapes leaves a single outer contour; drawn separately, each outline would show
    // as a line across the hair where they overlap.
    back = back.united(bob);
    // side ponytail with a scrunchie
    p.save();
    // The tail is drawn in its own frame, turned 30 degrees anticlockwise about its root. It comes
    // before the back hair, which covers the overlap, and the scrunchie is painted last over the
    // joint.
    p.translate(2.35 * u, -1.6 * u);
    p.rotate(-30);
    QPainterPath tail;
    tail.moveTo(0, 0);
    tail.cubicTo(1.3 * u, -0.4 * u, 1.3 * u, 1.6 * u, 0.5 * u, 2.3 * u);
    tail.cubicTo(0.7 * u, 1.3 * u, 0.2 * u, 0.6 * u, -0.3 * u, 0.4 * u);
    tail.closeSubpath();
    FillHair(p, who, tail, u);
    p.restore();
    FillHair(p, who, back, u);
    p.setPen(QPen(pal.trim.darker(130), std::max(0.8, 0.05 * u)));
    p.setBrush(pal.trim);
    p.drawEllipse(QPointF(2.2 * u, -1.55 * u), 0.36 * u, 0.3 * u);
  } else {
    // The hair falls to about 4.6 units below the eye line, or 184 pixels at a unit of 40, where
    // Haru's bob ends at 1.45 units.
    back.moveTo(-2.3 * u, -1.2 * u);
    back.cubicTo(-2.9 * u, 1.0 * u, -2.8 * u, 3.4 * u, -2.5 * u, 4.6 * u);
    back.quadTo(-1.6 * u, 4.9 * u, -0.9 * u, 4.6 * u);
    back.lineTo(0.9 * u, 4.6 * u);
    back.quadTo(1.6 * u, 4.9 * u, 2.5 * u, 4.6 * u);
    back.cubicTo(2.8 * u, 3.4 * u, 2.9 * u, 1.0 * u, 2.3 * u, -1.2 * u);
    back.cubicTo(2.0 * u, -3.0 * u, -2.0 * u, -3.0 * u, -2.3 * u, -1.2 * u);
    back.closeSubpath();
    FillHair(p, who, back, u);
  }
  p.restore();
}

// The order matters: the face hides the top of the neck, the fringe falls over the finished face,
// and the brows follow the fringe so that hair does not hide them. Extras come last, on top of
// everything.
void DrawHead(QPainter& p, Who who, const HeadPlacement& at, const Expression& look) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  EnterHead(p, at);
  const double u = FaceUnit(at), e = at.eyeDX, chin = ChinY(at);
  // neck
  p.setPen(Qt::NoPen);
  p.setBrush(kSkinShade);
  // Reaches from 0.6 units above the chin to 0.8 below it. That is past the point where DrawTorso
  // begins, so a body painted earlier joins on without a gap.
  p.drawRect(QRectF(at.mouthDX * 0.5 - 0.45 * u, chin - 0.6 * u, 0.9 * u, 1.4 * u));
  // face
  QLinearGradient skin(QPointF(0, -2.5 * u), QPointF(0, chin));
  skin.setColorAt(0, kSkin);
  skin.setColorAt(1, kSkin.darker(103));
  p.setPen(QPen(kSkinLine, std::max(0.8, 0.045 * u)));
  p.setBrush(skin);
  p.drawPath(FaceOutline(at));
  // shade under the fringe
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 190, 170, 90));
  p.drawEllipse(QPointF(0, -1.05 * u), 1.7 * u, 0.35 * u);
  for (int s : {-1, 1}) DrawEye(p, who, s * e, e, look.eyes, s > 0);
  // nose
  p.setPen(QPen(kSkinLine, std::max(0.8, 0.05 * e), Qt::SolidLine, Qt::RoundCap));
  // The nose follows 0.6 of the mouth's sideways offset and the chin half of it, so the features
  // move together when the head turns.
  const double nx = at.mouthDX * 0.6 + 0.06 * e, ny = at.mouthDY * 0.55;
  p.drawLine(QPointF(nx, ny), QPointF(nx - 0.08 * e, ny + 0.1 * e));
  DrawMouth(p, at.mouthDX, at.mouthDY, e, look.mouth);
  DrawFringe(p, who, at);
  DrawBrows(p, who, e, look.brows);
  DrawExtras(p, at, look);
  p.restore();
}

void DrawWholeHead(QPainter& p, Who who, const HeadPlacement& at, const Expression& look) {
  DrawHairBack(p, who, at);
  DrawHead(p, who, at, look);
}

void DrawTorso(QPainter& p, Who who, const HeadPlacement& at, double scale, double sway) {
  const Palette& pal = PaletteOf(who);
  // `scale` widens or narrows the body only. The neck point below uses the unscaled unit, so the
  // body stays attached to the head at any scale.
  const double u = FaceUnit(at) * scale;
  // Repeats the transform of EnterHead, in the same order, to find the neck in the caller's
  // coordinates. The painter itself is not rotated, so the body stays upright under a tilted head.
  // With the defaults the neck is 92 + 0.35 * 40 = 106 below the eyes.
  QTransform head;
  head.translate(at.eyesMid.x(), at.eyesMid.y());
  head.rotate(at.tiltDeg);
  const QPointF neck = head.map(QPointF(at.mouthDX * 0.5, ChinY(at) + 0.35 * FaceUnit(at)));
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(neck.x() + sway, neck.y());
  QPainterPath body;
  body.moveTo(-0.6 * u, 0);
  body.cubicTo(-1.6 * u, 0.1 * u, -2.5 * u, 0.4 * u, -2.7 * u, 1.6 * u);
  // The sides run straight down to 14 units below the neck and end in a flat edge, 560 pixels down
  // at a unit of 40.
  body.lineTo(-3.1 * u, 14 * u);
  body.lineTo(3.1 * u, 14 * u);
  body.lineTo(2.7 * u, 1.6 * u);
  body.cubicTo(2.5 * u, 0.4 * u, 1.6 * u, 0.1 * u, 0.6 * u, 0);
  body.closeSubpath();
  QLinearGradient g(QPointF(0, 0), QPointF(0, 6 * u));
  g.setColorAt(0, pal.clothes.lighter(108));
  g.setColorAt(1, pal.clothes.darker(112));
  p.setPen(QPen(pal.clothesDark, std::max(1.0, 0.06 * u)));
  p.setBrush(g);
  p.drawPath(body);
  if (who == Who::Haru) {
    // hood collar and drawstrings
    p.setBrush(pal.clothesDark);
    p.drawEllipse(QPointF(0, 0.15 * u), 1.25 * u, 0.45 * u);
    p.setBrush(kSkinShade);
    p.setPen(Qt::NoPen);
    // The smaller skin ellipse covers the middle of the dark one, leaving a ring that reads as the
    // hood's edge.
    p.drawEllipse(QPointF(0, 0.05 * u), 0.7 * u, 0.28 * u);
    p.setPen(QPen(Qt::white, std::max(1.0, 0.1 * u), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-0.45 * u, 0.45 * u), QPointF(-0.5 * u, 1.5 * u));
    p.drawLine(QPointF(0.45 * u, 0.45 * u), QPointF(0.5 * u, 1.5 * u));
    p.setPen(QPen(pal.clothesDark, std::max(1.0, 0.05 * u)));
    p.setBrush(pal.clothes.lighter(115));
    p.drawRoundedRect(QRectF(-1.2 * u, 3.2 * u, 2.4 * u, 1.2 * u), 0.3 * u, 0.3 * u);
  } else {
    // white blouse collar under the cardigan
    QPainterPath collar;
    collar.moveTo(-0.75 * u, 0);
    collar.lineTo(0, 1.1 * u);
    collar.lineTo(0.75 * u, 0);
    collar.lineTo(0.3 * u, -0.05 * u);
    collar.lineTo(0, 0.35 * u);
    collar.lineTo(-0.3 * u, -0.05 * u);
    collar.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 255));
    p.drawPolygon(QPolygonF() << QPointF(-0.65 * u, 0) << QPointF(0, 2.4 * u)
                              << QPointF(0.65 * u, 0));
    p.setPen(QPen(QColor(190, 190, 210), std::max(0.8, 0.04 * u)));
    p.drawPath(collar);
    p.setPen(QPen(pal.clothesDark, std::max(1.0, 0.06 * u)));
    // These lines trace the two sides of the white wedge, which was filled without a pen, and so
    // form the cardigan's edges.
    p.drawLine(QPointF(-0.65 * u, 0.05 * u), QPointF(0, 2.4 * u));
    p.drawLine(QPointF(0.65 * u, 0.05 * u), QPointF(0, 2.4 * u));
    p.setBrush(QColor(236, 202, 120));
    for (int i = 0; i < 3; ++i)
      p.drawEllipse(QPointF(0, 2.9 * u + i * 0.8 * u), 0.12 * u, 0.12 * u);
    // a ribbon at the collar
    p.setBrush(QColor(220, 80, 110));
    p.setPen(QPen(QColor(160, 50, 80), std::max(0.8, 0.04 * u)));
    p.drawPolygon(QPolygonF() << QPointF(0, 0.5 * u) << QPointF(-0.45 * u, 0.25 * u)
                              << QPointF(-0.45 * u, 0.8 * u));
    p.drawPolygon(QPolygonF() << QPointF(0, 0.5 * u) << QPointF(0.45 * u, 0.25 * u)
                              << QPointF(0.45 * u, 0.8 * u));
  }
  p.restore();
}

// Points and width are in the caller's coordinates, not in the head's frame. `elbow` is the
// control point of a curve, so the arm bends towards it without reaching it: from (0, 0) to (100,
// 0) with the elbow at (50, 100), the arm's middle is at (50, 50).
void DrawArm(QPainter& p, Who who, QPointF shoulder, QPointF elbow, QPointF hand, double width) {
  const Palette& pal = PaletteOf(who);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arm;
  arm.moveTo(shoulder);
  arm.quadTo(elbow, hand);
  p.setBrush(Qt::NoBrush);
  // Stroking the same curve twice, first dark and two units wider, leaves an outline one unit
  // thick along both sides of the sleeve.
  p.setPen(QPen(pal.clothesDark, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(arm);
  p.setPen(QPen(pal.clothes, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(arm);
  p.setPen(QPen(kSkinLine, 1));
  p.setBrush(kSkin);
  // The diameter is 1.1 times the sleeve's width, so the hand covers the rounded end of the
  // sleeve.
  p.drawEllipse(hand, width * 0.55, width * 0.55);
  p.restore();
}

}  // namespace ostaveen::demo
