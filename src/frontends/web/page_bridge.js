// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page functions of page_bridge.h, linked into the web module as an emscripten JavaScript
// library. Each one only hands its work to the page script's object `Module.page`
// (ostaveen-page.js), which owns the canvas, the menu bar, the dialogs and the sound.
mergeInto(LibraryManager.library, {
  ostaveen_page_draw_text: function (pixels, width, height, stride, x, y, text, textBytes, sizePx,
                                     color, solid, brush) {
    Module.page.drawText(HEAPU8, pixels, width, height, stride, x, y,
                         UTF8ToString(text, textBytes), sizePx, color >>> 0, solid !== 0,
                         brush >>> 0);
  },
  ostaveen_page_play_sound: function (path, pathBytes) {
    Module.page.playSound(UTF8ToString(path, pathBytes));
  },
  ostaveen_page_show_message: function (text, textBytes, isError) {
    Module.page.showMessage(UTF8ToString(text, textBytes), isError !== 0);
  },
  ostaveen_page_menu_changed: function (name, caption, checked, enabled, visible) {
    Module.page.menuChanged(UTF8ToString(name), UTF8ToString(caption), checked !== 0,
                            enabled !== 0, visible !== 0);
  },
  ostaveen_page_screen_changed: function () {
    Module.page.screenChanged();
  },
  ostaveen_page_form_closed: function () {
    Module.page.formClosed();
  },
});
