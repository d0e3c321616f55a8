// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/front_end.h"

#include <QtGlobal>
#include <iostream>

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

}  // namespace ostaveen::qt
