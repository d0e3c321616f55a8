// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines of prepared text read back from an earlier run (frontends/common/text_store.h), drawn
// from their glyph masks with no Qt at all, exactly as the text painter draws a line it read
// back. A replay draws its text with these for as long as every line it meets is among them; the
// first one that is not (or a solid brush, which is the painter's) hands the text over to the
// painter, which needs Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontends/common/prepared_text.h"
#include "platform/bitmap.h"
#include "platform/host.h"

namespace ostaveen {

class PreparedLines {
 public:
  // As many lines as the text painter keeps; lines past them are not drawn from here.
  static constexpr std::size_t kMaxLines = 8192;

  explicit PreparedLines(PreparedText text);
  // Its look-ups point into its own text.
  PreparedLines(const PreparedLines&) = delete;
  PreparedLines& operator=(const PreparedLines&) = delete;

  // Whether every line that is not empty is here, in the game's face at `sizePt`.
  bool HasAll(const std::vector<std::string>& linesSjis, int sizePt) const;

  // Draws one line with its top-left corner at (x, y), as the text painter would; true when it is
  // done (also when there is nothing to draw: no picture, not Bgrx32, no text), false when the
  // painter must draw it: a solid brush, or a line that is not here.
  bool Draw(Bitmap& target, int x, int y, std::string_view textSjis, const FontState& font) const;

  // The prepared text, for the painter that takes over; nothing is drawn from here after it.
  PreparedText Release();

 private:
  // A line's key: its face's name and size, and its text (made in key_).
  const std::string& KeyOf(std::string_view faceSjis, int sizePt, std::string_view textSjis) const;

  PreparedText text_;
  std::unordered_map<std::string, const PreparedText::Line*> lines_;
  mutable std::string key_;  // reused by every look-up: a draw makes no key of its own
};

}  // namespace ostaveen
