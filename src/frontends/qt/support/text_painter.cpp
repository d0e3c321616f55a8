// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/text_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "frontends/common/game_text.h"
#include "frontends/common/glyph_blend.h"
#include "frontends/qt/support/front_end.h"

namespace ostaveen::qt {

namespace {

// Debian's IPAGothic first, then other Japanese gothic faces; without any of them fontconfig
// would answer DejaVu Sans, which has no kana.
const QStringList kGothicSubstitutes{"IPAGothic",        "IPAexGothic",        "IPAPGothic",
                                     "Noto Sans CJK JP", "Noto Sans JP",       "VL Gothic",
                                     "TakaoGothic",      "Droid Sans Japanese"};

QString GameFaceName() {
  return QString::fromUtf8("ＭＳ ゴシック");
}

int PixelSize(int sizePt) {
  return std::max(1, (sizePt * 96 + 36) / 72);
}

QFont GameFont(const QString& name, int sizePt) {
  QFont font(name);
  font.setPixelSize(PixelSize(sizePt));
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

QColor ToQColor(Color c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// A rectangle of pixels, right and bottom edges excluded.
struct Box {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  Box Clipped(int width, int height) const {
    return {std::max(Left, 0), std::max(Top, 0), std::min(Right, width), std::min(Bottom, height)};
  }
  Box United(const Box& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
            std::max(Bottom, o.Bottom)};
  }
};

// The coverage of one glyph at one sub-pixel place, as the raster engine blends it into a
// picture: 0 leaves a pixel, 255 gives it the pen's colour, values between mix the two.
struct GlyphMask {
  int Left = 0, Top = 0;  // from the whole-pixel part of the glyph's position
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Coverage;
};
using MaskRef = std::shared_ptr<const GlyphMask>;

// A glyph of a line: its mask, and the whole-pixel part of its position from the text point.
struct PlacedGlyph {
  MaskRef Mask;
  int X = 0, Y = 0;
  std::uint64_t Key = 0;  // the glyph and its sub-pixel place
  Box At(int x, int y) const {
    const int left = x + X + Mask->Left, top = y + Y + Mask->Top;
    return {left, top, left + Mask->Width, top + Mask->Height};
  }
};

// A glyph at a sub-pixel place (x and y in 1/64 pixel), which decides its mask.
struct GlyphAt {
  quint32 Glyph = 0;
  int SubX = 0, SubY = 0;
  std::uint64_t Key() const {
    return (std::uint64_t(Glyph) << 16) | std::uint64_t(SubX << 8) | std::uint64_t(SubY);
  }
};

// Blends a line's glyphs, one after another, into a Bgrx32 picture with the pen's colour, the
// text point at (x, y): what the raster engine does with a solid pen and grey anti-aliasing.
void BlendGlyphs(Bitmap& target, int x, int y, const std::vector<PlacedGlyph>& glyphs,
                 Color color) {
  for (const PlacedGlyph& g : glyphs) {
    const Box at = g.At(x, y);
    glyphs::BlendGlyph(target, at.Left, at.Top, g.Mask->Width, g.Mask->Height,
                       g.Mask->Coverage.data(), color);
  }
}

// A picture of the game's kind, for the fonts and layouts to take their resolution from.
QImage& TextDevice() {
  static QImage device(1, 1, QImage::Format_RGB32);
  return device;
}

// One face at one size, as the painter resolves it for a 96 dpi picture, with the metrics a
// line needs. A face read back from prepared text is resolved only once a line that was not
// prepared needs it.
struct FaceAtSize {
  std::string NameSjis;
  int SizePt = 0;
  int Ascent = 0;
  int Height = 0;

  const QFont& Font() const {
    // Resolved against a picture as QPainter::setFont does, so the metrics are the drawing's.
    if (!font_) font_.emplace(GameFont(FromSjis(NameSjis), SizePt), &TextDevice());
    return *font_;
  }

 private:
  mutable std::optional<QFont> font_;
};

// The glyph masks of one font (the face, or a fallback face for characters it lacks), keyed by
// glyph and sub-pixel place.
struct FontMasks {
  QRawFont Font;
  std::unordered_map<std::uint64_t, MaskRef> Masks;
  // Whether blending this font's masks has given exactly the painter's pixels (proven on a
  // line's first draw), or has not (the painter draws every line that uses the font).
  enum class Proof { Unproven, Proven, Failed } State = Proof::Unproven;
};

// One line of text shaped once: its glyphs with their positions (baseline at y = BaselineY of
// the layout), and, once a solid brush has asked for it, its advance (the brush's box). A line
// read back from prepared text has its masks only, and is shaped if the painter must draw it.
struct ShapedLine {
  QString Text;
  bool Shaped = true;
  std::string UnshapedSjis;  // the text of a line read back, made a QString only if it is shaped
  QList<QGlyphRun> Runs;
  qreal BaselineY = 0;
  std::optional<int> Advance;
  // How the line's glyphs reach a picture: not known until its first draw, then the masks
  // when they gave the very pixels the painter gave, else the painter every time.
  enum class Blend { Unknown, Masks, Painter } How = Blend::Unknown;
  std::vector<PlacedGlyph> Glyphs;
  std::vector<FontMasks*> Fonts;  // the fonts of its glyphs (the face and any fallback face)
};

// What the game draws is a few hundred distinct lines in a few faces; shaping a line and
// resolving its font cost far more than drawing its glyphs, so both are kept for the run, and
// each glyph's coverage is taken once from the painter.
class TextCache {
 public:
  // Enough for every line of a long script and the game's own captions; past it the lines are
  // shaped again as they come.
  static constexpr std::size_t kMaxLines = 8192;

  const FaceAtSize& Face(const FontState& font) {
    for (const auto& f : faces_)
      if (f->SizePt == font.SizePt && f->NameSjis == font.NameSjis) return *f;
    // The substitutes decide which face the name resolves to: they are in place before the
    // first face is resolved, not looked up again at every draw.
    InstallFontSubstitutes();
    auto face = std::make_unique<FaceAtSize>();
    face->NameSjis = font.NameSjis;
    face->SizePt = font.SizePt;
    const QFontMetrics metrics(face->Font());
    face->Ascent = metrics.ascent();
    face->Height = metrics.height();
    faces_.push_back(std::move(face));
    return *faces_.back();
  }

  ShapedLine& Line(const FaceAtSize& face, std::string_view textSjis) {
    KeyOf(face, textSjis);
    if (auto found = lines_.find(key_); found != lines_.end()) return found->second;
    if (lines_.size() >= kMaxLines) lines_.clear();
    ++shapedSinceRead_;
    return lines_.emplace(key_, Shape(face, FromSjis(textSjis))).first->second;
  }

  bool Has(const FaceAtSize& face, std::string_view textSjis) {
    KeyOf(face, textSjis);
    return lines_.contains(key_);
  }

  // A line read back from prepared text drawn by the painter after all (a solid brush).
  static void EnsureShaped(const FaceAtSize& face, ShapedLine& line) {
    if (line.Shaped) return;
    ShapedLine shaped = Shape(face, FromSjis(line.UnshapedSjis));
    line.Text = std::move(shaped.Text);
    line.Runs = std::move(shaped.Runs);
    line.BaselineY = shaped.BaselineY;
    line.Shaped = true;
    line.UnshapedSjis.clear();
  }

  void Read(PreparedText text);  // its masks' coverage is moved in
  PreparedText Prepared() const;
  // Whether lines were shaped here since the prepared text was read (all of them when none was).
  bool ShapedSinceRead() const { return shapedSinceRead_ > 0; }

  std::size_t LineCount() const { return lines_.size(); }

  // The scratch picture the masks are taken in is only needed while lines are prepared: the
  // window does not keep it through the game (a line shaped in play makes it again).
  void DropScratch() { scratch_ = QImage(); }

  // The game's bitmap as a QImage over its own memory: the same image (and so its paint
  // engine) serves every line drawn on the same picture.
  QImage& Canvas(Bitmap& target) {
    for (Wrapped& w : canvases_)
      if (w.Matches(target)) return w.Image;
    Wrapped& w = canvases_[next_];
    next_ = (next_ + 1) % canvases_.size();
    w.Data = target.Data();
    w.Width = target.Width();
    w.Height = target.Height();
    w.Stride = target.Stride();
    w.Image = QImage(w.Data, w.Width, w.Height, qsizetype(w.Stride), QImage::Format_RGB32);
    return w.Image;
  }

  // The line's glyphs with their masks; false when a glyph's coverage could not be taken.
  bool PlaceGlyphs(const FaceAtSize& face, ShapedLine& line) {
    // Where the painter puts each glyph: the run's position moved by the origin DrawText uses,
    // in the 1/64 pixel steps it rounds positions to.
    const qreal dy = face.Ascent - line.BaselineY;
    const int pixels = PixelSize(face.SizePt);
    for (const QGlyphRun& run : line.Runs) {
      FontMasks& masks = MasksOf(run.rawFont());
      line.Fonts.push_back(&masks);
      const QList<quint32> indexes = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      std::vector<GlyphAt> missing;
      const std::size_t first = line.Glyphs.size();
      for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
        const qint64 fx = qRound64(positions[i].x() * 64);
        const qint64 fy = qRound64((positions[i].y() + dy) * 64);
        const GlyphAt at{indexes[i], int(fx & 63), int(fy & 63)};
        if (!masks.Masks.contains(at.Key())) {
          masks.Masks[at.Key()] = nullptr;
          missing.push_back(at);
        }
        line.Glyphs.push_back({nullptr, int(fx >> 6), int(fy >> 6), at.Key()});
      }
      if (!TakeMasks(masks, missing, pixels)) return false;
      for (std::size_t g = first; g < line.Glyphs.size(); ++g) {
        line.Glyphs[g].Mask = masks.Masks[line.Glyphs[g].Key];
        if (!line.Glyphs[g].Mask) return false;
      }
    }
    // Spaces leave nothing to blend.
    std::erase_if(line.Glyphs, [](const PlacedGlyph& g) { return g.Mask->Width == 0; });
    return true;
  }

  // Takes the masks of the face's own glyphs for these characters, at whole-pixel places (where
  // the game's full-width characters stand). Rendering a glyph also keeps its metrics, which
  // shaping a line then finds instead of loading them from the font file a second time.
  void PrepareMasks(const FaceAtSize& face, const QString& chars) {
    const QRawFont font = QRawFont::fromFont(face.Font());
    if (!font.isValid()) return;
    FontMasks& masks = MasksOf(font);
    std::vector<GlyphAt> missing;
    for (const quint32 glyph : font.glyphIndexesForString(chars)) {
      const GlyphAt at{glyph, 0, 0};
      if (glyph == 0 || masks.Masks.contains(at.Key())) continue;
      masks.Masks[at.Key()] = nullptr;
      missing.push_back(at);
    }
    TakeMasks(masks, missing, PixelSize(face.SizePt));
  }

 private:
  struct Wrapped {
    std::uint8_t* Data = nullptr;
    int Width = 0, Height = 0;
    std::size_t Stride = 0;
    QImage Image;
    bool Matches(Bitmap& b) const {
      return Data == b.Data() && Width == b.Width() && Height == b.Height() && Stride == b.Stride();
    }
  };

  static ShapedLine Shape(const FaceAtSize& face, QString text) {
    // One line with no width, as QPainter::drawText lays out a single line.
    QTextLayout layout(text, face.Font(), &TextDevice());
    layout.setCacheEnabled(true);  // glyphRuns() below reuses the shaping
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(text.size()));
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    ShapedLine shaped;
    shaped.Runs = layout.glyphRuns();
    shaped.BaselineY = line.ascent();
    shaped.Text = std::move(text);
    return shaped;
  }

