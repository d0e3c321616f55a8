// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arrays that the game indexes from 1 (ButtonEnabled[1..12], GroupState[1..7], ...), so code can
// keep the game's own numbering. Index 0 and anything past N are programming errors (asserted);
// indexes that come from data go through Get(), which answers a default instead.
#pragma once

#include <array>
#include <cassert>

namespace ostaveen {

template <typename T, int N>
class OneBased {
 public:
  static constexpr int Size = N;
  T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return items_[std::size_t(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return items_[std::size_t(i - 1)];
  }
  T Get(int i, T fallback = T{}) const {
    return InRange(i) ? items_[std::size_t(i - 1)] : fallback;
  }
  static constexpr bool InRange(int i) { return i >= 1 && i <= N; }
  void Fill(const T& v) { items_.fill(v); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  friend bool operator==(const OneBased&, const OneBased&) = default;

 private:
  std::array<T, N> items_{};
};

}  // namespace ostaveen
