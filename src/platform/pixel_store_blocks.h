// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The blocks a new black picture's pixels start in. A block begins on a cache line and is freed
// with ::operator delete[](block, kPixelLine), as every pixel store's block is. The game's own
// definition (pixel_store_blocks.cpp) takes a block and clears it; the fuzz programs put their
// block pool's in its place, which hands out a block it already knows to be zero.
#pragma once

#include <cstddef>
#include <new>

namespace ostaveen {

inline constexpr std::align_val_t kPixelLine{64};

// `bytes` (more than 0) zero bytes; throws std::bad_alloc as operator new does.
void* NewZeroedPixels(std::size_t bytes);

}  // namespace ostaveen
