// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the BMP decoder on any bytes, every picture it gives checked against its headers.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/bmp_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostaveen::fuzz::DecodeAndCheck({data, size}, ostaveen::fuzz::Thoroughness::Everything);
  return 0;
}
