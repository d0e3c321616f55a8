// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/view_settings.h"

#include <QSettings>

#include "frontends/qt/view_scale.h"

namespace ostaveen {

namespace {

// An INI file in the user's settings folder, so a test can move the folder with
// QSettings::setPath and never touch the player's own.
struct Store : QSettings {
  Store() : QSettings(QSettings::IniFormat, QSettings::UserScope, "ostaveen", "ostaveen") {}
};

constexpr const char* kZoom = "view/zoom";
constexpr const char* kFullScreen = "view/fullscreen";
constexpr const char* kPosition = "view/position";

}  // namespace

ViewSettings ViewSettings::Load() {
  Store s;
  ViewSettings v;
  bool ok = false;
  const int zoom = s.value(kZoom).toInt(&ok);
  if (ok && zoom >= 1 && zoom <= view::kMaxFactor) v.Zoom = zoom;
  v.FullScreen = s.value(kFullScreen, false).toBool();
  const QVariant pos = s.value(kPosition);
  if (pos.canConvert<QPoint>() && pos.isValid()) v.Position = pos.toPoint();
  return v;
}

void ViewSettings::SaveZoom(int zoom) {
  Store().setValue(kZoom, zoom);
}

void ViewSettings::SaveFullScreen(bool on) {
  Store().setValue(kFullScreen, on);
}

void ViewSettings::SavePosition(QPoint topLeft) {
  Store().setValue(kPosition, topLeft);
}

}  // namespace ostaveen
