// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bridges between the core's Bitmap and Qt's QImage, for PNG output and for tests that compare
// pictures. Used by the front ends and the tools, never by the core.
#pragma once

#include <QImage>
#include <filesystem>

#include "platform/bitmap.h"

namespace ostaveen::qt {

// A copy of the picture as a 32-bit RGB image (Indexed8 goes through its palette).
QImage ToQImage(const Bitmap& bitmap);
// The image as a Bgrx32 Bitmap (alpha is dropped).
Bitmap FromQImage(const QImage& image);
enum class PngCompression {
  Small,  // zlib's default level: pictures that are kept (extracted from the archive)
  Fast,   // a quick level: test artefacts such as replay screenshots
};
// Writes the picture as a PNG file; false when the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file,
             PngCompression compression = PngCompression::Small);

}  // namespace ostaveen::qt
