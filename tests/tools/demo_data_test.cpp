// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The demo data set must be read by the game exactly like any archive of its format: every picture
// a BMP at its slot's offset and within its span, of a size that holds every piece the game cuts
// from it, masks 8-bit, the script after the pictures with every label the screens ask for, and
// the same bytes on every build.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "assets/archive_layout.h"
#include "assets/bmp_decoder.h"
#include "demo/demo_data.h"
#include "platform/sjis.h"
#include "scenario/script_text.h"
#include "support/game_harness.h"

namespace ostaveen::demo {
namespace {

class DemoArchiveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { archive_ = new std::vector<std::uint8_t>(BuildDemoArchive()); }
  static void TearDownTestSuite() {
    delete archive_;
    archive_ = nullptr;
  }

  static std::span<const std::uint8_t> SlotBytes(int slot) {
    return std::span<const std::uint8_t>(*archive_).subspan(kImageOffsets[std::size_t(slot)],
                                                            ImageSlotSpan(slot));
  }
  static Bitmap Slot(int slot) { return DecodeBmp(SlotBytes(slot)); }
  static std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
  }
  static std::vector<std::string> ScriptLines() {
    return scenario::SplitScript(std::span<const std::uint8_t>(*archive_).subspan(kScriptOffset));
  }
  static std::string U(std::string_view utf8) { return sjis::FromUtf8(utf8); }

  static std::vector<std::uint8_t>* archive_;
};
std::vector<std::uint8_t>* DemoArchiveTest::archive_ = nullptr;

constexpr int kMasks[] = {2, 5, 7, 28, 29};

TEST_F(DemoArchiveTest, EverySlotIsABmpThatEndsWithinItsSpanFollowedByZeros) {
  ASSERT_GT(archive_->size(), std::size_t(kScriptOffset));
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const auto bytes = SlotBytes(slot);
    ASSERT_EQ(bytes[0], 'B');
    ASSERT_EQ(bytes[1], 'M');
    const std::uint32_t fileSize = Le32(bytes, 2);
    EXPECT_LE(fileSize, ImageSlotSpan(slot));
    EXPECT_TRUE(std::all_of(bytes.begin() + fileSize, bytes.end(), [](auto b) { return b == 0; }));
    const BmpInfo info = ReadBmpInfo(bytes);
    const bool mask = std::find(std::begin(kMasks), std::end(kMasks), slot) != std::end(kMasks);
    EXPECT_EQ(info.BitsPerPixel, mask ? 8 : 24);
    EXPECT_EQ(info.Compression, kBmpRgb);
    EXPECT_EQ(info.HeaderSize, 40);
    const std::uint32_t stride = (std::uint32_t(info.Width) * (mask ? 1 : 3) + 3) / 4 * 4;
    EXPECT_EQ(fileSize, (mask ? 1078u : 54u) + stride * std::uint32_t(info.Height));
  }
}

TEST_F(DemoArchiveTest, MasksCarryAGreyPaletteSoIndexesReadAsOpacities) {
  for (int slot : kMasks) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const Bitmap mask = Slot(slot);
    ASSERT_EQ(mask.Format(), PixelFormat::Indexed8);
    ASSERT_EQ(mask.Palette().size(), 256u);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(mask.Palette()[std::size_t(i)], RGB(i, i, i));
    // Masks show something and hide something: a mask of one value would be no mask.
    int opaque = 0, clear = 0;
    for (int y = 0; y < mask.Height(); ++y)
      for (int x = 0; x < mask.Width(); ++x) {
        opaque += mask.IndexAt(x, y) == 255;
        clear += mask.IndexAt(x, y) == 0;
      }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
  }
}

// The sizes the game relies on: fixed sizes where the game draws whole pictures at fixed places,
// and for the parts sheets the far corner of the pieces cut from them.
TEST_F(DemoArchiveTest, SlotsDecodeToSizesThatHoldEveryPieceTheGameCuts) {
  struct Want {
    int slot, width, height;
    bool exact;
  };
  const Want wants[] = {
      {0, 300, 40, true},    {1, 64, 48, true},     {2, 32, 480, true},    {3, 210, 21, true},
      {4, 306, 62, false},   {5, 306, 62, false},   {6, 306, 62, false},   {7, 306, 62, false},
      {8, 53, 40, false},    {9, 640, 480, true},   {10, 640, 480, true},  {11, 640, 480, true},
      {12, 640, 1, false},   {13, 230, 286, false}, {14, 755, 751, false}, {15, 142, 72, false},
      {16, 104, 130, false}, {17, 113, 28, false},  {18, 380, 380, true},  {19, 640, 480, true},
      {20, 234, 234, true},  {21, 310, 234, true},  {22, 228, 228, true},  {23, 304, 228, true},
      {28, 100, 100, true},  {29, 100, 100, true},  {40, 640, 481, false}, {41, 640, 480, true},
      {42, 640, 480, true},  {43, 640, 480, true},  {44, 640, 481, false}, {45, 640, 480, true},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE("slot " + std::to_string(w.slot));
    const Bitmap b = Slot(w.slot);
    if (w.exact) {
      EXPECT_EQ(b.Width(), w.width);
      EXPECT_EQ(b.Height(), w.height);
    } else {
      EXPECT_GE(b.Width(), w.width);
      EXPECT_GE(b.Height(), w.height);
    }
  }
  // The pans start at the bottom edge, so both tall pictures are exactly 640 wide.
  EXPECT_EQ(Slot(40).Width(), 640);
  EXPECT_EQ(Slot(44).Width(), 640);
  for (int face = 30; face <= 39; ++face) EXPECT_EQ(Slot(face).Width(), 100);
}

