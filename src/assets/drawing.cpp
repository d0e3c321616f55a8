// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/drawing.h"

#include <cstring>
#include <utility>

#include "assets/blend.h"
#include "assets/resources.h"
#include "layout/screen.h"
#include "platform/pixel_rows.h"
#include "platform/sjis.h"

namespace ostaveen {

namespace {
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);
constexpr int kShadeGrey = 80;
}  // namespace

Drawing::Drawing(Bitmap& screen, Resources& res, Host& host)
    : screen_(screen), res_(res), host_(host), gothicSjis_(sjis::FromUtf8("ＭＳ ゴシック")) {
  ScreenFont.NameSjis = gothicSjis_;
  BackFont = ScreenFont;
}

Bitmap& Drawing::Back() {
  return res_.BackBuffer;
}

void Drawing::DrawImage(int x, int y, int slot, DrawTarget target) {
  if (!res_.ArchiveExists()) return;
  res_.DrawImagePiece(slot, TargetBitmap(target), std::nullopt, Point{x, y});
}

void Drawing::StretchImage(int slot, DrawTarget target) {
  if (!res_.ArchiveExists()) return;
  res_.DrawImageStretched(slot, TargetBitmap(target), kWholeScreen);
}

void Drawing::CopyImageRect(const Rect& src, const Rect& dst, int slot, DrawTarget target) {
  if (!res_.ArchiveExists()) return;
  if (src.Width() == dst.Width() && src.Height() == dst.Height())
    res_.DrawImagePiece(slot, TargetBitmap(target), src, Point{dst.Left, dst.Top});
  else
    CopyRect(TargetBitmap(target), dst, res_.ArchiveImage(slot), src);
}

// The piece is first cut out at the destination's size; its own top-left pixel then names the
// colour that is not drawn. A piece that lies inside the picture is cut out and keyed in one
// copy: its top-left pixel is the picture's at the piece's corner, and the keyed copy takes the
// same source pixels the cut would. Only one that reaches past the picture, whose missing pixels
// the cut leaves black (and draws), goes through a piece of its own.
void Drawing::DrawTransparent(const Rect& src, const Rect& dst, int slot, DrawTarget target) {
  if (!res_.ArchiveExists()) return;
  const Bitmap& pic = res_.ArchiveImage(slot);
  const int w = dst.Width(), h = dst.Height();
  if (w <= 0 || h <= 0) return;
  if (src.Width() > 0 && src.Height() > 0 &&
      IntersectRect(src, Rect{0, 0, pic.Width(), pic.Height()}) == src) {
    CopyRect(TargetBitmap(target), dst, pic, src, pic.PixelAt(src.Left, src.Top));
    return;
  }
  piece_.Reshape(w, h);
  piece_.Fill(kBlack);
  CopyRect(piece_, Rect{0, 0, w, h}, pic, src);
  CopyRect(TargetBitmap(target), dst, piece_, Rect{0, 0, w, h}, piece_.PixelAt(0, 0));
}

void Drawing::DrawMasked(int x, int y, int imageSlot, int maskSlot, Bitmap& dest) {
  if (!res_.ArchiveExists()) return;
  // Both held: reading the second may drop the kept pictures when the archive has changed.
  const auto image = res_.SharedArchiveImage(imageSlot);
  const auto mask = res_.SharedArchiveImage(maskSlot);
  BlendMasked(dest, Point{x, y}, *image, *mask);
}

