// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/common/text_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#if defined(__unix__) && !defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#define OSTAVEEN_TEXT_STORE 1
extern char** environ;
#else
#define OSTAVEEN_TEXT_STORE 0
#endif

namespace ostaveen {

namespace {

// Far more than the prepared text of any script: a larger file is not ours.
constexpr std::uintmax_t kMaxFileBytes = 64 << 20;

#if OSTAVEEN_TEXT_STORE
// A file or folder by what changes when it is replaced or changed: its size, its modification
// time and its inode; "-" when it is not there.
std::string IdentityOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return "-";
  return std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) + '.' +
         std::to_string(st.st_mtim.tv_nsec) + ' ' + std::to_string(st.st_ino);
}

bool ReadsFonts(std::string_view variable) {
  return variable.starts_with("QT_") || variable.starts_with("FC_") ||
         variable.starts_with("FONTCONFIG") || variable.starts_with("FREETYPE");
}

#endif

// A short name for this program's file: each program keeps its own prepared text, so that two
// builds run in turn (a normal and a sanitized one, an old and a new one) do not write over each
// other's file at every run. A program rebuilt in place keeps its name.
std::string ProgramTag() {
  std::error_code error;
  const std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
  const std::uint64_t hash =
      PreparedTextChecksum({reinterpret_cast<const std::uint8_t*>(path.data()), path.size()});
  char tag[17];
  std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(hash));
  return tag;
}

}  // namespace

std::string FontSetupLines(std::string_view qtVersion, std::string_view platform) {
  std::string out = "qt ";
  out.append(qtVersion).append(" ").append(platform).append("\n");
#if OSTAVEEN_TEXT_STORE
  std::vector<std::string> variables;
  for (char** v = environ; v && *v; ++v)
    if (ReadsFonts(*v) && !std::strchr(*v, '\n')) variables.push_back(*v);
  std::sort(variables.begin(), variables.end());
  for (const std::string& v : variables) out += "env " + v + '\n';
#endif
  return out;
}

void AddFingerprintPath(std::string& fingerprint, const std::string& path) {
#if OSTAVEEN_TEXT_STORE
  if (path.empty() || path.front() != '/' || path.find_first_of("\t\n") != std::string::npos)
    return;
  fingerprint += path + '\t' + IdentityOf(path) + '\n';
#else
  (void)fingerprint;
  (void)path;
#endif
}

bool FontSetupStillHolds(std::string_view fingerprint, std::string_view setup) {
#if OSTAVEEN_TEXT_STORE
  if (fingerprint.size() <= setup.size() || !fingerprint.starts_with(setup)) return false;
  fingerprint.remove_prefix(setup.size());
  while (!fingerprint.empty()) {
    const std::size_t end = fingerprint.find('\n');
    if (end == std::string_view::npos) return false;
    const std::string_view line = fingerprint.substr(0, end);
    fingerprint.remove_prefix(end + 1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || !line.starts_with('/')) return false;
    if (IdentityOf(std::string(line.substr(0, tab))) != line.substr(tab + 1)) return false;
  }
  return true;
#else
  (void)fingerprint;
  (void)setup;
  return false;
#endif
}

TextStore TextStore::ForThisRun() {
  std::filesystem::path folder;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
    folder = cache;
  else if (const char* home = std::getenv("HOME"); home && *home == '/')
    folder = std::filesystem::path(home) / ".cache";
  if (folder.empty()) return TextStore({});
  return TextStore(folder / "ostaveen" / ("prepared-text-" + ProgramTag()));
}

std::optional<PreparedText> TextStore::Read(std::string_view setupLines) const {
  if (!Usable()) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::ifstream in(file_, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
  const std::optional<std::string> fingerprint = FingerprintOfPreparedText(bytes);
  if (!fingerprint || !FontSetupStillHolds(*fingerprint, setupLines)) return std::nullopt;
  return DecodePreparedText(bytes, *fingerprint);
}

bool TextStore::Write(const PreparedText& text, std::string_view fingerprint) const {
#if OSTAVEEN_TEXT_STORE
  if (!Usable() || fingerprint.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  if (error) return false;
  std::string temp = file_.string() + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  const std::vector<std::uint8_t> bytes = EncodePreparedText(text, fingerprint);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += std::size_t(n);
  }
  const bool closed = close(fd) == 0;
  if (written != bytes.size() || !closed || std::rename(temp.c_str(), file_.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
#else
  (void)text;
  (void)fingerprint;
  return false;
#endif
}

}  // namespace ostaveen
