#include "platform/system/text/CodePage.h"
#include "platform/system/types/SysErrors.h"
#include "tests/platform/CodePageScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iconv.h>
#include <string>
#include <string_view>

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

// iconv itself, one character or byte sequence at a time: what the
// conversions must agree with, however long the text they are given.
class IconvAlone {
public:
    IconvAlone(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~IconvAlone() { iconv_close(cd_); }
    IconvAlone(const IconvAlone&) = delete;
    IconvAlone& operator=(const IconvAlone&) = delete;

    // What iconv makes of `in`, or `replacement` when it takes none of it.
    std::string operator()(std::string_view in, std::string_view replacement) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char out[16];
        char* dst = out;
        std::size_t dstLeft = sizeof out;
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return std::string(replacement);
        return std::string(out, static_cast<std::size_t>(dst - out));
    }

private:
    iconv_t cd_;
};

std::string Utf8Of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c < 0xE000; }

// A difference in a text of megabytes, told where it starts.
::testing::AssertionResult SameText(const std::string& got, const std::string& expected) {
    if (got == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << expected.size()
                                         << ", first difference at byte " << at << ": "
                                         << ::testing::PrintToString(got.substr(at, 8)) << " instead of "
                                         << ::testing::PrintToString(expected.substr(at, 8));
}

// Every byte of code page 1252, and every character of the basic plane and
// a sample beyond, in one text, comes out as iconv makes of each alone:
// what the page lacks replaced in the same pass, what iconv leaves out (the
// tag characters) left out.
TEST(CodePage, ASingleBytePageConvertsEveryCharacterAsIconvDoes) {
    IconvAlone toUtf8("UTF-8", "CP1252");
    std::string bytes, expectedUtf8;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        bytes += byte;
        expectedUtf8 += toUtf8(std::string_view(&byte, 1), kReplacementChar);
    }
    EXPECT_TRUE(SameText(Platform::ToUtf8(bytes, 1252), expectedUtf8));

    IconvAlone fromUtf8("CP1252", "UTF-8");
    std::string utf8, expectedBytes;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Beyond the basic plane the page has nothing, and iconv leaves out
        // the tag characters.
        const bool tag = c >= 0xE0000 && c <= 0xE007F;
        if (IsSurrogate(c) || (c > 0xFFFF && !tag && c % 97 != 0)) continue;
        const std::string character = Utf8Of(c);
        utf8 += character;
        expectedBytes += fromUtf8(character, "?");
    }
    EXPECT_TRUE(SameText(Platform::FromUtf8(utf8, 1252), expectedBytes));
}

// A text of every character of the basic plane, and a few beyond, converts
// in a double-byte page as its characters do alone, both ways, wherever the
// pieces iconv is given end.
TEST(CodePage, ALongTextInADoubleBytePageConvertsAsItsCharactersAlone) {
    const struct {
        int codePage;
        const char* name;
    } pages[] = {{932, "CP932"}, {936, "CP936"}, {950, "CP950"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.codePage);
        IconvAlone fromUtf8(page.name, "UTF-8");
        IconvAlone toUtf8("UTF-8", page.name);
        std::string utf8, expectedBytes, expectedBack;
        for (char32_t c = 0; c <= 0x1F000; ++c) {
            if (IsSurrogate(c) || (c > 0xFFFF && c % 97 != 0)) continue;
            const std::string character = Utf8Of(c);
            const std::string bytes = fromUtf8(character, "?");
            utf8 += character;
            expectedBytes += bytes;
            expectedBack += toUtf8(bytes, kReplacementChar);
        }
        const std::string bytes = Platform::FromUtf8(utf8, page.codePage);
        EXPECT_TRUE(SameText(bytes, expectedBytes));
        EXPECT_TRUE(SameText(Platform::ToUtf8(bytes, page.codePage), expectedBack));
    }
}

// A lead byte, a bad pair and a good pair at every place a piece given to
// iconv may end.
TEST(CodePage, DoubleByteCharactersAreWholeWhereverAPieceEnds) {
    for (std::size_t before = 0; before < 200; ++before) {
        SCOPED_TRACE(before);
        const std::string start(before, 'a');
        EXPECT_EQ(Platform::ToUtf8(start + "\x83 \x83\x41" + "\x83", 932),
                  start + kReplacementChar + " \xE3\x82\xA2" + kReplacementChar);
        EXPECT_EQ(Platform::FromUtf8(start + "\xE3\x82\xA2\xF0\x9F\x98\x80\xE3\x82", 932), start + "\x83\x41???");
    }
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
