// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row loops: the vector ones give the plain loops' bytes exactly, on every instruction set
// this processor has, for every row length and start (the ends of a row are where vector loops
// go wrong), and never write past the row; the blend and the shade against their formulas for
// every value, the plain loops included.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/pixel_rows.h"

namespace ostaveen {
namespace {

using Bytes = std::vector<std::uint8_t>;

using pixels::RowLoops;

// One loop, run on random rows: with one instruction set's loops, or with the plain ones (the
// reference) when `loops` is none. The first buffer is written (it starts random too, for the
// loops that keep bytes of it).
struct Loop {
  const char* name;
  int inBytesPerPixel;  // of the second buffer
  std::function<void(const RowLoops* loops, std::uint8_t* out, const std::uint8_t* in,
                     const std::uint8_t* mask, int n)>
      run;
};

// The loops without vector forms run the plain way on every processor: they are checked against
// their own plain forms through the public functions.
const RowLoops& Or(const RowLoops* loops) {
  return loops ? *loops : pixels::RunnableLoops().back();
}

const pixels::PixelTable& RandomTable() {
  static const struct Table {
    pixels::PixelTable entries;
    Table() {
      std::mt19937 rng(7);
      for (auto& e : entries) e = rng();
    }
  } table;
  return table.entries;
}

std::vector<int> Columns(int n, int sourceWidth) {
  std::vector<int> c(std::size_t(std::max(n, 1)));
  for (int i = 0; i < n; ++i) c[std::size_t(i)] = int(std::int64_t(i) * sourceWidth / n);
  return c;
}

// The stretch of a row of n pixels from the last `sourceWidth` pixels of an n-pixel row: the last
// column is the row's last pixel, so a load past it leaves the row.
std::vector<int> ColumnsToTheEnd(int n, int sourceWidth) {
  std::vector<int> c = Columns(n, sourceWidth);
  for (int& x : c) x += n - sourceWidth;
  return c;
}

// Columns in no order (each inside the row): a vector of them is never one load's lanes.
std::vector<int> ShuffledColumns(int n) {
  std::vector<int> c(std::size_t(std::max(n, 1)));
  for (int i = 0; i < n; ++i) c[std::size_t(i)] = int((std::int64_t(i) * 7919 + 13) % n);
  return c;
}

const Loop kLoops[] = {
    {"Expand24", 3,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       Or(l).Expand24(in, out, n);
     }},
    {"CopyColour", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* m,
        int n) { Or(l).CopyColour(in, out, n, m[0]); }},
    {"MergeColour", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       Or(l).MergeColour(in, out, n);
     }},
    {"ExpandIndexed", 1,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       Or(l).ExpandIndexed(in, RandomTable(), out, n);
     }},
    {"ExpandIndexedThroughTheDispatch", 1,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       l ? pixels::ExpandIndexed(in, RandomTable(), out, n)
         : pixels::scalar::ExpandIndexed(in, RandomTable(), out, n);
     }},
    {"GatherColumns", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       const auto c = ColumnsToTheEnd(n, n / 2 + 1);  // enlarging
       Or(l).GatherColumns(in, c.data(), out, n);
     }},
    {"GatherColumnsTenfold", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       const auto c = ColumnsToTheEnd(n, n / 10 + 1);
       Or(l).GatherColumns(in, c.data(), out, n);
     }},
    {"GatherColumnsSameWidth", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       const auto c = Columns(n, n);
       Or(l).GatherColumns(in, c.data(), out, n);
     }},
    {"GatherColumnsShuffled", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       const auto c = ShuffledColumns(n);
       Or(l).GatherColumns(in, c.data(), out, n);
     }},
    {"GatherColumnsThroughTheDispatch", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       const auto c = ColumnsToTheEnd(n, n / 2 + 1);
       l ? pixels::GatherColumns(in, c.data(), nullptr, out, n)
         : pixels::scalar::GatherColumns(in, c.data(), nullptr, out, n);
     }},
    {"GatherColumnsIndexed", 1,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t*, int n) {
       const auto c = Columns(n, n);
       l ? pixels::GatherColumns(in, c.data(), &RandomTable(), out, n)
         : pixels::scalar::GatherColumns(in, c.data(), &RandomTable(), out, n);
     }},
    {"BlendMasked", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* m,
        int n) {
       Or(l).BlendMasked(pixels::Rows{out, 0, in, 0, n, 1}, m, 0);
     }},
    {"CopyThenBlendMasked", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* m,
        int n) {
       const int copied = n / 3;
       Or(l).CopyThenBlendMasked(pixels::Rows{out, 0, in, 0, n - copied, 1}, copied, m, 0);
     }},
    {"Shade", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* m,
        int n) {
       Or(l).Shade(pixels::Rows{out, 0, in, 0, n, 1}, m[0]);
     }},
    {"ShadeInPlace", 4,
     [](const RowLoops* l, std::uint8_t* out, const std::uint8_t*, const std::uint8_t* m, int n) {
       Or(l).Shade(pixels::Rows{out, 0, out, 0, n, 1}, m[0]);
     }},
};

