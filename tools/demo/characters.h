// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Our two characters, drawn with QPainter: Haru (faces 1-5, speech box 1) and Sora (faces 6-10).
// One head drawer serves the 100x100 faces, the close-ups and the full pictures, so an
// animation frame cut from one drawing matches any other drawing of the same head placement.
#pragma once

#include <QPainter>
#include <QPointF>

namespace ostaveen::demo {

enum class Who { Haru, Sora };
enum class Eyes { Open, Closed, Happy, Wide, Half, Sad, Wink };
enum class Mouth { Smile, Line, Half, Open, Grin, O, Frown, Pout, Wobble, WobbleOpen, Cat };
enum class Brows { Normal, Worried, Angry, Raised };

struct Expression {
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  Brows brows = Brows::Normal;
  bool blush = false;
  bool sweat = false;
  bool tears = false;
  bool puffed = false;  // puffed cheek lines
};

// Where a head lies: the midpoint between the eyes, half the eye spacing, the mouth's offset
// from that midpoint in the head's own frame, and the head's tilt (degrees, clockwise).
struct HeadPlacement {
  QPointF eyesMid;
  double eyeDX = 40;
  double mouthDX = 0;
  double mouthDY = 74;
  double tiltDeg = 0;
  double chinExtra = 0;  // lengthens the chin below the mouth
};

// The hair behind the head (long hair, ponytail): drawn before bodies.
void DrawHairBack(QPainter& p, Who who, const HeadPlacement& at);
// Face, features and fringe.
void DrawHead(QPainter& p, Who who, const HeadPlacement& at, const Expression& look);
// A simple upper body under the head: shoulders and chest in the character's clothes. `sway`
// shifts the shoulders sideways (pixels).
void DrawTorso(QPainter& p, Who who, const HeadPlacement& at, double scale, double sway = 0);
// An arm from the shoulder point through the elbow to the hand (a mitten circle).
void DrawArm(QPainter& p, Who who, QPointF shoulder, QPointF elbow, QPointF hand, double width);

// The complete head in one call: back hair, then the head.
void DrawWholeHead(QPainter& p, Who who, const HeadPlacement& at, const Expression& look);

}  // namespace ostaveen::demo
