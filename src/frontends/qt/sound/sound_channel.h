// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's one sound channel: a WAV file played asynchronously, a new sound cutting off the
// one still playing. It is a module of its own (ostaveen-sound, Qt Multimedia behind it) that
// the window loads with the first sound it plays: Qt Multimedia and the audio and network
// libraries it brings take 2.6 MB and several milliseconds to load, which a game played without
// sound, and the replay, never pay.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace ostaveen::qt {

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void Play(const QString& absolutePath) = 0;
};

// The module's one entry point, by this name: a channel whose sounds are children of `parent`.
using MakeSoundChannel = SoundChannel* (*)(QObject* parent);
constexpr const char* kMakeSoundChannel = "ostaveen_make_sound_channel";

// Loads the module (beside the program, as in the build folder, or where it is installed) and
// makes a channel; none when the module cannot be found or loaded (the game then stays silent,
// as it does without an audio device).
std::unique_ptr<SoundChannel> LoadSoundChannel(QObject* parent);

}  // namespace ostaveen::qt
