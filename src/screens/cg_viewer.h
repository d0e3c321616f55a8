// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The CG viewer (screen 5): a full-screen event picture, revealed by the wipe when it is still,
// panned across on CG_Timer at the menu's CG speed when it is larger than the screen. When the
// pan reaches the picture's edge, or the player clicks, the viewer hands over to the story scene
// (screen 6), or back to the gallery when the picture was opened from there. Owns the scroll
// window and the gallery's mark of a CG view; draws through the drawing primitives and the
// archive's pictures.
#pragma once

#include "assets/cg_table.h"
#include "shell/screen.h"

namespace ostaveen {

class Bitmap;
class Drawing;
class Resources;
class ScreenMachine;
class Stages;
class Timer;

// Where LoadCG puts the picture it reads.
enum class LoadCgMode {
  ToImageCG = 1,              // the whole picture, at its own size, into the scratch picture
  ToBackBuffer = 2,           // at (0, 0) of the back buffer, unscaled
  StretchedToBackBuffer = 4,  // stretched over the whole back buffer
};

class CgViewer : public Screen {
 public:
  // `imageCG` is the form's hidden scratch picture, `cgTimer` the pan's timer.
  CgViewer(Resources& res, Drawing& draw, Bitmap& imageCG, Timer& cgTimer, const Stages& stages,
           ScreenMachine& screen)
      : res_(res),
        draw_(draw),
        imageCG_(imageCG),
        cgTimer_(cgTimer),
        stages_(stages),
        screen_(screen) {}

  // The top-left corner of the visible 640 x 480 window inside the current picture.
  int CGScrollX = 0;
  int CGScrollY = 0;
  // True while a CG is viewed from the gallery: the story screen that the viewer ends on hands
  // straight back to the gallery item. The game keeps this mark in CG_Timer's Tag, and the state
  // line shows it there.
  bool GalleryView = false;

  void LoadCG(int pictureNo, LoadCgMode mode);
  void EnterCGViewer();
  void CG_TimerTimer();
  void EndCGViewer();

  void ViewFromGallery() { GalleryView = true; }
  void ClearGalleryView() { GalleryView = false; }
  void ResetScroll() { CGScrollX = CGScrollY = 0; }
  // The scratch picture emptied (the next LoadCG into it starts with a fresh picture). While the
  // pan runs the screen shows the scratch picture's rows, and the back buffer may show its first
  // window; they become their own first where the bytes are not the picture's to keep.
  void ReleasePicture();
  // Whether the screen or the back buffer may show rows of the scratch picture (ShowRowsOf)
  // since both last took what they show as their own (ForgetShownRows says they did).
  bool MayShowRows() const { return mayShowRows_; }
  void ForgetShownRows() { mayShowRows_ = false; }

  // Screen 5: the wipe reveals the first window of a panning picture, then the pan runs; a press
  // ends it.
  void Enter() override { EnterCGViewer(); }
  // The picture the viewer enters with; while the pan runs, the one it ends on, if any.
  int EnterPicture() const override;
  int NextPicture() const override;
  void Activate() override;
  void Press(int, int) override { EndCGViewer(); }

 private:
  void ShowWindow();
  // The window at (x, y) of the scratch picture into the back buffer, as CopyRect puts it.
  void WindowToBackBuffer(int x, int y);
  // The screen and the back buffer take the rows they show of the scratch picture as their own.
  void KeepShownRows();
  Resources& res_;
  Drawing& draw_;
  Bitmap& imageCG_;
  Timer& cgTimer_;
  const Stages& stages_;
  ScreenMachine& screen_;
  bool mayShowRows_ = false;
};

}  // namespace ostaveen
