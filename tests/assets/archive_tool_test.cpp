// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ostaveen-archive tool as a user runs it: exit codes, its one-line errors, the listing of an
// archive and what extraction writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "assets/archive_layout.h"

namespace ostaveen {
namespace {

namespace fs = std::filesystem;

// Runs the built ostaveen-archive program through the shell and checks what a user would see.
// Tests that need input files write them into a scratch directory of their own, call Run with a
// command line, then compare the exit code, the captured output and the files the tool wrote.
// Inputs are built in memory: a four-pixel BMP, a damaged copy of it, and archives laid out by the
// offsets in archive_layout.h. The tests expect exit code 0 for success, 1 for unreadable input
// and 2 for wrong usage.
const fs::path kTool = OSTAVEEN_BIN_DIR "/ostaveen-archive";

using Bytes = std::vector<std::uint8_t>;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A 2x2 24-bit BMP: top row red, green; bottom row blue, white.
Bytes TinyBmp() {
  // Each row is 2 x 3 = 6 bytes padded to 8, so the file size field is 54 + 16 = 70.
  Bytes b = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0,  54, 0, 0, 0, 40, 0,  0, 0, 2,
             0,   0,   0,  2, 0, 0, 0, 1, 0, 24, 0,  0, 0, 0, 0,  16, 0, 0, 0};
  // The list above ends with the image size field at byte 37; this zeroes the rest of the 54-byte
  // header.
  b.resize(54, 0);
  // Channels are stored blue, green, red, so 255, 0, 0 is the blue pixel.
  const Bytes pixels = {255, 0, 0,   255, 255, 255, 0, 0,   // bottom row, padded
                        0,   0, 255, 0,   255, 0,   0, 0};  // top row, padded
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

struct Result {
  // An exit status is 0 to 255, so -1 can only mean that the command did not end normally.
  int Exit = -1;
  std::string Out;
  std::string Err;
};

class ArchiveTool : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kTool)) << kTool << " is not built";
    // The directory carries the test's name, so tests of this fixture do not overwrite each
    // other's files.
    dir_ = fs::path(testing::TempDir()) /
           ("archive_tool_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An aborted earlier run may have left files behind, and a stale out.png would upset the
    // checks that no output exists.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The shell splits args into words, so file names should go through Path. Both streams are
  // redirected to files in dir_ and read back; the next call overwrites those files, but a
  // returned Result keeps its own copies.
  Result Run(const std::string& args) {
    const std::string command = "'" + kTool.string() + "' " + args + " >'" +
                                (dir_ / "tool.stdout").string() + "' 2>'" +
                                (dir_ / "tool.stderr").string() + "'";
    Result r;
    const int status = std::system(command.c_str());
    r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.Out = ReadText(dir_ / "tool.stdout");
    r.Err = ReadText(dir_ / "tool.stderr");
    return r;
  }
  std::string Path(const std::string& name) { return "'" + (dir_ / name).string() + "'"; }

  fs::path dir_;
};

// Twelve bytes are too few even for the 14-byte file header, although the signature is right. A
// missing input must fail in the same way, with code 1 and a single line.
TEST_F(ArchiveTool, DecodeOfABrokenBmpFailsWithOneLine) {
  Bytes broken = {'B', 'M'};
  broken.resize(12, 0);
  WriteBytes(dir_ / "bad.bmp", broken);
  const Result r = Run("decode " + Path("bad.bmp") + " " + Path("out.png"));
  EXPECT_EQ(r.Exit, 1);
  ASSERT_EQ(Lines(r.Err).size(), 1u) << r.Err;
  EXPECT_NE(r.Err.find("not valid"), std::string::npos) << r.Err;
  EXPECT_FALSE(fs::exists(dir_ / "out.png"));

  const Result missing = Run("decode " + Path("nothing.bmp") + " " + Path("out.png"));
  EXPECT_EQ(missing.Exit, 1);
  EXPECT_EQ(Lines(missing.Err).size(), 1u) << missing.Err;
}

