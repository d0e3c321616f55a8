// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/cg_viewer.h"

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "assets/drawing.h"
#include "assets/resources.h"
#include "layout/screen.h"
#include "screens/stage_model.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {

Rect WindowAt(int x, int y) {
  return Rect{x, y, x + kScreenWidth, y + kScreenHeight};
}
}  // namespace

// No test for the archive here: a missing archive is the file error of the read, and the
// boundary reports it.
// The scratch picture is read into straight, in the storage it kept from the last CG: the
// picture at its own size, in 32 bits, as a copy onto a fresh picture would give it.
void CgViewer::LoadCG(int pictureNo, LoadCgMode mode) {
  const int slot = slot::kPictureBase + pictureNo;
  switch (mode) {
    case LoadCgMode::ToImageCG:
      KeepShownRows();  // before the picture the screen or the back buffer may show changes
      res_.LoadArchiveImage(slot, imageCG_);
      imageCG_.ConvertTo32();
      break;
    case LoadCgMode::ToBackBuffer:
      res_.DrawImagePiece(slot, res_.BackBuffer, std::nullopt, Point{0, 0});
      break;
    case LoadCgMode::StretchedToBackBuffer:
      res_.DrawImageStretched(slot, res_.BackBuffer, kWholeScreen);
      break;
  }
}

int CgViewer::EnterPicture() const {
  const CgRecord* r = CgRecordOf(stages_.CgNo);
  return r != nullptr ? slot::kPictureBase + r->Picture : kNoPicture;
}

int CgViewer::NextPicture() const {
  const CgRecord* r = CgRecordOf(stages_.CgNo);
  if (r == nullptr || r->EndPicture == 0 || !cgTimer_.Enabled()) return kNoPicture;
  return slot::kPictureBase + r->EndPicture;
}

void CgViewer::Activate() {
  cgTimer_.SetEnabled(true);
}

// Emptied, but its storage stays for the next CG: a fresh picture of two or three megabytes
// would have every page faulted in again, at the first tick of the next view. Emptying leaves
// the bytes where they are, so a screen that shows the last window of a pan goes on showing it
// from there: the rows become the screen's own at its next write (the next wipe's first tick),
// not at the pan's last tick, or when the next CG is read into the picture (LoadCG). Only the
// bytes of a kept picture, which this one shares, are not its own to keep: they are taken first.
void CgViewer::ReleasePicture() {
  if (imageCG_.SharesPixels()) KeepShownRows();
  imageCG_.Reshape(0, 0);
}

void CgViewer::KeepShownRows() {
  draw_.Screen().KeepShownRows();
  res_.BackBuffer.KeepShownRows();
}

void CgViewer::EnterCGViewer() {
  const CgRecord* r = CgRecordOf(stages_.CgNo);
  if (r == nullptr) {
    // No caller sets a CG number outside the table; should one do so, the viewer shows nothing
    // and hands straight back to the scene instead of reading past the table.
    EndCGViewer();
    return;
  }
  if (r->StepX == 0 && r->StepY == 0) {
    if (r->EndPicture == 0) {
      // A still picture only ends up in the back buffer: it goes there straight, as the copy
      // from the scratch picture would put it, and the scratch picture is emptied as the end
      // empties it.
      draw_.Screen().KeepShownRows();
      res_.DrawImagePiece(slot::kPictureBase + r->Picture, res_.BackBuffer, kWholeScreen,
                          Point{0, 0});
      ReleasePicture();
    } else {
      LoadCG(r->Picture, LoadCgMode::ToImageCG);
    }
    EndCGViewer();
    return;
  }
  LoadCG(r->Picture, LoadCgMode::ToImageCG);
  CGScrollX = r->StepX < 0 ? imageCG_.Width() - kScreenWidth : 0;
  CGScrollY = r->StepY < 0 ? imageCG_.Height() - kScreenHeight : 0;
  // The wipe reveals the first window from the picture's own rows.
  WindowToBackBuffer(CGScrollX, CGScrollY);
}

// From the picture's own rows where it can: the back buffer takes them as its own at its next
// write, or between events, and no pixel moves at this tick.
void CgViewer::WindowToBackBuffer(int x, int y) {
  Bitmap& back = res_.BackBuffer;
  if (x == 0 && back.Width() == kScreenWidth && back.Height() == kScreenHeight &&
      back.ShowRowsOf(imageCG_, y)) {
    mayShowRows_ = true;
    return;
  }
  CopyRect(back, kWholeScreen, imageCG_, WindowAt(x, y));
}

// A picture as wide as the screen is shown straight from its own rows, which moves no pixels at
// a tick; any other window (a wider picture, one that runs past the picture's edges) is copied.
void CgViewer::ShowWindow() {
  Bitmap& screen = draw_.Screen();
  if (CGScrollX == 0 && screen.Width() == kScreenWidth && screen.Height() == kScreenHeight &&
      screen.ShowRowsOf(imageCG_, CGScrollY)) {
    mayShowRows_ = true;
    return;
  }
  CopyRect(screen, kWholeScreen, imageCG_, WindowAt(CGScrollX, CGScrollY));
}

// The horizontal test ends at 0 itself, the vertical one only below 0: an upward pan shows the
// window at y 0 as its last frame, a leftward one never draws the window at x 0 here.
void CgViewer::CG_TimerTimer() {
  const CgRecord* r = CgRecordOf(stages_.CgNo);
  if (r == nullptr) {
    EndCGViewer();
    return;
  }
  const int w = imageCG_.Width(), h = imageCG_.Height();
  ShowWindow();
  CGScrollX += r->StepX;
  CGScrollY += r->StepY;
  const bool pastX = r->StepX != 0 && (CGScrollX <= 0 || CGScrollX > w - kScreenWidth);
  const bool pastY = r->StepY != 0 && (CGScrollY < 0 || CGScrollY > h - kScreenHeight);
  // A picture panning both ways may pass both edges in one tick: it ends once, not twice.
  if (pastX || pastY) EndCGViewer();
}

void CgViewer::EndCGViewer() {
  if (cgTimer_.Enabled()) cgTimer_.SetEnabled(false);
  const CgRecord* r = CgRecordOf(stages_.CgNo);
  if (r != nullptr && r->EndPicture != 0)
    LoadCG(r->EndPicture, LoadCgMode::ToBackBuffer);
  else
    WindowToBackBuffer(0, 0);  // the emptied picture keeps its bytes for the back buffer
  ReleasePicture();
  // Without a record (a CG number outside the table) a wipe is needed unless one still runs.
  const bool needsWipe =
      r != nullptr ? r->StepX != 0 || r->StepY != 0 : !screen_.TransitionRunning();
  if (needsWipe) {
    screen_.ChangeScreen(ScreenId::Story);
  } else {
    // A still picture ends while the wipe into the viewer is still at its first tick: that wipe
    // goes on, reveals the picture and activates the story scene instead of the viewer.
    screen_.SwitchWithoutWipe(ScreenId::Story);
  }
}

}  // namespace ostaveen
