// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a front end gives the game core (the Qt window, or the headless replay on a virtual clock):
// scheduling of the form's timers, text drawing onto a Bitmap, playing a WAV file on one channel,
// a modal message box, the report of an error caught at the event boundary, the deal's seed,
// closing the window, and notice that the screen image or a menu item changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/menu_item.h"
#include "platform/timer.h"

namespace ostaveen {

// The font and brush of one canvas, as the game's font presets leave them.
struct FontState {
  std::string NameSjis;  // the face asked for, e.g. "ＭＳ ゴシック" in CP932
  int SizePt = 12;       // points at 96 dpi (12 pt = 16 px)
  Color TextColor = RGB(255, 255, 255);
  bool SolidBrush = false;  // true: the text's cell box is painted with BrushColor behind it
  Color BrushColor = RGB(0, 0, 0);
  friend bool operator==(const FontState&, const FontState&) = default;
};

class Host : public TimerScheduler, public MenuObserver {
 public:
  // Draws one line of CP932 text with its top-left corner at (x, y) onto a Bgrx32 bitmap.
  virtual void TextOut(Bitmap& target, int x, int y, std::string_view textSjis,
                       const FontState& font) = 0;
  // Plays a WAV file asynchronously on the one channel (cutting off what still plays). `file` is
  // the path to open, `gameName` the name the game gives it (e.g. "data/wav/01.wav").
  virtual void PlaySound(int effectNo, const std::filesystem::path& file,
                         std::string_view gameName) = 0;
  // A modal message box with CP932 text; returns when it has been answered.
  virtual void ShowMessage(std::string_view textSjis) = 0;
  // An error that reached the default error handler (UTF-8 text).
  virtual void ReportError(std::string_view textUtf8) = 0;
  // The seed for the next deal: fixed with --seed, otherwise from the clock, new at every call.
  virtual std::uint64_t DealSeed() = 0;
  // The form has closed: the front end ends the program.
  virtual void FormClosed() = 0;
  // The screen image may have changed (called once after every handled event).
  virtual void ScreenChanged() = 0;
};

}  // namespace ostaveen
