// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace ostaveen::sjis {
namespace {

// One conversion with iconv; an invalid or incomplete sequence is replaced by `bad` and skipped
// by `skip` input bytes, so the conversion always finishes.
std::string Convert(const char* to, const char* from, std::string_view in, std::string_view bad) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  std::vector<char> buf(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), size_t(dst - buf.data()));
    if (r == size_t(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: drop one byte (or the rest of an incomplete UTF-8 sequence).
      out.append(bad);
      ++src;
      --srcLeft;
      if (std::string_view(from) == "UTF-8") {
        while (srcLeft > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) ++src, --srcLeft;
      }
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD");
}

std::string FromUtf8(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8, "?");
}

}  // namespace ostaveen::sjis
