// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pixel_store_blocks.h"

#include <cstring>

namespace ostaveen {

void* NewZeroedPixels(std::size_t bytes) {
  void* block = ::operator new[](bytes, kPixelLine);
  std::memset(block, 0, bytes);
  return block;
}

}  // namespace ostaveen