  FontMasks& MasksOf(const QRawFont& font) {
    for (const auto& m : masks_)
      if (m->Font == font) return *m;
    masks_.push_back(std::make_unique<FontMasks>());
    masks_.back()->Font = font;
    return *masks_.back();
  }

  // Draws the glyphs in white on black, each alone in a cell of a scratch picture at the
  // sub-pixel place it takes in its line, and reads their coverage back. False when one is not
  // plain grey coverage (sub-pixel anti-aliasing) or reaches its cell's edge.
  bool TakeMasks(FontMasks& masks, const std::vector<GlyphAt>& glyphs, int pixels) {
    constexpr std::size_t kPerBatch = 32;
    bool all = true;
    for (std::size_t at = 0; at < glyphs.size(); at += kPerBatch) {
      const std::size_t count = std::min(kPerBatch, glyphs.size() - at);
      all = TakeBatch(masks, std::span(glyphs).subspan(at, count), pixels) && all;
    }
    return all;
  }

  bool TakeBatch(FontMasks& masks, std::span<const GlyphAt> glyphs, int pixels) {
    // A cell holds a glyph of up to one and a half ems across with room round it; the glyph's
    // place is half an em in from the left and an em and a half down (above it rises the
    // ascent, below it the descent).
    const int cell = 2 * pixels + 8;
    const QPoint origin(pixels / 2 + 4, 3 * pixels / 2 + 4);
    const int width = cell * int(glyphs.size());
    if (scratch_.width() < width || scratch_.height() != cell)
      scratch_ = QImage(std::max(width, scratch_.width()), cell, QImage::Format_RGB32);
    scratch_.fill(0xff000000u);
    if (blankRow_.size() < std::size_t(cell)) blankRow_.assign(std::size_t(cell), 0xff000000u);
    QList<quint32> indexes;
    QList<QPointF> positions;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      indexes.push_back(glyphs[i].Glyph);
      positions.push_back(QPointF(int(i) * cell + origin.x() + glyphs[i].SubX / 64.0,
                                  origin.y() + glyphs[i].SubY / 64.0));
    }
    {
      QPainter painter(&scratch_);
      painter.setPen(Qt::white);
      QGlyphRun run;
      run.setRawFont(masks.Font);
      run.setGlyphIndexes(indexes);
      run.setPositions(positions);
      painter.drawGlyphRun(QPointF(0, 0), run);
    }
    bool all = true;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      MaskRef mask = ReadMask(int(i) * cell, cell, origin);
      if (!mask) all = false;  // stays without a mask: its lines are the painter's
      masks.Masks[glyphs[i].Key()] = std::move(mask);
    }
    return all;
  }

  // The coverage in the cell that starts at `left`, from the glyph's place `origin` in it.
  MaskRef ReadMask(int left, int cell, QPoint origin) const {
    Box ink{cell, cell, 0, 0};
    for (int y = 0; y < cell; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y)) + left;
      // Most rows of a cell are blank: the whole row is compared with a blank one first, and
      // only a row with ink is read pixel by pixel.
      if (std::memcmp(row, blankRow_.data(), sizeof(QRgb) * std::size_t(cell)) == 0) continue;
      for (int x = 0; x < cell; ++x) {
        const QRgb p = row[x];
        if (p == 0xff000000u) continue;
        if (qAlpha(p) != 255 || qRed(p) != qBlue(p) || qGreen(p) != qBlue(p)) return nullptr;
        ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
               std::max(ink.Bottom, y + 1)};
      }
    }
    auto mask = std::make_shared<GlyphMask>();
    if (ink.Empty()) return mask;
    if (ink.Left == 0 || ink.Top == 0 || ink.Right == cell || ink.Bottom == cell) return nullptr;
    mask->Left = ink.Left - origin.x();
    mask->Top = ink.Top - origin.y();
    mask->Width = ink.Right - ink.Left;
    mask->Height = ink.Bottom - ink.Top;
    mask->Coverage.reserve(std::size_t(mask->Width) * std::size_t(mask->Height));
    for (int y = ink.Top; y < ink.Bottom; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y)) + left;
      for (int x = ink.Left; x < ink.Right; ++x)
        mask->Coverage.push_back(std::uint8_t(qBlue(row[x])));
    }
    return mask;
  }

  // A line's key: its face (by address: faces stay in place) and its text.
  void KeyOf(const FaceAtSize& face, std::string_view textSjis) {
    const FaceAtSize* id = &face;
    key_.assign(reinterpret_cast<const char*>(&id), sizeof id);
    key_.append(textSjis);
  }

  std::vector<std::unique_ptr<FaceAtSize>> faces_;
  std::unordered_map<std::string, ShapedLine> lines_;
  std::string key_;
  std::size_t shapedSinceRead_ = 0;
  std::array<Wrapped, 2> canvases_;
  std::size_t next_ = 0;
  std::vector<std::unique_ptr<FontMasks>> masks_;  // kept in place: lines point at them
  QImage scratch_;
  std::vector<QRgb> blankRow_;  // a row of a blank cell of the scratch picture
};

