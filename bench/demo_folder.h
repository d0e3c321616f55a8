// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The demo data set in a folder of its own, written once and removed when the benchmarks end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "demo/demo_data.h"

namespace ostaveen::bench {

class DemoFolder {
 public:
  DemoFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostaveen-bench-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    demo::WriteDemoData(root_);
  }
  ~DemoFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  DemoFolder(const DemoFolder&) = delete;
  DemoFolder& operator=(const DemoFolder&) = delete;
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// One folder for every benchmark of the run.
inline const std::filesystem::path& DemoRoot() {
  static const DemoFolder folder;
  return folder.Root();
}

}  // namespace ostaveen::bench
