// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/game.h"

#include <exception>

#include "platform/errors.h"

namespace ostaveen {

Game::Game(Host& h, std::filesystem::path root)
    : host(h),
      dataRoot(std::move(root)),
      form(host),
      script(),
      res(dataRoot, script),
      draw(form.ImageBa.Picture, res, host),
      sound(host, form.ON1, dataRoot),
      stages(buttons),
      screen(form, res, buttons, stages),
      events(host, form, res, screen, stages),
      cg(res, draw, form.ImageCG.Picture, form.CG_Timer, stages, screen),
      anim(form.Ani_Timer, draw, stages, script, &story),
      board(host, draw, res, sound, stages, &play),
      play(form, board, draw, sound, stages, buttons, screen),
      galleryParts(draw, sound, stages, buttons),
      galleryItem(draw, buttons, sound, stages, galleryParts, cg, anim, screen),
      story(script, draw, stages, form.Text_Timer, screen, cg, anim, galleryItem, &briefing),
      msg(draw, script, story, stages, play),
      title(draw, buttons, sound, anim, stages, screen, events),
      opening(draw, title),
      gallery(draw, buttons, sound, stages, galleryParts, story, cg, screen),
      boardScreen(play, board, buttons, form.Shi_Timer),
      select(draw, buttons, sound, msg, stages, screen),
      demoEnd(draw, sound, screen),
      outcome(play),
      result(draw, buttons, sound, msg, stages, screen),
      briefing(draw, buttons, sound, msg, stages, board, play, story, anim, cg, screen),
      boardResumed(play, briefing),
      freeGame(draw, buttons, sound, msg, stages, board, screen),
      testMenu(host, dataRoot, form, board, play),
      input(form, screen, buttons) {
  ScreenMachine::Later later;
  // By ScreenNo; 11 and 12 have no screen of their own.
  later.Screens = {&opening, &title,    &gallery,      &boardScreen, &select, &cg,
                   &story,   &demoEnd,  &galleryItem,  &outcome,     &result, nullptr,
                   nullptr,  &briefing, &boardResumed, &freeGame};
  later.Anim = &anim;
  later.Story = &story;
  later.Cg = &cg;
  later.Title = &title;
  later.Board = &board;
  screen.Attach(later);
  HookComponents();
}

Game::~Game() = default;

// The handlers of the form's timers and menu items, in the rooms that own them.
void Game::HookComponents() {
  form.Cha_Timer.OnTimer = [this] { screen.Cha_TimerTimer(); };
  form.CG_Timer.OnTimer = [this] { cg.CG_TimerTimer(); };
  form.J_Timer.OnTimer = [this] { play.J_TimerTimer(); };
  form.Shi_Timer.OnTimer = [this] { play.Shi_TimerTimer(); };
  form.Ani_Timer.OnTimer = [this] { anim.Ani_TimerTimer(); };
  form.Text_Timer.OnTimer = [this] { story.Text_TimerTimer(); };

  form.Start_Btn.OnClick = [this](MenuItem& m) { events.Start_BtnClick(m); };
  form.ReStart_Btn.OnClick = [this](MenuItem& m) { events.ReStart_BtnClick(m); };
  form.ReSet_Btn.OnClick = [this](MenuItem& m) { events.ReSet_BtnClick(m); };
  form.Exit_Btn.OnClick = [this](MenuItem& m) { events.Exit_BtnClick(m); };
  form.About_Btn.OnClick = [this](MenuItem& m) { events.About_BtnClick(m); };
  form.ON1.OnClick = [this](MenuItem& m) { form.ON1Click(m); };
  form.OFF1.OnClick = [this](MenuItem& m) { form.ON1Click(m); };
  form.CG_H.OnClick = [this](MenuItem& m) { form.CG_FClick(m); };
  form.CG_F.OnClick = [this](MenuItem& m) { form.CG_FClick(m); };
  form.CG_O.OnClick = [this](MenuItem& m) { form.CG_FClick(m); };
  form.Text_Btn.OnClick = [this](MenuItem& m) { events.Text_BtnClick(m); };
  form.TestSave_Btn.OnClick = [this](MenuItem&) { testMenu.TestSave_BtnClick(); };
  form.Game_Btn1.OnClick = [this](MenuItem& m) { testMenu.Game_Btn1Click(m); };
  form.Game_Btn2.OnClick = [this](MenuItem& m) { testMenu.Game_Btn1Click(m); };
}

// The default error handler: an error ends the event under way, is reported, and the game goes
// on with the state it had at that moment. Bad data (a GameError) is reported in its own words;
// anything else is a bug of the game, and says so.
template <typename F>
void Game::Guard(F&& event) {
  if (Closed()) return;
  const Resources::EventScope archiveLookups(res);
  try {
    event();
  } catch (const GameError& e) {
    host.ReportError(e.what());
  } catch (const std::exception& e) {
    host.ReportError(std::string(kInternalErrorPrefix) + e.what());
  } catch (...) {
    host.ReportError(std::string(kInternalErrorPrefix) + "an exception of no known kind");
  }
  if (!Closed()) host.ScreenChanged();
}

void Game::Start() {
  Guard([&] { events.FormCreate(); });
}

void Game::Tick(Timer& timer) {
  Guard([&] {
    if (timer.Enabled() && timer.OnTimer) timer.OnTimer();
  });
}

void Game::MouseDown(MouseButton button, int x, int y) {
  Guard([&] { input.ImageBaMouseDown(button, x, y); });
}

void Game::MouseUp(MouseButton button, int x, int y) {
  Guard([&] { input.ImageBaMouseUp(button, x, y); });
}

void Game::MouseMove(int x, int y) {
  Guard([&] { input.ImageBaMouseMove(x, y); });
}

void Game::MenuClick(MenuItem& item) {
  Guard([&] {
    if (item.OnClick) item.OnClick(item);
  });
}

int Game::PictureAhead() {
  try {
    return screen.PictureAhead();
  } catch (...) {
    return Screen::kNoPicture;  // a guess that met bad data (a script line past the end)
  }
}

void Game::Idle() {
  if (Closed()) return;
  // Rows shown from a CG's picture become the pictures' own now rather than inside the next
  // event that writes them: the back buffer's first window of a pan or top of a tall CG, and
  // once the pan is over, the screen's last window. The pixels stay what they are.
  res.KeepBackBufferRows();
  if (!form.CG_Timer.Enabled()) {
    draw.Screen().KeepShownRows();
    cg.ForgetShownRows();
  }
  // The picture, and its draw into the back buffer as the back buffer is now; for a screen
  // that shows itself again from the back buffer, the rows in which the two differ.
  const bool restore = RestoreAhead();
  res.WorkAhead(PictureAhead(), restore);
  if (restore) draw.CompareScreenWithBack();
}

bool Game::RestoreAhead() {
  try {
    return screen.RestoreAhead();
  } catch (...) {
    return false;
  }
}

bool Game::IdleWorkWaiting() {
  if (Closed()) return false;
  const int slot = PictureAhead();
  const bool restore = RestoreAhead();
  return (res.WorksAhead(slot) ? slot : -1) != res.AheadSlot() || res.HoldsBackBufferRows() ||
         cg.MayShowRows() || res.BackBufferWorkWaiting(restore) ||
         (restore && draw.ScreenComparisonWaiting());
}

void Game::Close() {
  Guard([&] { events.FormClose(); });
}

}  // namespace ostaveen