TextCache& Cache() {
  static TextCache cache;
  return cache;
}

// The lines blended from masks, with their faces and masks: what a later run can draw again
// without Qt. Lines the painter draws are left out; they need Qt anyway.
PreparedText TextCache::Prepared() const {
  PreparedText text;
  std::unordered_map<const FaceAtSize*, std::uint32_t> faceIndex;
  std::unordered_map<const GlyphMask*, std::uint32_t> maskIndex;
  for (const auto& [key, line] : lines_) {
    if (line.How != ShapedLine::Blend::Masks) continue;
    const FaceAtSize* face = nullptr;
    std::memcpy(&face, key.data(), sizeof face);
    auto [f, newFace] = faceIndex.try_emplace(face, std::uint32_t(text.Faces.size()));
    if (newFace) text.Faces.push_back({face->NameSjis, face->SizePt, face->Ascent, face->Height});
    PreparedText::Line& out = text.Lines.emplace_back();
    out.Face = f->second;
    out.TextSjis = key.substr(sizeof face);
    for (const PlacedGlyph& g : line.Glyphs) {
      auto [m, newMask] = maskIndex.try_emplace(g.Mask.get(), std::uint32_t(text.Masks.size()));
      if (newMask)
        text.Masks.push_back(
            {g.Mask->Left, g.Mask->Top, g.Mask->Width, g.Mask->Height, g.Mask->Coverage});
      out.Glyphs.push_back({m->second, g.X, g.Y});
    }
  }
  return text;
}

