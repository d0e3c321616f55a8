// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the desktop knows the game: its application id (the name of its .desktop file, icon and
// metainfo) and its icon, built into the program from the files the build draws for the icon
// theme. Qt Gui only; nothing of the game core.
#pragma once

#include <QIcon>

namespace ostaveen::qt {

inline constexpr const char* kApplicationId = OSTAVEEN_APP_ID;

// The icon in every size the build draws (16 to 256 pixels).
QIcon GameIcon();

}  // namespace ostaveen::qt
