// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/script_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/sjis.h"
#include "support/case_name.h"

namespace ostaveen::scenario {
namespace {

using Lines = std::vector<std::string>;

// --- Splitting -----------------------------------------------------------------------------------

struct SplitCase {
  // Says in words what the case shows. It is printed on a failure, and CaseName makes the test's
  // name from it, so two cases in one table must not lead to the same name.
  const char* what;
  std::string text;
  Lines lines;
};

// GoogleTest finds this overload through the namespace of its argument and prints the description
// in place of the raw bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.what;
}

class SplitScriptTest : public ::testing::TestWithParam<SplitCase> {};

// Runs both overloads, the one for a string and the one for a span of bytes, on the same input.
// They have to give the same lines.
TEST_P(SplitScriptTest, GivesTheLinesOfTheText) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitScript(c.text), c.lines) << c.what;
  // The span is made with the full size of the string, so a NUL inside the text reaches
  // SplitScript and the splitter itself has to stop there.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.text.data());
  EXPECT_EQ(SplitScript(std::span<const std::uint8_t>(bytes, c.text.size())), c.lines) << c.what;
}

// A CR followed directly by LF counts as one line end, while any other CR or LF counts by itself.
// So "a\r\n\r\nb\nc\rd" gives a, an empty line, b, c and d. A line end closes a line and opens
// none: "\r\n" gives one empty line, and the empty text gives none. The cases with a NUL pass an
// explicit length because a plain literal would be cut at the NUL; in the 9-byte one, b still
// counts as a line although the NUL follows it directly.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitScriptTest,
    ::testing::Values(SplitCase{"empty text", "", {}}, SplitCase{"CR LF", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"lone LF", "a\nb\n", {"a", "b"}},
                      SplitCase{"lone CR", "a\rb\r", {"a", "b"}},
                      SplitCase{"CR CR is two line ends", "a\r\rb", {"a", "", "b"}},
                      SplitCase{"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
                      SplitCase{"mixed ends", "a\r\n\r\nb\nc\rd", {"a", "", "b", "c", "d"}},
                      SplitCase{"last line without a line end", "a\r\nlast", {"a", "last"}},
                      SplitCase{"only a line end", "\r\n", {""}},
                      SplitCase{"NUL ends the text", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
                      SplitCase{"NUL first", std::string("\0a\r\n", 4), {}},
                      SplitCase{"bytes kept, blanks kept",
                                " \x82\xa0=\x81\x83 \t\r\n",
                                {" \x82\xa0=\x81\x83 \t"}}),
    [](const auto& info) { return testing::CaseName(info.param.what); });

// --- Comparing -----------------------------------------------------------------------------------

struct CompareCase {
  const char* what;
  std::string a;
  std::string b;
  // Holds for both orders of a and b, and for the equality of their folded forms.
  bool equal;
};

void PrintTo(const CompareCase& c, std::ostream* os) {
  *os << c.what;
}

class EqualsIgnoreCaseTest : public ::testing::TestWithParam<CompareCase> {};

// Asks each pair in both orders, because the comparison has to be symmetric.
TEST_P(EqualsIgnoreCaseTest, FoldsAsciiLettersOnly) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.what;
  EXPECT_EQ(EqualsIgnoreCase(c.b, c.a), c.equal) << c.what;
  // The index keys on the folded form; it must agree with the comparison.
  EXPECT_EQ(FoldCase(c.a) == FoldCase(c.b), c.equal) << c.what;
}

// The bytes have to be walked in characters, not one by one. In "\x82\x61" the 0x61 is the second
// half of a double-byte character, so it must not fold to 0x41 although it equals the ASCII letter
// a. The signs @ and ` as well as [ and { lie 0x20 apart just like the letters, and catch a fold
// whose range is one too wide at either end. A lead byte with nothing after it must not lead the
// walk past the end of the string.
INSTANTIATE_TEST_SUITE_P(
    Cases, EqualsIgnoreCaseTest,
    ::testing::Values(
        CompareCase{"ASCII letters in any case", "*E_1_2", "*e_1_2", true},
        CompareCase{"A and a", "A", "a", true},
        CompareCase{"trailing blank", "*e_1_2 ", "*e_1_2", false},
        CompareCase{"different length", "*e_1", "*e_12", false},
        CompareCase{"digits and signs are not folded", "*e_1", "*e_2", false},
        CompareCase{"@ and ` are not letters", "@", "`", false},
        CompareCase{"[ and { are not letters", "[", "{", false},
        CompareCase{"trail byte that looks like a and A", "\x82\x61", "\x82\x41", false},
        CompareCase{"full-width A and a differ", "\x82\x60", "\x82\x81", false},
        CompareCase{"same double-byte name", "\x83\x41\x83\x43", "\x83\x41\x83\x43", true},
        CompareCase{"letters around a kanji fold, its trail byte not", "a\x82\x61Z", "A\x82\x61z",
                    true},
        CompareCase{"trail-byte letter between folded letters", "a\x82\x61Z", "A\x82\x41z", false},
        CompareCase{"lead byte as the last byte", "ab\x82", "AB\x82", true},
        CompareCase{"empty", "", "", true}),
    [](const auto& info) { return testing::CaseName(info.param.what); });

