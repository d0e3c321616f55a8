// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test support for the window's repaints: after every event, every pixel of the screen image
// that is not what the window showed after the event before must lie in a rectangle the game
// noted, or the window, which repaints only those, would go on showing the old pixel.
#pragma once

#include <cstring>
#include <string>

#include "platform/bitmap.h"

namespace ostaveen::testing {

class ScreenChangeCheck {
 public:
  // Call after every event (the headless host's OnScreenChanged), with `what` naming it.
  void AfterEvent(Bitmap& screen, const std::string& what) {
    if (!shown_.Empty() && screen.Width() == shown_.Width() && screen.Height() == shown_.Height() &&
        screen.Format() == PixelFormat::Bgrx32 && shown_.Format() == PixelFormat::Bgrx32) {
      for (int y = 0; y < screen.Height() && fault_.empty(); ++y) {
        if (std::memcmp(screen.Row(y), shown_.Row(y), screen.Stride()) == 0) continue;
        for (int x = 0; x < screen.Width(); ++x) {
          if ((screen.PixelAt(x, y) != shown_.PixelAt(x, y)) && !Noted(screen, x, y)) {
            fault_ = what + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") changed outside every noted rectangle";
            break;
          }
        }
      }
    }
    ++events_;
    shown_ = screen;
    screen.ForgetChanges();
  }
  // The first pixel that changed unnoted, or nothing.
  const std::string& Fault() const { return fault_; }
  int Events() const { return events_; }

 private:
  static bool Noted(const Bitmap& screen, int x, int y) {
    for (const Rect& r : screen.Changes())
      if (r.Contains(x, y)) return true;
    return false;
  }
  Bitmap shown_;
  std::string fault_;
  int events_ = 0;
};

}  // namespace ostaveen::testing
