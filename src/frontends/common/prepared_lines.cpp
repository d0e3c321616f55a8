// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/common/prepared_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "frontends/common/game_text.h"
#include "frontends/common/glyph_blend.h"

namespace ostaveen {

PreparedLines::PreparedLines(PreparedText text) : text_(std::move(text)) {
  // Only a face's first entry in the file is the face a line is looked up under: the painter
  // finds no lines of a second entry with the same name and size, and neither does this.
  std::vector<bool> firstOfItsName(text_.Faces.size(), true);
  for (std::size_t i = 0; i < text_.Faces.size(); ++i)
    for (std::size_t j = 0; j < i && firstOfItsName[i]; ++j)
      if (text_.Faces[j].NameSjis == text_.Faces[i].NameSjis &&
          text_.Faces[j].SizePt == text_.Faces[i].SizePt)
        firstOfItsName[i] = false;
  // The decoder has checked every index and size; a text built otherwise is checked here too.
  const auto wholeMask = [&](std::uint32_t index) {
    if (index >= text_.Masks.size()) return false;
    const PreparedText::Mask& m = text_.Masks[index];
    return m.Width <= 0 || m.Height <= 0 ||
           m.Coverage.size() == std::size_t(m.Width) * std::size_t(m.Height);
  };
  for (const PreparedText::Line& line : text_.Lines) {
    if (lines_.size() >= kMaxLines) break;
    if (line.Face >= text_.Faces.size() || !firstOfItsName[line.Face]) continue;
    if (!std::all_of(line.Glyphs.begin(), line.Glyphs.end(),
                     [&](const PreparedText::Glyph& g) { return wholeMask(g.Mask); }))
      continue;
    const PreparedText::Face& face = text_.Faces[line.Face];
    lines_.try_emplace(KeyOf(face.NameSjis, face.SizePt, line.TextSjis), &line);
  }
}

const std::string& PreparedLines::KeyOf(std::string_view faceSjis, int sizePt,
                                        std::string_view textSjis) const {
  const std::uint32_t size = std::uint32_t(sizePt), nameBytes = std::uint32_t(faceSjis.size());
  key_.assign(reinterpret_cast<const char*>(&size), sizeof size);
  key_.append(reinterpret_cast<const char*>(&nameBytes), sizeof nameBytes);
  key_.append(faceSjis).append(textSjis);
  return key_;
}

bool PreparedLines::HasAll(const std::vector<std::string>& linesSjis, int sizePt) const {
  const std::string face = game_text::FaceNameSjis();
  for (const std::string& line : linesSjis) {
    if (line.empty()) continue;
    if (!lines_.contains(KeyOf(face, sizePt, line))) return false;
  }
  return true;
}

bool PreparedLines::Draw(Bitmap& target, int x, int y, std::string_view textSjis,
                         const FontState& font) const {
  if (target.Empty() || target.Format() != PixelFormat::Bgrx32 || textSjis.empty()) return true;
  if (font.SolidBrush) return false;  // its box needs the line's advance: the painter's
  const auto found = lines_.find(KeyOf(font.NameSjis, font.SizePt, textSjis));
  if (found == lines_.end()) return false;
  for (const PreparedText::Glyph& g : found->second->Glyphs) {
    const PreparedText::Mask& mask = text_.Masks[g.Mask];
    // Spaces leave nothing to blend.
    if (mask.Width <= 0 || mask.Height <= 0) continue;
    glyphs::BlendGlyph(target, x + g.X + mask.Left, y + g.Y + mask.Top, mask.Width, mask.Height,
                       mask.Coverage.data(), font.TextColor);
  }
  return true;
}

PreparedText PreparedLines::Release() {
  lines_.clear();
  return std::move(text_);
}

}  // namespace ostaveen
