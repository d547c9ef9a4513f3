// The spreadsheet BOM loader's rules on their own: column letters, the
// designator and value tests, the unquoting of a field, the ohm sign and
// the sheet text in the code page.
#include "cadreader/bom/BomSheetRules.h"
#include "tests/platform/CodePageScope.h"

#include <gtest/gtest.h>

#include <utility>

using BomSheet::ColumnLetters;
using BomSheet::IsDesignator;
using BomSheet::IsValue;
using BomSheet::SheetCell;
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
