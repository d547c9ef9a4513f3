// The spreadsheet BOM loader's rules on their own: column letters, the
// designator and value tests, the unquoting of a field in one pass and the
// cell kept of it, the ohm sign and the sheet text in the code page.
#include "cadreader/bom/BomSheetRules.h"
#include "tests/platform/CodePageScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using BomSheet::ColumnLetters;
using BomSheet::IsDesignator;
using BomSheet::IsValue;
using BomSheet::SheetCell;
using BomSheet::SheetCellStart;
using BomSheet::SheetCellWithin;
using BomSheet::SheetTextInCodePage;
using BomSheet::ValueMarksInField;
using BomSheet::WithOhmWritten;

TEST(BomSheetRules, ColumnLettersRunFromAToZThenTwoLetters) {
    const std::pair<int, const char*> cases[] = {{1, "A"},   {26, "Z"},  {27, "AA"}, {52, "AZ"},
                                                 {53, "BA"}, {78, "BZ"}, {256, "IV"}};
    for (const auto& [column, letters] : cases) EXPECT_EQ(ColumnLetters(column), letters) << column;
}

TEST(BomSheetRules, DesignatorsStartAWordWithADigitAfterTheirPrefix) {
    for (const char* text : {"R12", "C3", "CA10", "1,R5", "X/U2", "R1 R2", "Q1;C7"}) EXPECT_TRUE(IsDesignator(text)) << text;
    // RC1: the first C follows a letter; RA12 and R: no digit after R; the
    // first R decides even when a later one would pass.
    for (const char* text : {"RC1", "RA12", "R", "", "Ref", "XR1", "RX,R1"}) EXPECT_FALSE(IsDesignator(text)) << text;
}

TEST(BomSheetRules, ValuesEndWithAUnitAfterADigit) {
    for (const char* text : {"10UF", "0.1UF", "4.7K", "100R", "22NF,50V", "1M 5%", "10K/1%"})
        EXPECT_TRUE(IsValue(text)) << text;
    for (const char* text : {"R5", "UF10", "4K7", "", "K", "10uF", "CAP"}) EXPECT_FALSE(IsValue(text)) << text;
}

TEST(BomSheetRules, ValueMarksCountEveryUnitOfAFieldEndedByABlankOrTheEnd) {
    EXPECT_EQ(ValueMarksInField("10UF"), 1);
    EXPECT_EQ(ValueMarksInField("10UF 5M"), 2);   // UF, then M
    EXPECT_EQ(ValueMarksInField("22NF,50V"), 0);  // a comma does not end it here
    EXPECT_EQ(ValueMarksInField("K"), 0);
    EXPECT_EQ(ValueMarksInField("CAP"), 0);
}

TEST(BomSheetRules, FieldsAreTrimmedThenUnquoted) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"a\"\"b\"", "a\"b"},                        // a doubled quote is one quote
        {"\"abc", "abc"},                              // no closing quote
        {"\"whole text\"", "whole text"},              // quotes around the whole text
        {"\"0.1UF \"\"X7R\"\"\"", "0.1UF \"X7R\""},
        {"\"abc\"def", "abcdef"},                      // the rest after the closing quote stays
        {" \t\x01 R1, R2 \x02\r", "R1, R2"},           // blanks and control characters trimmed
        {"a\"b", "a\"b"},                              // only a leading quote starts quoting
        {"\"\"", ""},
        {"", ""},
    };
    for (const auto& [field, cell] : cases) EXPECT_EQ(SheetCell(field), cell) << field;
}

// The spreadsheet program doubles every quote of a cell: a cell of four
// million quotes is a field of eight million. Taken off one at a time from
// the front, each quote moved the rest of the field (10^13 bytes here).
TEST(BomSheetRules, AFieldOfManyQuotesIsUnquotedInOnePass) {
    constexpr std::size_t kQuotes = 4'000'000;
    const std::string field = "\"" + std::string(2 * kQuotes, '"') + "\"";
    EXPECT_EQ(SheetCell(field).str(), std::string(kQuotes, '"'));
    EXPECT_EQ(SheetCellStart(field, 5), "\"\"\"\"\"");
    // A doubled quote cut in two by the end of the field gives no quote.
    EXPECT_EQ(SheetCell(std::string(2 * kQuotes, '"')).str(), std::string(kQuotes - 1, '"'));
}

