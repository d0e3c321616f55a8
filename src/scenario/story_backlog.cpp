// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/story_backlog.h"

namespace ostaveen {

void StoryBacklog::Add(BacklogPage page) {
  if (pages_.size() >= kMaxPages) pages_.erase(pages_.begin());
  pages_.push_back(std::move(page));
}

}  // namespace ostaveen