// Animation frames are pasted whole over the picture of their set: the resting frame must be the
// very pixels beneath it, or the patch would show as a square.
TEST_F(DemoArchiveTest, RestingAnimationFramesMatchThePictureBeneath) {
  struct Anim {
    int firstSlot, frames, x, y;
    std::vector<int> pictureSlots;  // the CGs of the sets that play it (and the title for set 1)
  };
  const Anim anims[] = {
      {46, 2, 78, 39, {41}},       {48, 3, 148, 128, {41}}, {51, 3, 220, 9, {41}},
      {54, 2, 196, 107, {43, 45}}, {56, 3, 302, 290, {45}}, {59, 2, 306, 293, {43}},
      {61, 2, 427, 32, {42}},      {63, 3, 386, 113, {42}}, {66, 2, 176, 105, {40, 9}},
      {68, 3, 229, 187, {40, 9}},  {71, 2, 105, 183, {41}}, {73, 2, 0, 234, {42}},
  };
  for (const Anim& a : anims) {
    const Bitmap rest = Slot(a.firstSlot);
    for (int picSlot : a.pictureSlots) {
      SCOPED_TRACE("frames " + std::to_string(a.firstSlot) + " over slot " +
                   std::to_string(picSlot));
      const Bitmap pic = Slot(picSlot);
      ASSERT_LE(a.x + rest.Width(), 640);
      ASSERT_LE(a.y + rest.Height(), 480);
      int differing = 0;
      for (int y = 0; y < rest.Height(); ++y)
        for (int x = 0; x < rest.Width(); ++x)
          differing += rest.PixelAt(x, y) != pic.PixelAt(a.x + x, a.y + y);
      EXPECT_EQ(differing, 0);
    }
    for (int f = 1; f < a.frames; ++f) {
      const Bitmap other = Slot(a.firstSlot + f);
      EXPECT_EQ(other.Width(), rest.Width());
      EXPECT_EQ(other.Height(), rest.Height());
      EXPECT_NE(other, rest) << "frame " << f + 1 << " of slot " << a.firstSlot
                             << " shows no change";
    }
  }
}

TEST_F(DemoArchiveTest, ScriptHoldsEverySceneAndMessageBlock) {
  const auto lines = ScriptLines();
  const std::string scriptStart(archive_->begin() + kScriptOffset,
                                archive_->begin() + kScriptOffset + 2);
  EXPECT_NE(scriptStart, "BM");
  for (const char* scene : {"*e_1_0", "*e_1_1", "*e_1_2"})
    EXPECT_GE(scenario::FindLabelLinear(lines, scene), 0) << scene;
  std::vector<std::string> blocks = {"*Info_1", "*Info_7", "*Lv_1", "*Re_1", "*Lose_1", "*Bamen_0"};
  for (int n = 0; n <= 7; ++n) blocks.push_back("*Se_" + std::to_string(n));
  for (int n = 0; n <= 3; ++n) blocks.push_back("*save_" + std::to_string(n));
  for (int n = 0; n <= 6; ++n) blocks.push_back("*free_" + std::to_string(n));
  for (int n = 1; n <= 5; ++n) blocks.push_back("*free_game_" + std::to_string(n));
  for (const std::string& label : blocks) {
    SCOPED_TRACE(label);
    const int at = scenario::FindLabelLinear(lines, label);
    ASSERT_GE(at, 0);
    int end = at + 1;
    while (end < int(lines.size()) && !scenario::IsBlockEnd(lines[std::size_t(end)])) ++end;
    ASSERT_LT(end, int(lines.size())) << "no END after the block";
    EXPECT_GE(end - at - 1, 1);
    EXPECT_LE(end - at - 1, 10);
    for (int i = at + 1; i < end; ++i)
      EXPECT_FALSE(scenario::IsNameValueLine(lines[std::size_t(i)])) << "line " << i;
  }
  // Every line ends with CR LF, the way the game's own script is stored.
  const std::string text(archive_->begin() + kScriptOffset, archive_->end());
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
}