// --- Line kinds ----------------------------------------------------------------------------------

struct KindCase {
  const char* what;
  std::string line;
  // True only when an = stands after at least one byte of name.
  bool nameValue;
  std::string name;
  // The text after the first =, even where the line does not count as name/value: "=abc" has no
  // name but still gives "abc".
  std::string value;
  bool pageBreak;
  bool blockEnd;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.what;
}

class LineKindTest : public ::testing::TestWithParam<KindCase> {};

// Asks all five functions about each line, so a case also shows which kinds the line must not be
// taken for.
TEST_P(LineKindTest, TellsTheKindApart) {
  const KindCase& c = GetParam();
  EXPECT_EQ(IsNameValueLine(c.line), c.nameValue) << c.what;
  EXPECT_EQ(NameOf(c.line), c.name) << c.what;
  EXPECT_EQ(ValueOf(c.line), c.value) << c.what;
  EXPECT_EQ(IsPageBreak(c.line), c.pageBreak) << c.what;
  EXPECT_EQ(IsBlockEnd(c.line), c.blockEnd) << c.what;
}

// Only the first = splits a line, and blanks around it stay with the name and the value. The page
// break and END have to be the whole line, byte for byte: one blank more, or another case, makes
// the line plain text. A line of narration that happens to contain an = still counts as
// name/value.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineKindTest,
    ::testing::Values(
        KindCase{"name/value", "bg=2", true, "bg", "2", false, false},
        KindCase{"one-byte name", "a=", true, "a", "", false, false},
        KindCase{"second = belongs to the value", "a=b=c", true, "a", "b=c", false, false},
        KindCase{"= first is text", "=abc", false, "", "abc", false, false},
        KindCase{"= first, then another =", "=a=b", false, "", "a=b", false, false},
        KindCase{"narration with = inside is a command line", "\x82\xa0 = \x82\xa2", true,
                 "\x82\xa0 ", " \x82\xa2", false, false},
        KindCase{"double-byte name", "\x94\x77\x8c\x69=1", true, "\x94\x77\x8c\x69", "1", false,
                 false},
        KindCase{"no =", "plain text", false, "", "", false, false},
        KindCase{"empty line", "", false, "", "", false, false},
        KindCase{"page break", "\x81\x83", false, "", "", true, false},
        KindCase{"page break with a blank after", "\x81\x83 ", false, "", "", false, false},
        KindCase{"page break with text before", "a\x81\x83", false, "", "", false, false},
        KindCase{"page break twice", "\x81\x83\x81\x83", false, "", "", false, false},
        KindCase{"half a page break", "\x81", false, "", "", false, false},
        KindCase{"block end", "END", false, "", "", false, true},
        KindCase{"end in lower case is text", "end", false, "", "", false, false},
        KindCase{"End is text", "End", false, "", "", false, false},
        KindCase{"END with a blank is text", "END ", false, "", "", false, false}),
    [](const auto& info) { return testing::CaseName(info.param.what); });

// --- Numbers -------------------------------------------------------------------------------------

struct NumberCase {
  std::string value;
  // 0 stands for the number zero and also for every value that cannot be read.
  std::int32_t number;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << '"' << c.value << '"';
}

class ReadNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, ReadsTheValue) {
  EXPECT_EQ(ReadNumber(GetParam().value), GetParam().number) << '"' << GetParam().value << '"';
}

