// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prepared text kept between runs: the file's encoding takes back exactly what it was given, and
// nothing from a file it cannot trust whole; the text painter draws read-back lines from their
// masks, and the replay program gives the same output whether it prepared its text or read it.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frontends/common/game_text.h"
#include "frontends/common/prepared_text.h"
#include "frontends/common/text_store.h"
#include "frontends/qt/support/font_setup.h"
#include "frontends/qt/support/text_painter.h"
#include "frontends/window_fixture.h"
#include "platform/sjis.h"

namespace ostaveen {
namespace {

using ostaveen::PreparedText;

PreparedText SmallText() {
  PreparedText t;
  t.Faces = {{"\x82\x6c\x82\x72 Gothic", 12, 13, 16}, {"face two", 18, 20, 24}};
  t.Masks = {{0, -12, 2, 3, {1, 2, 3, 4, 5, 6}}, {-1, -13, 1, 1, {255}}, {0, 0, 0, 0, {}}};
  t.Lines = {{0, "\x82\xa0\x82\xa2", {{0, 0, 0}, {1, 16, 0}}},
             {1, "A b", {{1, 0, 1}, {2, 9, 1}, {0, 18, 1}}},
             {0, "", {}}};
  return t;
}

TEST(PreparedTextFile, GivesBackWhatItWasGivenUnderTheSameFingerprintOnly) {
  const PreparedText text = SmallText();
  const std::vector<std::uint8_t> bytes = EncodePreparedText(text, "set-up A");
  const auto back = DecodePreparedText(bytes, "set-up A");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, text);
  EXPECT_FALSE(DecodePreparedText(bytes, "set-up B").has_value());
  EXPECT_FALSE(DecodePreparedText(bytes, "").has_value());
  EXPECT_EQ(DecodePreparedText(EncodePreparedText({}, "x"), "x"), PreparedText{});
}

// A file cut short or with any byte changed (a disk error, a write cut off, another program's
// file) is not taken.
TEST(PreparedTextFile, TakesNothingFromACutOrChangedFile) {
  const std::vector<std::uint8_t> bytes = EncodePreparedText(SmallText(), "set-up");
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(DecodePreparedText(std::span(bytes).first(n), "set-up").has_value())
        << "cut to " << n;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::vector<std::uint8_t> changed = bytes;
    changed[at] ^= 0x10;
    EXPECT_FALSE(DecodePreparedText(changed, "set-up").has_value()) << "byte " << at;
  }
}

// Whole files (their checksums right) whose content points outside itself or is out of all
// measure: each is refused, never read past its end or taken with a bad index.
TEST(PreparedTextFile, RefusesIndexesAndSizesOutOfRange) {
  struct Case {
    const char* What;
    void (*Spoil)(PreparedText&);
  };
  const Case cases[] = {
      {"a line's face past the faces", [](PreparedText& t) { t.Lines[0].Face = 2; }},
      {"a glyph's mask past the masks", [](PreparedText& t) { t.Lines[1].Glyphs[2].Mask = 3; }},
      {"a mask wider than any glyph",
       [](PreparedText& t) {
         t.Masks[1] = {0, 0, 300, 1, std::vector<std::uint8_t>(300)};
       }},
      {"a glyph far off its line", [](PreparedText& t) { t.Lines[0].Glyphs[0].X = 1 << 20; }},
      {"a mask far off its glyph", [](PreparedText& t) { t.Masks[0].Top = -(1 << 20); }},
      {"a face of no size", [](PreparedText& t) { t.Faces[1].Height = 1 << 20; }},
      {"more faces than a game has", [](PreparedText& t) { t.Faces.resize(100, t.Faces[0]); }},
      {"a line longer than a script's",
       [](PreparedText& t) { t.Lines[2].TextSjis.assign(5000, 'a'); }},
  };
  for (const Case& c : cases) {
    PreparedText text = SmallText();
    c.Spoil(text);
    EXPECT_FALSE(DecodePreparedText(EncodePreparedText(text, "s"), "s").has_value()) << c.What;
  }
}

