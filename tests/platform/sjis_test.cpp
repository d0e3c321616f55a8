// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The CP932 codec reads a table written at build time; it must answer exactly as the C
// library's converter does, used the way the game always used it (an invalid byte becomes one
// replacement and is passed over), on every one- and two-byte code, on every code point, and on
// byte strings that mix good codes with broken ones.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "platform/sjis.h"

namespace ostaveen {
namespace {

// The C library's converter, with the same handling of bad input as the codec promises.
class LibcConverter {
 public:
  LibcConverter(const char* to, const char* from, std::string bad, bool fromUtf8)
      : cd_(iconv_open(to, from)), bad_(std::move(bad)), fromUtf8_(fromUtf8) {}
  ~LibcConverter() {
    if (Ready()) iconv_close(cd_);
  }
  LibcConverter(const LibcConverter&) = delete;
  LibcConverter& operator=(const LibcConverter&) = delete;
  bool Ready() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::string operator()(const std::string& in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    while (srcLeft > 0) {
      char* dst = buf.data();
      std::size_t dstLeft = buf.size();
      const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buf.data(), std::size_t(dst - buf.data()));
      if (r == std::size_t(-1)) {
        if (errno == E2BIG) continue;
        out += bad_;
        ++src, --srcLeft;
        if (fromUtf8_)
          while (srcLeft > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) ++src, --srcLeft;
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
  std::string bad_;
  bool fromUtf8_;
};

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
    out += ' ';
  }
  return out;
}

// UTF-8 of any value up to 0x10FFFF, surrogates included (a form the codec must refuse).
std::string Utf8Form(std::uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += char(cp);
  } else if (cp < 0x800) {
    s += char(0xC0 | (cp >> 6));
    s += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += char(0xE0 | (cp >> 12));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  } else {
    s += char(0xF0 | (cp >> 18));
    s += char(0x80 | ((cp >> 12) & 0x3F));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  }
  return s;
}

class Cp932Codec : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!libcToUtf8.Ready() || !libcFromUtf8.Ready())
      GTEST_SKIP() << "the C library has no CP932 converter to compare with";
  }
  LibcConverter libcToUtf8{"UTF-8", "CP932", "\xEF\xBF\xBD", false};
  LibcConverter libcFromUtf8{"CP932", "UTF-8", "?", true};
};

TEST_F(Cp932Codec, DecodesEveryOneAndTwoByteCodeAsTheCLibraryDoes) {
  int mismatches = 0;
  auto compare = [&](const std::string& code) {
    const std::string ours = sjis::ToUtf8(code);
    const std::string theirs = libcToUtf8(code);
    if (ours != theirs && ++mismatches <= 10)
      ADD_FAILURE() << Hex(code) << ": " << Hex(ours) << "instead of " << Hex(theirs);
  };
  for (int lead = 0; lead < 256; ++lead) {
    compare(std::string(1, char(lead)));
    for (int trail = 0; trail < 256; ++trail) compare(std::string{char(lead), char(trail)});
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(Cp932Codec, EncodesEveryCodePointAsTheCLibraryDoes) {
  int mismatches = 0;
  for (std::uint32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    const std::string in = Utf8Form(cp);
    const std::string ours = sjis::FromUtf8(in);
    const std::string theirs = libcFromUtf8(in);
    if (ours != theirs && ++mismatches <= 10)
      ADD_FAILURE() << "U+" << std::hex << cp << ": " << Hex(ours) << "instead of " << Hex(theirs);
  }
  EXPECT_EQ(mismatches, 0);
}

// Strings made mostly of pieces that trip a decoder: lead bytes with and without a good trail,
// bytes that are no code, a lead byte at the very end.
TEST_F(Cp932Codec, BrokenCp932ReadsAsTheCLibraryReadsIt) {
  std::mt19937 random(932);
  const std::vector<std::string> pieces = {
      "A",    "\x82\xA0", "\x81",     "\x81\x20", "\x81\x7F", "\x80",     "\xA0", "\xFD", "\xFF",
      "\xB1", "\x88\x9F", "\xEA\xA4", "\xEF\x40", "\x87\x40", "\xFC\x4B", "\x5C", "\x7E"};
  for (int n = 0; n < 2000; ++n) {
    std::string in;
    const int length = int(random() % 12);
    for (int i = 0; i < length; ++i) in += pieces[random() % pieces.size()];
    ASSERT_EQ(sjis::ToUtf8(in), libcToUtf8(in)) << Hex(in);
  }
}

// The same for UTF-8: truncated and overlong forms, surrogates, stray continuation bytes,
// characters CP932 lacks and the tag characters the converter drops.
TEST_F(Cp932Codec, BrokenUtf8WritesAsTheCLibraryWritesIt) {
  std::mt19937 random(8);
  const std::vector<std::string> pieces = {"a",
                                           "あ",
                                           "ｱ",
                                           "\\",
                                           "¥",
                                           "‾",
                                           "😀",
                                           "\xE3\x81",
                                           "\xE3",
                                           "\x80",
                                           "\xBF\xBF",
                                           "\xC0\xAF",
                                           "\xC1\xBF",
                                           "\xE0\x80\xAF",
                                           "\xED\xA0\x80",
                                           "\xF4\x90\x80\x80",
                                           "\xF8\x88\x80\x80\x80",
                                           "\xFE",
                                           "\xF3\xA0\x80\x81",
                                           "Ω",
                                           "①",
                                           "髙",
                                           "\xC2"};
  for (int n = 0; n < 2000; ++n) {
    std::string in;
    const int length = int(random() % 10);
    for (int i = 0; i < length; ++i) in += pieces[random() % pieces.size()];
    ASSERT_EQ(sjis::FromUtf8(in), libcFromUtf8(in)) << Hex(in);
  }
}

}  // namespace
}  // namespace ostaveen