// Blanks are skipped only in front, and before the sign; a blank behind the number or after the
// sign makes the whole value 0. Nothing is read in part, so "1a" is 0 and not 1. A number outside
// 32 bits gives 0 and is not clamped: 2147483647 is read, 2147483648 is not. The limit is on the
// number and not on the count of digits, as the long row of leading zeros shows.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ReadNumberTest,
    ::testing::Values(NumberCase{"12", 12}, NumberCase{" 12", 12}, NumberCase{"   7", 7},
                      NumberCase{"12 ", 0}, NumberCase{"", 0}, NumberCase{" ", 0},
                      NumberCase{"0", 0}, NumberCase{"007", 7}, NumberCase{"-5", -5},
                      NumberCase{"+5", 5}, NumberCase{" -5", -5}, NumberCase{"- 5", 0},
                      NumberCase{"-", 0}, NumberCase{"+", 0}, NumberCase{"--5", 0},
                      NumberCase{"+-5", 0}, NumberCase{"1a", 0}, NumberCase{"a1", 0},
                      NumberCase{"1.5", 0}, NumberCase{"\t5", 0}, NumberCase{"2147483647", INT_MAX},
                      NumberCase{"2147483648", 0}, NumberCase{"-2147483648", INT_MIN},
                      NumberCase{"-2147483649", 0}, NumberCase{"99999999999999999999", 0},
                      NumberCase{"00000000002147483647", INT_MAX},
                      NumberCase{"\x82\x50", 0}),  // a full-width digit is no digit
    [](const auto& info) { return testing::SpelledName(info.param.value); });

// Hexadecimal digits fill a 32-bit pattern that is then taken as signed, so $80000000 is INT_MIN,
// whereas the same number in decimal gives 0. With a sign, $FFFFFFFF is first -1 and then negated
// to 1, and $80000000 negated wraps back to INT_MIN. A prefix without digits, or a second prefix,
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ReadNumberTest,
    ::testing::Values(NumberCase{"$1F", 31}, NumberCase{"$1f", 31}, NumberCase{"x1F", 31},
                      NumberCase{"X1F", 31}, NumberCase{"0x1F", 31}, NumberCase{"0X1F", 31},
                      NumberCase{" $10", 16}, NumberCase{"0x7fffffff", INT_MAX},
                      NumberCase{"xFFFFFFFF", -1}, NumberCase{"$80000000", INT_MIN},
                      NumberCase{"0x100000000", 0},  // a ninth significant digit
                      NumberCase{"0x000000001", 1},  // leading zeros are not significant
                      NumberCase{"$0000000000FFFFFFFF", -1},
                      // The sign comes before the prefix and negates the 32-bit pattern.
                      NumberCase{"-$10", -16}, NumberCase{"+$10", 16}, NumberCase{"-0x1", -1},
                      NumberCase{"-$FFFFFFFF", 1}, NumberCase{"-$80000000", INT_MIN},
                      NumberCase{"$", 0}, NumberCase{"0x", 0}, NumberCase{"x", 0},
                      NumberCase{"$1G", 0}, NumberCase{"$1F ", 0}, NumberCase{"$ 1F", 0},
                      NumberCase{"$-1", 0}, NumberCase{"0$1", 0}, NumberCase{"00x1", 0},
                      NumberCase{"0xx1", 0}, NumberCase{"$$1", 0}),
    [](const auto& info) { return testing::SpelledName(info.param.value); });

// --- Lookups -------------------------------------------------------------------------------------

// Every lookup is asked of the linear scan and of the index; both must give the same answer.
class LookupTest : public ::testing::Test {
 protected:
  // The tests expect positions in this list (0, 1, 11 and 13) and read entry 3 directly, so a new
  // line belongs at the end.
  const Lines lines_ = {
      "*E_1_2",      // 0: label written with a capital E
      "*e_1_0 ",     // 1: label with a trailing blank
      "bg=1",        // 2: first definition of bg
      "BG=7",        // 3: a later one in another case
      "pad= 12",     // 4
      "tail=12 ",    // 5
      "hex=$1F",     // 6
      "none=",       // 7
      "=9",          // 8: text, not a definition of ""
      "eq=3=4",      // 9: value "3=4" is no number
      "\x82\x61=5",  // 10: a double-byte name whose trail byte is "a"
      "*e_1_1",      // 11
      "*e_1_1",      // 12: a duplicate label
      "\x82\x41",    // 13: a line whose trail byte is "A"
  };

  // Returns the scan's answer after comparing it with the index's, so one expectation in a test
  // covers both. A failed comparison names the key and lets the test go on.
  int Label(std::string_view key) const {
    int linear = FindLabelLinear(lines_, key);
    EXPECT_EQ(ScriptIndex(lines_).FindLabel(key), linear) << key;
    return linear;
  }
  // Works like Label, for the number behind a name.
  std::int32_t Value(std::string_view name) const {
    std::int32_t linear = ScriptValueLinear(lines_, name);
    EXPECT_EQ(ScriptIndex(lines_).Value(name), linear) << name;
    return linear;
  }
};