FontState GameFontAt(int sizePt, const char* nameUtf8 = "ＭＳ ゴシック") {
  FontState font;
  font.NameSjis = sjis::FromUtf8(nameUtf8);
  font.SizePt = sizePt;
  font.TextColor = RGB(255, 255, 255);
  return font;
}

// Finds the read-back line of `textSjis` in the prepared text, and its face.
const PreparedText::Line* FindLine(const PreparedText& text, const FontState& font,
                                   const std::string& textSjis) {
  for (const PreparedText::Line& l : text.Lines)
    if (l.TextSjis == textSjis && text.Faces[l.Face].NameSjis == font.NameSjis &&
        text.Faces[l.Face].SizePt == font.SizePt)
      return &l;
  return nullptr;
}

Bitmap Drawn(const std::string& textSjis, const FontState& font) {
  Bitmap picture(200, 40);
  picture.Fill(RGB(10, 80, 160));
  qt::DrawText(picture, 3, 5, textSjis, font);
  return picture;
}

// One mask covering a 3 x 2 block fully: a glyph no font has, so that a line drawn from it can
// only have come from the prepared text.
PreparedText BlockLine(const FontState& font, int ascent, int height, const std::string& text) {
  PreparedText t;
  t.Faces = {{font.NameSjis, font.SizePt, ascent, height}};
  t.Masks = {{0, 0, 3, 2, std::vector<std::uint8_t>(6, 255)}};
  t.Lines = {{0, text, {{0, 4, 7}}}};
  return t;
}

// Whether the picture is the background with just the block of BlockLine in the pen's colour,
// the text point at (3, 5).
bool OnlyTheBlock(const Bitmap& picture) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const bool inBlock = x >= 3 + 4 && x < 3 + 4 + 3 && y >= 5 + 7 && y < 5 + 7 + 2;
      if (picture.PixelAt(x, y) != (inBlock ? RGB(255, 255, 255) : RGB(10, 80, 160))) return false;
    }
  return true;
}

