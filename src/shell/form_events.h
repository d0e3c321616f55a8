// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form's own event handlers: the start-up (FormCreate) and shutdown (FormClose) sequences,
// the GAME menu's commands, the About box, the default settings, and the hidden item that reads
// the script again. The settings' own handlers are the form's (form.h).
#pragma once

#include "platform/host.h"

namespace ostaveen {

class Form;
class MenuItem;
class Resources;
class ScreenMachine;
class Stages;

class FormEvents {
 public:
  FormEvents(Host& host, Form& form, Resources& res, ScreenMachine& screen, Stages& stages)
      : host_(host), form_(form), res_(res), screen_(screen), stages_(stages) {}

  // False when the archive was missing at start: nothing exists to draw with.
  bool ResourcesReady() const { return resourcesReady_; }
  // True once the form has closed: no event reaches the game any more.
  bool Closed() const { return closed_; }

  void FormCreate();
  void FormClose();
  void Start_BtnClick(MenuItem& sender);
  void ReStart_BtnClick(MenuItem& sender);
  void ReSet_BtnClick(MenuItem& sender);
  void Exit_BtnClick(MenuItem& sender);
  void About_BtnClick(MenuItem& sender);
  void Text_BtnClick(MenuItem& sender);
  void SetDefaults();

 private:
  Host& host_;
  Form& form_;
  Resources& res_;
  ScreenMachine& screen_;
  Stages& stages_;
  bool resourcesReady_ = false;
  bool closed_ = false;
};

}  // namespace ostaveen
