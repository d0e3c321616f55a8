// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four sound effects, synthesised: short enough to sit under a click, 16-bit mono PCM.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "demo/demo_internal.h"
#include "platform/errors.h"

namespace ostaveen::demo {
namespace {

constexpr int kRate = 22050;

struct Note {
  double startS, lengthS, hz, gain;
};

// Sine notes with a quick attack and an exponential fade, plus a few overtones for body.
std::vector<double> Render(const std::vector<Note>& notes, double totalS, double decayPerS,
                           bool square) {
  std::vector<double> mix(std::size_t(totalS * kRate), 0.0);
  for (const Note& n : notes) {
    const int first = int(n.startS * kRate);
    const int count = int(n.lengthS * kRate);
    for (int i = 0; i < count && first + i < int(mix.size()); ++i) {
      const double t = double(i) / kRate;
      const double attack = std::min(1.0, t / 0.004);
      const double release = std::min(1.0, (n.lengthS - t) / 0.01);
      const double env = attack * std::max(0.0, release) * std::exp(-decayPerS * t);
      const double phase = 2 * std::numbers::pi * n.hz * t;
      double wave = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
      if (square) wave = std::sin(phase) >= 0 ? 0.8 : -0.8;
      mix[std::size_t(first + i)] += n.gain * env * wave;
    }
  }
  return mix;
}

std::vector<std::uint8_t> Wav(const std::vector<double>& samples) {
  std::vector<std::uint8_t> out;
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
  };
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  put(36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(dataBytes, 4);
  for (double s : samples) {
    const double clipped = std::clamp(s, -1.0, 1.0);
    put(std::uint32_t(std::uint16_t(std::int16_t(std::lround(clipped * 30000)))), 2);
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> DemoWav(int effect) {
  switch (effect) {
    case 1:  // click: a bright, very short tick
      return Wav(Render({{0, 0.045, 1760, 0.5}}, 0.05, 60, false));
    case 2:  // tile: a soft wooden "pon"
      return Wav(Render({{0, 0.09, 880, 0.45}, {0, 0.09, 1320, 0.15}}, 0.1, 35, false));
    case 3:  // start: a rising four-note jingle
      return Wav(Render({{0.00, 0.12, 523.25, 0.4},
                         {0.10, 0.12, 659.25, 0.4},
                         {0.20, 0.12, 783.99, 0.4},
                         {0.30, 0.22, 1046.5, 0.45}},
                        0.52, 6, false));
    case 4:  // refusal: two low buzzes
      return Wav(Render({{0, 0.09, 146.8, 0.25}, {0.12, 0.11, 138.6, 0.25}}, 0.24, 8, true));
    default:
      throw GameError("no such sound effect");
  }
}

}  // namespace ostaveen::demo
