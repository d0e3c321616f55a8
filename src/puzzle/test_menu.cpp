// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle/test_menu.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/host.h"
#include "platform/sjis.h"
#include "puzzle/board_model.h"
#include "puzzle/play_loop.h"
#include "shell/form.h"

namespace ostaveen {

namespace {

constexpr std::string_view kFirstSave = "test_save.txt";
constexpr std::string_view kLaterSave = "test_save2.txt";

// One line per row of the board in use, every value followed by a comma.
void AddRows(std::vector<std::string>& lines, const BoardModel& b,
             const std::function<int(int, int)>& value) {
  for (int row = 1; row <= b.BoardRows; ++row) {
    std::string line;
    for (int col = 1; col <= b.BoardCols; ++col) line += std::to_string(value(col, row)) + ",";
    lines.push_back(line);
  }
}

std::vector<std::string> DumpLines(const BoardModel& b) {
  std::vector<std::string> lines{"Pai_List_Hantei"};
  AddRows(lines, b, [&b](int c, int r) { return b.Hantei(c, r); });
  lines.insert(lines.end(), {"", "Pai_List_Int"});
  AddRows(lines, b, [&b](int c, int r) { return int(b.Pai_List.At(c, r)); });
  lines.insert(lines.end(), {"", "Pai_List2"});
  AddRows(lines, b, [&b](int c, int r) { return int(b.Pai_List2.At(c, r)); });
  lines.insert(lines.end(), {"", "Pai_List3"});
  AddRows(lines, b, [&b](int c, int r) { return int(b.Pai_List3.At(c, r)); });
  return lines;
}

// CR LF after every line, the last one included.
void SaveLines(const std::vector<std::string>& lines, const std::filesystem::path& file,
               std::string_view gameName) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw FileError("Cannot create file \"" + std::string(gameName) + "\"");
  for (const std::string& line : lines) out << line << "\r\n";
  out.flush();
  if (!out) throw FileError("Write error on file \"" + std::string(gameName) + "\"");
}

}  // namespace

// The first save of a folder is test_save.txt; every later one replaces test_save2.txt.
void TestMenu::TestSave_BtnClick() {
  const BoardModel& b = board_;
  if (b.BoardCols < 0 || b.BoardCols > puzzle::kMaxCols || b.BoardRows < 0 ||
      b.BoardRows > puzzle::kMaxRows)
    throw GameError("Board size does not fit the board");
  const std::vector<std::string> lines = DumpLines(b);
  std::error_code ec;
  const bool firstExists = std::filesystem::exists(dataRoot_ / kFirstSave, ec);
  const std::string_view name = firstExists ? kLaterSave : kFirstSave;
  SaveLines(lines, dataRoot_ / name, name);
  host_.ShowMessage(sjis::FromUtf8("   セーブしました   "));
}

// Ends the running puzzle at once, whatever screen is current; the end test then decides as
// after a removal (a win or a loss is made by emptying the count it tests).
void TestMenu::Game_Btn1Click(MenuItem& sender) {
  if (form_.TransitionRunning()) return;
  if (sender.Tag() == 1)
    board_.SetCount(0, board_.MovesLeft);
  else if (sender.Tag() == 2)
    board_.SetCount(board_.TilesLeft, 0);
  play_.EndNow();
}

}  // namespace ostaveen
