// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game object: it owns every room of the game and is the event boundary. There is no global
// state anywhere in the core, so a test can create as many games as it likes. Every event from
// the front end (timer tick, mouse event, menu command) enters through the boundary below, which
// catches what escapes the event, reports it and goes on: the errors that bad data raises as
// they are, anything else as an internal error of the game. The rooms get the rooms they use
// through their constructors; only the shell includes this header.
#pragma once

#include <filesystem>
#include <string>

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
#include "screens/cg_viewer.h"
#include "screens/demo_end.h"
#include "screens/free_game.h"
#include "screens/gallery.h"
#include "screens/message_windows.h"
#include "screens/stage_clear.h"
#include "screens/stage_model.h"
#include "screens/stage_select.h"
#include "screens/title.h"
#include "shell/buttons.h"
#include "shell/form.h"
#include "shell/form_events.h"
#include "shell/input.h"
#include "shell/screen_machine.h"

namespace ostaveen {

// How the boundary begins the report of an exception that is not a GameError: a fault of the
// game itself, never of its data.
constexpr std::string_view kInternalErrorPrefix = "Internal error of the game: ";

class Game {
 public:
  // `dataRoot` is the folder that holds data/ (the game's files are named relative to it).
  explicit Game(Host& host, std::filesystem::path dataRoot = ".");
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  Host& host;
  const std::filesystem::path dataRoot;

  // The rooms, each built after the rooms it uses. The few that also call a room built after
  // them (the screen machine, the animation, the board, the story player) take it by pointer;
  // no room uses another while it is being built.
  Form form;  // first: its timers are created in the order Cha, CG, J, Shi, Ani, Text
  Buttons buttons;
  ScriptStore script;
  Resources res;
  Drawing draw;
  Sound sound;
  Stages stages;
  ScreenMachine screen;
  FormEvents events;
  CgViewer cg;
  Animation anim;
  BoardModel board;
  PlayLoop play;
  GalleryParts galleryParts;
  GalleryItemScreen galleryItem;
  StoryPlayer story;
  MessageWindows msg;
  TitleScreen title;
  OpeningScreen opening;
  GalleryScreen gallery;
  BoardScreen boardScreen;
  StageSelectScreen select;
  DemoEndScreen demoEnd;
  OutcomeScreen outcome;
  ResultScreen result;
  BriefingScreen briefing;
  BoardResumedScreen boardResumed;
  FreeGameScreen freeGame;
  TestMenu testMenu;
  Input input;

  // The event boundary. Each runs one event and reports an error that escapes it.
  void Start();  // the form's creation (FormCreate)
  void Tick(Timer& timer);
  void MouseDown(MouseButton button, int x, int y);
  void MouseUp(MouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void MenuClick(MenuItem& item);
  void Close();  // the window's close box, or the game closing itself
  bool Closed() const { return events.Closed(); }

  // Work ahead, for a front end to run between events when it has nothing else to do (it is no
  // event: it reports nothing and changes nothing the game shows or says): the picture the next
  // event will likely read is decoded now. Running it or not, often or seldom, every event does
  // just what it would have done; it only finds that picture ready.
  void Idle();
  // Whether Idle has anything to do: a front end that runs it from its event loop can leave the
  // loop alone otherwise (the idle title wakes for nothing).
  bool IdleWorkWaiting();

 private:
  int PictureAhead();   // the screens' guess, none when it meets bad data
  bool RestoreAhead();  // the same for a restore of the whole screen
  void HookComponents();
  template <typename F>
  void Guard(F&& event);
};

}  // namespace ostaveen