// Shown onto the screen, the back buffer keeps the clean picture, so restoring removes the
// window again; darkened in place, the darkening adds up.
void Drawing::ShadeRect(ShadeMode mode, const Rect& r) {
  if (r.IsEmpty()) return;
  Bitmap& source = mode == ShadeMode::ScreenInPlace ? Screen() : Back();
  Bitmap& dest = mode == ShadeMode::BackInPlace ? Back() : Screen();
  if (source.Format() == PixelFormat::Bgrx32 && dest.Format() == PixelFormat::Bgrx32 &&
      source.Width() == dest.Width() && source.Height() == dest.Height()) {
    // The two pictures line up: each row is shaded straight from one into the other. The source
    // is only read (its write stamp stays), after the destination's rows are its own.
    const Rect v = IntersectRect(r, Rect{0, 0, dest.Width(), dest.Height()});
    if (v.IsEmpty()) return;
    const std::size_t at = std::size_t(v.Left) * 4;
    std::uint8_t* to = dest.Row(v.Top) + at;
    const std::uint8_t* from = std::as_const(source).Row(v.Top) + at;
    pixels::Shade(pixels::Rows{to, std::ptrdiff_t(dest.Stride()), from,
                               std::ptrdiff_t(source.Stride()), v.Width(), v.Height()},
                  kShadeGrey);
    dest.NoteChange(v);
    return;
  }
  // Otherwise through a work picture, black where the source has no pixels.
  Bitmap work(r.Width(), r.Height());
  CopyRect(work, Rect{0, 0, r.Width(), r.Height()}, source, r);
  ShadePixels(work, Rect{0, 0, work.Width(), work.Height()}, kShadeGrey);
  CopyRect(dest, r, work, Rect{0, 0, work.Width(), work.Height()});
}

void Drawing::SetFont(FontPreset preset) {
  switch (preset) {
    case FontPreset::White:
      for (FontState* f : {&ScreenFont, &BackFont}) {
        f->NameSjis = gothicSjis_;
        f->SolidBrush = false;
        f->TextColor = kWhite;
        f->SizePt = 12;
      }
      break;
    case FontPreset::LargeWhite:
      ScreenFont.SolidBrush = false;
      ScreenFont.TextColor = kWhite;
      ScreenFont.SizePt = 18;
      break;
    case FontPreset::Black:
      ScreenFont.SolidBrush = false;
      ScreenFont.TextColor = kBlack;
      ScreenFont.SizePt = 12;
      BackFont.TextColor = kBlack;
      BackFont.SizePt = 12;
      break;
    case FontPreset::SmallWhite:
      ScreenFont.SolidBrush = false;
      ScreenFont.TextColor = kWhite;
      ScreenFont.SizePt = 10;
      break;
    case FontPreset::WhiteOnBlack:
      ScreenFont.SolidBrush = true;
      ScreenFont.BrushColor = kBlack;
      ScreenFont.TextColor = kWhite;
      ScreenFont.SizePt = 12;
      break;
  }
}

void Drawing::DrawCG(int x, int y, int pictureNo, DrawTarget target) {
  DrawImage(x, y, pictureNo + 39, target);
}

namespace {

// Whether `to` already shows `pic` whole with its top-left corner at `at`, byte for byte (the
// fourth bytes too), wherever the picture lands inside it: then a plain copy, which writes whole
// pixels, would change nothing. Only for two 32-bit pictures, where the copy is that plain one.
bool AlreadyShown(const Bitmap& to, Point at, const Bitmap& pic) {
  if (to.Format() != PixelFormat::Bgrx32 || pic.Format() != PixelFormat::Bgrx32 || &to == &pic)
    return false;
  const Rect placed = RectWH(at.X, at.Y, pic.Width(), pic.Height());
  const Rect v = IntersectRect(placed, Rect{0, 0, to.Width(), to.Height()});
  if (v.IsEmpty()) return false;
  const std::size_t bytes = std::size_t(v.Width()) * 4;
  const std::size_t fromLeft = std::size_t(v.Left - at.X) * 4, toLeft = std::size_t(v.Left) * 4;
  for (int y = v.Top; y < v.Bottom; ++y) {
    if (std::memcmp(to.Row(y) + toLeft, pic.Row(y - at.Y) + fromLeft, bytes) != 0) return false;
  }
  return true;
}

}  // namespace

