// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages the story player has shown in the current scene, oldest first, for a read-back that
// a front end may draw: each page's lines as the script's Shift-JIS bytes and the face shown
// with it. Plain data, kept by the story player and cleared when a scene starts; nothing the
// game itself reads, draws or reports.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ostaveen {

struct BacklogPage {
  int Face = 0;  // the speaker's face shown with the page (1-10); 0 for a narration page
  std::vector<std::string> LinesSjis;  // one to three lines, as the script holds them
  friend bool operator==(const BacklogPage&, const BacklogPage&) = default;
};

class StoryBacklog {
 public:
  // A scene holds a few dozen pages; a script of endless pages still keeps only the newest.
  static constexpr std::size_t kMaxPages = 500;

  void Clear() { pages_.clear(); }
  void Add(BacklogPage page);
  const std::vector<BacklogPage>& Pages() const { return pages_; }

 private:
  std::vector<BacklogPage> pages_;
};

}  // namespace ostaveen