// Takes in the lines of prepared text that are not here yet. A face already resolved here whose
// metrics differ from the text's was prepared under another font set-up: nothing is taken then.
void TextCache::Read(PreparedText text) {
  std::vector<const FaceAtSize*> faces;
  for (const PreparedText::Face& f : text.Faces) {
    const FaceAtSize* match = nullptr;
    for (const auto& have : faces_)
      if (have->SizePt == f.SizePt && have->NameSjis == f.NameSjis) match = have.get();
    if (match && (match->Ascent != f.Ascent || match->Height != f.Height)) return;
    faces.push_back(match);
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (faces[i]) continue;
    auto face = std::make_unique<FaceAtSize>();
    face->NameSjis = text.Faces[i].NameSjis;
    face->SizePt = text.Faces[i].SizePt;
    face->Ascent = text.Faces[i].Ascent;
    face->Height = text.Faces[i].Height;
    faces[i] = face.get();
    faces_.push_back(std::move(face));
  }
  std::vector<MaskRef> masks;
  masks.reserve(text.Masks.size());
  for (PreparedText::Mask& m : text.Masks)
    masks.push_back(std::make_shared<const GlyphMask>(
        GlyphMask{m.Left, m.Top, m.Width, m.Height, std::move(m.Coverage)}));
  for (PreparedText::Line& l : text.Lines) {
    if (lines_.size() >= kMaxLines) break;
    KeyOf(*faces[l.Face], l.TextSjis);
    auto [at, added] = lines_.try_emplace(key_);
    if (!added) continue;
    ShapedLine& line = at->second;
    line.UnshapedSjis = std::move(l.TextSjis);
    line.Shaped = false;
    line.How = ShapedLine::Blend::Masks;
    for (const PreparedText::Glyph& g : l.Glyphs) {
      // Spaces leave nothing to blend (as a line placed here).
      if (masks[g.Mask]->Width > 0 && masks[g.Mask]->Height > 0)
        line.Glyphs.push_back({masks[g.Mask], g.X, g.Y, 0});
    }
  }
  shapedSinceRead_ = 0;
}