TEST_F(ArchiveTool, DecodeWritesThePicture) {
  WriteBytes(dir_ / "tiny.bmp", TinyBmp());
  const Result r = Run("decode " + Path("tiny.bmp") + " " + Path("tiny.png"));
  ASSERT_EQ(r.Exit, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  const QImage png(QString::fromStdString((dir_ / "tiny.png").string()));
  ASSERT_EQ(png.size(), QSize(2, 2));
  // QImage::pixel carries alpha in the top byte; the mask leaves red, green and blue. Red at the
  // top left shows that the bottom-up rows were turned over and the channel order was respected.
  EXPECT_EQ(png.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(png.pixel(1, 0) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(png.pixel(0, 1) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(png.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ArchiveTool, UsageErrorsExitWithTwo) {
  EXPECT_EQ(Run("").Exit, 2);
  EXPECT_EQ(Run("frobnicate").Exit, 2);
  // Too few and too many arguments both count as usage errors, told apart from the code 1 of a
  // file that cannot be read.
  EXPECT_EQ(Run("decode only-one-file").Exit, 2);
  EXPECT_EQ(Run("list a b").Exit, 2);
  const Result help = Run("--help");
  EXPECT_EQ(help.Exit, 0);
  EXPECT_NE(help.Out.find("usage"), std::string::npos);
}

TEST_F(ArchiveTool, ListsAndExtractsAnArchive) {
  // Zeros everywhere but slot 0 and slot 74 (which must stop before the script), a damaged BMP
  // in slot 5, then a script with every kind of line end, a Shift-JIS line and a NUL that ends
  // the text.
  Bytes archive(kScriptOffset, 0);
  const Bytes tiny = TinyBmp();
  std::copy(tiny.begin(), tiny.end(), archive.begin() + kImageOffsets[0]);
  std::copy(tiny.begin(), tiny.end(), archive.begin() + kImageOffsets[74]);
  Bytes damaged = tiny;
  // Byte 28 is the low byte of the bit count.
  damaged[28] = 3;  // 3 bits per pixel
  std::copy(damaged.begin(), damaged.end(), archive.begin() + kImageOffsets[5]);
  using namespace std::string_literals;
  // The s suffix keeps the embedded NUL and what follows it; a plain literal converted to a string
  // would stop there. The bytes 82 A0 are one Shift-JIS character, U+3042.
  const std::string script = "a\r\nb\rc\n\x82\xa0\0ignored\nline"s;
  archive.insert(archive.end(), script.begin(), script.end());
  WriteBytes(dir_ / "pela_t.red", archive);

  const Result list = Run("list " + Path("pela_t.red"));
  EXPECT_EQ(list.Exit, 1) << "some slots are unreadable";
  const std::vector<std::string> lines = Lines(list.Out);
  // Slots 0 to 74 give 75 lines, and the script adds one.
  ASSERT_EQ(lines.size(), 76u) << list.Out;
  EXPECT_EQ(lines[0], "0\t0\t2\t2\t24\tRGB\tok");
  EXPECT_EQ(lines[74], "74\t17675976\t2\t2\t24\tRGB\tok");
  // A slot whose headers cannot be read has dashes for the header's columns.
  EXPECT_TRUE(lines[1].starts_with("1\t36054\t-\t-\t-\t-\t")) << lines[1];
  // Slot 1 holds only zeros and fails at the signature, while slot 5 has a good signature and
  // fails later, at its bit count.
  EXPECT_NE(lines[1].find("signature"), std::string::npos) << lines[1];
  EXPECT_TRUE(lines[5].starts_with("5\t132182\t-\t-\t-\t-\t")) << lines[5];
  EXPECT_NE(lines[5].find("bit count 3"), std::string::npos) << lines[5];
  EXPECT_EQ(lines[75], "script\t4 lines");

  const Result extract = Run("extract " + Path("pela_t.red") + " " + Path("extracted"));
  EXPECT_EQ(extract.Exit, 1) << "some slots are unreadable";
  // Of the 75 slots only 0 and 74 hold a good picture, which leaves 73.
  EXPECT_EQ(Lines(extract.Err).size(), 73u) << "one line per unreadable slot";
  EXPECT_TRUE(fs::exists(dir_ / "extracted" / "slot00.png"));
  EXPECT_TRUE(fs::exists(dir_ / "extracted" / "slot74.png"));
  EXPECT_FALSE(fs::exists(dir_ / "extracted" / "slot05.png"));
  EXPECT_EQ(QImage(QString::fromStdString((dir_ / "extracted" / "slot74.png").string())).size(),
            QSize(2, 2));
  // CR LF, CR and LF all come out as LF, the Shift-JIS character as U+3042, and no line end is
  // added after the last line.
  EXPECT_EQ(ReadText(dir_ / "extracted" / "script.txt"), "a\nb\nc\n\u3042");
}

TEST_F(ArchiveTool, AnArchiveWithoutScriptTextHasNoLines) {
  // The archive ends exactly where the script would begin, so an empty text must count as 0 lines,
  // not 1.
  Bytes archive(kScriptOffset, 0);
  WriteBytes(dir_ / "pela_t.red", archive);
  const Result list = Run("list " + Path("pela_t.red"));
  const std::vector<std::string> lines = Lines(list.Out);
  ASSERT_EQ(lines.size(), 76u) << list.Out;
  EXPECT_EQ(lines[75], "script\t0 lines");
}

}  // namespace
}  // namespace ostaveen
