// The tables as the language libraries deliver them.
#include "messages/MessageTableExports.h"
#include "platform/system/text/CodePage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using AddressFunction = const char* const* (*)();

// The table is fetched through the function inside each test, so a failure there is reported with
// the library's name.
struct Library {
    const char* name;
    AddressFunction address;
};

const Library kLibraries[] = {
    {"LangQzENG", GetLanguageAddressEng},
    {"LangQzJPN", GetLanguageAddressJpn},
    {"LangQzCHT", GetLanguageAddressChT},
    {"LangQzCHS", GetLanguageAddressChS},
};

// Both ranges include their ends: 1045 to 1055 is 11 rows, 1203 to 1279 is 77. Row 774 is left out
// on purpose because its text has a different form, and the tests that call this treat it
// separately.
bool IsPlaceholderRow(int n) { return (n >= 1045 && n <= 1055) || (n >= 1203 && n <= 1279); }

// The number in the text is the row itself in upper-case hexadecimal: row 1045 with "ENG" gives
// "UnDefined String  ENG (0x415)". The two blanks before the language belong to the stored text.
std::string Placeholder(const char* language, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "UnDefined String  %s (0x%X)", language, static_cast<unsigned>(n));
    return buf;
}

TEST(LanguageTables, EveryRowOfEveryLibraryHoldsText) {
    for (const Library& lib : kLibraries) {
        const char* const* table = lib.address();
        ASSERT_NE(table, nullptr) << lib.name;
        EXPECT_EQ(lib.address(), table) << lib.name << " must return the same table every time";
        for (int n = 0; n < kMessageRowCount; ++n) {
            // A null row has to stop the test here, because the next line reads the row's first
            // byte.
            ASSERT_NE(table[n], nullptr) << lib.name << " row " << n;
            EXPECT_NE(table[n][0], '\0') << lib.name << " row " << n;
        }
    }
}

struct PlaceholderCase {
    AddressFunction address;
    const char* language;
};

TEST(LanguageTables, PlaceholderRowsNameTheirRowAndOnlyThoseDo) {
    const PlaceholderCase cases[] = {
        {GetLanguageAddressEng, "ENG"},
        {GetLanguageAddressJpn, "JPN"},
    };
    for (const PlaceholderCase& c : cases) {
        const char* const* table = c.address();
        for (int n = 0; n < kMessageRowCount; ++n) {
            const std::string_view text = table[n];
            if (IsPlaceholderRow(n)) {
                EXPECT_EQ(text, Placeholder(c.language, n)) << c.language << " row " << n;
            } else if (n != 774) {
                // Row 774 opens with the same words but reads "842 (0x306)". The hexadecimal part
                // is the row, the decimal part is not, so it matches neither the placeholder form
                // nor this rule. Its exact text is checked in RowsHoldTheirExactBytes.
                EXPECT_FALSE(text.starts_with("UnDefined String")) << c.language << " row " << n << ": " << text;
            }
        }
    }
}

struct ExactRow {
    AddressFunction address;
    int row;
    std::string_view bytes;
};

// Blanks at either end, double blanks and odd spellings are part of the expected bytes, so tidying
// a text in a table fails here. The Japanese rows are written as code page 932 bytes to keep them
// independent of the encoding of this source.
TEST(LanguageTables, RowsHoldTheirExactBytes) {
    const ExactRow cases[] = {
        {GetLanguageAddressEng, 0, "QZ-710 Dedicated System"},
        {GetLanguageAddressEng, 10, "Error Message"},
        {GetLanguageAddressEng, 14, "It is old MAP Data\x0A" "Read ?"},
        {GetLanguageAddressEng, 251, "1"},
        {GetLanguageAddressEng, 252, "8"},
        {GetLanguageAddressEng, 253, "MS Sans Seri"},
        {GetLanguageAddressEng, 254, "10"},
        {GetLanguageAddressEng, 255, "MS Sans Serif"},
        {GetLanguageAddressEng, 256, "QZ-QrnX PCB Repairing Station"},
        {GetLanguageAddressEng, 285, "Input File "},
        {GetLanguageAddressEng, 429, " APS data , "},
        {GetLanguageAddressEng, 712, "  Has not Part data  "},
        {GetLanguageAddressEng, 723, " %"},
        {GetLanguageAddressEng, 774, "UnDefined String  ENG 842 (0x306)"},
        {GetLanguageAddressEng, 834, "Some Data have been found Error\x0A\x0AOutput Drill Data ?"},
        {GetLanguageAddressEng, 863, "Plaese Select Probe Head ...   "},
        {GetLanguageAddressEng, 1045, "UnDefined String  ENG (0x415)"},
        {GetLanguageAddressEng, 1279, "UnDefined String  ENG (0x4FF)"},
        {GetLanguageAddressJpn, 251, "128"},
        {GetLanguageAddressJpn, 252, "9"},
        {GetLanguageAddressJpn, 253, "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"},
        {GetLanguageAddressJpn, 254, "10"},
        {GetLanguageAddressJpn, 255, "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"},
        {GetLanguageAddressJpn, 774, "UnDefined String  JPN 842 (0x306)"},
        {GetLanguageAddressJpn, 1045, "UnDefined String  JPN (0x415)"},
        {GetLanguageAddressJpn, 1279, "UnDefined String  JPN (0x4FF)"},
    };
    for (const ExactRow& c : cases) EXPECT_EQ(std::string_view(c.address()[c.row]), c.bytes) << "row " << c.row;
}