// Lines taken in from prepared text are drawn from their masks at their places; a face that
// measures otherwise here than in the text marks another font set-up, and nothing is taken.
TEST(PreparedTextInThePainter, DrawsReadBackLinesFromTheirMasksOnlyUnderTheSameMetrics) {
  if (!testing::EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application exists";
  qt::InstallFontSubstitutes();
  const FontState font = GameFontAt(13);  // a size no other test prepares
  const std::string known = sjis::FromUtf8("ぬ");
  Drawn(known, font);  // resolves the face at this size
  const PreparedText now = qt::PreparedTextNow();
  const PreparedText::Line* drawn = FindLine(now, font, known);
  ASSERT_NE(drawn, nullptr);
  const PreparedText::Face& face = now.Faces[drawn->Face];

  const std::string blocked = sjis::FromUtf8("取り込まれない行");
  qt::UsePreparedText(BlockLine(font, face.Ascent + 1, face.Height, blocked));
  EXPECT_FALSE(OnlyTheBlock(Drawn(blocked, font)));
  EXPECT_EQ(FindLine(qt::PreparedTextNow(), font, blocked)->Glyphs.size(),
            std::size_t(8));  // shaped here: its own eight glyphs

  const std::string taken = sjis::FromUtf8("取り込まれる行");
  qt::UsePreparedText(BlockLine(font, face.Ascent, face.Height, taken));
  EXPECT_FALSE(qt::TextShapedSinceRead());
  EXPECT_TRUE(OnlyTheBlock(Drawn(taken, font)));
  EXPECT_FALSE(qt::TextShapedSinceRead());  // drawn without shaping
}

// A read-back line whose face has not been resolved in this run still gives the painter's pixels
// when the painter must draw it (a solid brush), and a line of that face that was not read back
// is shaped as always.
TEST(PreparedTextInThePainter, ResolvesAReadBackFaceWhenALineNeedsIt) {
  if (!testing::EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application exists";
  qt::InstallFontSubstitutes();
  if (QFontInfo(QFont("IPAGothic")).family() != "IPAGothic") GTEST_SKIP() << "no IPAGothic";
  // The game's face resolves to IPAGothic: its lines, read back as IPAGothic's, are that face's.
  const FontState game = GameFontAt(14), ipa = GameFontAt(14, "IPAGothic");
  const std::string line = sjis::FromUtf8("読み戻した行");
  const Bitmap gameDrawn = Drawn(line, game);
  PreparedText text = qt::PreparedTextNow();
  for (PreparedText::Face& f : text.Faces)
    if (f.NameSjis == game.NameSjis && f.SizePt == 14) f.NameSjis = ipa.NameSjis;
  qt::UsePreparedText(text);
  EXPECT_TRUE(Drawn(line, ipa) == gameDrawn);
  FontState solid = ipa;
  solid.SolidBrush = true;
  solid.BrushColor = RGB(0, 0, 0);
  FontState gameSolid = game;
  gameSolid.SolidBrush = true;
  gameSolid.BrushColor = RGB(0, 0, 0);
  EXPECT_TRUE(Drawn(line, solid) == Drawn(line, gameSolid));
  const std::string other = sjis::FromUtf8("読み戻していない行");
  EXPECT_TRUE(Drawn(other, ipa) == Drawn(other, game));
  EXPECT_TRUE(qt::TextShapedSinceRead());
}

// The fingerprint holds while nothing it names changes, and stops holding when a file it names
// appears, a variable Qt reads is set, or a line of it is not one it writes.
TEST(FontSetup, StillHoldsUntilWhatItNamesChanges) {
  if (!testing::EnsureWidgetApplication()) GTEST_SKIP() << "another Qt application exists";
  const std::string fingerprint = qt::FontSetupFingerprint();
  if (fingerprint.empty()) GTEST_SKIP() << "no fontconfig to ask";
  const auto holds = [](const std::string& f) {
    return FontSetupStillHolds(f, qt::QtSetupLines());
  };
  EXPECT_TRUE(holds(fingerprint));
  EXPECT_NE(fingerprint.find("/fonts"), std::string::npos) << fingerprint;

  const char* tmp = std::getenv("TEST_TMPDIR");
  const std::filesystem::path later =
      std::filesystem::path(tmp ? tmp : "/tmp") / "font_setup_later.conf";
  std::filesystem::remove(later);
  const std::string naming = fingerprint + later.string() + "\t-\n";
  EXPECT_TRUE(holds(naming));
  std::ofstream(later) << "<fontconfig/>";
  EXPECT_FALSE(holds(naming));
  std::filesystem::remove(later);

  ASSERT_EQ(setenv("QT_FONT_SETUP_PROBE", "1", 1), 0);
  EXPECT_FALSE(holds(fingerprint));
  ASSERT_EQ(unsetenv("QT_FONT_SETUP_PROBE"), 0);
  EXPECT_TRUE(holds(fingerprint));

  for (const char* spoilt : {"not a path line\n", "/no/tab/here\n", "/unfinished\t-"})
    EXPECT_FALSE(holds(fingerprint + spoilt)) << spoilt;
  EXPECT_FALSE(holds(""));
}

// ---- The replay program: the same output whether the text was prepared or read back. ----

struct ReplayRun {
  std::string Output;
  std::vector<std::uint8_t> Screenshot;
};

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ReplayTextStore : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TEST_TMPDIR");
    dir_ = std::filesystem::path(tmp ? tmp : "/tmp") /
           ("prepared_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir_);
    // The first page of the opening scene: the title, the stage select and a page of text.
    std::ofstream replay(dir_ / "first_page.replay");
    replay << "wait 600\n";
    for (int i = 0; i < 39; ++i) replay << "wait 50\n";
    replay << "move 470 180\nclick 470 180\nclick 400 380\n";
    for (int i = 0; i < 22; ++i) replay << "wait 50\n";
    replay << "move 450 130\nclick 450 130\nclick 380 372\n";
    for (int i = 0; i < 22; ++i) replay << "wait 50\n";
    replay << "state\nscreenshot page.png\n";
    replay.close();
    // The same without its screenshot: a replay that needs Qt for nothing once its text is kept.
    std::ifstream whole(dir_ / "first_page.replay");
    std::ofstream state(dir_ / "first_page_state.replay");
    for (std::string line; std::getline(whole, line);)
      if (!line.starts_with("screenshot")) state << line << "\n";
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // The program's own file, the one file in the folder.
  std::filesystem::path StoreFile() const {
    std::vector<std::filesystem::path> files;
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "cache" / "ostaveen", none))
      files.push_back(entry.path());
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? dir_ / "none" : files.front();
  }

  ReplayRun Play(const std::string& environment = "") const {
    std::filesystem::remove(dir_ / "page.png");
    const std::string command = "cd '" + dir_.string() + "' && XDG_CACHE_HOME='" +
                                (dir_ / "cache").string() + "' " + environment + " '" +
                                OSTAVEEN_BIN_DIR
                                "/ostaveen' --data '" OSTAVEEN_DEMO_DIR
                                "' --replay first_page.replay --seed 20261218 > out.txt";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream out(dir_ / "out.txt");
    ReplayRun run{{std::istreambuf_iterator<char>(out), {}}, FileBytes(dir_ / "page.png")};
    EXPECT_NE(run.Output.find("state "), std::string::npos);
    EXPECT_EQ(run.Output.find("error"), std::string::npos) << run.Output;
    EXPECT_FALSE(run.Screenshot.empty());
    return run;
  }

  // Runs a replay, its output into `output`, and tells whether the program loaded its Qt side
  // (from the dynamic loader's own account of the files it opened); nothing where the loader
  // gives no account.
  std::optional<bool> LoadsQt(const std::string& replay, std::string& output) const {
    const std::filesystem::path trace = dir_ / "ld";
    std::filesystem::remove_all(trace);
    std::filesystem::create_directories(trace);
    const std::string command =
        "cd '" + dir_.string() + "' && XDG_CACHE_HOME='" + (dir_ / "cache").string() +
        "' LD_DEBUG=files LD_DEBUG_OUTPUT='" + (trace / "files").string() +
        "' '" OSTAVEEN_BIN_DIR "/ostaveen' --data '" OSTAVEEN_DEMO_DIR "' --replay " + replay +
        " --seed 20261218 > out.txt";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream out(dir_ / "out.txt");
    output.assign(std::istreambuf_iterator<char>(out), {});
    bool accounted = false, loaded = false;
    for (const auto& entry : std::filesystem::directory_iterator(trace)) {
      accounted = true;
      std::ifstream in(entry.path());
      const std::string account{std::istreambuf_iterator<char>(in), {}};
      loaded = loaded || account.find("ostaveen-qt.so") != std::string::npos;
    }
    if (!accounted) return std::nullopt;
    return loaded;
  }

  std::filesystem::path dir_;
};

