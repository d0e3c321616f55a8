// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/support/font_setup.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>
#include <vector>

#include "frontends/common/text_store.h"

#if defined(__unix__) && !defined(__APPLE__)
#include <dlfcn.h>
#define OSTAVEEN_FONT_SETUP 1
#else
#define OSTAVEEN_FONT_SETUP 0
#endif

namespace ostaveen::qt {

namespace {

#if OSTAVEEN_FONT_SETUP
// The file of the library that holds `address`.
void AddLibraryOf(std::string& out, const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) != 0 && info.dli_fname)
    AddFingerprintPath(out, info.dli_fname);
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
      AddFingerprintPath(out, path);
      if (list == configFiles) folders.push_back(std::filesystem::path(path).parent_path());
    }
    done(items);
  }
  std::sort(folders.begin(), folders.end());
  folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
  for (const std::string& folder : folders) AddFingerprintPath(out, folder);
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
    AddFingerprintPath(out, place);
}
#endif

}  // namespace

std::string QtSetupLines() {
  return FontSetupLines(qVersion(), QGuiApplication::platformName().toStdString());
}

std::string FontSetupFingerprint() {
#if OSTAVEEN_FONT_SETUP
  std::string out = QtSetupLines();
  AddFingerprintPath(out, "/proc/self/exe");
  // The module this code is in, where the program loads its Qt side as a module: the text
  // painter that proved the masks is its code.
  AddLibraryOf(out, reinterpret_cast<const void*>(&FontSetupFingerprint));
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

}  // namespace ostaveen::qt