TEST(LanguageTables, EnglishIsPlainAsciiWithoutControlBytesButLineBreaks) {
    const char* const* table = GetLanguageAddressEng();
    // The loop variable is unsigned so that a byte such as 0x82 compares as 130. As a signed char
    // it would be negative.
    for (int n = 0; n < kMessageRowCount; ++n)
        for (unsigned char c : std::string_view(table[n]))
            EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == '\n') << "row " << n << " byte " << int(c);
}

TEST(LanguageTables, JapaneseRowsAreWholeCodePage932Text) {
    const char* const* table = GetLanguageAddressJpn();
    for (int n = 0; n < kMessageRowCount; ++n) {
        const std::string_view text = table[n];
        // EF BF BD is the UTF-8 form of U+FFFD, the replacement character that marks undecodable
        // input. The way back is checked too, since code page 932 has characters with more than
        // one byte form, and a row using the less usual one would decode well but return as other
        // bytes.
        const std::string utf8 = Platform::ToUtf8(text, 932);
        EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << "row " << n << " holds bytes that do not decode";
        EXPECT_EQ(Platform::FromUtf8(utf8, 932), text) << "row " << n << " does not survive a round trip";
    }
}

// A word here means two lower-case letters side by side. "Error" qualifies at "rr", while "OK",
// "8" and the empty text do not. The casts are needed because islower is undefined for negative
// values other than EOF.
bool HasLowerCaseWord(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i)
        if (std::islower(static_cast<unsigned char>(text[i - 1])) && std::islower(static_cast<unsigned char>(text[i])))
            return true;
    return false;
}

// An empty text counts as ASCII.
bool IsAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// A Japanese row may stay as the English one only when that is a code, a name
// in capitals, "OK" or a sign (no word in lower case), or one of the addresses.
TEST(LanguageTables, JapaneseRowsAreTranslated) {
    const char* const* english = GetLanguageAddressEng();
    const char* const* japanese = GetLanguageAddressJpn();
    for (int n = 0; n < kMessageRowCount; ++n) {
        // Rows 251 to 255 differ between the languages even where both are ASCII: row 251 is "1"
        // in English and "128" in Japanese. The comparison below would reject that, so they are
        // left to the exact-bytes test.
        if (IsPlaceholderRow(n) || n == 774 || (n >= 251 && n <= 255)) continue;
        const std::string_view text = japanese[n];
        // One byte of 0x80 or above is enough for the row to count as translated; what it says is
        // not judged.
        if (!IsAscii(text)) continue;
        // The English text decides whether a row may stay, and the Japanese row must then equal
        // it. An ASCII row that differs from the English one fails even if it has no lower-case
        // word.
        const bool keptAsIs = n == 768 || n == 769 || !HasLowerCaseWord(english[n]);
        EXPECT_TRUE(keptAsIs && text == english[n]) << "row " << n << " is not translated: " << text;
    }
}

// Only the number of breaks is compared, so a translation may move them within the text.
TEST(LanguageTables, JapaneseRowsKeepTheLineBreaksOfEnglish) {
    const char* const* english = GetLanguageAddressEng();
    const char* const* japanese = GetLanguageAddressJpn();
    for (int n = 0; n < kMessageRowCount; ++n) {
        const auto breaks = [](std::string_view t) { return std::count(t.begin(), t.end(), '\n'); };
        EXPECT_EQ(breaks(japanese[n]), breaks(english[n])) << "row " << n;
    }
}

TEST(LanguageTables, ChineseStandInsServeTheEnglishTexts) {
    const char* const* english = GetLanguageAddressEng();
    // EXPECT_STREQ compares contents, so the Chinese libraries may hold tables of their own as
    // long as the texts agree.
    for (AddressFunction stand : {GetLanguageAddressChT, GetLanguageAddressChS})
        for (int n = 0; n < kMessageRowCount; ++n) EXPECT_STREQ(stand()[n], english[n]) << "row " << n;
}

}  // namespace