TEST_F(ReplayTextStore, GivesTheSameOutputAndPicturesWithTheTextPreparedOrReadBack) {
  const ReplayRun first = Play();
  ASSERT_TRUE(std::filesystem::exists(StoreFile()));
  const auto written = std::filesystem::last_write_time(StoreFile());
  const std::vector<std::uint8_t> kept = FileBytes(StoreFile());

  // Read back: the same run, and the file left as it was (every line it drew was there).
  const ReplayRun second = Play();
  EXPECT_EQ(second.Output, first.Output);
  EXPECT_TRUE(second.Screenshot == first.Screenshot);
  EXPECT_EQ(std::filesystem::last_write_time(StoreFile()), written);

  // Another set-up (a variable Qt reads): prepared again, and written anew.
  const ReplayRun other = Play("QT_IM_MODULE=none");
  EXPECT_EQ(other.Output, first.Output);
  EXPECT_TRUE(other.Screenshot == first.Screenshot);
  EXPECT_FALSE(FileBytes(StoreFile()) == kept);

  // A spoilt file (cut in half): prepared again, and a whole file written.
  std::vector<std::uint8_t> half = FileBytes(StoreFile());
  half.resize(half.size() / 2);
  std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(half.data()), std::streamsize(half.size()));
  const ReplayRun spoilt = Play("QT_IM_MODULE=none");
  EXPECT_EQ(spoilt.Output, first.Output);
  EXPECT_TRUE(spoilt.Screenshot == first.Screenshot);
  EXPECT_GT(FileBytes(StoreFile()).size(), half.size());
}