// Walks the three scenes as the story player reads them: every command word and argument word
// must be defined above the first scene, with numbers the commands accept, and together the
// scenes must use every command.
TEST_F(DemoArchiveTest, SceneCommandsAreDefinedAboveTheFirstSceneAndCoverEveryCommand) {
  const auto lines = ScriptLines();
  const int firstScene = scenario::FindLabelLinear(lines, "*e_1_0");
  ASSERT_GT(firstScene, 0);
  const std::vector<std::string> defs(lines.begin(), lines.begin() + firstScene);
  std::set<std::string> definedAbove;
  for (const auto& l : defs)
    if (scenario::IsNameValueLine(l)) definedAbove.insert(std::string(scenario::NameOf(l)));

  std::set<int> codes, backgrounds, faces, switches;
  std::set<std::string> cgs;
  const std::set<std::string> knownCgs = {"f01.bmp", "f02.bmp", "f05.bmp",
                                          "f03.bmp", "f04.bmp", "f06.bmp"};
  for (const char* scene : {"*e_1_0", "*e_1_1", "*e_1_2"}) {
    SCOPED_TRACE(scene);
    int pos = scenario::FindLabelLinear(lines, scene) + 1;
    int code = 0;
    int guard = 0;
    do {
      ASSERT_LT(pos, int(lines.size()));
      ASSERT_LT(++guard, 500) << "scene runs on without an end command";
      const std::string& line = lines[std::size_t(pos)];
      code = 0;
      if (scenario::IsNameValueLine(line)) {
        const std::string name(scenario::NameOf(line));
        const std::string arg(scenario::ValueOf(line));
        ASSERT_TRUE(definedAbove.count(name)) << sjis::ToUtf8(line);
        code = scenario::ScriptValueLinear(defs, name);
        ASSERT_GE(code, 1) << sjis::ToUtf8(line);
        ASSERT_LE(code, 6) << sjis::ToUtf8(line);
        codes.insert(code);
        const int n = scenario::ScriptValueLinear(defs, arg);
        if (code == 1 || code == 4 || code == 5) {
          ASSERT_TRUE(definedAbove.count(arg)) << sjis::ToUtf8(arg);
        }
        if (code == 1) backgrounds.insert(n);
        if (code == 2) cgs.insert(arg);
        if (code == 4) switches.insert(n);
        if (code == 5) faces.insert(n);
      } else if (!scenario::IsPageBreak(line)) {
        // A page line that would run past the narration window (x 45 to 615 at 8 pixels a byte
        // of Shift-JIS, two a full-width character).
        EXPECT_LE(line.size(), 68u) << sjis::ToUtf8(line);
      }
      ++pos;
    } while (code != 3 && code != 6);
    EXPECT_EQ(code, std::string(scene) == "*e_1_2" ? 3 : 6);
  }
  EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(backgrounds, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(cgs, (std::set<std::string>{"f01.bmp", "f02.bmp", "f03.bmp", "f05.bmp", "f06.bmp"}));
  for (const auto& cg : cgs) EXPECT_TRUE(knownCgs.count(cg));
  for (int f : faces) EXPECT_TRUE(f >= 1 && f <= 10) << f;
  EXPECT_TRUE(faces.count(1) || faces.count(2));
  for (int s : switches) EXPECT_TRUE(s >= 2 && s <= 9) << s;
}

TEST_F(DemoArchiveTest, TwoBuildsGiveTheSameBytes) {
  EXPECT_TRUE(BuildDemoArchive() == *archive_);
}

TEST(DemoDataFilesTest, WritesTheArchiveAndFourShortPcmSounds) {
  const auto dir = testing::MakeTempDir();
  WriteDemoData(dir);
  EXPECT_GT(std::filesystem::file_size(dir / "data" / "pela_t.red"), std::uintmax_t(kScriptOffset));
  for (const char* name : {"01.wav", "zr_6.wav", "03.wav", "04.wav"}) {
    SCOPED_TRACE(name);
    std::ifstream in(dir / "data" / "wav" / name, std::ios::binary);
    std::vector<char> wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.data(), 4), "RIFF");
    EXPECT_EQ(std::string(wav.data() + 8, 8), "WAVEfmt ");
    auto le = [&](std::size_t at, int n) {
      std::uint32_t v = 0;
      for (int i = 0; i < n; ++i) v |= std::uint32_t(std::uint8_t(wav[at + i])) << (8 * i);
      return v;
    };
    EXPECT_EQ(le(20, 2), 1u);   // PCM
    EXPECT_EQ(le(22, 2), 1u);   // mono
    EXPECT_EQ(le(34, 2), 16u);  // bits
    const std::uint32_t rate = le(24, 4);
    const std::uint32_t dataBytes = le(40, 4);
    EXPECT_EQ(dataBytes + 44, wav.size());
    EXPECT_GT(dataBytes, 0u);
    EXPECT_LT(dataBytes, rate * 2);  // under a second
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ostaveen::demo
