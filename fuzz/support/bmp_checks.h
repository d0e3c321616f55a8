// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The BMP decoder held to its promises (bmp_decoder.h), for the targets that feed it pictures.
#pragma once

#include <cstdint>
#include <span>

namespace ostaveen::fuzz {

// Decodes `data` and checks the picture against its headers: bad input may only be refused with
// InvalidBitmapError (and then ReadBmpInfo may refuse it too or not); a picture decodes only when
// its headers read, and has the headers' width and height, Indexed8 with 256 palette entries for
// 8-bit pictures (uncompressed or RLE8), Bgrx32 otherwise. The thorough check also looks at
// every pixel (a Bgrx32 pixel's fourth byte is 0) and decodes a second time, which must give the
// same picture. Returns whether the picture decoded.
enum class Thoroughness { Headers, Everything };
bool DecodeAndCheck(std::span<const std::uint8_t> data, Thoroughness how);

}  // namespace ostaveen::fuzz
