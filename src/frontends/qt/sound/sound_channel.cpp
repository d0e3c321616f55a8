// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module itself: the channel on QSoundEffect, one effect per file, kept once made.

#include <QSoundEffect>
#include <QUrl>
#include <map>

#include "frontends/qt/sound/sound_channel.h"

namespace ostaveen::qt {
namespace {

class EffectChannel : public SoundChannel {
 public:
  explicit EffectChannel(QObject* parent) : parent_(parent) {}

  void Play(const QString& absolutePath) override {
    QSoundEffect*& effect = effects_[absolutePath];
    if (!effect) {
      effect = new QSoundEffect(parent_);
      effect->setSource(QUrl::fromLocalFile(absolutePath));
    }
    // One channel: a new sound cuts off the one still playing. Without an audio device the
    // effect simply stays silent.
    if (playing_ && playing_ != effect) playing_->stop();
    effect->stop();
    effect->play();
    playing_ = effect;
  }

 private:
  QObject* parent_;
  std::map<QString, QSoundEffect*> effects_;
  QSoundEffect* playing_ = nullptr;
};

}  // namespace
}  // namespace ostaveen::qt

extern "C" Q_DECL_EXPORT ostaveen::qt::SoundChannel* ostaveen_make_sound_channel(QObject* parent) {
  return new ostaveen::qt::EffectChannel(parent);
}
