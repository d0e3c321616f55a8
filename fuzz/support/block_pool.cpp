// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Large blocks kept for the next run, in the libFuzzer programs only. AddressSanitizer gives
// every block of 128 KB or more fresh pages from the system and returns them when it is freed,
// so each 640 x 480 picture a run makes (the screen, the back buffer, a decoded background) costs
// its pages' first touch again; on a virtual machine that is about 2 ms a picture, more than
// whole runs should take. A smaller block comes back only after its turn in the sanitizer's
// quarantine, long out of the caches: the form's first picture (305 x 81) cost a third of what
// clearing the whole screen does, so blocks from 64 KB on are kept too. These operators keep
// freed large blocks by size, poisoned while they wait, so a read or write through a stale
// pointer is still reported (as use-after-poison), and hand them out again for a block of the
// same size; deleting one twice still ends the run. Every large block begins on a cache line,
// so the pictures' pixels, which ask for that alignment, are kept too. Smaller blocks, and
// blocks with a larger alignment, go to the sanitizer's allocator as before; a block in use is
// the program's alone, so the leak checker still sees a large block that nobody frees.
//
// Every run makes its black pictures again (the form's first one, the screen, the back buffer),
// and clearing them was a sixth of a run, most of it in waiting for the block's lines: a block
// kept since the last run has left the caches. The pool knows which of its blocks are zero: a
// block handed out for a black picture is cleared when it comes back, while the run's drawing
// still holds most of it in the caches, and the next black picture of that size takes it as it
// is. Blocks taken as they come are kept as they are, and preferred for pixels taken as they come.
#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "platform/pixel_store_blocks.h"

