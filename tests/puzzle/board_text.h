// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Boards for the puzzle tests written as text, one string per row, kinds separated by spaces and
// "." for a cell without a tile; and the opposite direction, for readable failure messages.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/board_rules.h"

namespace ostaveen::puzzle::board_text {

inline Board BoardFromText(const std::vector<std::string>& rows) {
  Board board;
  int row = 0;
  for (const std::string& text : rows) {
    ++row;
    std::istringstream words(text);
    std::string word;
    int col = 0;
    while (words >> word) {
      ++col;
      board.At(col, row) = word == "." ? 0 : std::stoi(word);
    }
    if (row == 1) board.Cols = col;
  }
  board.Rows = row;
  return board;
}

inline std::string BoardToText(const Board& board) {
  std::string text;
  for (int row = 1; row <= board.Rows; ++row) {
    for (int col = 1; col <= board.Cols; ++col) {
      if (col > 1) text += ' ';
      const int kind = board.At(col, row);
      text += kind == 0 ? "." : std::to_string(kind);
    }
    text += '\n';
  }
  return text;
}

}  // namespace ostaveen::puzzle::board_text

namespace ostaveen::puzzle {

// GoogleTest finds these by argument-dependent lookup and prints boards and cells readably.
inline void PrintTo(const Board& board, std::ostream* out) {
  *out << board.Cols << " x " << board.Rows << "\n" << board_text::BoardToText(board);
}
inline void PrintTo(Cell cell, std::ostream* out) {
  *out << "(" << cell.Col << ", " << cell.Row << ")";
}

}  // namespace ostaveen::puzzle
