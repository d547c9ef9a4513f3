#include "platform/system/text/CodePage.h"
#include "platform/system/types/SysErrors.h"
#include "tests/platform/CodePageScope.h"

#include <gtest/gtest.h>

namespace {

struct RoundTrip {
    int codePage;
    std::string bytes;
    std::string utf8;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.codePage << ": " << ::testing::PrintToString(c.bytes); }

class CodePageRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CodePageRoundTrip, ConvertsBothWaysWithoutLoss) {
    const auto& c = GetParam();
    EXPECT_EQ(Platform::ToUtf8(c.bytes, c.codePage), c.utf8);
    EXPECT_EQ(Platform::FromUtf8(c.utf8, c.codePage), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageRoundTrip,
    ::testing::Values(
        RoundTrip{1252, "Board caf\xE9 \x80 5\xB0", "Board caf\xC3\xA9 \xE2\x82\xAC 5\xC2\xB0"},
        // 0x5C is a backslash (not a yen sign) and 0x8160 the full-width tilde:
        // the Windows code page, not plain Shift-JIS.
        RoundTrip{932, "C:\\\x95\x5C\\\x83\x5C\x83\x41.QRN", "C:\\\xE8\xA1\xA8\\\xE3\x82\xBD\xE3\x82\xA2.QRN"},
        RoundTrip{932, "\x81\x60\x87\x40", "\xEF\xBD\x9E\xE2\x91\xA0"},
        RoundTrip{936, "\xD6\xD0\xCE\xC4 \x81\x40", "\xE4\xB8\xAD\xE6\x96\x87 \xE4\xB8\x82"},
        RoundTrip{950, "\xA4\xA4\xA4\xE5 \xA5\x5C", "\xE4\xB8\xAD\xE6\x96\x87 \xE5\x8A\x9F"},
        RoundTrip{932, "", ""}));

struct Replacement {
    int codePage;
    std::string input;
    std::string expected;
};

void PrintTo(const Replacement& c, std::ostream* os) { *os << c.codePage << ": " << ::testing::PrintToString(c.input); }

const std::string kReplacementChar = "\xEF\xBF\xBD";

class ToUtf8Replacement : public ::testing::TestWithParam<Replacement> {};

TEST_P(ToUtf8Replacement, ReplacesEachBadByteAndKeepsTheRest) {
    const auto& c = GetParam();
    EXPECT_EQ(Platform::ToUtf8(c.input, c.codePage), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BadBytes, ToUtf8Replacement,
    ::testing::Values(
        Replacement{932, "a\x80" "b", "a" + kReplacementChar + "b"},
        // A lead byte followed by a byte that cannot trail: the lead is
        // replaced and the blank after it survives.
        Replacement{932, "\x83 x", kReplacementChar + " x"},
        // A lead byte cut off at the end is replaced, not dropped.
        Replacement{932, "ab\x83", "ab" + kReplacementChar},
        Replacement{1252, "x\x81y\x9D", "x" + kReplacementChar + "y" + kReplacementChar},
        Replacement{950, "\xA4", kReplacementChar}));

class FromUtf8Replacement : public ::testing::TestWithParam<Replacement> {};

TEST_P(FromUtf8Replacement, ReplacesEachMissingCharacterWithOneQuestionMark) {
    const auto& c = GetParam();
    EXPECT_EQ(Platform::FromUtf8(c.input, c.codePage), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Unconvertible, FromUtf8Replacement,
    ::testing::Values(
        Replacement{932, "1\xE2\x82\xAC" "2", "1?2"},             // euro sign
        Replacement{1252, "a\xE8\xA1\xA8" "b", "a?b"},             // kanji
        Replacement{1252, "\xF0\x9F\x98\x80!", "?!"},              // outside the BMP
        Replacement{932, "x\xFFy", "x?y"},                         // malformed UTF-8
        Replacement{1252, "cut\xE8\xA1", "cut??"}));               // sequence cut off

TEST(CodePage, LongTextConvertsWhole) {
    std::string bytes;
    std::string utf8;
    for (int i = 0; i < 3000; ++i) {
        bytes += "\x95\x5C" "a";
        utf8 += "\xE8\xA1\xA8" "a";
    }
    bytes += "\x80";
    utf8 += kReplacementChar;
    EXPECT_EQ(Platform::ToUtf8(bytes, 932), utf8);
    EXPECT_EQ(Platform::FromUtf8(utf8.substr(0, utf8.size() - 3), 932), bytes.substr(0, bytes.size() - 1));
}

TEST(CodePage, DefaultsToTheCurrentCodePage) {
    CodePageScope japanese(932);
    EXPECT_EQ(Platform::ToUtf8("\x83\x41"), "\xE3\x82\xA2");
    EXPECT_EQ(Platform::FromUtf8("\xE3\x82\xA2"), "\x83\x41");
}

TEST(CodePage, UnknownCodePageIsAnError) {
    EXPECT_THROW(Platform::ToUtf8("abc", 437), EConvertError);
    EXPECT_THROW(Platform::FromUtf8("abc", 65001), EConvertError);
}

TEST(CodePage, LeadBytesPerCodePage) {
    EXPECT_TRUE(Platform::IsLeadByte(932, 0x95));
    EXPECT_FALSE(Platform::IsLeadByte(932, 0xA1));  // half-width katakana stand alone
    EXPECT_TRUE(Platform::IsLeadByte(950, 0xA4));
    EXPECT_FALSE(Platform::IsLeadByte(1252, 0x95));
}

TEST(CodePage, CutAtCharacterNeverSplitsADoubleByteCharacter) {
    struct Case {
        const char* what;
        std::string_view text;
        std::size_t max;
        int codePage;
        std::string_view kept;
    };
    const Case cases[] = {
        {"shorter than the cut", "P1", 15, 932, "P1"},
        {"single bytes cut at the limit", "ABCDEFGHIJKLMNOPQRST", 15, 1252, "ABCDEFGHIJKLMNO"},
        {"a pair that ends at the limit", "ABCDEFGHIJKLM\x83\x65Z", 15, 932, "ABCDEFGHIJKLM\x83\x65"},
        {"a lead byte at the limit leaves its pair out", "ABCDEFGHIJKLMN\x83\x65", 15, 932, "ABCDEFGHIJKLMN"},
        {"a trail byte that looks like a backslash", "ABCDEFGHIJKLM\x83\x5C" "Z", 14, 932, "ABCDEFGHIJKLM"},
        {"half-width katakana are single bytes", "ABCDEFGHIJKLMN\xB1\xB2", 15, 932, "ABCDEFGHIJKLMN\xB1"},
        {"lead bytes of 1252 are plain characters", "ABCDEFGHIJKLMN\x83\x65", 15, 1252, "ABCDEFGHIJKLMN\x83"},
        {"a lead byte without its trail byte", "AB\x83", 15, 932, "AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::CutAtCharacter(c.text, c.max, c.codePage), c.kept) << c.what;
}

}  // namespace
