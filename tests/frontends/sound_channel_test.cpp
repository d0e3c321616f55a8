// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's sound channel comes from its own module, found beside the program and loaded
// with the first sound; a sound plays (silently, without an audio device) and a missing file is
// no error.
#include <gtest/gtest.h>

#include <QLibrary>

#include "frontends/qt/sound/sound_channel.h"
#include "frontends/window_fixture.h"

namespace ostaveen::testing {
namespace {

TEST(SoundChannel, TheModuleLoadsBesideTheProgramAndPlays) {
  if (!EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application object exists";
  QObject owner;
  auto channel = qt::LoadSoundChannel(&owner);
  ASSERT_NE(channel, nullptr);
  EXPECT_TRUE(QLibrary(QCoreApplication::applicationDirPath() + "/ostaveen-sound").isLoaded());
  DataDir dir;
  channel->Play(QString::fromStdString((dir.Root() / "data" / "wav" / "01.wav").string()));
  channel->Play(QString::fromStdString((dir.Root() / "data" / "wav" / "none.wav").string()));
  QApplication::processEvents();
}

}  // namespace
}  // namespace ostaveen::testing
