// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/cg_viewer.h"

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "layout/screen.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

Rect WindowAt(int x, int y) {
  return Rect{x, y, x + kScreenWidth, y + kScreenHeight};
}
}  // namespace

const CgRecord* CgRecordOf(int cgNo) {
  if (cgNo < 1 || cgNo > int(kCGTable.size())) return nullptr;
  return &kCGTable[std::size_t(cgNo - 1)];
}

// No test for the archive here: a missing archive is the file error of the read, and the
// boundary reports it.
void CgViewer::LoadCG(int pictureNo, LoadCgMode mode) {
  const Bitmap& pic = g_.res.ArchiveImage(slot::kPictureBase + pictureNo);
  const Rect whole{0, 0, pic.Width(), pic.Height()};
  switch (mode) {
    case LoadCgMode::ToImageCG: {
      Bitmap& cg = g_.form.ImageCG.Picture;
      cg = Bitmap(pic.Width(), pic.Height());
      CopyRect(cg, whole, pic, whole);
      break;
    }
    case LoadCgMode::ToBackBuffer:
      CopyRect(g_.res.BackBuffer, whole, pic, whole);
      break;
    case LoadCgMode::StretchedToBackBuffer:
      CopyRect(g_.res.BackBuffer, kWholeScreen, pic, whole);
      break;
  }
}

void CgViewer::Activate() {
  g_.form.CG_Timer.SetEnabled(true);
}

void CgViewer::EnterCGViewer() {
  const CgRecord* r = CgRecordOf(g_.stages.CgNo);
  if (r == nullptr) {
    // No caller sets a CG number outside the table; should one do so, the viewer shows nothing
    // and hands straight back to the scene instead of reading past the table.
    EndCGViewer();
    return;
  }
  LoadCG(r->Picture, LoadCgMode::ToImageCG);
  if (r->StepX == 0 && r->StepY == 0) {
    EndCGViewer();
    return;
  }
  const Bitmap& cg = g_.form.ImageCG.Picture;
  ScreenMachine& s = g_.screen;
  s.CGScrollX = r->StepX < 0 ? cg.Width() - kScreenWidth : 0;
  s.CGScrollY = r->StepY < 0 ? cg.Height() - kScreenHeight : 0;
  CopyRect(g_.res.BackBuffer, kWholeScreen, cg, WindowAt(s.CGScrollX, s.CGScrollY));
}

// The horizontal test ends at 0 itself, the vertical one only below 0: an upward pan shows the
// window at y 0 as its last frame, a leftward one never draws the window at x 0 here.
void CgViewer::CG_TimerTimer() {
  const CgRecord* r = CgRecordOf(g_.stages.CgNo);
  if (r == nullptr) {
    EndCGViewer();
    return;
  }
  ScreenMachine& s = g_.screen;
  const Bitmap& cg = g_.form.ImageCG.Picture;
  const int w = cg.Width(), h = cg.Height();
  CopyRect(g_.draw.Screen(), kWholeScreen, cg, WindowAt(s.CGScrollX, s.CGScrollY));
  s.CGScrollX += r->StepX;
  s.CGScrollY += r->StepY;
  const bool pastX = r->StepX != 0 && (s.CGScrollX <= 0 || s.CGScrollX > w - kScreenWidth);
  const bool pastY = r->StepY != 0 && (s.CGScrollY < 0 || s.CGScrollY > h - kScreenHeight);
  // A picture panning both ways may pass both edges in one tick: it ends once, not twice.
  if (pastX || pastY) EndCGViewer();
}

void CgViewer::EndCGViewer() {
  if (g_.form.CG_Timer.Enabled()) g_.form.CG_Timer.SetEnabled(false);
  const CgRecord* r = CgRecordOf(g_.stages.CgNo);
  Bitmap& cg = g_.form.ImageCG.Picture;
  if (r != nullptr && r->EndPicture != 0)
    LoadCG(r->EndPicture, LoadCgMode::ToBackBuffer);
  else
    CopyRect(g_.res.BackBuffer, kWholeScreen, cg, kWholeScreen);
  cg.Release();
  // Without a record (a CG number outside the table) a wipe is needed unless one still runs.
  const bool needsWipe =
      r != nullptr ? r->StepX != 0 || r->StepY != 0 : !g_.form.TransitionRunning();
  if (needsWipe) {
    g_.screen.ChangeScreen(ScreenId::Story);
  } else {
    // A still picture ends while the wipe into the viewer is still at its first tick: that wipe
    // goes on, reveals the picture and activates the story scene instead of the viewer.
    g_.screen.ScreenNo = ScreenId::Story;
  }
}

}  // namespace ostaveen