TEST(PixelRows, VectorLoopsGiveThePlainLoopsBytesAtEveryLengthAndStart) {
  constexpr int kGuard = 64;  // bytes after the row that no loop may touch
  std::mt19937 rng(2026);
  auto random = [&](std::size_t size) {
    Bytes b(size);
    for (auto& x : b) x = std::uint8_t(rng());
    return b;
  };
  for (const RowLoops& loops : pixels::RunnableLoops()) {
    const std::string target = loops.Target;
    for (const Loop& loop : kLoops) {
      for (int n = 0; n <= 70; ++n) {
        for (int start = 0; start < 4; ++start) {
          const Bytes in = random(std::size_t(start + n * loop.inBytesPerPixel));
          const Bytes mask = random(std::size_t(start + n + 1));
          const Bytes out = random(std::size_t(start + n * 4 + kGuard));
          Bytes plain = out, vector = out;
          loop.run(nullptr, plain.data() + start, in.data() + start, mask.data() + start, n);
          loop.run(&loops, vector.data() + start, in.data() + start, mask.data() + start, n);
          ASSERT_EQ(vector, plain)
              << loop.name << " on " << target << ", " << n << " pixels from byte " << start;
          ASSERT_TRUE(std::equal(plain.end() - kGuard, plain.end(), out.end() - kGuard))
              << loop.name << " wrote past its row";
        }
      }
    }
  }
}

// The blend, the wipe's copy and blend and the shade take blocks of rows: rows apart in memory,
// the bytes between them left alone, each row with its own mask row. The copy and blend gives what
// a copy of its first pixels and a blend of the rest give.
TEST(PixelRows, BlocksLeaveTheBytesBetweenRowsAlone) {
  constexpr int kRows = 3, kGap = 12;
  enum class Op { Blend, CopyThenBlend, Shade };
  std::mt19937 rng(13);
  for (const RowLoops& loops : pixels::RunnableLoops()) {
    const std::string target = loops.Target;
    for (int width = 0; width <= 40; ++width) {
      const int stride = width * 4 + kGap;
      const int copied = width / 2;  // of the copy and blend
      Bytes out(std::size_t(stride * kRows)), in(out.size()),
          mask(std::size_t(kRows * (width + 3)));
      for (auto* b : {&out, &in, &mask})
        for (auto& x : *b) x = std::uint8_t(rng());
      for (Op op : {Op::Blend, Op::CopyThenBlend, Op::Shade}) {
        Bytes plain = out, vector = out;
        const pixels::Rows p{plain.data(), stride, in.data(), stride, width, kRows};
        const pixels::Rows v{vector.data(), stride, in.data(), stride, width, kRows};
        if (op == Op::Blend) {
          pixels::scalar::BlendMasked(p, mask.data(), width + 3);
          loops.BlendMasked(v, mask.data(), width + 3);
        } else if (op == Op::CopyThenBlend) {
          pixels::CopyRows(pixels::Rows{plain.data(), stride, in.data(), stride, copied, kRows});
          pixels::scalar::BlendMasked(
              pixels::Rows{plain.data() + copied * 4, stride, in.data() + copied * 4, stride,
                           width - copied, kRows},
              mask.data(), width + 3);
          loops.CopyThenBlendMasked(
              pixels::Rows{vector.data(), stride, in.data(), stride, width - copied, kRows}, copied,
              mask.data(), width + 3);
        } else {
          pixels::scalar::Shade(p, 80);
          loops.Shade(v, 80);
        }
        ASSERT_EQ(vector, plain) << int(op) << " on " << target << ", width " << width;
        for (int y = 0; y < kRows; ++y) {
          const auto gap = std::size_t(y * stride + width * 4);
          ASSERT_TRUE(
              std::equal(plain.begin() + gap, plain.begin() + gap + kGap, out.begin() + gap))
              << "row " << y << " ran into the gap after it";
        }
      }
    }
  }
}

