// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's keys: Space and Enter as a click at the picture's centre where a click anywhere
// does the same, F1 for the About box, Ctrl+Q as the close box.
#include <gtest/gtest.h>

#include "frontends/window_fixture.h"

namespace ostaveen::testing {
namespace {

class WindowKeys : public WindowTest {};

TEST_F(WindowKeys, SpaceAndEnterClickOnlyWhereAClickAnywhereDoesTheSame) {
  Open();
  ReachTitle();
  const std::string title = State();
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) Key(k);
  EXPECT_EQ(State(), title) << "the title's buttons want a click on them";

  ToOpeningScene();
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    const int before = game().story.ScriptPos;
    Key(k);
    EXPECT_GT(game().story.ScriptPos, before) << "key " << int(k);
    WaitTransition();
  }
}

TEST_F(WindowKeys, F1OpensTheAboutBoxAsTheMenuWould) {
  Open();
  Key(Qt::Key_F1);  // during the opening's wipe the game refuses it, as from the menu
  EXPECT_TRUE(Messages().empty());
  ReachTitle();
  Key(Qt::Key_F1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].startsWith(QString::fromUtf8("Ostaveen 体験版")))
      << Messages()[0].toStdString();
}

TEST_F(WindowKeys, CtrlQClosesTheWindowAsItsCloseBox) {
  Open();
  ReachTitle();
  Key(Qt::Key_Q);
  EXPECT_FALSE(game().Closed()) << "Q alone is no key of the window";
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(game().Closed());
  EXPECT_FALSE(window().isVisible());
}

}  // namespace
}  // namespace ostaveen::testing
