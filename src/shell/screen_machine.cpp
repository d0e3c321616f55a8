// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/screen_machine.h"

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "assets/resources.h"
#include "layout/screen.h"
#include "puzzle/board_model.h"
#include "scenario/character_animation.h"
#include "scenario/story_player.h"
#include "screens/cg_viewer.h"
#include "screens/stage_model.h"
#include "screens/title.h"
#include "shell/buttons.h"
#include "shell/form.h"

namespace ostaveen {

namespace {
constexpr int kStripWidth = 32;
constexpr int kLastTick = 21;
constexpr int kTitleTick = 2;    // the opening hands over to the title at its third tick
constexpr int kWipeTickMs = 50;  // every tick after the opening's
}  // namespace

Screen& ScreenMachine::Current() {
  const int no = int(ScreenNo);
  if (no < 0 || no >= kScreenCount) return nothing_;
  Screen* screen = later_.Screens[std::size_t(no)];
  return screen != nullptr ? *screen : nothing_;
}

bool ScreenMachine::TransitionRunning() const {
  return form_.TransitionRunning();
}

void ScreenMachine::ChangeScreen(ScreenId no) {
  ScreenNo = no;
  SetTransition(TransitionMode::Start);
}

void ScreenMachine::SetTransition(TransitionMode mode) {
  Form& f = form_;
  if (mode == TransitionMode::Start) {
    f.Start_Btn.SetEnabled(false);
    f.ReSet_Btn.SetEnabled(false);
    if (f.Ani_Timer.Enabled()) later_.Anim->CharacterAnimation(AnimationMode::Stop);
    if (f.Text_Timer.Enabled()) f.Text_Timer.SetEnabled(false);
    if (f.Shi_Timer.Enabled()) f.Shi_Timer.SetEnabled(false);
    f.Cha_Timer.Tag = 0;
    f.Cha_Timer.SetEnabled(true);
    softEdgeFailed_ = false;
  } else if (mode == TransitionMode::Finish) {
    if (ScreenNo == ScreenId::Title)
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
  } increment{form_.Cha_Timer};
  TransitionTick(form_.Cha_Timer.Tag);
}

void ScreenMachine::TransitionTick(int tick) {
  Form& f = form_;
  if (ScreenNo == ScreenId::Opening) {
    // The opening draws its logo itself and composes the title in the back buffer; two ticks
    // later the title is wiped in from there without its enter phase running again.
    if (tick == 0) {
      DispatchScreen(ScreenPhase::Enter);
    } else if (tick == kTitleTick) {
      ScreenNo = ScreenId::Title;
      f.Cha_Timer.Tag = 0;
      f.Cha_Timer.SetInterval(kWipeTickMs);
    }
    return;
  }
  if (tick == 0) {
    DispatchScreen(ScreenPhase::Enter);
  } else if (tick == kLastTick) {
    DispatchScreen(ScreenPhase::Activate);
  }
  DrawSoftEdge(tick);
}

// The leading edge of the wipe: the next strip of the back buffer blended through the wipe mask.
// A middle tick first reveals the strip before it, which the last tick blended; where the two
// strips lie side by side in both pictures, as they do, the two go in one pass over the rows.
// A wipe mask that cannot be read is reported once; the rest of the wipe has hard edges, as
// with a missing archive.
void ScreenMachine::DrawSoftEdge(int tick) {
  const Bitmap& back = res_.BackBuffer;
  Bitmap& screen = form_.ImageBa.Picture;
  const bool reveals = tick != 0 && tick != kLastTick;  // the middle ticks (and any past them)
  const Rect revealed{(tick - 1) * kStripWidth, 0, tick * kStripWidth, kScreenHeight};
  const auto reveal = [&] {
    if (reveals) CopyRect(screen, revealed, back, revealed);
  };
  if (!res_.ArchiveExists() || softEdgeFailed_) return reveal();
  int left = tick * kStripWidth;
  if (left >= kScreenWidth) return reveal();  // right of the screen: clipped away entirely
  softEdgeFailed_ = true;
  const Bitmap* wipeMask = nullptr;
  try {
    wipeMask = &res_.ArchiveImage(slot::kWipeMask);
  } catch (...) {
    reveal();  // the strip shows whatever became of its edge
    throw;
  }
  softEdgeFailed_ = false;
  const Bitmap& mask = *wipeMask;
  // S, the strip of the back buffer at the edge, has the mask's size and is black where the
  // back buffer does not reach into it. Mostly it is just that part of the back buffer, blended
  // from there; otherwise it is made (and kept from tick to tick, so a tick allocates nothing).
  const bool backFillsStrip = mask.Width() <= kStripWidth && mask.Height() <= kScreenHeight &&
                              back.Width() - left >= mask.Width() && back.Height() >= mask.Height();
  if (backFillsStrip) {
    const Rect part{left, 0, left + mask.Width(), mask.Height()};
    if (reveals && CopyThenBlendMaskedPart(screen, revealed, back, part, mask)) return;
    reveal();
    BlendMaskedPart(screen, Point{left, 0}, back, part, mask);
    return;
  }
  reveal();
  Bitmap& strip = softEdgeStrip_;
  if (strip.Width() != mask.Width() || strip.Height() != mask.Height())
    strip = Bitmap(mask.Width(), mask.Height());
  else
    strip.Fill(0);
  CopyRect(strip, Rect{0, 0, kStripWidth, kScreenHeight}, back,
           Rect{left, 0, left + kStripWidth, kScreenHeight});
  BlendMasked(screen, Point{left, 0}, strip, mask);
}

// Screens 9, 11 and 12 and numbers outside the table enter without a handler (9 is composed by
// its caller before the change); screens 0, 2, 11 and 12 activate without one.
void ScreenMachine::DispatchScreen(ScreenPhase phase) {
  if (phase == ScreenPhase::Enter) {
    Current().Enter();
  } else if (phase == ScreenPhase::Activate) {
    form_.Cha_Timer.SetEnabled(false);
    form_.Cha_Timer.Tag = 0;
    SetTransition(TransitionMode::Finish);
    Current().Activate();
  }
}

int ScreenMachine::PictureAhead() {
  const Timer& wipe = form_.Cha_Timer;
  if (wipe.Enabled() && wipe.Tag == 0) return Current().EnterPicture();
  return Current().NextPicture();
}

bool ScreenMachine::RestoreAhead() {
  return !form_.Cha_Timer.Enabled() && Current().RestoresScreen();
}

// None of the resets draws: the reset also runs before the resources exist.
void ScreenMachine::ResetGame(ResetMode mode) {
  form_.Test_Btn.SetEnabled(false);
  buttons_.PressedButton = 0;
  buttons_.DisableAll();
  stages_.ClearStageAndCg();
  later_.Story->ClearScene();
  // The gallery's mark of a CG view goes with the rest: left by "戻る", it would hand the next
  // story scene's activation to the gallery item, and the story could not go on.
  later_.Cg->ClearGalleryView();
  later_.Story->ClearSpeakers();
  later_.Title->ShowMainMenuNext();
  later_.Board->BoardSetup(BoardSetupMode::ResetPuzzle);
  stages_.StageSelectReset();
  later_.Anim->CharacterAnimation(AnimationMode::Stop);
  later_.Story->ClearSpeakers();
  switch (mode) {
    case ResetMode::Start:
      stages_.RecordProgress(ProgressMode::Reset);
      ScreenNo = ScreenId::Opening;
      later_.Cg->ResetScroll();
      break;
    case ResetMode::NewGame:
      ChangeScreen(ScreenId::StageSelect);
      break;
    case ResetMode::Continue:
      ChangeScreen(ScreenId::Continue);
      break;
    case ResetMode::Title:
      ChangeScreen(ScreenId::Title);
      break;
  }
}

}  // namespace ostaveen
