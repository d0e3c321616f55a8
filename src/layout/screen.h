// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one picture everything is played on: its size in pixels. Plain constants.
#pragma once

#include "platform/geometry.h"

namespace ostaveen {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr Rect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};

}  // namespace ostaveen
