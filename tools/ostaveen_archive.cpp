// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ostaveen-archive: looks into the game's data archive with the game's own BMP decoder, and
// writes our demo data set and the game's icon. Lists the image slots, extracts pictures as PNG
// and the script as UTF-8, decodes single BMP files. A command-line tool: may use Qt for PNG
// output, never a window.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/archive_layout.h"
#include "assets/bmp_decoder.h"
#include "demo/demo_data.h"
#include "frontends/qt/support/front_end.h"
#include "frontends/qt/support/qt_image.h"
#include "platform/errors.h"
#include "platform/sjis.h"
#include "scenario/script_text.h"

namespace {

namespace fs = std::filesystem;
using ostaveen::kImageOffsets;
using ostaveen::kImageSlotCount;
using ostaveen::kScriptOffset;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: ostaveen-archive COMMAND ...\n"
    "\n"
    "  demo DIR              write the demo data set: DIR/data/pela_t.red and DIR/data/wav/*.wav\n"
    "  list ARCHIVE          one line per image slot (slot, offset, width, height, bits per "
    "pixel,\n"
    "                        compression, then 'ok' or why it cannot be read), tab-separated;\n"
    "                        then the number of script lines; exit 1 if a slot is unreadable\n"
    "  extract ARCHIVE DIR   every readable image as DIR/slotNN.png, the script as\n"
    "                        DIR/script.txt in UTF-8\n"
    "  decode IN.bmp OUT.png decode one BMP file with the game's decoder\n"
    "  icons DIR             write the game's icon as DIR/NxN/apps/" OSTAVEEN_APP_ID
    ".png for\n"
    "                        the sizes of the desktop's icon theme\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0 on success, 1 when something could not be read or written, 2 on a usage "
    "error.\n";

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ostaveen::FileError("cannot open " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) throw ostaveen::FileError("cannot read " + path.string());
  return bytes;
}

// The script as the game reads it: everything from the script offset to the end of the file,
// split by the game's own rule.
std::vector<std::string> ScriptLines(std::span<const std::uint8_t> archive) {
  if (archive.size() <= kScriptOffset) return {};
  return ostaveen::scenario::SplitScript(archive.subspan(kScriptOffset));
}

// The bytes from a slot's offset to the end of the archive, as the game's reader sees them.
std::span<const std::uint8_t> SlotData(std::span<const std::uint8_t> archive, int slot) {
  const std::size_t offset = kImageOffsets[slot];
  return offset < archive.size() ? archive.subspan(offset) : std::span<const std::uint8_t>();
}

std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// One listing line: the header's columns, then "ok" or the reason the slot cannot be read.
std::string ListSlot(int slot, std::span<const std::uint8_t> data) {
  std::string line = std::to_string(slot) + '\t' + std::to_string(kImageOffsets[slot]) + '\t';
  ostaveen::BmpInfo info;
  try {
    info = ostaveen::ReadBmpInfo(data);
  } catch (const ostaveen::GameError& e) {
    return line + "-\t-\t-\t-\t" + e.what();
  }
  line += std::to_string(info.Width) + '\t' + std::to_string(info.Height) + '\t' +
          std::to_string(info.BitsPerPixel) + '\t' + ostaveen::CompressionName(info.Compression) +
          '\t';
  try {
    ostaveen::DecodeBmp(data);
  } catch (const ostaveen::GameError& e) {
    return line + e.what();
  }
  return line + "ok";
}

int List(const fs::path& archivePath) {
  const std::vector<std::uint8_t> archive = ReadWholeFile(archivePath);
  bool allReadable = true;
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    const std::string line = ListSlot(slot, SlotData(archive, slot));
    allReadable = allReadable && line.ends_with("\tok");
    std::cout << line << '\n';
  }
  std::cout << "script\t" << ScriptLines(archive).size() << " lines\n";
  return allReadable ? kExitOk : kExitFailed;
}

int Extract(const fs::path& archivePath, const fs::path& dir) {
  const std::vector<std::uint8_t> archive = ReadWholeFile(archivePath);
  fs::create_directories(dir);
  bool allWritten = true;
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    const fs::path png = dir / ("slot" + TwoDigits(slot) + ".png");
    try {
      if (!ostaveen::qt::SavePng(ostaveen::DecodeBmp(SlotData(archive, slot)), png)) {
        std::cerr << "ostaveen-archive: cannot write " << png.string() << '\n';
        allWritten = false;
      }
    } catch (const ostaveen::GameError& e) {
      std::cerr << "ostaveen-archive: slot " << slot << ": " << e.what() << '\n';
      allWritten = false;
    }
  }
  std::string text;
  const std::vector<std::string> lines = ScriptLines(archive);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += ostaveen::sjis::ToUtf8(lines[i]);
  }
  std::ofstream out(dir / "script.txt", std::ios::binary);
  out << text;
  if (!out) {
    std::cerr << "ostaveen-archive: cannot write " << (dir / "script.txt").string() << '\n';
    allWritten = false;
  }
  return allWritten ? kExitOk : kExitFailed;
}

int Decode(const fs::path& in, const fs::path& out) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(in);
  ostaveen::Bitmap bitmap;
  try {
    bitmap = ostaveen::DecodeBmp(bytes);
  } catch (const ostaveen::GameError& e) {
    throw ostaveen::GameError(in.string() + ": " + e.what());
  }
  if (!ostaveen::qt::SavePng(bitmap, out)) {
    throw ostaveen::FileError("cannot write " + out.string());
  }
  return kExitOk;
}

int Demo(const fs::path& dir) {
  ostaveen::demo::WriteDemoData(dir);
  return kExitOk;
}

int Icons(const fs::path& dir) {
  ostaveen::demo::WriteIcons(dir, OSTAVEEN_APP_ID);
  return kExitOk;
}

int UsageError(const std::string& why) {
  std::cerr << "ostaveen-archive: " << why << '\n' << kUsage;
  return kExitUsage;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return UsageError("no command given");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return kExitOk;
  }
  if (command == "--version") {
    std::cout << "ostaveen-archive " << OSTAVEEN_VERSION << '\n';
    return kExitOk;
  }
  auto expect = [&](std::size_t operands) { return args.size() == operands + 1; };
  if (command == "demo" && expect(1)) return Demo(args[1]);
  if (command == "list" && expect(1)) return List(args[1]);
  if (command == "extract" && expect(2)) return Extract(args[1], args[2]);
  if (command == "decode" && expect(2)) return Decode(args[1], args[2]);
  if (command == "icons" && expect(1)) return Icons(args[1]);
  if (command == "demo" || command == "list" || command == "extract" || command == "decode" ||
      command == "icons") {
    return UsageError("wrong number of arguments for " + command);
  }
  return UsageError("unknown command '" + command + "'");
}

}  // namespace

int main(int argc, char** argv) {
  // The demo pictures may carry drawn text, which needs a GUI application; offscreen is enough.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Standard error carries the tool's own one-line reports; Qt's notes about the desktop (such
  // as a missing runtime directory) are of no use here.
  ostaveen::qt::KeepQtNotesOffStderr();
  const bool needsGui =
      argc > 1 && (std::string_view(argv[1]) == "demo" || std::string_view(argv[1]) == "icons");
  std::unique_ptr<QCoreApplication> app;
  if (needsGui) {
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    // One line on standard error, whatever went wrong.
    std::string why = e.what();
    for (char& c : why) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    std::cerr << "ostaveen-archive: " << why << '\n';
    return kExitFailed;
  }
}
