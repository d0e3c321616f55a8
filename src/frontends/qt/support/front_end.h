// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small Qt services that both front ends (the window and the headless replay) and the tools
// share: CP932 text as a QString, and keeping Qt's desktop notes off standard error. The clock's
// seed of a deal is plain C++ (frontends/common/deal_seed.h).
#pragma once

#include <QString>
#include <string_view>

namespace ostaveen::qt {

QString FromSjis(std::string_view textSjis);

// Standard error carries the program's own one-line reports; only Qt's critical and fatal
// messages still reach it.
void KeepQtNotesOffStderr();

}  // namespace ostaveen::qt
