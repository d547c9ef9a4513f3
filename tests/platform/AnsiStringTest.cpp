/*
 * Checks the string class on text where one character may take two bytes and the second byte may
 * look like an ASCII letter or a backslash. Two parameterised suites run case conversion and
 * searching under several code pages, and the plain tests cover trimming, delimiters, editing,
 * construction and comparison. Tests that depend on the code page set it through a CodePageScope
 * before calling the string, because the same bytes mean different characters under another page.
 * Positions are one-based and count bytes, not characters.
 */
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/SysErrors.h"
#include "tests/platform/CodePageScope.h"

#include <gtest/gtest.h>

namespace {

// Japanese texts whose trail bytes look like ASCII: 表 = 95 5C ('\'),
// ソ = 83 5C, ア = 83 41 ('A'), ヂ = 83 61 ('a').
const char* const kHyo = "\x95\x5C";
const char* const kSo = "\x83\x5C";
const char* const kA = "\x83\x41";
const char* const kDi = "\x83\x61";

// Both expected results are written out because input may mix cases, so neither has to equal the
// input.
struct CaseCase {
    int codePage;
    AnsiString input;
    AnsiString upper;
    AnsiString lower;
};

// GoogleTest finds this by overload and uses it to show the parameter in reports, with bytes that
// are not printable escaped.
void PrintTo(const CaseCase& c, std::ostream* os) { *os << c.codePage << ": " << ::testing::PrintToString(c.input.str()); }

class AnsiStringCase : public ::testing::TestWithParam<CaseCase> {};

TEST_P(AnsiStringCase, ChangesOnlyOneByteLetters) {
    const auto& c = GetParam();
    CodePageScope scope(c.codePage);
    EXPECT_EQ(c.input.UpperCase(), c.upper);
    EXPECT_EQ(c.input.LowerCase(), c.lower);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, AnsiStringCase,
    ::testing::Values(
        CaseCase{932, AnsiString(kDi) + "ab" + kA + "Z", AnsiString(kDi) + "AB" + kA + "Z", AnsiString(kDi) + "ab" + kA + "z"},
        CaseCase{932, AnsiString("c:\\") + kHyo + "\\x", AnsiString("C:\\") + kHyo + "\\X", AnsiString("c:\\") + kHyo + "\\x"},
        // Big5 and GBK trail bytes reach into the ASCII letters as well.
        CaseCase{950, "\xA4\x41q", "\xA4\x41Q", "\xA4\x41q"},
        CaseCase{936, "\x81\x61Q", "\x81\x61Q", "\x81\x61q"},
        // Without a double-byte code page the same bytes are letters.
        CaseCase{1252, AnsiString(kDi) + "b", "\x83\x41" "B", "\x83\x61" "b"},
        // A lead byte at the very end has no trail byte to protect.
        CaseCase{932, "a\x83", "A\x83", "a\x83"}));

// A pos of 0 means not found, which is also the expected answer for an empty sub and for one
// longer than the text.
struct PosCase {
    int codePage;
    AnsiString text;
    AnsiString sub;
    int pos;
};

void PrintTo(const PosCase& c, std::ostream* os) {
    *os << c.codePage << ": " << ::testing::PrintToString(c.sub.str()) << " in " << ::testing::PrintToString(c.text.str());
}

class AnsiStringPos : public ::testing::TestWithParam<PosCase> {};

// A match may begin only where a character begins. In 95 5C 5C under page 932 the first two bytes
// are one character, so the backslash is found at 3. Under 1252 each byte stands alone and the
// answer is 2.
TEST_P(AnsiStringPos, NeverStartsAMatchOnATrailByte) {
    const auto& c = GetParam();
    CodePageScope scope(c.codePage);
    EXPECT_EQ(c.text.Pos(c.sub), c.pos);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, AnsiStringPos,
    ::testing::Values(
        PosCase{932, AnsiString(kHyo) + "\\", "\\", 3},
        PosCase{932, AnsiString(kSo) + kHyo, "\\", 0},
        PosCase{932, AnsiString(kA) + "A", "A", 3},
        PosCase{932, AnsiString(kHyo) + kA, AnsiString("\\") + kA, 0},
        PosCase{932, AnsiString("x") + kHyo + kA, AnsiString(kHyo) + kA, 2},
        PosCase{1252, AnsiString(kHyo) + "\\", "\\", 2},
        PosCase{950, "\xA5\x5C\\", "\\", 3},
        PosCase{932, "abc", "", 0},
        PosCase{932, "abc", "abcd", 0}));

TEST(AnsiString, TrimKeepsDoubleByteCharactersWhole) {
    CodePageScope scope(932);
    // The inner text has a blank of its own and ends in byte 5C, so the test also shows that
    // trimming stops at the first character to keep on each side.
    const AnsiString inner = AnsiString(kSo) + " " + kHyo;
    const AnsiString padded = AnsiString(" \t") + inner + " \r\n";
    EXPECT_EQ(padded.Trim(), inner);
    EXPECT_EQ(padded.TrimLeft(), inner + " \r\n");
    EXPECT_EQ(padded.TrimRight(), AnsiString(" \t") + inner);
    EXPECT_EQ(AnsiString("  \t ").Trim(), "");
}

TEST(AnsiString, DelimitersAndLastCharSkipTrailBytes) {
    CodePageScope scope(932);
    const AnsiString path = AnsiString("C:\\DATA\\") + kHyo;   // ends in byte 0x5C
    // The prefix "C:\DATA\" fills bytes 1 to 8 and the double-byte character bytes 9 and 10. The
    // last real backslash is therefore at 8, although byte 10 has the same value.
    EXPECT_EQ(path.LastDelimiter("\\"), 8);
    EXPECT_FALSE(path.IsDelimiter("\\", 10));
    EXPECT_TRUE(path.IsDelimiter("\\", 8));
    // Positions outside the text, here 0 and 11 of 10 bytes, answer false, whereas operator[]
    // throws for them.
    EXPECT_FALSE(path.IsDelimiter("\\", 0));
    EXPECT_FALSE(path.IsDelimiter("\\", 11));
    ASSERT_NE(path.LastChar(), nullptr);
    // The pointer leads to the start of the last character: offset 8 is position 9, the lead byte.
    EXPECT_EQ(path.LastChar(), path.c_str() + 8);
    EXPECT_TRUE(path.IsLeadByte(9));
    EXPECT_TRUE(path.IsTrailByte(10));
    EXPECT_FALSE(path.IsTrailByte(8));

    // An added backslash follows a complete character, so it counts as a delimiter at position 11.
    const AnsiString folder = path + "\\";
    EXPECT_EQ(*folder.LastChar(), '\\');
    EXPECT_EQ(folder.LastDelimiter("\\"), 11);
    EXPECT_EQ(AnsiString().LastChar(), nullptr);
}

TEST(AnsiString, OneBasedEditing) {
    AnsiString s = "ABCDEF";
    EXPECT_EQ(s[1], 'A');
    EXPECT_EQ(s[6], 'F');
    EXPECT_THROW(s[0], ERangeError);
    EXPECT_THROW(s[7], ERangeError);
    EXPECT_EQ(s.SubString(2, 3), "BCD");
    // A count that reaches past the end is cut to what is there, and a start just behind the end
    // gives an empty text.
    EXPECT_EQ(s.SubString(5, 10), "EF");
    EXPECT_EQ(s.SubString(7, 1), "");
    s.Insert("xy", 3);
    EXPECT_EQ(s, "ABxyCDEF");
    // Three bytes from position 2 of "ABxyCDEF" are "Bxy", which leaves "ACDEF".
    s.Delete(2, 3);
    EXPECT_EQ(s, "ACDEF");
    // Position 9 lies behind the five remaining bytes, so nothing is removed and nothing is
    // thrown.
    s.Delete(9, 1);
    EXPECT_EQ(s, "ACDEF");
}

// A char must not slip into the integer constructors: 'x' would then become "120".
TEST(AnsiString, CharIsOneCharacterNotANumber) {
    AnsiString s = 'x';
    EXPECT_EQ(s, "x");
    s = '\\';
    EXPECT_EQ(s, "\\");
    EXPECT_EQ('\\' + AnsiString("DATA"), "\\DATA");
    EXPECT_EQ(AnsiString("DATA") + '\\', "DATA\\");
    EXPECT_EQ(AnsiString(12), "12");
    EXPECT_EQ(AnsiString(-3L), "-3");
}

TEST(AnsiString, StringOfChar) {
    EXPECT_EQ(AnsiString::StringOfChar('-', 4), "----");
    EXPECT_EQ(AnsiString::StringOfChar(' ', 0), "");
    // A negative count is treated like zero.
    EXPECT_EQ(AnsiString::StringOfChar(' ', -3), "");
}

TEST(AnsiString, ComparisonsAreBytewise) {
    const AnsiString b = "b";
    EXPECT_TRUE(b == "b");
    EXPECT_TRUE("b" == b);
    EXPECT_TRUE(b != "B");
    EXPECT_TRUE(b < AnsiString("c"));
    EXPECT_TRUE(AnsiString("B") < b);
    // The results are compared with exactly -1, 0 and 1, not just by sign.
    EXPECT_EQ(b.AnsiCompare("c"), -1);
    EXPECT_EQ(b.AnsiCompare("b"), 0);
    EXPECT_EQ(AnsiString("abc").AnsiCompareIC("ABC"), 0);
    EXPECT_EQ(AnsiString("abd").AnsiCompareIC("ABC"), 1);
}

TEST(AnsiString, CaseInsensitiveCompareKeepsTrailBytes) {
    // Folding case byte by byte would turn 61 into 41 and make the two characters equal, so the
    // page has to be set before comparing.
    CodePageScope scope(932);
    // ヂ (83 61) and ア (83 41) differ only in a trail byte that looks like a/A.
    EXPECT_NE(AnsiString(kDi).AnsiCompareIC(kA), 0);
}

}  // namespace