// Draws a shaped line with the painter, its top-left corner at (x, y): the brush's box first,
// then the glyphs.
void PaintShaped(Bitmap& target, int x, int y, const FaceAtSize& face, ShapedLine& line,
                 const FontState& font) {
  // The text lands in the bitmap's own memory: no copy.
  TextCache::EnsureShaped(face, line);
  QPainter painter(&Cache().Canvas(target));
  if (font.SolidBrush) {
    if (!line.Advance) line.Advance = QFontMetrics(face.Font()).horizontalAdvance(line.Text);
    painter.fillRect(QRect(x, y, *line.Advance, face.Height), ToQColor(font.BrushColor));
  }
  painter.setPen(ToQColor(font.TextColor));
  // A text point is the top-left corner of the text: the ascent above the baseline.
  const QPointF origin(x, y + face.Ascent - line.BaselineY);
  for (const QGlyphRun& run : line.Runs) painter.drawGlyphRun(origin, run);
}

// The pixels of `box` (within the picture) copied out, row after row.
std::vector<std::uint8_t> CopyBox(const Bitmap& picture, const Box& box) {
  std::vector<std::uint8_t> bytes;
  const std::size_t rowBytes = 4 * std::size_t(box.Right - box.Left);
  bytes.resize(rowBytes * std::size_t(box.Bottom - box.Top));
  for (int y = box.Top; y < box.Bottom; ++y)
    std::memcpy(bytes.data() + rowBytes * std::size_t(y - box.Top), picture.Row(y) + 4 * box.Left,
                rowBytes);
  return bytes;
}

