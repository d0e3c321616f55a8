// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/headless/state_dump.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "frontends/headless/headless_host.h"
#include "platform/sjis.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

// Appends to one string: a state line is some thousands of small pieces, and a stream would
// take each through its own checks.
class JsonWriter {
 public:
  // Leaves afterKey_ set, so that the value or bracket written next follows the colon without a
  // comma: Key("a").Int(1).Key("b") gives "a":1,"b": and then waits for its value.
  JsonWriter& Key(std::string_view k) {
    Separate();
    String(k);
    out_ += ':';
    afterKey_ = true;
    return *this;
  }
  JsonWriter& Int(long long v) {
    Separate();
    // The longest long long, the most negative one, takes 20 characters with its sign, so the
    // conversion cannot run out of room and its error code is not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out_.append(digits, end);
    return *this;
  }
  JsonWriter& Bool(bool v) {
    Separate();
    out_ += v ? "true" : "false";
    return *this;
  }
  JsonWriter& Str(std::string_view utf8) {
    Separate();
    String(utf8);
    return *this;
  }
  // The bracket is itself a value of the level around it, so Separate comes first; only then does
  // first_ start afresh for the level inside.
  JsonWriter& Open(char c) {
    Separate();
    out_ += c;
    first_ = true;
    return *this;
  }
  // No stack of levels is needed: once a level closes, the one around it holds at least that
  // element, so first_ is false there even when the closed level was empty ("[]" and then 1 gives
  // "[],1"). The caller passes the bracket that matches its Open; nothing here checks it.
  JsonWriter& Close(char c) {
    out_ += c;
    first_ = false;
    return *this;
  }
  template <typename Range>
  JsonWriter& IntArray(const Range& values) {
    Open('[');
    for (auto v : values) Int(static_cast<long long>(v));
    return Close(']');
  }
  std::string Text() const { return out_; }

 private:
  // Called before every key, value and opening bracket, but not before a closing one. A pending
  // key uses up the call without touching first_, which the key has already cleared.
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (!first_) out_ += ',';
    first_ = false;
  }
  void String(std::string_view s) {
    out_ += '"';
    // Unsigned, because where char is signed the bytes of multi-byte UTF-8 text would be negative,
    // pass the test for control characters and be escaped. As it is they are copied unchanged.
    for (unsigned char c : s) {
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += char(c);
      } else if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out_ += buf;
      } else {
        out_ += char(c);
      }
    }
    out_ += '"';
  }

  std::string out_;
  bool first_ = true;
  bool afterKey_ = false;
};

// A board array as BoardRows rows of BoardCols values.
template <typename CellValue>
void BoardArray(JsonWriter& w, const BoardModel& b, CellValue value) {
  // Cells count from 1, and `value` is called with the column first although the rows are the
  // outer arrays. The puzzle limits cap both loops, so a larger board size reads no further; a
  // board of no rows gives [].
  w.Open('[');
  for (int row = 1; row <= b.BoardRows && row <= puzzle::kMaxRows; ++row) {
    w.Open('[');
    for (int col = 1; col <= b.BoardCols && col <= puzzle::kMaxCols; ++col) w.Int(value(col, row));
    w.Close(']');
  }
  w.Close(']');
}

}  // namespace

std::string StateJson(Game& game, const HeadlessHost& host) {
  return StateJson(game, host.Now());
}

