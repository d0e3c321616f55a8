// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game object: the main form's components and all game-wide state, grouped by the room that
// owns it. There is no global state anywhere in the core, so a test can create as many games as
// it likes. Every event from the front end (timer tick, mouse event, menu command) enters through
// the boundary below, which catches the errors that bad data raises, reports them and goes on.
#pragma once

#include <filesystem>
#include <string>

#include "assets/cg_viewer.h"
#include "assets/drawing.h"
#include "assets/resources.h"
#include "assets/sound.h"
#include "platform/host.h"
#include "puzzle/board_model.h"
#include "puzzle/board_screens.h"
#include "puzzle/play_loop.h"
#include "puzzle/test_menu.h"
#include "scenario/character_animation.h"
#include "scenario/script_store.h"
#include "scenario/story_player.h"
#include "screens/briefing.h"
#include "screens/demo_end.h"
#include "screens/free_game.h"
#include "screens/gallery.h"
#include "screens/message_windows.h"
#include "screens/stage_clear.h"
#include "screens/stage_model.h"
#include "screens/stage_select.h"
#include "screens/title.h"
#include "shell/form.h"
#include "shell/input.h"
#include "shell/screen_machine.h"

namespace ostaveen {

enum class MouseButton { Left, Right, Middle };

class Game {
 public:
  // `dataRoot` is the folder that holds data/ (the game's files are named relative to it).
  explicit Game(Host& host, std::filesystem::path dataRoot = ".");
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  Host& host;
  const std::filesystem::path dataRoot;

  // Rooms, in the order they are built: the form first (its timers are created in the order
  // Cha_Timer, CG_Timer, J_Timer, Shi_Timer, Ani_Timer, Text_Timer).
  Form form;
  ScreenMachine screen;
  Input input;
  Resources res;
  Drawing draw;
  Sound sound;
  CgViewer cg;
  ScriptStore script;
  StoryPlayer story;
  Animation anim;
  BoardModel board;
  PlayLoop play;
  TestMenu testMenu;
  Stages stages;
  MessageWindows msg;
  // The screens, besides the CG viewer and the story player above.
  OpeningScreen opening;
  TitleScreen title;
  GalleryScreen gallery;
  BoardScreen boardScreen;
  StageSelectScreen select;
  DemoEndScreen demoEnd;
  GalleryItemScreen galleryItem;
  OutcomeScreen outcome;
  ResultScreen result;
  BriefingScreen briefing;
  BoardResumedScreen boardResumed;
  FreeGameScreen freeGame;

  // The event boundary. Each runs one event and reports an error that escapes it.
  void Start();  // the form's creation (FormCreate)
  void Tick(Timer& timer);
  void MouseDown(MouseButton button, int x, int y);
  void MouseUp(MouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void MenuClick(MenuItem& item);
  void Close();  // the window's close box, or the game closing itself
  bool Closed() const { return closed_; }

  // The path of a file the game names relative to its current directory ("data/pela_t.red").
  std::filesystem::path PathOf(std::string_view gameName) const { return dataRoot / gameName; }

 private:
  friend class Form;
  template <typename F>
  void Guard(F&& event);
  bool closed_ = false;
};

}  // namespace ostaveen
