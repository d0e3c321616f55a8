// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The BMP decoder against a third-party corpus of good, questionable and bad files, compared with
// its reference renderings pixel for pixel.
//
// Reference PNGs are read with QImage as non-premultiplied ARGB, and only the red, green and blue
// they store are compared with ours (our pictures have no alpha). Where a file with an alpha
// channel is fully transparent its reference stores no colour of the file, so those pixels are
// skipped; everywhere else, and for every other file, each pixel must match.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/bmp_decoder.h"
#include "platform/errors.h"

namespace ostaveen {
namespace {

const std::string kSuiteDir = OSTAVEEN_TESTDATA "/bmpsuite/";

struct SuiteFile {
  std::string Path;      // relative to the suite, e.g. "g/pal8.bmp"
  std::string Category;  // good, questionable, bad, related-format
  std::vector<std::string> References;
};

void PrintTo(const SuiteFile& file, std::ostream* os) {
  *os << file.Path;
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
  return parts;
}

std::vector<SuiteFile> LoadReferenceMap() {
  std::vector<SuiteFile> files;
  std::ifstream in(kSuiteDir + "reference-map.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cols = Split(line, '\t');
    if (cols.size() < 8) continue;
    SuiteFile file{cols[0], cols[1], {}};
    // "html/x.png (uncertain)": the note is not part of the name.
    std::string refs = cols[7].substr(0, cols[7].find(' '));
    if (refs != "-") file.References = Split(refs, '|');
    files.push_back(file);
  }
  return files;
}

// Bad files whose only fault lies in a field a reader need not use: they may decode.
const std::set<std::string> kBadButReadable = {"b/baddens1.bmp",     "b/baddens2.bmp",
                                               "b/badbitssize.bmp",  "b/badfilesize.bmp",
                                               "b/pal8badindex.bmp", "b/rgb16-880.bmp"};

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
}

// How a decoded file may differ from its reference, for the few whose reference cannot be met
// exactly by any reader.
struct Allowance {
  // Channels wider than 8 bits come from a finer source than the 8-bit reference, and the
  // generator's rounding cannot be undone exactly: each channel may be off by this much.
  int Tolerance = 0;
  // The file carries a colour profile that swaps red and green back; we leave colours as stored,
  // so we match the reference with red and green exchanged.
  bool RedGreenSwapped = false;
  // Files with an alpha channel: their references store black (or grey) where alpha is 0, while
  // we keep the colour channels the file stores there, so those pixels are not compared.
  bool SkipTransparent = false;
};

Allowance AllowanceFor(const std::string& path) {
  Allowance allow;
  allow.Tolerance = path == "q/rgb32-111110.bmp" ? 1 : 0;
  allow.RedGreenSwapped = path == "q/rgb24prof2.bmp";
  allow.SkipTransparent = path.starts_with("q/rgba");
  return allow;
}

bool Near(Color a, Color b, int tolerance) {
  return std::abs(RedOf(a) - RedOf(b)) <= tolerance &&
         std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
         std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

// Empty when the picture matches the reference, otherwise what differs first.
std::string CompareWithReference(const Bitmap& bmp, const std::string& reference,
                                 Allowance allow = {}) {
  QImage ref(QString::fromStdString(kSuiteDir + reference));
  if (ref.isNull()) return reference + " cannot be loaded";
  ref = ref.convertToFormat(QImage::Format_ARGB32);
  if (ref.width() != bmp.Width() || ref.height() != bmp.Height()) {
    return reference + " is " + std::to_string(ref.width()) + "x" + std::to_string(ref.height());
  }
  for (int y = 0; y < bmp.Height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ref.constScanLine(y));
    for (int x = 0; x < bmp.Width(); ++x) {
      if (allow.SkipTransparent && qAlpha(line[x]) == 0) continue;
      Color want = line[x] & 0xFFFFFFu;
      if (allow.RedGreenSwapped) want = RGB(GreenOf(want), RedOf(want), BlueOf(want));
      const Color got = bmp.PixelAt(x, y);
      if (!Near(want, got, allow.Tolerance)) {
        std::ostringstream why;
        why << reference << " differs at (" << x << ", " << y << "): " << std::hex << got
            << " instead of " << want;
        return why.str();
      }
    }
  }
  return "";
}

// Empty when the picture matches one of the references; otherwise why each one did not.
std::string MatchOneReference(const Bitmap& bmp, const SuiteFile& file) {
  std::string why;
  for (const std::string& reference : file.References) {
    std::string diff = CompareWithReference(bmp, reference, AllowanceFor(file.Path));
    if (diff.empty()) return "";
    why += diff + "; ";
  }
  return why.empty() ? "no reference" : why;
}

class BmpSuite : public testing::TestWithParam<SuiteFile> {};

TEST_P(BmpSuite, DecodesAsTheReferenceOrRefuses) {
  const SuiteFile& file = GetParam();
  const std::vector<std::uint8_t> bytes = ReadFile(kSuiteDir + file.Path);
  ASSERT_FALSE(bytes.empty()) << file.Path << " is missing";
  Bitmap bmp;
  std::string refusal;
  try {
    bmp = DecodeBmp(bytes);
  } catch (const InvalidBitmapError& e) {
    refusal = e.what();
  }
  const bool decoded = refusal.empty();

  if (file.Category == "good") {
    ASSERT_TRUE(decoded) << refusal;
    EXPECT_EQ(MatchOneReference(bmp, file), "");
  } else if (file.Category == "questionable") {
    if (decoded) {
      EXPECT_EQ(MatchOneReference(bmp, file), "");
    }
  } else if (file.Category == "bad") {
    if (kBadButReadable.count(file.Path) == 0) {
      EXPECT_FALSE(decoded) << "a bad file was decoded";
    } else if (decoded && file.Path != "b/pal8badindex.bmp" && file.Path != "b/rgb16-880.bmp") {
      // The others are pal1.bmp with a damaged field the pixels do not depend on.
      EXPECT_EQ(CompareWithReference(bmp, "html/pal1.png"), "");
    }
  }
  // related-format: either way, as long as nothing crashed.
}

std::string TestName(const testing::TestParamInfo<SuiteFile>& info) {
  std::string name = info.param.Path.substr(0, info.param.Path.size() - 4);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, BmpSuite, testing::ValuesIn(LoadReferenceMap()), TestName);

TEST(BmpSuiteMap, ListsEveryFile) {
  // 91 files; a short list would quietly test less.
  EXPECT_EQ(LoadReferenceMap().size(), 91u);
}

}  // namespace
}  // namespace ostaveen