// A replay whose every line was prepared by an earlier run never loads Qt, and gives the same
// output; one whose kept text lacks a line it prepares loads Qt before its first tick, and keeps
// that line again.
TEST_F(ReplayTextStore, RunsWithoutQtWhileEveryLineItNeedsWasPrepared) {
  std::string cold, warm, lacking;
  const std::optional<bool> first = LoadsQt("first_page_state.replay", cold);
  if (!first) GTEST_SKIP() << "the dynamic loader gives no account of its files";
  EXPECT_TRUE(*first);
  EXPECT_NE(cold.find("state "), std::string::npos);
  const auto written = std::filesystem::last_write_time(StoreFile());
  EXPECT_EQ(LoadsQt("first_page_state.replay", warm), std::optional<bool>(false));
  EXPECT_EQ(warm, cold);
  EXPECT_EQ(std::filesystem::last_write_time(StoreFile()), written);

  // The sample line at the largest preset size, which only the preparation draws, taken out.
  const std::vector<std::uint8_t> bytes = FileBytes(StoreFile());
  const std::optional<std::string> fingerprint = FingerprintOfPreparedText(bytes);
  ASSERT_TRUE(fingerprint.has_value());
  std::optional<PreparedText> text = DecodePreparedText(bytes, *fingerprint);
  ASSERT_TRUE(text.has_value());
  const auto sample = [&](const PreparedText& t) {
    return std::find_if(t.Lines.begin(), t.Lines.end(), [&](const PreparedText::Line& l) {
      return l.TextSjis == game_text::SampleLineSjis() && t.Faces[l.Face].SizePt == 18;
    });
  };
  ASSERT_NE(sample(*text), text->Lines.end());
  text->Lines.erase(sample(*text));
  const std::vector<std::uint8_t> lacks = EncodePreparedText(*text, *fingerprint);
  std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(lacks.data()), std::streamsize(lacks.size()));
  EXPECT_EQ(LoadsQt("first_page_state.replay", lacking), std::optional<bool>(true));
  EXPECT_EQ(lacking, cold);
  const std::vector<std::uint8_t> again = FileBytes(StoreFile());
  const std::optional<PreparedText> kept = DecodePreparedText(again, *fingerprint);
  ASSERT_TRUE(kept.has_value());
  EXPECT_NE(sample(*kept), kept->Lines.end());
}

// Where the cache folder cannot be written, the replay runs as ever.
TEST_F(ReplayTextStore, RunsAsEverWhereTheFileCannotBeWritten) {
  std::filesystem::create_directories(dir_ / "cache");
  std::ofstream(dir_ / "cache" / "ostaveen") << "a file where the folder would be";
  const ReplayRun blocked = Play();
  std::filesystem::remove(dir_ / "cache" / "ostaveen");
  const ReplayRun free = Play();
  EXPECT_EQ(blocked.Output, free.Output);
  EXPECT_TRUE(blocked.Screenshot == free.Screenshot);
}

}  // namespace
}  // namespace ostaveen
