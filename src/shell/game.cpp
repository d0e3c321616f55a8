// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/game.h"

#include <exception>

namespace ostaveen {

Game::Game(Host& h, std::filesystem::path root)
    : host(h),
      dataRoot(std::move(root)),
      form(*this),
      screen(*this),
      input(*this),
      res(*this),
      draw(*this),
      sound(*this),
      cg(*this),
      script(*this),
      story(*this),
      anim(*this),
      board(*this),
      play(*this),
      testMenu(*this),
      stages(*this),
      msg(*this),
      title(*this),
      select(*this),
      briefing(*this),
      result(*this),
      gallery(*this),
      freeGame(*this) {
  form.Wire();
}

Game::~Game() = default;

// The default error handler: an error of the core ends the event under way, is reported, and
// the game goes on with the state it had at that moment.
template <typename F>
void Game::Guard(F&& event) {
  if (closed_) return;
  const Resources::EventScope archiveLookups(res);
  try {
    event();
  } catch (const std::exception& e) {
    host.ReportError(e.what());
  }
  if (!closed_) host.ScreenChanged();
}

void Game::Start() {
  Guard([&] { form.FormCreate(); });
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

void Game::Close() {
  Guard([&] { form.FormClose(); });
}

}  // namespace ostaveen
