// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/screen_machine.h"

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "shell/game.h"

namespace ostaveen {

namespace {
constexpr int kStripWidth = 32;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kLastTick = 21;
}  // namespace

void ScreenMachine::ChangeScreen(int no) {
  ScreenNo = no;
  SetTransition(0);
}

void ScreenMachine::SetTransition(int mode) {
  Form& f = g_.form;
  if (mode == 0) {
    f.Start_Btn.SetEnabled(false);
    f.ReSet_Btn.SetEnabled(false);
    if (f.Ani_Timer.Enabled()) g_.anim.CharacterAnimation(0);
    if (f.Text_Timer.Enabled()) f.Text_Timer.SetEnabled(false);
    if (f.Shi_Timer.Enabled()) f.Shi_Timer.SetEnabled(false);
    f.Cha_Timer.Tag = 0;
    f.Cha_Timer.SetEnabled(true);
    softEdgeFailed_ = false;
  } else if (mode == 1) {
    if (ScreenNo == 1)
      f.Start_Btn.SetEnabled(true);
    else
      f.ReSet_Btn.SetEnabled(true);
  }
}

// The increment comes after the tick: a tick that sets the counter back to 0 makes the next
// tick number 1. It also comes when the tick fails on bad data (a broken picture): the error is
// reported and the wipe goes on, instead of running the same failing tick again and again.
void ScreenMachine::Cha_TimerTimer() {
  struct Increment {
    Timer& timer;
    ~Increment() { timer.Tag += 1; }
  } increment{g_.form.Cha_Timer};
  TransitionTick(g_.form.Cha_Timer.Tag);
}

void ScreenMachine::TransitionTick(int tick) {
  Form& f = g_.form;
  if (ScreenNo == 0) {
    // The opening draws its logo itself and composes the title in the back buffer; two ticks
    // later the title is wiped in from there without its enter phase running again.
    if (tick == 0) {
      DispatchScreen(0);
    } else if (tick == 2) {
      ScreenNo = 1;
      f.Cha_Timer.Tag = 0;
      f.Cha_Timer.SetInterval(50);
    }
    return;
  }
  if (tick == 0) {
    DispatchScreen(0);
  } else if (tick == kLastTick) {
    DispatchScreen(1);
  } else {
    Rect strip{(tick - 1) * kStripWidth, 0, tick * kStripWidth, kScreenHeight};
    CopyRect(f.ImageBa.Picture, strip, g_.res.BackBuffer, strip);
  }
  DrawSoftEdge(tick);
}

// The leading edge of the wipe: the next strip of the back buffer blended through the wipe mask.
// A wipe mask that cannot be read is reported once; the rest of the wipe has hard edges, as
// with a missing archive.
void ScreenMachine::DrawSoftEdge(int tick) {
  if (!g_.res.ArchiveExists() || softEdgeFailed_) return;
  int left = tick * kStripWidth;
  if (left >= kScreenWidth) return;  // right of the screen: clipped away entirely
  softEdgeFailed_ = true;
  const Bitmap& mask = g_.res.ArchiveImage(slot::kWipeMask);
  softEdgeFailed_ = false;
  // S, the strip of the back buffer at the edge, has the mask's size and is black where the
  // back buffer does not reach into it. Mostly it is just that part of the back buffer, blended
  // from there; otherwise it is made (and kept from tick to tick, so a tick allocates nothing).
  const Bitmap& back = g_.res.BackBuffer;
  Bitmap& screen = g_.form.ImageBa.Picture;
  const bool backFillsStrip = mask.Width() <= kStripWidth && mask.Height() <= kScreenHeight &&
                              back.Width() - left >= mask.Width() && back.Height() >= mask.Height();
  if (backFillsStrip) {
    BlendMaskedPart(screen, Point{left, 0}, back, Rect{left, 0, left + mask.Width(), mask.Height()},
                    mask);
    return;
  }
  Bitmap& strip = softEdgeStrip_;
  if (strip.Width() != mask.Width() || strip.Height() != mask.Height())
    strip = Bitmap(mask.Width(), mask.Height());
  else
    strip.Fill(0);
  CopyRect(strip, Rect{0, 0, kStripWidth, kScreenHeight}, back,
           Rect{left, 0, left + kStripWidth, kScreenHeight});
  BlendMasked(screen, Point{left, 0}, strip, mask);
}

void ScreenMachine::DispatchScreen(int phase) {
  if (phase == 0) {
    Enter();
  } else if (phase == 1) {
    g_.form.Cha_Timer.SetEnabled(false);
    g_.form.Cha_Timer.Tag = 0;
    SetTransition(1);
    Activate();
  }
}

void ScreenMachine::Enter() {
  switch (ScreenNo) {
    case 0:
      g_.title.OpeningScreen();
      break;
    case 1:
      g_.title.TitleScreen(0);
      break;
    case 2:
      g_.gallery.GalleryScreen(0);
      break;
    case 3:
      g_.play.EnterBoard();
      break;
    case 4:
      g_.select.StageSelectScreen(0, 0);
      break;
    case 5:
      g_.cg.EnterCGViewer();
      break;
    case 6:
      g_.story.EnterStory();
      break;
    case 7:
      g_.freeGame.DemoEndScreen(0);
      break;
    case 8:
      g_.gallery.GalleryScreen(4);
      break;
    case 10:
      g_.result.ResultScreen(0);
      break;
    case 13:
      g_.briefing.BriefingScreen(0);
      break;
    case 14:
      g_.play.BoardDisplay(0);
      break;
    case 15:
      g_.freeGame.FreeGameScreen(0);
      break;
    default:
      break;  // 9 is composed by its caller; 11 and 12 have no handler
  }
}

void ScreenMachine::Activate() {
  switch (ScreenNo) {
    case 1:
      g_.title.TitleScreen(1);
      break;
    case 3:
      g_.play.BoardDisplay(1);
      break;
    case 4:
      g_.select.StageSelectScreen(1, 0);
      break;
    case 5:
      g_.form.CG_Timer.SetEnabled(true);
      break;
    case 6:
      ActivateStory();
      break;
    case 7:
      g_.freeGame.DemoEndScreen(1);
      break;
    case 8:
      g_.gallery.GalleryScreen(5);
      break;
    case 9:
      g_.play.BoardCommand(3);
      break;
    case 10:
      g_.result.ResultScreen(1);
      break;
    case 13:
      g_.briefing.BriefingScreen(1);
      break;
    case 14:
      g_.briefing.BriefingScreen(5);
      break;
    case 15:
      g_.freeGame.FreeGameScreen(1);
      break;
    default:
      break;  // 0, 2, 11, 12: nothing
  }
}

// After a CG viewed from the gallery the way back leads through screen 6 to the gallery item.
void ScreenMachine::ActivateStory() {
  if (g_.anim.AnimEnabled == 1) g_.anim.CharacterAnimation(1);
  if (g_.form.CG_Timer.Tag == 1) {
    g_.gallery.GalleryScreen(9);
    return;
  }
  g_.story.AdvanceStory();
  g_.story.TextPrompt(0);
}

void ScreenMachine::ResetGame(int mode) {
  g_.form.Test_Btn.SetEnabled(false);
  g_.input.PressedButton = 0;
  g_.input.ButtonEnabled.Fill(0);
  g_.stages.StageNo = 0;
  g_.stages.CgNo = 0;
  g_.story.ScriptPos = 0;
  CurrentFace = 0;
  WindowFaces.Fill(0);
  TitleMode = 0;
  // None of these draws: the reset also runs before the resources exist.
  g_.board.BoardSetup(0);
  g_.stages.StageSelectReset();
  g_.anim.CharacterAnimation(0);
  g_.story.ShowSpeaker(0, 0);
  switch (mode) {
    case 0:
      g_.stages.RecordProgress(0);
      ScreenNo = 0;
      CGScrollX = 0;
      CGScrollY = 0;
      break;
    case 1:
      ChangeScreen(4);
      break;
    case 2:
      ChangeScreen(12);
      break;
    case 3:
      ChangeScreen(1);
      break;
    default:
      break;
  }
}

}  // namespace ostaveen
