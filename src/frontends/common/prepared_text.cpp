// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/common/prepared_text.h"

#include <cstring>

namespace ostaveen {

namespace {

// The file: the magic, the fingerprint, the faces, the masks, the lines, and a checksum of all
// that came before it. Numbers are little-endian; every count and length comes before what it
// counts.
constexpr char kMagic[8] = {'O', 'S', 'T', 'X', 'T', '0', '0', '1'};

// Far beyond what a script holds (a few hundred lines, a few hundred glyphs, three faces): a
// count past these marks a file that is not ours.
constexpr std::uint32_t kMaxFaces = 64;
constexpr std::uint32_t kMaxMasks = 1 << 16;
constexpr std::uint32_t kMaxLines = 1 << 14;
constexpr std::uint32_t kMaxTextBytes = 1 << 12;
constexpr std::uint32_t kMaxGlyphsPerLine = 1 << 12;
constexpr std::uint32_t kMaxMaskSide = 256;
constexpr std::int32_t kMaxOffset = 1 << 16;  // of a glyph or a mask, either way
constexpr std::int32_t kMaxMetric = 1 << 12;
constexpr std::uint32_t kMaxFingerprintBytes = 1 << 20;

// Builds the file in memory, each call appending at the end. Reader takes the same fields back in
// the same order, as nothing in the bytes says which field comes next.
class Writer {
 public:
  void U32(std::uint32_t v) {
    // Lowest byte first whatever the machine's own order: 0x0102 goes out as 02 01 00 00.
    for (int i = 0; i < 4; ++i) bytes_.push_back(std::uint8_t(v >> (8 * i)));
  }
  void I32(std::int32_t v) { U32(std::uint32_t(v)); }
  void U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(std::uint8_t(v >> (8 * i)));
  }
  void Bytes(std::span<const std::uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
  void Text(std::string_view s) {
    U32(std::uint32_t(s.size()));
    Bytes({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
  }
  std::vector<std::uint8_t>& Out() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A failure sticks: once ok_ is false, Take hands out nothing and the number readers answer 0, so
// a caller may read several fields and ask Ok() once afterwards. at_ never passes the end, which
// keeps the subtractions from it from wrapping.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

  std::uint32_t U32() {
    const auto b = Take(4);
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < b.size(); ++i) v |= std::uint32_t(b[i]) << (8 * i);
    return v;
  }
  std::int32_t I32() { return std::int32_t(U32()); }
  std::uint64_t U64() {
    const auto b = Take(8);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < b.size(); ++i) v |= std::uint64_t(b[i]) << (8 * i);
    return v;
  }
  // A count, which must not pass `max`, of items each at least `itemBytes` long: a count the
  // bytes left cannot hold is refused before anything is made room for.
  std::uint32_t Count(std::uint32_t max, std::size_t itemBytes = 1) {
    const std::uint32_t n = U32();
    // With 100 bytes left and items of 16, a count of 7 is refused, since 100 / 16 is 6. An
    // itemBytes of 0 skips this test, for numbers that count no bytes by themselves.
    if (n > max || (itemBytes > 0 && n > (bytes_.size() - at_) / itemBytes)) ok_ = false;
    return ok_ ? n : 0;
  }
  // A number within [-max, max].
  int Bounded(std::int32_t max) {
    const std::int32_t v = I32();
    if (v < -max || v > max) ok_ = false;
    return ok_ ? v : 0;
  }
  std::string Text(std::uint32_t maxBytes) {
    const std::uint32_t n = Count(maxBytes);
    const auto b = Take(n);
    return {reinterpret_cast<const char*>(b.data()), b.size()};
  }
  std::span<const std::uint8_t> Take(std::size_t n) {
    // Compares n with what is left rather than adding it to at_, as that sum could wrap for a huge
    // n.
    if (!ok_ || bytes_.size() - at_ < n) {
      ok_ = false;
      return {};
    }
    const auto b = bytes_.subspan(at_, n);
    at_ += n;
    return b;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

bool ReadFaces(Reader& in, PreparedText& text) {
  // The smallest face takes 16 bytes: a text length of 4 with no text, then three numbers of 4. A
  // refused count comes back as 0, so the loop is skipped and Ok() reports the failure.
  text.Faces.resize(in.Count(kMaxFaces, 16));
  for (PreparedText::Face& f : text.Faces) {
    f.NameSjis = in.Text(kMaxTextBytes);
    f.SizePt = in.Bounded(kMaxMetric);
    f.Ascent = in.Bounded(kMaxMetric);
    f.Height = in.Bounded(kMaxMetric);
  }
  return in.Ok();
}

bool ReadMasks(Reader& in, PreparedText& text) {
  // 16 bytes are the four numbers of a mask without coverage.
  text.Masks.resize(in.Count(kMaxMasks, 16));
  for (PreparedText::Mask& m : text.Masks) {
    m.Left = in.Bounded(kMaxOffset);
    m.Top = in.Bounded(kMaxOffset);
    // A side alone says nothing about the bytes that follow, so only the limit is checked here;
    // Take then checks the product, at most 256 x 256 = 65536 bytes.
    m.Width = int(in.Count(kMaxMaskSide, 0));
    m.Height = int(in.Count(kMaxMaskSide, 0));
    const auto coverage = in.Take(std::size_t(m.Width) * std::size_t(m.Height));
    if (!in.Ok()) return false;
    m.Coverage.assign(coverage.begin(), coverage.end());
  }
  return in.Ok();
}

bool ReadLines(Reader& in, PreparedText& text) {
  // 12 bytes are the face index, the text length and the glyph count of an empty line.
  text.Lines.resize(in.Count(kMaxLines, 12));
  for (PreparedText::Line& l : text.Lines) {
    l.Face = in.U32();
    // A failed read gives index 0, which passes here if there is a face; the Ok() test after the
    // glyphs catches that case.
    if (l.Face >= text.Faces.size()) return false;
    l.TextSjis = in.Text(kMaxTextBytes);
    l.Glyphs.resize(in.Count(kMaxGlyphsPerLine, 12));
    for (PreparedText::Glyph& g : l.Glyphs) {
      g.Mask = in.U32();
      // Returns without marking the reader as failed, so the caller must go by the result and not
      // by Ok().
      if (g.Mask >= text.Masks.size()) return false;
      g.X = in.Bounded(kMaxOffset);
      g.Y = in.Bounded(kMaxOffset);
    }
    if (!in.Ok()) return false;
  }
  return in.Ok();
}

}  // namespace

std::uint64_t PreparedTextChecksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  // The product wraps modulo 2^64, which unsigned arithmetic guarantees and the hash relies on.
  for (const std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001b3u;
  return hash;
}

std::vector<std::uint8_t> EncodePreparedText(const PreparedText& text,
                                             std::string_view fingerprint) {
  Writer out;
  out.Bytes({reinterpret_cast<const std::uint8_t*>(kMagic), sizeof kMagic});
  out.Text(fingerprint);
  out.U32(std::uint32_t(text.Faces.size()));
  for (const PreparedText::Face& f : text.Faces) {
    out.Text(f.NameSjis);
    out.I32(f.SizePt);
    out.I32(f.Ascent);
    out.I32(f.Height);
  }
  out.U32(std::uint32_t(text.Masks.size()));
  for (const PreparedText::Mask& m : text.Masks) {
    out.I32(m.Left);
    out.I32(m.Top);
    out.U32(std::uint32_t(m.Width));
    out.U32(std::uint32_t(m.Height));
    // Coverage goes out without a length of its own: it must hold exactly Width x Height bytes, or
    // every field after it is read from the wrong place.
    out.Bytes(m.Coverage);
  }
  out.U32(std::uint32_t(text.Lines.size()));
  for (const PreparedText::Line& l : text.Lines) {
    out.U32(l.Face);
    out.Text(l.TextSjis);
    out.U32(std::uint32_t(l.Glyphs.size()));
    for (const PreparedText::Glyph& g : l.Glyphs) {
      out.U32(g.Mask);
      out.I32(g.X);
      out.I32(g.Y);
    }
  }
  // The checksum is worked out before U64 appends anything, so it covers everything up to here and
  // not itself.
  out.U64(PreparedTextChecksum(out.Out()));
  return std::move(out.Out());
}

namespace {

// Past the magic: the fingerprint, or nothing.
std::optional<std::string> ReadFingerprint(Reader& in) {
  const auto magic = in.Take(sizeof kMagic);
  // Ok() comes first because a failed Take gives an empty span, from which memcmp must not read.
  if (!in.Ok() || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
  std::string fingerprint = in.Text(kMaxFingerprintBytes);
  if (!in.Ok()) return std::nullopt;
  return fingerprint;
}

}  // namespace

// The checksum is not looked at here, so a fingerprint may come back from a damaged file;
// DecodePreparedText still has to accept the whole.
std::optional<std::string> FingerprintOfPreparedText(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  return ReadFingerprint(in);
}

std::optional<PreparedText> DecodePreparedText(std::span<const std::uint8_t> bytes,
                                               std::string_view fingerprint) {
  // At least 16 bytes, magic and checksum; with fewer than 8, the subtraction below would wrap.
  if (bytes.size() < sizeof kMagic + 8) return std::nullopt;
  const auto body = bytes.first(bytes.size() - 8);
  Reader sum(bytes.last(8));
  if (sum.U64() != PreparedTextChecksum(body)) return std::nullopt;
  Reader in(body);
  // An empty optional differs from every string, so an unreadable fingerprint is refused here too.
  if (ReadFingerprint(in) != fingerprint) return std::nullopt;
  PreparedText text;
  // Faces and masks must be read before the lines, whose indexes are checked against them. AtEnd()
  // refuses bytes left over between the last line and the checksum.
  if (!ReadFaces(in, text) || !ReadMasks(in, text) || !ReadLines(in, text) || !in.AtEnd())
    return std::nullopt;
  return text;
}

}  // namespace ostaveen