TEST_F(LookupTest, LabelsMatchWholeLinesIgnoringCase) {
  EXPECT_EQ(Label("*e_1_2"), 0);
  EXPECT_EQ(Label("*E_1_2"), 0);
  EXPECT_EQ(Label("*e_1_0"), -1);  // only the line with the blank exists
  EXPECT_EQ(Label("*e_1_0 "), 1);
  EXPECT_EQ(Label("*e_1_1"), 11);  // the first of two
  EXPECT_EQ(Label("*e_1_"), -1);   // no prefix match
  EXPECT_EQ(Label("\x82\x41"), 13);
  // Entry 13 differs from this key only in its trail byte, and entry 10 goes on with "=5", so
  // neither matches as a whole line.
  EXPECT_EQ(Label("\x82\x61"), -1);
}

TEST_F(LookupTest, TheFirstDefinitionWinsInAnyCase) {
  EXPECT_EQ(Value("bg"), 1);
  EXPECT_EQ(Value("BG"), 1);
  EXPECT_EQ(Value("Bg"), 1);
}

TEST_F(LookupTest, ValuesReadAsNumbers) {
  EXPECT_EQ(Value("pad"), 12);
  // The blank behind the 12 makes the value unreadable. The lookup gives 0 for that, for an empty
  // value and for a missing name alike, so the result does not tell them apart.
  EXPECT_EQ(Value("tail"), 0);
  EXPECT_EQ(Value("hex"), 31);
  EXPECT_EQ(Value("none"), 0);
  EXPECT_EQ(Value("eq"), 0);
  EXPECT_EQ(Value("missing"), 0);
  EXPECT_EQ(Value(""), 0);  // "=9" defines nothing
}

TEST_F(LookupTest, DoubleByteNamesAreNotFolded) {
  EXPECT_EQ(Value("\x82\x61"), 5);
  EXPECT_EQ(Value("\x82\x41"), 0);  // would be 5 if the trail byte were folded
}

// The lower "BG=7" line, when the story player reaches it, is command 1 with the argument text 7.
TEST_F(LookupTest, ALaterLineWithTheNameReadsTheFirstDefinition) {
  // NameOf gives "BG", which folds to the same name as "bg" in entry 2, and that entry's 1 wins
  // over the 7 written here.
  EXPECT_EQ(Value(NameOf(lines_[3])), 1);
  EXPECT_EQ(ValueOf(lines_[3]), "7");
}

// A generated script full of duplicate names and labels in mixed case; the index has to give the
// linear scan's answer for every name and label, in every case, and for misses.
TEST(ScriptIndexTest, AgreesWithTheLinearScanOnAGeneratedScript) {
  // The fixed seed makes a failure come back on the next run of the same build.
  std::mt19937 random(1234);
  // The last two words are double-byte characters whose trail bytes, 0x47 and 0x61, equal the
  // ASCII letters G and a. A fold that looks at single bytes would change them.
  const std::vector<std::string> words = {"bg",  "face",     "anim",    "cg",
                                          "end", "\x8a\x47", "\x82\x61"};
  // Turns each ASCII letter into a capital with a chance of one half, in its own copy of the word.
  // Every call draws anew, so "bg" may come back as "Bg" once and as "bG" the next time.
  auto mixCase = [&](std::string word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
      // The cast is needed where char is signed, because a lead byte would otherwise be negative.
      if (sjis::IsLeadByte(static_cast<unsigned char>(word[i]))) {
        ++i;  // a trail byte is no letter
      } else if (word[i] >= 'a' && word[i] <= 'z' && random() % 2) {
        word[i] = char(word[i] - 'a' + 'A');
      }
    }
    return word;
  };
  Lines lines;
  for (int i = 0; i < 3000; ++i) {
    // Seven words with the numbers 0 to 19 make only 140 different names for 3000 lines, so
    // duplicates are certain.
    std::string word = mixCase(words[random() % words.size()]) + std::to_string(random() % 20);
    switch (random() % 5) {
      case 0:
        lines.push_back("*" + word);
        break;
      case 1:
        // Text with an empty name; the index must not take it for a definition of the word.
        lines.push_back("=" + word);
        break;
      case 2:
        lines.push_back(word);
        break;
      // Takes the remainders 3 and 4, so about two lines in five are definitions.
      default:
        // The generator's result is unsigned. The cast comes before the subtraction so that the
        // values run from -100 to 99 and do not wrap.
        lines.push_back(word + "=" + std::to_string(int(random() % 200) - 100));
        break;
    }
  }
  const ScriptIndex index(lines);
  for (const std::string& word : words) {
    // The script holds numbers up to 19 only, so 20 and 21 are sure misses for every word.
    for (int n = 0; n < 22; ++n) {
      for (int variant = 0; variant < 3; ++variant) {
        std::string key = mixCase(word) + std::to_string(n);
        // Stops at the first difference, since one fault in the index could otherwise fail for
        // hundreds of keys.
        ASSERT_EQ(index.Value(key), ScriptValueLinear(lines, key)) << key;
        // Without the star the key can match the lines that hold just the word, and with it the
        // lines that begin with a star.
        ASSERT_EQ(index.FindLabel(key), FindLabelLinear(lines, key)) << key;
        ASSERT_EQ(index.FindLabel("*" + key), FindLabelLinear(lines, "*" + key)) << key;
      }
    }
  }
  // Only names with the trail byte "a" were written; the trail byte "A" must find none of them.
  int lowerFound = 0;
  for (int n = 0; n < 20; ++n) {
    const std::string upper = "\x82\x41" + std::to_string(n);
    if (index.FindLabel("\x82\x61" + std::to_string(n)) >= 0) ++lowerFound;
    EXPECT_EQ(index.Value(upper), 0) << n;
    EXPECT_EQ(index.FindLabel(upper), -1) << n;
  }
  // Makes sure the script really held such lines; without them the misses above would prove
  // nothing.
  EXPECT_GT(lowerFound, 0);
}