namespace {

constexpr std::size_t kLarge = 64 * 1024;
constexpr std::size_t kLargeAlignment = 64;  // a cache line: what the pixel storage asks for
constexpr int kSizes = 96;  // distinct sizes kept: every archive slot's, the screens' and more
constexpr int kBlocksPerSize = 8;
constexpr std::size_t kMostKept = std::size_t(256) << 20;  // bytes waiting in the pool at most
constexpr int kBlackOut = 16;  // black pictures' blocks in use that the pool follows at most

struct Size {
  std::size_t Bytes = 0;
  int Count = 0;
  void* Blocks[kBlocksPerSize] = {};
  bool Zero[kBlocksPerSize] = {};  // known to hold only zero bytes
};

struct Pool {
  std::mutex Lock;
  Size Sizes[kSizes];
  std::size_t Kept = 0;
  int NextEvicted = 0;  // the sizes take turns at making room
  // The blocks in use that were handed out zero: they come back to be cleared.
  void* BlackOut[kBlackOut] = {};
};

// Frees the blocks kept of one size, to make room for another size or for more bytes. Without
// this, sizes seen once (the archive target cuts pictures at any length) would hold every place
// for good and nothing more would be kept.
Size& MakeRoom(Pool& p) {
  Size& s = p.Sizes[p.NextEvicted];
  p.NextEvicted = (p.NextEvicted + 1) % kSizes;
  for (int i = 0; i < s.Count; ++i) {
    ASAN_UNPOISON_MEMORY_REGION(s.Blocks[i], s.Bytes);
    std::free(s.Blocks[i]);
  }
  p.Kept -= s.Bytes * std::size_t(s.Count);
  s.Count = 0;
  return s;
}

Pool& ThePool() {
  static Pool* pool = new (std::malloc(sizeof(Pool))) Pool;  // never freed: outlives every block
  return *pool;
}

// Clears a block of the pool's own. Not through the sanitizer's memset, which first reads the
// block's shadow, an eighth of its size, to check a range the pool knows to be its own.
__attribute__((no_sanitize("address", "undefined"))) void Clear(void* block, std::size_t bytes) {
#if defined(__x86_64__)
  asm volatile("rep stosb" : "+D"(block), "+c"(bytes) : "a"(0) : "memory");
#else
  std::memset(block, 0, bytes);
#endif
}

// A kept block of `bytes`, unpoisoned, or null; `zero` tells whether it is known zero. A zero
// one is preferred when `wantZero`, one that is not otherwise, so none is cleared for nothing.
void* Take(std::size_t bytes, bool wantZero, bool& zero) {
  Pool& p = ThePool();
  std::lock_guard<std::mutex> hold(p.Lock);
  for (Size& s : p.Sizes) {
    if (s.Bytes != bytes || s.Count == 0) continue;
    int pick = s.Count - 1;
    for (int i = 0; i < s.Count; ++i)
      if (s.Zero[i] == wantZero) pick = i;
    void* block = s.Blocks[pick];
    zero = s.Zero[pick];
    --s.Count;
    s.Blocks[pick] = s.Blocks[s.Count];
    s.Zero[pick] = s.Zero[s.Count];
    p.Kept -= bytes;
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    return block;
  }
  return nullptr;
}

bool Keep(void* block, std::size_t bytes, bool zero) {
  Pool& p = ThePool();
  std::lock_guard<std::mutex> hold(p.Lock);
  for (int i = 0; i < kSizes && p.Kept + bytes > kMostKept; ++i) MakeRoom(p);
  if (p.Kept + bytes > kMostKept) return false;
  Size* slot = nullptr;
  for (Size& s : p.Sizes) {
    if (s.Bytes == bytes && s.Count < kBlocksPerSize) {
      slot = &s;
      break;
    }
    if (!slot && s.Count == 0) slot = &s;
  }
  if (!slot) slot = &MakeRoom(p);
  if (slot->Bytes != bytes && slot->Count != 0) return false;
  slot->Bytes = bytes;
  slot->Zero[slot->Count] = zero;
  slot->Blocks[slot->Count++] = block;
  p.Kept += bytes;
  ASAN_POISON_MEMORY_REGION(block, bytes);
  return true;
}

// Follows a black picture's block until it comes back. When too many are out already, this one
// comes back as any other block does and is cleared at its next black picture.
void FollowBlack(void* block) {
  Pool& p = ThePool();
  std::lock_guard<std::mutex> hold(p.Lock);
  for (void*& out : p.BlackOut) {
    if (out != nullptr) continue;
    out = block;
    return;
  }
}

// Whether the block was handed out zero; it is followed no more.
bool WasBlack(void* block) {
  Pool& p = ThePool();
  std::lock_guard<std::mutex> hold(p.Lock);
  for (void*& out : p.BlackOut) {
    if (out != block) continue;
    out = nullptr;
    return true;
  }
  return false;
}

void* NewLarge(std::size_t bytes) {
  // Exactly `bytes` long, so a read one past the end is still reported.
  void* block = nullptr;
  return posix_memalign(&block, kLargeAlignment, bytes) == 0 ? block : nullptr;
}

void* Allocate(std::size_t bytes) {
  if (bytes >= kLarge) {
    bool zero = false;
    if (void* block = Take(bytes, false, zero)) return block;
    return NewLarge(bytes);
  }
  return std::malloc(bytes == 0 ? 1 : bytes);
}

void Release(void* block) noexcept {
  if (!block) return;
  // A block waiting in the pool is poisoned: deleting it again is a double delete.
  if (__asan_address_is_poisoned(block)) {
    std::fprintf(stderr, "block pool: a large block deleted twice at %p\n", block);
    std::abort();
  }
  const std::size_t bytes = __sanitizer_get_allocated_size(block);
  if (bytes >= kLarge) {
    const bool black = WasBlack(block);
    if (black) Clear(block, bytes);
    if (Keep(block, bytes, black)) return;
  }
  std::free(block);
}

// A delete that says the size: a small block goes straight back to the sanitizer, without the
// look-up of its size.
void ReleaseSized(void* block, std::size_t bytes) noexcept {
  if (bytes >= kLarge || __asan_address_is_poisoned(block)) return Release(block);
  std::free(block);
}

void* AllocateOrThrow(std::size_t bytes) {
  void* block = Allocate(bytes);
  if (!block) throw std::bad_alloc();
  return block;
}

void* AllocateAligned(std::size_t bytes, std::align_val_t align) noexcept {
  const std::size_t a = static_cast<std::size_t>(align);
  if (bytes >= kLarge && a <= kLargeAlignment) return Allocate(bytes);
  return std::aligned_alloc(a, (bytes + a - 1) / a * a);
}

}  // namespace

// A black picture's block: a kept one of its size known zero as it is, else one cleared now.
void* ostaveen::NewZeroedPixels(std::size_t bytes) {
  if (bytes < kLarge || static_cast<std::size_t>(kPixelLine) > kLargeAlignment) {
    void* block = ::operator new[](bytes, kPixelLine);
    std::memset(block, 0, bytes);
    return block;
  }
  bool zero = false;
  void* block = Take(bytes, true, zero);
  if (!block) block = NewLarge(bytes);
  if (!block) throw std::bad_alloc();
  if (!zero) Clear(block, bytes);
  FollowBlack(block);
  return block;
}

void* operator new(std::size_t n) {
  return AllocateOrThrow(n);
}
void* operator new[](std::size_t n) {
  return AllocateOrThrow(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return Allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return Allocate(n);
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete[](void* p) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t n) noexcept {
  ReleaseSized(p, n);
}
void operator delete[](void* p, std::size_t n) noexcept {
  ReleaseSized(p, n);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  Release(p);
}

void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = AllocateAligned(n, a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return operator new(n, a);
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(n, a);
}
void operator delete(void* p, std::align_val_t) noexcept {
  Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t n, std::align_val_t) noexcept {
  ReleaseSized(p, n);
}
void operator delete[](void* p, std::size_t n, std::align_val_t) noexcept {
  ReleaseSized(p, n);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  Release(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  Release(p);
}