// Whether a blend of the line's masks can stand for the painter: every font of the line proven.
FontMasks::Proof LineProof(const ShapedLine& line) {
  FontMasks::Proof proof = FontMasks::Proof::Proven;
  for (const FontMasks* f : line.Fonts) {
    if (f->State == FontMasks::Proof::Failed) return f->State;
    if (f->State == FontMasks::Proof::Unproven) proof = f->State;
  }
  return proof;
}

// Draws the line with the painter and with its masks, from the same pixels: equal pictures
// prove the line's fonts, unequal ones condemn them. The painter's drawing is what stays.
bool ProveMasks(Bitmap& target, int x, int y, const FaceAtSize& face, ShapedLine& line,
                const FontState& font) {
  // Every pixel a glyph covers, and a margin that would show ink the masks missed.
  Box reach;
  for (const PlacedGlyph& g : line.Glyphs) reach = reach.United(g.At(x, y));
  reach = Box{reach.Left - 2, reach.Top - 2, reach.Right + 2, reach.Bottom + 2};
  reach = reach.Clipped(target.Width(), target.Height());
  if (reach.Empty()) {  // nothing of the line lands on the picture: no proof either way
    PaintShaped(target, x, y, face, line, font);
    return false;
  }
  Bitmap mine(reach.Right - reach.Left, reach.Bottom - reach.Top);
  const std::vector<std::uint8_t> before = CopyBox(target, reach);
  std::memcpy(mine.Data(), before.data(), before.size());
  BlendGlyphs(mine, x - reach.Left, y - reach.Top, line.Glyphs, font.TextColor);
  PaintShaped(target, x, y, face, line, font);
  const std::vector<std::uint8_t> painted = CopyBox(target, reach);
  const bool same = std::memcmp(painted.data(), mine.Data(), painted.size()) == 0;
  for (FontMasks* f : line.Fonts)
    if (f->State == FontMasks::Proof::Unproven || !same)
      f->State = same ? FontMasks::Proof::Proven : FontMasks::Proof::Failed;
  return true;
}

// A line's first draw: its masks taken, then the masks blended once its fonts are proven, the
// painter otherwise.
void FirstDraw(Bitmap& target, int x, int y, const FaceAtSize& face, ShapedLine& line,
               const FontState& font) {
  if (!Cache().PlaceGlyphs(face, line)) {
    line.How = ShapedLine::Blend::Painter;
    line.Glyphs.clear();
    PaintShaped(target, x, y, face, line, font);
    return;
  }
  FontMasks::Proof proof = LineProof(line);
  if (proof == FontMasks::Proof::Unproven) {
    if (!ProveMasks(target, x, y, face, line, font)) {
      line.Glyphs.clear();  // taken again at the line's next draw
      line.Fonts.clear();
      return;
    }
    proof = LineProof(line);
  } else if (proof == FontMasks::Proof::Proven) {
    BlendGlyphs(target, x, y, line.Glyphs, font.TextColor);
  } else {
    PaintShaped(target, x, y, face, line, font);
  }
  line.How =
      proof == FontMasks::Proof::Proven ? ShapedLine::Blend::Masks : ShapedLine::Blend::Painter;
  if (line.How == ShapedLine::Blend::Painter) line.Glyphs.clear();
}

void DrawLine(Bitmap& target, int x, int y, const FontState& font, const FaceAtSize& face,
              ShapedLine& line) {
  // A solid brush is the painter's: it is rare, and its box needs the line's advance.
  if (font.SolidBrush || line.How == ShapedLine::Blend::Painter)
    PaintShaped(target, x, y, face, line, font);
  else if (line.How == ShapedLine::Blend::Masks)
    BlendGlyphs(target, x, y, line.Glyphs, font.TextColor);
  else
    FirstDraw(target, x, y, face, line, font);
}

// The game's face at one size, white, as the front end draws the script's lines.
FontState GameFontState(int sizePt) {
  FontState font;
  font.NameSjis = game_text::FaceNameSjis();
  font.SizePt = sizePt;
  return font;
}

