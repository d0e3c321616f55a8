// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixel operations behind every drawing primitive, as plain functions on bitmaps: rectangle
// copies with nearest-neighbour stretching and clipping, the colour-keyed copy, the blend through
// an 8-bit opacity mask and the multiplicative shade. They work row by row on raw memory.
// Destinations are Bgrx32 pictures (an Indexed8 destination is converted first); sources may be
// either format. Nothing here reads outside a bitmap, whatever the rectangles say.
#pragma once

#include <optional>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace ostaveen {

// Copies rectangle `src` of `from` to rectangle `dst` of `to`, stretching without smoothing when
// the sizes differ (enlarging by two makes 2x2 blocks, shrinking drops rows and columns). Parts
// of `dst` outside `to`, and pixels whose source lies outside `from`, are left alone. A key
// colour, when given, is skipped wherever it occurs in the source. The answer is the rectangle
// the copy noted as changed in `to` (see Bitmap::NoteChange), empty when it drew nothing.
Rect CopyRect(Bitmap& to, const Rect& dst, const Bitmap& from, const Rect& src,
              std::optional<Color> transparent = std::nullopt);

// Blends `image` into `dest` through the 8-bit opacity `mask`, with the image's top-left corner at
// `pos`: d := ((255 - a) * d + a * s) div 255 for blue, green and red; a = 0 leaves d alone; the
// fourth byte of d is never changed. The mask is read in the image's coordinates; pixels the mask
// does not cover are left alone, so a mask smaller than the image never causes a read outside
// it, and a mask that is not 8-bit blends nothing. Dest becomes 32-bit; an 8-bit image is read
// through its palette and itself left as it is. When the image lies wholly outside dest nothing
// changes, not even dest's pixel format.
void BlendMasked(Bitmap& dest, Point pos, const Bitmap& image, const Bitmap& mask);
// The same with rectangle `part` of `source` as the image (the part must lie inside `source`,
// or nothing is blended): a piece of a picture blended as it is, without copying it out first.
void BlendMaskedPart(Bitmap& dest, Point pos, const Bitmap& source, const Rect& part,
                     const Bitmap& mask);

// CopyRect(to, copy, from, copy) and then BlendMaskedPart(to, part's top-left, from, part, mask)
// in one pass over the rows, for the wipe, whose strips lie side by side: `copy` ends where `part`
// begins, both span the same rows and lie inside both pictures, `part` has the mask's size, and
// both pictures are 32-bit. Then the answer is true; otherwise nothing changes and it is false.
bool CopyThenBlendMaskedPart(Bitmap& to, const Rect& copy, const Bitmap& from, const Rect& part,
                             const Bitmap& mask);

// Multiplies blue, green and red of every pixel of rectangle `r` (clipped) of `pic` by
// grey / 255, truncating: with grey 80 a channel of 255 becomes 80 and 100 becomes 31.
void ShadePixels(Bitmap& pic, const Rect& r, int grey);

}  // namespace ostaveen
