// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/text_store.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <typeinfo>
#include <vector>

#if defined(__unix__) && !defined(__APPLE__)
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#define OSTAVEEN_TEXT_STORE 1
extern char** environ;
#else
#define OSTAVEEN_TEXT_STORE 0
#endif

namespace ostaveen::qt {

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

// One line of the fingerprint: the path, a tab, its identity. Only absolute paths that a line
// can hold are named.
void AddPath(std::string& out, const std::string& path) {
  if (path.empty() || path.front() != '/' || path.find_first_of("\t\n") != std::string::npos)
    return;
  out += path + '\t' + IdentityOf(path) + '\n';
}

// The file of the library that holds `address`.
void AddLibraryOf(std::string& out, const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) != 0 && info.dli_fname) AddPath(out, info.dli_fname);
}

// fontconfig's configuration files (with their folders, where a new file would appear) and font
// folders, asked of the library Qt has loaded (found by name, as the font configuration's reader
// finds FcInit). False when it has none of them.
bool AddFontconfigLists(std::string& out) {
  struct StrList;
  using GetList = StrList* (*)(void* config);
  using Next = const char* (*)(StrList*);
  using Done = void (*)(StrList*);
  const auto configFiles = reinterpret_cast<GetList>(dlsym(RTLD_DEFAULT, "FcConfigGetConfigFiles"));
  const auto fontDirs = reinterpret_cast<GetList>(dlsym(RTLD_DEFAULT, "FcConfigGetFontDirs"));
  const auto next = reinterpret_cast<Next>(dlsym(RTLD_DEFAULT, "FcStrListNext"));
  const auto done = reinterpret_cast<Done>(dlsym(RTLD_DEFAULT, "FcStrListDone"));
  if (!configFiles || !fontDirs || !next || !done) return false;
  std::vector<std::string> folders;
  for (const GetList list : {configFiles, fontDirs}) {
    StrList* items = list(nullptr);  // the current configuration
    if (!items) return false;
    while (const char* path = next(items)) {
      AddPath(out, path);
      if (list == configFiles) folders.push_back(std::filesystem::path(path).parent_path());
    }
    done(items);
  }
  std::sort(folders.begin(), folders.end());
  folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
  for (const std::string& folder : folders) AddPath(out, folder);
  return true;
}

// Where a user's own fontconfig configuration and fonts go: fontconfig reads them only when they
// are there, so they are not on its lists until then.
void AddUserPlaces(std::string& out) {
  const auto from = [](const char* variable, const char* home, const char* fallback) {
    if (const char* v = std::getenv(variable); v && *v == '/') return std::string(v);
    return home ? std::string(home) + fallback : std::string();
  };
  const char* home = std::getenv("HOME");
  const std::string config = from("XDG_CONFIG_HOME", home, "/.config");
  const std::string data = from("XDG_DATA_HOME", home, "/.local/share");
  for (const std::string& place :
       {config + "/fontconfig", config + "/fontconfig/fonts.conf", data + "/fonts",
        std::string(home ? home : "") + "/.fonts", std::string(home ? home : "") + "/.fonts.conf"})
    AddPath(out, place);
}

bool ReadsFonts(std::string_view variable) {
  return variable.starts_with("QT_") || variable.starts_with("FC_") ||
         variable.starts_with("FONTCONFIG") || variable.starts_with("FREETYPE");
}

// The lines of a fingerprint that name no file: the Qt version and platform, the variables.
std::string SetupLines() {
  std::string out =
      std::string("qt ") + qVersion() + ' ' + QGuiApplication::platformName().toStdString() + '\n';
  std::vector<std::string> variables;
  for (char** v = environ; v && *v; ++v)
    if (ReadsFonts(*v) && !std::strchr(*v, '\n')) variables.push_back(*v);
  std::sort(variables.begin(), variables.end());
  for (const std::string& v : variables) out += "env " + v + '\n';
  return out;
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

std::string FontSetupFingerprint() {
#if OSTAVEEN_TEXT_STORE
  std::string out = SetupLines();
  AddPath(out, "/proc/self/exe");
  AddLibraryOf(out, &typeid(QGuiApplication));
  for (const char* symbol : {"FcInit", "FT_Init_FreeType", "hb_shape"})
    AddLibraryOf(out, dlsym(RTLD_DEFAULT, symbol));
  if (!AddFontconfigLists(out)) return {};
  AddUserPlaces(out);
  return out;
#else
  return {};
#endif
}

bool FontSetupStillHolds(std::string_view fingerprint) {
#if OSTAVEEN_TEXT_STORE
  const std::string setup = SetupLines();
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

std::optional<PreparedText> TextStore::Read() const {
  if (!Usable()) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::ifstream in(file_, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
  const std::optional<std::string> fingerprint = FingerprintOfPreparedText(bytes);
  if (!fingerprint || !FontSetupStillHolds(*fingerprint)) return std::nullopt;
  return DecodePreparedText(bytes, *fingerprint);
}

bool TextStore::Write(const PreparedText& text) const {
#if OSTAVEEN_TEXT_STORE
  const std::string fingerprint = FontSetupFingerprint();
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
  return false;
#endif
}

}  // namespace ostaveen::qt
