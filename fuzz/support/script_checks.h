// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The script's text layer held to its rules by independent readings of them: the split into
// lines, and the reading of a Value as a number.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostaveen::fuzz {

// Checks `lines` against the split rule: the text ends at its first NUL; CR, LF and CR LF each
// end a line; a last line without a line end is a line; an ending line end adds no empty line.
void CheckSplit(std::span<const std::uint8_t> text, const std::vector<std::string>& lines);

// A Value read by the number rule, written apart from the game's own reader: optional spaces,
// an optional sign, decimal digits or hexadecimal ones after "$", "x", "X", "0x" or "0X" (eight
// significant at most, a 32-bit pattern the sign negates), nothing after them; anything else, and
// a decimal outside the 32-bit range, reads as 0.
std::int32_t ReferenceNumber(std::string_view value);

}  // namespace ostaveen::fuzz
