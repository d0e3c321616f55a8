// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/front_end.h"

#include <QtGlobal>
#include <iostream>
#include <system_error>

#if defined(__unix__) && !defined(__APPLE__)
#include <dlfcn.h>
#define OSTAVEEN_FIND_FONTCONFIG 1
#else
#define OSTAVEEN_FIND_FONTCONFIG 0
#endif

#include "platform/sjis.h"

namespace ostaveen::qt {

QString FromSjis(std::string_view textSjis) {
  return QString::fromStdString(sjis::ToUtf8(textSjis));
}

void KeepQtNotesOffStderr() {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg || type == QtCriticalMsg)
      std::cerr << "qt: " << text.toStdString() << "\n";
  });
}

FontConfigurationRead::FontConfigurationRead() {
#if OSTAVEEN_FIND_FONTCONFIG
  // fontconfig is Qt's own library here, already loaded with it: found by name rather than
  // linked, so the program needs nothing more than Qt does. FcInit keeps the configuration it
  // reads as the current one, and Qt's font database starts with FcInit too, which then has
  // nothing left to do.
  using Init = int (*)();
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (!init) return;
  try {
    reader_ = std::thread(init);
  } catch (const std::system_error&) {
    // No thread to be had: Qt reads the configuration itself, as it would have.
  }
#endif
}

}  // namespace ostaveen::qt