void Put(std::uint8_t* p, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
  p[0] = b0;
  p[1] = b1;
  p[2] = b2;
  p[3] = b3;
}

// Every mask value over every pair of bytes: ((255 - a) * d + a * s) div 255, the fourth byte
// kept. One row holds all 256 destination values for one (a, s).
TEST(PixelRows, BlendMatchesItsFormulaForEveryValue) {
  for (const RowLoops& loops : pixels::RunnableLoops()) {
    const std::string target = loops.Target;
    Bytes d(256 * 4), s(256 * 4), mask(256);
    for (int a = 0; a < 256; ++a) {
      for (int sv = 0; sv < 256; ++sv) {
        for (int i = 0; i < 256; ++i) {
          const std::uint8_t di = std::uint8_t(i), si = std::uint8_t(sv);
          Put(&d[std::size_t(i) * 4], di, di, si, di);
          Put(&s[std::size_t(i) * 4], si, si, di, si);
          mask[std::size_t(i)] = std::uint8_t(a);
        }
        loops.BlendMasked(pixels::Rows{d.data(), 0, s.data(), 0, 256, 1}, mask.data(), 0);
        for (int i = 0; i < 256; ++i) {
          const std::uint8_t* p = &d[std::size_t(i) * 4];
          const int mix = ((255 - a) * i + a * sv) / 255, back = ((255 - a) * sv + a * i) / 255;
          ASSERT_TRUE(p[0] == mix && p[1] == mix && p[2] == back && p[3] == i)
              << target << ": a " << a << ", s " << sv << ", d " << i;
        }
      }
    }
  }
}

TEST(PixelRows, ShadeMatchesItsFormulaForEveryValue) {
  for (const RowLoops& loops : pixels::RunnableLoops()) {
    const std::string target = loops.Target;
    Bytes row(256 * 4), out(256 * 4);
    for (int i = 0; i < 256; ++i) {
      const std::uint8_t v = std::uint8_t(i);
      Put(&row[std::size_t(i) * 4], v, v, v, v);
    }
    for (int grey = 0; grey < 256; ++grey) {
      loops.Shade(pixels::Rows{out.data(), 0, row.data(), 0, 256, 1}, std::uint8_t(grey));
      for (int i = 0; i < 256; ++i) {
        const std::uint8_t* p = &out[std::size_t(i) * 4];
        const int want = i * grey / 255;
        ASSERT_TRUE(p[0] == want && p[1] == want && p[2] == want && p[3] == i)
            << target << ": grey " << grey << ", value " << i;
      }
    }
  }
}

// The keyed copy on a block inside wider rows: the key is a colour, whatever the source's
// fourth byte says; the destination keeps its fourth bytes and the bytes past the block; a key
// with a fourth byte of its own is no colour and matches nothing.
TEST(CopyKeyed, SkipsTheKeyColourAndKeepsTheFourthBytes) {
  auto pixel = [](std::uint32_t v) {
    return Bytes{std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                 std::uint8_t(v >> 24)};
  };
  auto rowOf = [&](std::initializer_list<std::uint32_t> words) {
    Bytes b;
    for (std::uint32_t w : words) {
      const Bytes p = pixel(w);
      b.insert(b.end(), p.begin(), p.end());
    }
    return b;
  };
  // Two rows of three pixels; the block is the first two of each.
  const Bytes src = rowOf({0x77FF00FF, 0x11223344, 0x55555555, 0x00FF00FF, 0xAA010203, 0x66666666});
  const Bytes start =
      rowOf({0x9A000001, 0x9B000002, 0x9C000003, 0x9D000004, 0x9E000005, 0x9F000006});
  struct Case {
    std::uint32_t key;
    Bytes expected;
  };
  const Case cases[] = {
      {0x00FF00FF, rowOf({0x9A000001, 0x9B223344, 0x9C000003, 0x9D000004, 0x9E010203, 0x9F000006})},
      {0xFFFF00FF, rowOf({0x9AFF00FF, 0x9B223344, 0x9C000003, 0x9DFF00FF, 0x9E010203, 0x9F000006})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Bytes dst = start;
    pixels::CopyKeyed(pixels::Rows{dst.data(), 12, src.data(), 12, 2, 2}, c.key);
    EXPECT_EQ(dst, c.expected);
  }
}

}  // namespace
}  // namespace ostaveen
