// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/text_store.h"

#include <QGuiApplication>
#include <QtGlobal>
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
void AddFileIdentity(std::string& out, const char* path) {
  out += path;
  struct stat st {};
  if (stat(path, &st) != 0) {
    out += " -\n";
    return;
  }
  out += ' ' + std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) + '.' +
         std::to_string(st.st_mtim.tv_nsec) + ' ' + std::to_string(st.st_ino) + '\n';
}

// The file of the library that holds `address`.
void AddLibraryOf(std::string& out, const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) != 0 && info.dli_fname)
    AddFileIdentity(out, info.dli_fname);
  else
    out += "? -\n";
}

// fontconfig's lists, asked of the library Qt has loaded (found by name, as the font
// configuration's reader finds FcInit). False when it has none of them.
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
  for (const GetList list : {configFiles, fontDirs}) {
    StrList* items = list(nullptr);  // the current configuration
    if (!items) return false;
    while (const char* path = next(items)) AddFileIdentity(out, path);
    done(items);
    out += "--\n";
  }
  return true;
}

bool ReadsFonts(std::string_view variable) {
  return variable.starts_with("QT_") || variable.starts_with("FC_") ||
         variable.starts_with("FONTCONFIG") || variable.starts_with("FREETYPE");
}
#endif

}  // namespace

std::string FontSetupFingerprint() {
#if OSTAVEEN_TEXT_STORE
  std::string out = "ostaveen prepared text\n";
  out +=
      std::string("qt ") + qVersion() + ' ' + QGuiApplication::platformName().toStdString() + '\n';
  AddFileIdentity(out, "/proc/self/exe");
  AddLibraryOf(out, &typeid(QGuiApplication));
  for (const char* symbol : {"FcInit", "FT_Init_FreeType", "hb_shape"})
    AddLibraryOf(out, dlsym(RTLD_DEFAULT, symbol));
  if (!AddFontconfigLists(out)) return {};
  for (char** v = environ; v && *v; ++v)
    if (ReadsFonts(*v)) (out += *v) += '\n';
  return out;
#else
  return {};
#endif
}

TextStore TextStore::ForThisRun() {
  std::filesystem::path folder;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
    folder = cache;
  else if (const char* home = std::getenv("HOME"); home && *home == '/')
    folder = std::filesystem::path(home) / ".cache";
  if (folder.empty()) return {{}, {}};
  return {folder / "ostaveen" / "prepared-text", FontSetupFingerprint()};
}

std::optional<PreparedText> TextStore::Read() const {
  if (!Usable()) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::ifstream in(file_, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
  return DecodePreparedText(bytes, fingerprint_);
}

bool TextStore::Write(const PreparedText& text) const {
#if OSTAVEEN_TEXT_STORE
  if (!Usable()) return false;
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  if (error) return false;
  std::string temp = file_.string() + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  const std::vector<std::uint8_t> bytes = EncodePreparedText(text, fingerprint_);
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