// Keys come out in the order of the calls below.
std::string StateJson(Game& g, std::int64_t timeMs) {
  JsonWriter w;
  const ScreenMachine& s = g.screen;
  const BoardModel& b = g.board;
  const PlayLoop& p = g.play;
  const Stages& st = g.stages;
  w.Open('{');
  w.Key("Time").Int(timeMs);
  w.Key("FormTag").Int(g.form.Tag);
  // Captions are held as Shift-JIS and converted here, since the writer passes bytes above ASCII
  // through as they are and the JSON has to be UTF-8.
  w.Key("Caption").Str(sjis::ToUtf8(g.form.CaptionSjis));
  w.Key("ImageBaVisible").Bool(g.form.ImageBa.Visible);
  w.Key("ScreenNo").Int(int(s.ScreenNo));
  w.Key("TitleMode").Int(g.title.TitleMode);
  w.Key("PressedButton").Int(g.buttons.PressedButton);
  w.Key("ButtonEnabled").IntArray(g.buttons.ButtonEnabled);
  w.Key("CurrentFace").Int(g.story.CurrentFace);
  w.Key("WindowFaces").IntArray(g.story.WindowFaces);
  w.Key("CGScrollX").Int(g.cg.CGScrollX);
  w.Key("CGScrollY").Int(g.cg.CGScrollY);
  w.Key("CGSpeed").Int(g.form.CGSpeed);
  w.Key("ScriptLines").Int(g.script.LineCount());
  w.Key("ScriptPos").Int(g.story.ScriptPos);
  w.Key("AnimEnabled").Int(g.anim.AnimEnabled);
  w.Key("AnimTracks").IntArray(g.anim.AnimTracks);
  w.Key("AnimSetNo").Int(g.anim.AnimSetNo);
  w.Key("BoardCols").Int(b.BoardCols);
  w.Key("BoardRows").Int(b.BoardRows);
  w.Key("CellSize").Int(b.CellSize);
  w.Key("BoardLeft").Int(b.BoardLeft);
  w.Key("BoardTop").Int(b.BoardTop);
  w.Key("SelX").Int(b.SelX);
  w.Key("SelY").Int(b.SelY);
  // The key is left open on purpose: the first Open in BoardArray becomes its value.
  w.Key("Pai_List");
  BoardArray(w, b, [&](int c, int r) { return b.Pai_List.At(c, r); });
  w.Key("Pai_List_Hantei");
  BoardArray(w, b, [&](int c, int r) { return b.Hantei(c, r); });
  w.Key("Pai_List2");
  BoardArray(w, b, [&](int c, int r) { return b.Pai_List2.At(c, r); });
  w.Key("Pai_List3");
  BoardArray(w, b, [&](int c, int r) { return b.Pai_List3.At(c, r); });
  w.Key("PuzzleStep").Int(int(p.PuzzleStep));
  w.Key("TilesLeft").Int(b.TilesLeft);
  w.Key("MovesLeft").Int(b.MovesLeft);
  w.Key("PuzzleOutcome").Int(int(p.PuzzleOutcome));
  w.Key("Lives").Int(p.Lives);
  w.Key("Hints").Int(p.Hints);
  w.Key("GroupNo").Int(st.GroupNo);
  w.Key("Difficulty").Int(st.Difficulty);
  w.Key("StageInGroup").Int(st.StageInGroup);
  w.Key("StageNo").Int(st.StageNo);
  w.Key("ColsCode").Int(st.ColsCode);
  w.Key("RowsCode").Int(st.RowsCode);
  w.Key("CgNo").Int(st.CgNo);
  w.Key("AnyStageWon").Int(st.AnyStageWon);
  w.Key("GroupState").IntArray(st.GroupState);
  w.Key("GroupProgress").IntArray(st.GroupProgress);
  w.Key("CgLevel").IntArray(st.CgLevel);
  // One object per timer, under the timer's name; the menu below is laid out the same way by item
  // name.
  w.Key("timers").Open('{');
  for (Timer* t : g.form.Timers()) {
    w.Key(t->Name()).Open('{');
    w.Key("Enabled").Bool(t->Enabled());
    w.Key("Interval").Int(t->Interval());  // The gallery's mark of a CG view is CG_Timer's Tag in
                                           // the game's own terms.
    const bool galleryMark = t == &g.form.CG_Timer;
    // CG_Timer's own Tag is not written at all: its entry is 1 or 0 from GalleryView, while the
    // other timers give their Tag.
    w.Key("Tag").Int(galleryMark ? (g.cg.GalleryView ? 1 : 0) : t->Tag);
    w.Close('}');
  }
  w.Close('}');
  w.Key("menu").Open('{');
  for (MenuItem* m : g.form.AllMenuItems()) {
    w.Key(m->Name()).Open('{');
    w.Key("Caption").Str(sjis::ToUtf8(m->Caption()));
    w.Key("Checked").Bool(m->Checked());
    w.Key("Enabled").Bool(m->Enabled());
    w.Key("Visible").Bool(m->Visible());
    w.Close('}');
  }
  w.Close('}');
  w.Close('}');
  // Without a line end, which the caller adds. Control characters inside captions are escaped, so
  // the state stays on one line.
  return w.Text();
}

}  // namespace ostaveen
