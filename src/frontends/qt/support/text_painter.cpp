// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/text_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QTextLayout>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "frontends/qt/support/front_end.h"
#include "platform/sjis.h"

namespace ostaveen::qt {

namespace {

// Debian's IPAGothic first, then other Japanese gothic faces; without any of them fontconfig
// would answer DejaVu Sans, which has no kana.
const QStringList kGothicSubstitutes{"IPAGothic",        "IPAexGothic",        "IPAPGothic",
                                     "Noto Sans CJK JP", "Noto Sans JP",       "VL Gothic",
                                     "TakaoGothic",      "Droid Sans Japanese"};

// The sizes of the game's font presets (SetFont), in points.
constexpr int kPresetSizesPt[] = {10, 12, 18};
// The size the script's lines are drawn at (the white and black presets).
constexpr int kScriptSizePt = 12;

QString GameFaceName() {
  return QString::fromUtf8("ＭＳ ゴシック");
}

QFont GameFont(const QString& name, int sizePt) {
  QFont font(name);
  font.setPixelSize(std::max(1, (sizePt * 96 + 36) / 72));
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

QColor ToQColor(Color c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// One face at one size, as the painter resolves it for a 96 dpi picture, with the metrics a
// line needs.
struct FaceAtSize {
  std::string NameSjis;
  int SizePt = 0;
  QFont Font;
  int Ascent = 0;
  int Height = 0;
};

// One line of text shaped once: its glyphs with their positions (baseline at y = BaselineY of
// the layout), and, once a solid brush has asked for it, its advance (the brush's box).
struct ShapedLine {
  QString Text;
  QList<QGlyphRun> Runs;
  qreal BaselineY = 0;
  std::optional<int> Advance;
};

// What the game draws is a few hundred distinct lines in a few faces; shaping a line and
// resolving its font cost far more than drawing its glyphs, so both are kept for the run.
class TextCache {
 public:
  // Enough for every line of a long script and the game's own captions; past it the lines are
  // shaped again as they come.
  static constexpr std::size_t kMaxLines = 8192;

  const FaceAtSize& Face(const FontState& font) {
    for (const auto& f : faces_)
      if (f->SizePt == font.SizePt && f->NameSjis == font.NameSjis) return *f;
    auto face = std::make_unique<FaceAtSize>();
    face->NameSjis = font.NameSjis;
    face->SizePt = font.SizePt;
    // Resolved against a picture as QPainter::setFont does, so the metrics are the drawing's.
    face->Font = QFont(GameFont(FromSjis(font.NameSjis), font.SizePt), &Device());
    const QFontMetrics metrics(face->Font);
    face->Ascent = metrics.ascent();
    face->Height = metrics.height();
    faces_.push_back(std::move(face));
    return *faces_.back();
  }

  ShapedLine& Line(const FaceAtSize& face, std::string_view textSjis) {
    key_.assign(reinterpret_cast<const char*>(&face), sizeof(&face));
    key_.append(textSjis);
    if (auto found = lines_.find(key_); found != lines_.end()) return found->second;
    if (lines_.size() >= kMaxLines) lines_.clear();
    return lines_.emplace(key_, Shape(face, FromSjis(textSjis))).first->second;
  }

  std::size_t LineCount() const { return lines_.size(); }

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

  // A picture of the game's kind, for the fonts and layouts to take their resolution from.
  static QImage& Device() {
    static QImage device(1, 1, QImage::Format_RGB32);
    return device;
  }

 private:
  struct Wrapped {
    std::uint8_t* Data = nullptr;
    int Width = 0, Height = 0;
    std::size_t Stride = 0;
    QImage Image;
    bool Matches(Bitmap& b) const {
      return Data == b.Data() && Width == b.Width() && Height == b.Height() &&
             Stride == b.Stride();
    }
  };

  static ShapedLine Shape(const FaceAtSize& face, QString text) {
    // One line with no width, as QPainter::drawText lays out a single line.
    QTextLayout layout(text, face.Font, &Device());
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

  std::vector<std::unique_ptr<FaceAtSize>> faces_;
  std::unordered_map<std::string, ShapedLine> lines_;
  std::string key_;
  std::array<Wrapped, 2> canvases_;
  std::size_t next_ = 0;
};

TextCache& Cache() {
  static TextCache cache;
  return cache;
}

// Draws a shaped line with its top-left corner at (x, y): the brush's box first, then the glyphs.
void DrawShaped(QPainter& painter, int x, int y, const FaceAtSize& face, ShapedLine& line,
                const FontState& font) {
  if (font.SolidBrush) {
    if (!line.Advance) line.Advance = QFontMetrics(face.Font).horizontalAdvance(line.Text);
    painter.fillRect(QRect(x, y, *line.Advance, face.Height), ToQColor(font.BrushColor));
  }
  painter.setPen(ToQColor(font.TextColor));
  // A text point is the top-left corner of the text: the ascent above the baseline.
  const QPointF origin(x, y + face.Ascent - line.BaselineY);
  for (const QGlyphRun& run : line.Runs) painter.drawGlyphRun(origin, run);
}

// The game's face at one size, white on black, as the front end draws the script's lines.
FontState GameFontState(int sizePt) {
  FontState font;
  font.NameSjis = sjis::FromUtf8("ＭＳ ゴシック");
  font.SizePt = sizePt;
  return font;
}

// Shapes each line and draws it once into a scratch picture: its glyphs are then loaded, measured
// and rendered at the very places within the line where the game draws them.
void PrepareLines(const std::vector<std::string>& linesSjis, int sizePt) {
  TextCache& cache = Cache();
  const FontState font = GameFontState(sizePt);
  const FaceAtSize& face = cache.Face(font);
  // Wide enough for a line of the longest the windows hold; glyphs past it load on first use.
  QImage scratch(1280, 2 * face.Height, QImage::Format_RGB32);
  QPainter painter(&scratch);
  for (const std::string& line : linesSjis) {
    if (line.empty()) continue;
    if (cache.LineCount() >= TextCache::kMaxLines / 2) break;  // room left for the captions
    DrawShaped(painter, 0, 0, face, cache.Line(face, line), font);
  }
}

}  // namespace

void InstallFontSubstitutes() {
  const QString game = GameFaceName();
  if (QFont::substitutes(game).isEmpty()) QFont::insertSubstitutions(game, kGothicSubstitutes);
}

void DrawText(Bitmap& target, int x, int y, std::string_view textSjis, const FontState& font) {
  if (target.Empty() || target.Format() != PixelFormat::Bgrx32 || textSjis.empty()) return;
  InstallFontSubstitutes();
  TextCache& cache = Cache();
  const FaceAtSize& face = cache.Face(font);
  ShapedLine& line = cache.Line(face, textSjis);
  // The text lands in the bitmap's own memory: no copy.
  QPainter painter(&cache.Canvas(target));
  DrawShaped(painter, x, y, face, line, font);
}

void PrepareGlyphs(const std::vector<std::string>& linesSjis) {
  InstallFontSubstitutes();
  PrepareLines(linesSjis, kScriptSizePt);
}

void PrepareText() {
  InstallFontSubstitutes();
  const std::vector<std::string> sample{sjis::FromUtf8("あいうアイウ漢字テスト、。「」▼Aa1")};
  for (int size : kPresetSizesPt) PrepareLines(sample, size);
}

}  // namespace ostaveen::qt
