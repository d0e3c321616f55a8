// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/front_end.h"

#include <QtGlobal>
#include <iostream>

#if OSTAVEEN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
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
#if OSTAVEEN_HAVE_FONTCONFIG
  // fontconfig keeps the configuration it loads as the current one, and Qt's font database
  // starts from FcInit too, which then has nothing left to do.
  reader_ = std::thread([] { FcInit(); });
#endif
}

}  // namespace ostaveen::qt
