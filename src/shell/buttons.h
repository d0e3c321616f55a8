// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two pieces of button state that the mouse routing and every screen share: the button
// taken at the last left press, and which buttons of the current screen respond. Plain data:
// the routing sets PressedButton to 0 before a press and after a release; the screens set it
// to what their hit test found and turn it into the number of the piece they act on.
#pragma once

#include <cstdint>

#include "platform/one_based.h"

namespace ostaveen {

struct Buttons {
  int PressedButton = 0;                     // 0 = none or not a button
  OneBased<std::uint8_t, 12> ButtonEnabled;  // 1 when button k of the current screen responds

  void DisableAll() { ButtonEnabled.Fill(0); }
};

}  // namespace ostaveen
