// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The story scene player (screen 6): narration pages in the shaded window at the bottom,
// dialogue pages in speech boxes with the speaker's face, background pictures, CGs through the
// CG viewer, animation switches, and the two commands that leave the scene. It waits for a left
// click between pages, with the blinking page prompt. Text goes onto the screen only, never into
// the back buffer, which keeps the clean picture that windows and boxes are shaded from. Owns
// the script cursor and the speakers' faces; reads the scene from the run state, and hands the
// game on through the screen machine, the CG viewer, the briefing's next-stage step and the
// gallery item.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/one_based.h"
#include "scenario/story_backlog.h"
#include "shell/screen.h"

namespace ostaveen {

class Animation;
class BriefingScreen;
class CgViewer;
class Drawing;
class GalleryItemScreen;
class ScreenMachine;
class ScriptStore;
class Stages;
class Timer;

// The command codes of script lines (the Value of the line's Name in the script's definitions).
enum class StoryCommand {
  Text = 0,  // no command: a text line
  Background = 1,
  Cg = 2,
  EndOfTrial = 3,
  AnimSwitch = 4,
  Speaker = 5,
  EndOfScene = 6,
};

// TextPrompt's modes. The prompt's phase is Text_Timer's Tag: 0/1 over the narration window,
// 4/5 over the plain picture (a speech box); only its parity shows.
enum class PromptMode {
  StartNarration = 0,
  Draw = 1,
  Step = 2,
  StartSpeech = 4,
};

// The character a face belongs to: faces 1-5 character 1, faces 6-10 character 2; 0 for a face
// number with no character.
int FaceCharacter(int face);
// The face a dimmed speaker is left showing: face 1 for character 1, face 6 for character 2.
int FirstFaceOf(int character);

class StoryPlayer : public Screen {
 public:
  // `textTimer` blinks the page prompt; `briefing` is built after the story player and only
  // reached once the game runs.
  StoryPlayer(const ScriptStore& script, Drawing& draw, Stages& stages, Timer& textTimer,
              ScreenMachine& screen, CgViewer& cg, Animation& anim, GalleryItemScreen& galleryItem,
              BriefingScreen* briefing)
      : script_(script),
        draw_(draw),
        stages_(stages),
        textTimer_(textTimer),
        screen_(screen),
        cg_(cg),
        anim_(anim),
        galleryItem_(galleryItem),
        briefing_(briefing) {}

  int ScriptPos = 0;             // the next line to process; 0 = no scene under way
  int CurrentFace = 0;           // face of the current speaker, 0 = none (narration)
  OneBased<int, 4> WindowFaces;  // face shown in each speech box, 0 = empty

  // No scene under way any more: the next entry into the story screen starts one.
  void ClearScene() { ScriptPos = 0; }
  // The animation's switch reads its command line again with the cursor on it.
  void StepCursorBack() { ScriptPos -= 1; }
  void StepCursorOn() { ScriptPos += 1; }
  // The pages shown in the current scene, for a front end's read-back; the game never reads it.
  StoryBacklog Backlog;

  void EnterStory();
  void AdvanceStory();
  void RunStoryCommand(StoryCommand code, bool entering);
  // Character 0 clears the speakers (ClearSpeakers); otherwise the face in its speech box.
  void ShowSpeaker(int face, int character);
  void ClearSpeakers() { ShowSpeaker(0, 0); }
  void ShowSpeechPage(int box);
  void ClearTextWindow();
  void ShowNotice(int row, std::string_view textSjis);
  void RedrawTextPage();
  void TextPrompt(PromptMode mode);
  void Text_TimerTimer();
  // The briefing's prompt: a face set, so the prompt blinks over the plain picture.
  void ShowPromptOverPicture();

  // Screen 6. Its activation restarts a running animation and shows the next page, or hands
  // over to the gallery item when the CG was viewed from the gallery; a release shows the next
  // page.
  void Enter() override { EnterStory(); }
  void Activate() override;
  void Release() override;
  // The picture of the scene's opening command, and of the command the next page meets: a
  // background or a CG.
  int EnterPicture() const override;
  int NextPicture() const override;

  // The page shown last (its first line and its rows), for RedrawTextPage.
  int LastPageFirst() const { return lastPageFirst_; }
  int LastPageRows() const { return lastPageRows_; }

 private:
  bool StartSceneIfNeeded();  // steps 1-2 shared by AdvanceStory and ShowSpeechPage
  int DrawPage(int first, Point origin, int face);
  void EndPage(int rows);
  int BoxFor(int character) const;
  void DimSpeaker(int character);
  void ShowPageWithoutSpeaker();
  int CommandAtCursor() const;
  int PictureOfCommand(int line) const;  // kNoPicture for a line that reads none
  bool SwitchGoesOn(int line) const;     // an animation switch there runs the next line too
  static constexpr int kSwitchesLookedPast = 8;
  const ScriptStore& script_;
  Drawing& draw_;
  Stages& stages_;
  Timer& textTimer_;
  ScreenMachine& screen_;
  CgViewer& cg_;
  Animation& anim_;
  GalleryItemScreen& galleryItem_;
  BriefingScreen* briefing_;
  int lastPageFirst_ = 0;
  int lastPageRows_ = 0;
  static constexpr int kMaxCommandsInARow = 200;
  int commandDepth_ = 0;  // RunStoryCommand calls under way, one within another
};

}  // namespace ostaveen
