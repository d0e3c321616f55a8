// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/common/game_text.h"

#include "platform/sjis.h"
#include "puzzle/board_rules.h"
#include "screens/briefing.h"
#include "screens/stage_model.h"

namespace ostaveen::game_text {

// Builds the CP932 face name, sample line and captions from UTF-8 literals, for preparing before
// the game runs. Prepared lines are looked up by their exact bytes, so a caption reworded on a
// screen must be reworded here too.
std::string FaceNameSjis() {
  return sjis::FromUtf8("ＭＳ ゴシック");
}

std::string SampleLineSjis() {
  return sjis::FromUtf8("あいうアイウ漢字テスト、。「」▼Aa1");
}

std::vector<std::string> CaptionsSjis() {
  std::vector<std::string> lines;
  for (const char* utf8 :
       {"＜条件＞", "LIFE×３回…RETRY出来る回数です。", "HINT×３回…HINTを押すと取れるコマを",
        "　　　　　　明るく表示します。", "LIFE×１・HINT×３", "選択に戻る", "次へ進む",
        "この後は本編で・・・ねっ！", "0123456789面目クリア！"})
    lines.push_back(sjis::FromUtf8(utf8));
  // A group gives its bare name first, then that name joined directly to each difficulty, with no
  // separator.
  for (std::size_t g = 0; g < kGroupNames.size(); ++g) {
    lines.push_back(sjis::FromUtf8(kGroupNames[g]));
    for (const char* difficulty : kDifficultyNames)
      lines.push_back(sjis::FromUtf8(std::string(kGroupNames[g]) + difficulty));
  }
  // Every board size a stage or the free game can have (even sides from 4 up).
  for (int rows = 4; rows <= puzzle::kMaxRows; rows += 2)
    for (int cols = 4; cols <= puzzle::kMaxCols; cols += 2)
      lines.push_back(BoardSizeTextSjis(rows, cols));
  // The padding is part of the line: 7 becomes " 7", while 12 stays "12".
  for (int n = 1; n <= 55; ++n) lines.push_back((n < 10 ? " " : "") + std::to_string(n));
  for (int n = 1; n <= 8; ++n) lines.push_back("W" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) lines.push_back("S" + std::to_string(n));
  return lines;
}

}  // namespace ostaveen::game_text
