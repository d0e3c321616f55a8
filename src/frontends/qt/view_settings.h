// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own settings kept between runs: the zoom, fullscreen, and where the window stood.
// They live in the user's settings folder (ostaveen/ostaveen.ini under it, through QSettings);
// the game's own settings (sound, CG speed) are not kept and start from their defaults.
#pragma once

#include <QPoint>
#include <optional>

namespace ostaveen {

struct ViewSettings {
  std::optional<int> Zoom;  // the windowed zoom, 1-4; none before the first run
  bool FullScreen = false;
  std::optional<QPoint> Position;  // the window's frame, top-left, in the desktop's coordinates

  // What the last run left; values out of range read as none.
  static ViewSettings Load();
  static void SaveZoom(int zoom);
  static void SaveFullScreen(bool on);
  static void SavePosition(QPoint topLeft);
};

}  // namespace ostaveen
