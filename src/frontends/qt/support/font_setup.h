// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fingerprint of the font set-up that a replay's prepared text is kept under
// (frontends/common/text_store.h), as far as a program can see it: Qt's version and platform
// and the variables Qt, fontconfig and FreeType read, then one line per file or folder with its
// size, modification time and inode: the program's file and its Qt module, the libraries that
// shape and render glyphs, fontconfig's configuration files and their folders, its font folders
// (a font installed or removed changes its folder's time), and the places a user's own
// configuration and fonts would go. Needs a QGuiApplication.
#pragma once

#include <string>

namespace ostaveen::qt {

// The fingerprint's first lines for the Qt that is running (see FontSetupLines).
std::string QtSetupLines();

// The whole fingerprint. Asks fontconfig for its lists, so the configuration is read first if it
// is not yet; empty where fontconfig cannot be asked.
std::string FontSetupFingerprint();

}  // namespace ostaveen::qt
