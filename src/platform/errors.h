// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error that bad data raises in the game core. It never ends the program: one handler at
// the event boundary (every timer tick, mouse event and menu command) catches it, reports it and
// lets the game go on. Broken invariants of our own code are assertions, not GameErrors.
#pragma once

#include <stdexcept>
#include <string>

namespace ostaveen {

class GameError : public std::runtime_error {
 public:
  explicit GameError(const std::string& what) : std::runtime_error(what) {}
};

// A BMP that cannot be read correctly (truncated, absurd sizes, bad RLE, unknown format...).
class InvalidBitmapError : public GameError {
 public:
  explicit InvalidBitmapError(const std::string& why)
      : GameError("Bitmap image is not valid: " + why) {}
};

// A file that cannot be opened or read.
class FileError : public GameError {
 public:
  using GameError::GameError;
};

// A script line asked for beyond the end of the list.
class ListIndexError : public GameError {
 public:
  explicit ListIndexError(long long index)
      : GameError("List index out of bounds (" + std::to_string(index) + ")") {}
};

}  // namespace ostaveen
