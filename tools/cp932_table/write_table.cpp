// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ostaveen-cp932-table OUT.cpp: a host tool run at build time. It asks the C library's "CP932"
// converter (iconv) about every one- and two-byte code and every Unicode code point, and writes
// the answers as the C++ table of platform/cp932_table.h. Only this tool needs the converter;
// the game reads the table. Exits 1, writing nothing, when the converter is missing or answers
// something the table cannot hold.
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Must match platform/cp932_table.h.
constexpr std::uint16_t kWritesNothing = 0xFFFF;

struct Failure {
  std::string Why;
};

// One converter, reset before every question (CP932 keeps no state, but the reset costs nothing).
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw Failure{std::string("the C library cannot convert from ") + from + " to " + to};
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  enum class Answer { Converted, Invalid, Incomplete };
  // Converts all of `in`; `out` holds what came out when the answer is Converted.
  Answer Convert(const std::string& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[64];
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
    out.assign(buffer, std::size_t(dst - buffer));
    if (r != std::size_t(-1)) return Answer::Converted;
    if (errno == EINVAL) return Answer::Incomplete;
    return Answer::Invalid;
  }

 private:
  iconv_t cd_;
};

std::uint32_t CodePointOf(const std::string& utf32le) {
  if (utf32le.size() != 4) throw Failure{"a code did not give exactly one character"};
  std::uint32_t cp = 0;
  for (int i = 3; i >= 0; --i) cp = (cp << 8) | static_cast<unsigned char>(utf32le[std::size_t(i)]);
  return cp;
}

std::string Utf32le(std::uint32_t cp) {
  std::string s(4, '\0');
  for (std::size_t i = 0; i < 4; ++i) s[i] = static_cast<char>((cp >> (8 * i)) & 0xFF);
  return s;
}

struct Table {
  std::int32_t single[256] = {};
  std::vector<int> leads;                        // lead bytes, in byte order
  std::vector<std::vector<std::uint16_t>> rows;  // one row of 256 trail bytes per lead byte
  std::vector<std::pair<std::uint32_t, std::uint16_t>> encodings;  // sorted by code point
};

Table AskTheConverter() {
  Table t;
  Converter decode("UTF-32LE", "CP932");
  std::string out;
  for (int b = 0; b < 256; ++b) {
    switch (decode.Convert(std::string(1, char(b)), out)) {
      case Converter::Answer::Converted:
        t.single[b] = std::int32_t(CodePointOf(out));
        break;
      case Converter::Answer::Incomplete:
        t.single[b] = -2;
        t.leads.push_back(b);
        break;
      case Converter::Answer::Invalid:
        t.single[b] = -1;
        break;
    }
  }
  for (int lead : t.leads) {
    std::vector<std::uint16_t> row(256, 0);
    for (int trail = 0; trail < 256; ++trail) {
      const std::string code{char(lead), char(trail)};
      const auto answer = decode.Convert(code, out);
      if (answer == Converter::Answer::Incomplete) throw Failure{"a code longer than two bytes"};
      if (answer == Converter::Answer::Invalid) continue;
      const std::uint32_t cp = CodePointOf(out);
      if (cp == 0 || cp > 0xFFFF) throw Failure{"a two-byte code outside the table's range"};
      row[std::size_t(trail)] = std::uint16_t(cp);
    }
    t.rows.push_back(std::move(row));
  }
  Converter encode("CP932", "UTF-32LE");
  for (std::uint32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (encode.Convert(Utf32le(cp), out) != Converter::Answer::Converted) continue;
    if (out.empty()) {
      t.encodings.emplace_back(cp, kWritesNothing);  // the converter drops tag characters
    } else if (out.size() == 1) {
      t.encodings.emplace_back(cp, static_cast<unsigned char>(out[0]));
    } else if (out.size() == 2) {
      const auto code = std::uint16_t(static_cast<unsigned char>(out[0]) << 8 |
                                      static_cast<unsigned char>(out[1]));
      if (code == kWritesNothing) throw Failure{"a two-byte code the table cannot hold"};
      t.encodings.emplace_back(cp, code);
    } else {
      throw Failure{"a character written with more than two bytes"};
    }
  }
  return t;
}

// Sixteen numbers a line.
template <typename Values>
void WriteNumbers(std::ostream& out, const Values& values) {
  int column = 0;
  for (auto v : values) {
    out << (column == 0 ? "    " : " ") << v << ",";
    if (++column == 16) {
      out << "\n";
      column = 0;
    }
  }
  if (column != 0) out << "\n";
}

std::string Source(const Table& t) {
  std::ostringstream out;
  out << "// Generated at build time by ostaveen-cp932-table from the C library's CP932 "
         "converter.\n"
         "#include \"platform/cp932_table.h\"\n\n"
         "namespace ostaveen::sjis::cp932 {\n\n"
         "const std::int32_t kSingleByte[256] = {\n";
  WriteNumbers(out, t.single);
  out << "};\n\nconst std::uint8_t kLeadRow[256] = {\n";
  std::vector<int> leadRow(256, 0);
  for (std::size_t i = 0; i < t.leads.size(); ++i) leadRow[std::size_t(t.leads[i])] = int(i + 1);
  WriteNumbers(out, leadRow);
  out << "};\n\nconst std::uint16_t kDoubleByte[][256] = {\n";
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    char lead[8];
    std::snprintf(lead, sizeof lead, "0x%02X", t.leads[i]);
    out << "  {  // lead byte " << lead << "\n";
    WriteNumbers(out, t.rows[i]);
    out << "  },\n";
  }
  out << "};\n\nconst Encoding kEncodings[] = {\n";
  for (const auto& [cp, code] : t.encodings) out << "    {" << cp << ", " << code << "},\n";
  out << "};\n\nconst std::size_t kEncodingCount = " << t.encodings.size() << ";\n\n"
      << "}  // namespace ostaveen::sjis::cp932\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: ostaveen-cp932-table OUT.cpp\n";
    return 2;
  }
  try {
    const Table table = AskTheConverter();
    if (table.leads.empty() || table.leads.size() > 255 || table.encodings.empty())
      throw Failure{"the converter's CP932 has an unexpected shape"};
    const std::string source = Source(table);
    // Written beside and renamed, so an interrupted build never leaves half a table.
    const std::string partial = std::string(argv[1]) + ".part";
    {
      std::ofstream file(partial, std::ios::binary | std::ios::trunc);
      file << source;
      if (!file.flush()) throw Failure{"cannot write " + partial};
    }
    if (std::rename(partial.c_str(), argv[1]) != 0)
      throw Failure{"cannot write " + std::string(argv[1])};
  } catch (const Failure& f) {
    std::cerr << "ostaveen-cp932-table: " << f.Why << "\n";
    return 1;
  }
  return 0;
}
