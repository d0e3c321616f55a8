// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "assets/archive_layout.h"
#include "demo/demo_data.h"
#include "demo/demo_internal.h"
#include "frontends/qt/support/text_painter.h"
#include "platform/sjis.h"

namespace ostaveen::testing {

// Gives each test a throwaway data folder and a game that runs over it on the virtual clock. A
// DataDir starts as links to the build's demo set, or as a freshly written set when the build has
// none. The setters edit one copy of the archive in memory and write it out whole, so successive
// changes add up and the shared demo file stays as it was. GameHarness then plays on such a
// folder, moving time only through Wait.
std::filesystem::path MakeTempDir() {
  static std::mt19937_64 rng(std::random_device{}());
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto dir = base / ("ostaveen-test-" + std::to_string(rng()));
    std::error_code ec;
    // False also means the name was already there, so another number is drawn and no two callers
    // get the same folder.
    if (std::filesystem::create_directories(dir, ec)) return dir;
  }
}

namespace {

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Low byte first: 0x1234 in 2 bytes is stored as 34 12. The vector must already reach past the
// last byte written.
void PutLE(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// Pixels start after 14 + 40 header bytes and the palette: at 54 without one, at 1078 with 256
// entries. `rowBytes` must include the padding; whatever is not set here stays zero.
std::vector<std::uint8_t> BmpHeader(int w, int h, int bpp, int paletteEntries,
                                    std::size_t rowBytes) {
  const std::size_t offBits = 14 + 40 + std::size_t(paletteEntries) * 4;
  std::vector<std::uint8_t> b(offBits + rowBytes * std::size_t(h), 0);
  b[0] = 'B';
  b[1] = 'M';
  PutLE(b, 2, std::uint32_t(b.size()), 4);
  PutLE(b, 10, std::uint32_t(offBits), 4);
  PutLE(b, 14, 40, 4);
  PutLE(b, 18, std::uint32_t(w), 4);
  PutLE(b, 22, std::uint32_t(h), 4);
  PutLE(b, 26, 1, 2);
  PutLE(b, 28, std::uint32_t(bpp), 2);
  PutLE(b, 46, std::uint32_t(paletteEntries), 4);
  return b;
}

// A file that cannot be opened gives an empty vector, which DemoArchiveBytes takes as the sign to
// build the archive itself.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The build writes the demo data set once (OSTAVEEN_DEMO_DIR); every test folder links to it
// and gets a copy of its own only when a test changes the archive.
const std::filesystem::path kDemoDir = OSTAVEEN_DEMO_DIR;

}  // namespace

const std::vector<std::uint8_t>& DemoArchiveBytes() {
  static const std::vector<std::uint8_t> bytes = [] {
    auto b = ReadFile(kDemoDir / "data" / "pela_t.red");
    return b.empty() ? demo::BuildDemoArchive() : b;
  }();
  return bytes;
}

DataDir::DataDir() : root_(MakeTempDir()) {
  std::error_code ec;
  std::filesystem::create_directories(root_ / "data" / "wav");
  if (std::filesystem::exists(kDemoDir / "data" / "pela_t.red", ec)) {
    std::filesystem::create_symlink(kDemoDir / "data" / "pela_t.red", Archive());
    for (const char* w : {"01.wav", "zr_6.wav", "03.wav", "04.wav"})
      std::filesystem::create_symlink(kDemoDir / "data" / "wav" / w, root_ / "data" / "wav" / w);
  } else {
    demo::WriteDemoData(root_);
  }
}

// Removes the links, not the demo files they point to. The error code keeps a failed removal from
// throwing out of the destructor.
DataDir::~DataDir() {
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void DataDir::Rewrite() {
  std::filesystem::remove(Archive());  // a link to the shared demo archive: never write through it
  WriteFile(Archive(), archive_);
}

std::vector<std::uint8_t>& DataDir::ArchiveBytes() {
  // Empty means not copied yet; later calls return the same buffer with the earlier edits in it.
  if (archive_.empty()) archive_ = DemoArchiveBytes();
  return archive_;
}

void DataDir::SetScript(std::string_view utf8) {
  SetScriptBytes(sjis::FromUtf8(utf8));
}

void DataDir::SetScriptBytes(std::string_view bytes) {
  auto& a = ArchiveBytes();
  // The script runs to the end of the archive, so cutting here leaves no tail of a longer old one.
  a.resize(kScriptOffset);
  a.insert(a.end(), bytes.begin(), bytes.end());
  Rewrite();
}

void DataDir::SetImageBytes(int slot, const std::vector<std::uint8_t>& bmp) {
  // On failure this returns at once, with the archive unchanged, and the test itself runs on.
  ASSERT_LE(bmp.size(), ImageSlotSpan(slot)) << "picture too large for slot " << slot;
  auto& a = ArchiveBytes();
  std::copy(bmp.begin(), bmp.end(), a.begin() + kImageOffsets[std::size_t(slot)]);
  Rewrite();
}

std::vector<std::uint8_t> DataDir::Bmp24(const Bitmap& pic) {
  const int w = pic.Width(), h = pic.Height();
  // BMP rows are padded to multiples of 4 bytes: 5 pixels take 15 bytes, stored as 16.
  const std::size_t row = (std::size_t(w) * 3 + 3) / 4 * 4;
  auto b = BmpHeader(w, h, 24, 0, row);
  for (int y = 0; y < h; ++y) {
    // BMP stores the bottom row first, so y = 0 goes into the last row.
    std::uint8_t* dst = b.data() + 54 + row * std::size_t(h - 1 - y);
    for (int x = 0; x < w; ++x) {
      Color c = pic.PixelAt(x, y);
      dst[x * 3] = std::uint8_t(BlueOf(c));
      dst[x * 3 + 1] = std::uint8_t(GreenOf(c));
      dst[x * 3 + 2] = std::uint8_t(RedOf(c));
    }
  }
  return b;
}

std::vector<std::uint8_t> DataDir::Bmp8(const Bitmap& pic) {
  const int w = pic.Width(), h = pic.Height();
  const std::size_t row = (std::size_t(w) + 3) / 4 * 4;
  auto b = BmpHeader(w, h, 8, 256, row);
  for (int i = 0; i < 256; ++i) {
    // Entries beyond a short palette become greys, so the table always has its 256 colours.
    Color c = i < int(pic.Palette().size()) ? pic.Palette()[std::size_t(i)] : RGB(i, i, i);
    PutLE(b, 54 + std::size_t(i) * 4, c, 4);
  }
  for (int y = 0; y < h; ++y)
    std::copy(pic.Row(y), pic.Row(y) + w, b.data() + 54 + 1024 + row * std::size_t(h - 1 - y));
  return b;
}

void DataDir::RemoveArchive() {
  std::filesystem::remove(Archive());
}

void DataDir::RemoveSounds() {
  std::filesystem::remove_all(root_ / "data" / "wav");
}

GameHarness::GameHarness(const std::filesystem::path& root, std::optional<std::uint64_t> seed,
                         bool drawText)
    : host(out, seed, drawText ? TextPainter(qt::DrawText) : nullptr), game(host, root) {
  // Members are built in the order out, host, game, so the host can only be given the game here.
  host.Attach(game);
}

void GameHarness::StartToTitle() {
  Start();
  // 500 ms to the logo, 1000 ms to the switch, then 21 more ticks of 50 ms.
  Wait(500 + 1000 + 21 * 50);
}

void GameHarness::WaitTransition(std::int64_t limitMs) {
  // Reaching the limit ends the wait without a failure; a test that needs the transition finished
  // must check that itself.
  for (std::int64_t t = 0; t < limitMs && game.form.Cha_Timer.Enabled(); t += 10) Wait(10);
}

std::vector<std::string> GameHarness::LinesStartingWith(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const auto& l : host.Lines())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

std::vector<std::string> GameHarness::NewLines() const {
  const auto& all = host.Lines();
  // ClearLines only moves `seen_`, and the min keeps the start within the list should it ever be
  // shorter.
  return std::vector<std::string>(all.begin() + std::ptrdiff_t(std::min(seen_, all.size())),
                                  all.end());
}

}  // namespace ostaveen::testing
