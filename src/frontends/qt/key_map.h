// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's keys, and the two questions about the game's screen they need: is this a screen
// where a click anywhere does the same thing (so Space and Enter may stand for it), and is a
// story page showing (so the backlog may open). The game itself has no keyboard: every key here
// either stands for a left click, chooses a menu item as the player would, or works the window.
#pragma once

#include <Qt>
#include <array>

namespace ostaveen {

class Game;

enum class KeyCommand {
  None,
  Click,        // Space, Enter: a left click at the picture's centre; closes the backlog
  Older,        // Page Up, Up: opens the backlog on a story page; older pages in it
  Newer,        // Page Down, Down: newer pages in the backlog, past the newest it closes
  Escape,       // Esc: closes the backlog, else leaves fullscreen
  FullScreen,   // F11: fullscreen on and off
  MenuBar,      // F10: the menu bar while fullscreen
  About,        // F1: "バージョン情報"
  CloseWindow,  // Ctrl+Q: as the window's close box
};

struct KeyBinding {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  KeyCommand Command;
};

// Every key the window answers (the README lists the same).
inline constexpr std::array kKeyBindings{
    KeyBinding{Qt::Key_Space, Qt::NoModifier, KeyCommand::Click},
    KeyBinding{Qt::Key_Return, Qt::NoModifier, KeyCommand::Click},
    KeyBinding{Qt::Key_Enter, Qt::NoModifier, KeyCommand::Click},  // the keypad's Enter
    KeyBinding{Qt::Key_PageUp, Qt::NoModifier, KeyCommand::Older},
    KeyBinding{Qt::Key_Up, Qt::NoModifier, KeyCommand::Older},
    KeyBinding{Qt::Key_PageDown, Qt::NoModifier, KeyCommand::Newer},
    KeyBinding{Qt::Key_Down, Qt::NoModifier, KeyCommand::Newer},
    KeyBinding{Qt::Key_Escape, Qt::NoModifier, KeyCommand::Escape},
    KeyBinding{Qt::Key_F11, Qt::NoModifier, KeyCommand::FullScreen},
    KeyBinding{Qt::Key_F10, Qt::NoModifier, KeyCommand::MenuBar},
    KeyBinding{Qt::Key_F1, Qt::NoModifier, KeyCommand::About},
    KeyBinding{Qt::Key_Q, Qt::ControlModifier, KeyCommand::CloseWindow},
};

// The command of a key press; None for any other key or modifier.
KeyCommand KeyCommandOf(int key, Qt::KeyboardModifiers modifiers);

// The screens, in the state they are in, whose press and release handlers do not look at the
// pointer's position, so a click at the picture's centre is as good as a click anywhere:
//   5  the CG viewer (a press ends the picture);
//   6  the story scene's pages (a release shows the next page);
//   7  the end of the trial (a press clicks, the release goes back to the title);
//   9  the outcome over the board, cleared or stuck (a press stops the blink, the release goes on);
//   13 the briefing before a puzzle, the lost picture after one, and the free game's outcome
//      (any press there counts as the one button); not the retry offer, which has buttons.
// Everywhere else a click means the button under it; the stage clear screen (10) too, whose
// buttons lie at the centre.
bool ClickAnywhereScreen(const Game& game);

// A story scene waiting for a click on a page it has shown: the backlog may open.
bool OnStoryPage(const Game& game);

}  // namespace ostaveen