// A scratch picture with something under its text, so a line's first draw there proves its
// masks: a gradient through every level of every channel.
Bitmap ScratchPicture(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < width; ++x) {
      row[4 * x] = std::uint8_t(255 - x);
      row[4 * x + 1] = std::uint8_t(x / 2 + y * 8);
      row[4 * x + 2] = std::uint8_t(x);
    }
  }
  return picture;
}

// Settles how a line not yet drawn reaches a picture, with its glyphs' masks taken at the places
// its first draw needs, where that needs no draw: its fonts already proven, or known to need the
// painter. False for a line whose fonts are still unproven: only a draw proves them.
bool SettleUndrawn(const FaceAtSize& face, ShapedLine& line) {
  if (line.How != ShapedLine::Blend::Unknown) return true;
  if (!Cache().PlaceGlyphs(face, line)) {
    line.How = ShapedLine::Blend::Painter;
    line.Glyphs.clear();
    return true;
  }
  const FontMasks::Proof proof = LineProof(line);
  if (proof == FontMasks::Proof::Unproven) {
    line.Glyphs.clear();  // placed again by the draw that proves the fonts
    line.Fonts.clear();
    return false;
  }
  line.How =
      proof == FontMasks::Proof::Proven ? ShapedLine::Blend::Masks : ShapedLine::Blend::Painter;
  if (line.How == ShapedLine::Blend::Painter) line.Glyphs.clear();
  return true;
}

// Shapes each line and takes its glyphs' masks at the very places within the line where the
// game draws them; the first line of a font still unproven is drawn into a scratch picture,
// which proves the font for the lines after it (their blend into the scratch would show nothing).
void PrepareLines(const std::vector<std::string>& linesSjis, int sizePt) {
  TextCache& cache = Cache();
  const FontState font = GameFontState(sizePt);
  const FaceAtSize& face = cache.Face(font);
  // Lines read back from prepared text need nothing more, and their face no font.
  if (std::all_of(linesSjis.begin(), linesSjis.end(),
                  [&](const std::string& l) { return l.empty() || cache.Has(face, l); }))
    return;
  // Wide enough for a line of the longest the windows hold; glyphs past it load on first use.
  std::optional<Bitmap> scratch;
  QSet<char32_t> seen;
  QString chars;
  for (const std::string& line : linesSjis) {
    for (const char32_t c : FromSjis(line).toUcs4()) {
      if (c > U' ' && !seen.contains(c)) {
        seen.insert(c);
        chars += QString::fromUcs4(&c, 1);
      }
    }
  }
  cache.PrepareMasks(face, chars);
  for (const std::string& line : linesSjis) {
    if (line.empty()) continue;
    if (cache.LineCount() >= TextCache::kMaxLines / 2) break;  // room left for the captions
    ShapedLine& shaped = cache.Line(face, line);
    if (SettleUndrawn(face, shaped)) continue;
    if (!scratch) scratch = ScratchPicture(1280, 2 * face.Height);
    DrawLine(*scratch, 0, 0, font, face, shaped);
  }
}

}  // namespace

void InstallFontSubstitutes() {
  const QString game = GameFaceName();
  if (QFont::substitutes(game).isEmpty()) QFont::insertSubstitutions(game, kGothicSubstitutes);
}

void DrawText(Bitmap& target, int x, int y, std::string_view textSjis, const FontState& font) {
  if (target.Empty() || target.Format() != PixelFormat::Bgrx32 || textSjis.empty()) return;
  TextCache& cache = Cache();
  const FaceAtSize& face = cache.Face(font);
  DrawLine(target, x, y, font, face, cache.Line(face, textSjis));
}

void PrepareGlyphs(const std::vector<std::string>& linesSjis) {
  InstallFontSubstitutes();
  PrepareLines(linesSjis, game_text::kScriptSizePt);
  Cache().DropScratch();
}

PreparedText PreparedTextNow() {
  return Cache().Prepared();
}

void UsePreparedText(PreparedText text) {
  Cache().Read(std::move(text));
}

bool TextShapedSinceRead() {
  return Cache().ShapedSinceRead();
}

void PrepareText() {
  InstallFontSubstitutes();
  const std::vector<std::string> sample{game_text::SampleLineSjis()};
  for (int size : game_text::kPresetSizesPt) PrepareLines(sample, size);
  PrepareLines(game_text::CaptionsSjis(), game_text::kScriptSizePt);
  Cache().DropScratch();
}

}  // namespace ostaveen::qt