// --- Message blocks ------------------------------------------------------------------------------

struct BlockCase {
  const char* what;
  Lines lines;
  // May differ in case from the label in the lines.
  std::string label;
  std::vector<std::string> block;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
  *os << c.what;
}

class MessageBlockTest : public ::testing::TestWithParam<BlockCase> {};

// Takes the block in two ways, by label from the lines and by the position the index finds. A
// missing label gives position -1 in the second way, which has to end in an empty block too.
TEST_P(MessageBlockTest, TakesTheLinesUpToEnd) {
  const BlockCase& c = GetParam();
  std::vector<std::string_view> got = MessageBlockLines(c.lines, c.label);
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.block) << c.what;
  got = MessageBlockAt(c.lines, ScriptIndex(c.lines).FindLabel(c.label));
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.block) << c.what;
}

// The first line after the label is taken without a look at its text, and END is looked for only
// from the second on. So for "*Se_0", "END", "more", "END" the block is "END" and "more". Inside a
// block, definitions, page breaks and empty lines are plain text.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBlockTest,
    ::testing::Values(
        BlockCase{
            "normal block", {"x", "*Se_1", "one", "two", "END", "after"}, "*se_1", {"one", "two"}},
        BlockCase{"every line is text",
                  {"*Re_1", "a=1", "\x81\x83", "", "end", "END"},
                  "*Re_1",
                  {"a=1", "\x81\x83", "", "end"}},
        BlockCase{"first label wins",
                  {"*Lv_1", "first", "END", "*LV_1", "second", "END"},
                  "*Lv_1",
                  {"first"}},
        BlockCase{"missing label gives no lines", {"text", "END"}, "*Se_9", {}},
        BlockCase{"no END stops at the last line", {"*Se_0", "a", "b"}, "*Se_0", {"a", "b"}},
        BlockCase{"END right after the label belongs to the block",
                  {"*Se_0", "END", "more", "END"},
                  "*Se_0",
                  {"END", "more"}},
        BlockCase{"label on the last line", {"x", "*Se_0"}, "*Se_0", {}},
        BlockCase{"END with a blank does not end it",
                  {"*Se_0", "a", "END ", "END"},
                  "*Se_0",
                  {"a", "END "}}),
    [](const auto& info) { return testing::CaseName(info.param.what); });

// The lines have positions 0 to 2, so 3 is the first one past the end, and -1 is what a failed
// label lookup hands over. In an empty script even 0 is outside.
TEST(MessageBlockAtTest, AnIndexOutsideTheScriptGivesNoLines) {
  const Lines lines = {"*Se_0", "a", "END"};
  EXPECT_TRUE(MessageBlockAt(lines, -1).empty());
  EXPECT_TRUE(MessageBlockAt(lines, -5).empty());
  EXPECT_TRUE(MessageBlockAt(lines, 3).empty());
  EXPECT_TRUE(MessageBlockAt({}, 0).empty());
}

}  // namespace
}  // namespace ostaveen::scenario