TEST(BomSheetRules, TheCellKeptIsCutToItsBoundWithoutSplittingACharacter) {
    struct Case {
        const char* name;
        int codePage;
        std::string field;
        bool utf8;
        std::size_t most;
        std::string cell;
        bool cut;
    };
    const std::string e = "\xC3\xA9";          // U+00E9 in UTF-8, one byte of 1252
    const std::string big5 = "\xE4\xB8\xAD";  // U+4E2D in UTF-8, two bytes of Big5
    const Case cases[] = {
        {"within the bound", 1252, "\"R1,R2\"", true, 5, "R1,R2", false},
        {"one byte more", 1252, "R1,R23", true, 5, "R1,R2", true},
        {"quotes taken off first", 1252, "\"a\"\"b\"\"c\"", true, 4, "a\"b\"", true},
        {"blanks trimmed, not counted", 1252, "   abc \t  ", true, 3, "abc", false},
        {"the rest after a closing quote", 1252, "\"ab\"cd", true, 3, "abc", true},
        {"four bytes of UTF-8 a byte", 1252, e + e + e + e + e, true, 3, "\xE9\xE9\xE9", true},
        {"a character that does not fit goes whole", 950, big5 + big5 + big5, true, 5, "\xA4\xA4\xA4\xA4", true},
        {"code page text", 950, "\xA4\xA4\xA4\xA4\xA4\xA4", false, 3, "\xA4\xA4", true},
        // Not over the bound: a lead byte that ends the cell stays.
        {"nothing to cut", 950, "ab\xA4", false, 3, "ab\xA4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CodePageScope codePage(c.codePage);
        const BomSheet::KeptCell kept = SheetCellWithin(c.field, c.utf8, c.most);
        EXPECT_EQ(kept.text.str(), c.cell);
        EXPECT_EQ(kept.cut, c.cut);
    }
}

TEST(BomSheetRules, TheFirstOhmSignOfAValueIsWrittenOut) {
    {
        CodePageScope english(1252);
        EXPECT_EQ(WithOhmWritten("4.7K\xA3\x5B"), "4.7K [Ohm]");
        EXPECT_EQ(WithOhmWritten("1\xA3\x5B 2\xA3\x5B"), "1 [Ohm] 2\xA3\x5B");
        // A pound sign is no ohm sign where 0xA3 leads no character.
        EXPECT_EQ(WithOhmWritten("\xA3" "5"), "\xA3" "5");
        EXPECT_EQ(WithOhmWritten("10K"), "10K");
    }
    {
        CodePageScope big5(950);
        EXPECT_EQ(WithOhmWritten("4.7K\xA3\x5B"), "4.7K [Ohm]");
        // Any Greek capital of that lead byte counts, as the rule says.
        EXPECT_EQ(WithOhmWritten("\xA3\x44" "1"), " [Ohm]1");
        // 0xA3 as a trail byte starts no character.
        EXPECT_EQ(WithOhmWritten("\xA4\xA3\x5B"), "\xA4\xA3\x5B");
        EXPECT_EQ(WithOhmWritten("10\xA3"), "10\xA3");
    }
}

TEST(BomSheetRules, SheetTextTakesTheCodePageAndTheOmegaOfBig5) {
    CodePageScope english(1252);
    EXPECT_EQ(SheetTextInCodePage("4.7K\xCE\xA9\t1K\xE2\x84\xA6\n"), "4.7K\xA3\x5B\t1K\xA3\x5B\n");
    EXPECT_EQ(SheetTextInCodePage("caf\xC3\xA9"), "caf\xE9");
    // A character the code page lacks is replaced, never dropped.
    EXPECT_EQ(SheetTextInCodePage("a\xE6\x97\xA5" "b"), "a?b");
    CodePageScope big5(950);
    EXPECT_EQ(SheetTextInCodePage("\xE2\x84\xA6\xCE\xA9"), "\xA3\x5B\xA3\x5B");
}