// One look at the archive and one look-up of the kept picture serve both targets: within an
// event the archive's answer is the same for both, and a kept picture is drawn from the picture
// itself, as DrawCG draws it.
void Drawing::DrawKeptCGOnBoth(int x, int y, int pictureNo) {
  if (!res_.ArchiveExists()) return;
  const auto pic = res_.SharedArchiveImage(pictureNo + slot::kPictureBase);
  for (DrawTarget target : {DrawTarget::Screen, DrawTarget::Back}) {
    Bitmap& to = TargetBitmap(target);
    if (AlreadyShown(to, Point{x, y}, *pic)) continue;
    CopyRect(to, RectWH(x, y, pic->Width(), pic->Height()), *pic,
             Rect{0, 0, pic->Width(), pic->Height()});
  }
}

void Drawing::TextOut(DrawTarget target, int x, int y, std::string_view textSjis) {
  Bitmap& bitmap = TargetBitmap(target);
  if (bitmap.Empty()) return;
  bitmap.ConvertTo32();
  const FontState& font = target == DrawTarget::Back ? BackFont : ScreenFont;
  host_.TextOut(bitmap, x, y, textSjis, font);
  // The front end draws the text and does not say how wide it came out: the change noted is the
  // band of the line from a little left of its point to the right edge, with room above and
  // below for the glyphs that reach past the font's own box.
  const int pixels = std::max(1, (font.SizePt * 96 + 36) / 72);
  bitmap.NoteChange(Rect{x - pixels, y - pixels / 2, bitmap.Width(), y + 2 * pixels});
}

// Rows equal in both stay as they are; a row that differs is copied over r's columns, which is
// all a whole copy changes in it. The change noted is the one the whole copy notes.
void Drawing::RestoreFromBack(const Rect& r) {
  const Bitmap& back = res_.BackBuffer;
  if (!compared_.Known || compared_.ScreenAt != screen_.WriteStamp() ||
      compared_.BackAt != res_.BackBufferPixelsStamp() || !ComparableWithBack()) {
    CopyRect(Screen(), r, Back(), r);
    return;
  }
  const Rect v = IntersectRect(r, Rect{0, 0, back.Width(), back.Height()});
  if (v.IsEmpty()) return;
  screen_.NoteChange(v);
  const std::size_t left = std::size_t(v.Left) * 4, bytes = std::size_t(v.Width()) * 4;
  for (int y = v.Top; y < v.Bottom; ++y)
    if (compared_.Differs[std::size_t(y)] != 0)
      std::memcpy(screen_.Row(y) + left, back.Row(y) + left, bytes);
  // Those rows are equal now, and the screen's write stamp has moved only for them.
  if (v.Left == 0 && v.Right == back.Width())
    for (int y = v.Top; y < v.Bottom; ++y) compared_.Differs[std::size_t(y)] = 0;
  else
    compared_.Known = false;
  compared_.ScreenAt = screen_.WriteStamp();
}

bool Drawing::ComparableWithBack() const {
  const Bitmap& back = res_.BackBuffer;
  const Bitmap& screen = screen_;
  return !back.Empty() && back.Width() == screen.Width() && back.Height() == screen.Height() &&
         back.Format() == PixelFormat::Bgrx32 && screen.Format() == PixelFormat::Bgrx32 &&
         !screen.ShowsRows();
}

bool Drawing::ScreenComparisonWaiting() const {
  return ComparableWithBack() && (!compared_.Known || compared_.ScreenAt != screen_.WriteStamp() ||
                                  compared_.BackAt != res_.BackBufferPixelsStamp());
}

// Read through the pictures' const rows: the comparison writes neither, and their stamps stay.
void Drawing::CompareScreenWithBack() {
  if (!ScreenComparisonWaiting()) return;
  const Bitmap& back = res_.BackBuffer;
  const Bitmap& screen = screen_;
  compared_.Differs.resize(std::size_t(back.Height()));
  for (int y = 0; y < back.Height(); ++y)
    compared_.Differs[std::size_t(y)] = std::memcmp(screen.Row(y), back.Row(y), back.Stride()) != 0;
  compared_.ScreenAt = screen.WriteStamp();
  compared_.BackAt = res_.BackBufferPixelsStamp();
  compared_.Known = true;
}

}  // namespace ostaveen
