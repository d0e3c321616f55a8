// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page functions the web host calls, defined in page_bridge.js (linked as an emscripten
// JavaScript library). Each hands its work to the page script (ostaveen-page.js); texts are UTF-8
// with their length in bytes, colours 0x00RRGGBB.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Draws one line of text onto the 32-bit picture at `pixels` (blue, green, red, unused bytes;
// `stride` bytes a row), the text's top-left corner at (x, y), `sizePx` pixels high; with
// `solid` the text's cell box is painted in `brush` first.
void ostaveen_page_draw_text(std::uint8_t* pixels, int width, int height, int stride, int x, int y,
                             const char* text, std::size_t textBytes, int sizePx,
                             std::uint32_t color, int solid, std::uint32_t brush);
// Plays the WAV file at `path` in the page's file system on the one channel.
void ostaveen_page_play_sound(const char* path, std::size_t pathBytes);
// A modal message box (`isError`: an error that reached the game's error handler).
void ostaveen_page_show_message(const char* text, std::size_t textBytes, int isError);
// A menu item changed (strings are NUL-terminated).
void ostaveen_page_menu_changed(const char* name, const char* caption, int checked, int enabled,
                                int visible);
// The shown picture may have changed.
void ostaveen_page_screen_changed();
// The form has closed.
void ostaveen_page_form_closed();
}
