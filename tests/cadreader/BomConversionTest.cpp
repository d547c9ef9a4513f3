// The BOM conversion on plain texts: BOM lines into parts, the repeated-part
// report, the pairing with work-grid rows and the write-back's cells.
#include "cadreader/bom/BomConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using QzRdCad::BomConversionSettings;
using QzRdCad::BomGridCells;
using QzRdCad::BomGridRow;
using QzRdCad::ConvertBomText;
using QzRdCad::MustSortWorkGrid;
using QzRdCad::PairWithWorkGrid;
using QzRdCad::SeparatorCharacters;
using QzRdCad::WorkRowCells;
using QzRdCad::WriteBackCells;

namespace {

using Lines = std::vector<std::string>;

// Every part as "NAME=contents", a dropped one marked with a leading "!".
std::vector<std::string> PartsOf(const Lines& lines, const BomConversionSettings& settings = {}) {
    // One entry per part the conversion returns, in its order, so a test also checks order and
    // repeats: "R1 10K" then "R1 22K" reads "R1=10K", "!R1=22K".
    std::vector<std::string> out;
    for (const auto& part : ConvertBomText(lines, settings).parts)
        out.push_back((part.dropped ? "!" : "") + part.name + "=" + part.contents);
    return out;
}

// Builds work rows whose item text counts from 1: the size is read before the push, so the first
// row gets "1". Taking a part of the result keeps the old item texts, and a slice from the second
// row starts with item "2".
std::vector<WorkRowCells> WorkRows(const std::vector<std::pair<std::string, std::string>>& namesAndContents) {
    std::vector<WorkRowCells> rows;
    for (const auto& [name, contents] : namesAndContents)
        rows.push_back({std::to_string(rows.size() + 1), name, contents});
    return rows;
}

// Runs the two steps in the order the pairing needs, first the conversion and then the match, with
// the same settings for both, so the case rule cannot differ between them.
std::vector<BomGridRow> Pair(const Lines& lines, const std::vector<WorkRowCells>& work,
                             const BomConversionSettings& settings = {}) {
    auto parts = ConvertBomText(lines, settings).parts;
    return PairWithWorkGrid(parts, work, settings);
}

// Brings paired rows into the shape the write-back takes. The fields are filled by position, and
// the old contents are left out: the contents to write are those of the BOM.
std::vector<BomGridCells> Cells(const std::vector<BomGridRow>& rows) {
    std::vector<BomGridCells> cells;
    for (const auto& row : rows) cells.push_back({row.item, row.name, row.bomContents, row.recNoKey, row.pinsBak});
    return cells;
}

}  // namespace

TEST(BomConversion, LinesBecomePartsWithTheDefaultSettings) {
    struct Case {
        Lines lines;
        std::vector<std::string> parts;
    };
    // Contents are rewritten by form. 4K7 becomes 4.7K, while K47 and 4K7A do not fit and stay. A
    // three-digit capacitor code counts picofarads: 104 is 10 with four zeros, 100000 pF or 0.1U,
    // and 101 is 100P. 1040 has four digits and stays, and so does 104 on CN1, whose name is more
    // than a C and a number.
    const Case cases[] = {
        {{"R1,R2,R3 10K"}, {"R1=10K", "R2=10K", "R3=10K"}},
        {{"R1 , R2 , R3   10K"}, {"R1=10K", "R2=10K", "R3=10K"}},
        {{"R1,R2\t10K\x01"}, {"R1=10K", "R2=10K"}},
        // Control characters are spaces only after the close-up.
        {{"R1\t,\tR2\t10K"}, {"R1=,"}},
        {{"R1-R4 4K7"}, {"R1=4.7K", "R2=4.7K", "R3=4.7K", "R4=4.7K"}},
        {{"R4-R1 1K"}, {"R4=1K", "R3=1K", "R2=1K", "R1=1K"}},
        {{"R01-R03 1K"}, {"R1=1K", "R2=1K", "R3=1K"}},
        {{"R1~R3 1K"}, {"R1=1K", "R2=1K", "R3=1K"}},
        {{"R1-3 1K"}, {"R1-3=1K"}},
        {{"R1-R99999999999 1K"}, {"R1-R99999999999=1K"}},
        {{"R1-R99999999999999999999 1K"}, {"R1-R99999999999999999999=1K"}},
        {{"R1,R3-R5 1K"}, {"R1=1K", "R3=1K", "R4=1K", "R5=1K"}},
        {{"R1-R2,R5-R6 1K"}, {"R1=1K", "R2=1K", "R5=1K", "R6=1K"}},
        {{"R1 10K5"}, {"R1=10.5K"}},
        {{"R1 10K", "R2 K47", "R3 4K7A"}, {"R1=10K", "R2=K47", "R3=4K7A"}},
        {{"C5,C6 104/50V"}, {"C5=0.1U/50V", "C6=0.1U/50V"}},
        {{"C1 103/", "C2 102", "C3 101", "C4 1040"}, {"C1=10N/", "C2=1N", "C3=100P", "C4=1040"}},
        {{"CN1 104"}, {"CN1=104"}},
        {{"r1 1k"}, {"R1=1k"}},
        {{"=====", "R1 1K", "----- -----", "R2 =====x"}, {"R1=1K"}},
        {{"", "   ", "R1 1K"}, {"R1=1K"}},
        // A list ending in a separator goes on only on a one-field line.
        {{"U1,U2,", "U3 IC"}, {"U1=", "U2=", "=", "U3=IC"}},
        {{"U1 IC", "U2,U3,", "u4,U5"}, {"U1=IC", "U2=IC", "U3=IC", "U4=IC", "U5=IC"}},
        // A continuation line names parts as they stand: no range there.
        {{"U1 IC", "U2,", "U3-U5"}, {"U1=IC", "U2=IC", "U3-U5=IC"}},
        // One field: the contents come from the line before.
        {{"R1 10K", "R2"}, {"R1=10K", "R2=10K"}},
        {{"R1 10K", "R1 22K"}, {"R1=10K", "!R1=22K"}},
    };
    // The first line labels a failure, so a case must hold at least one line.
    for (const auto& [lines, parts] : cases) EXPECT_EQ(PartsOf(lines), parts) << lines.front();
}

TEST(BomConversion, ARangeBeyondTenThousandNamesStaysOneName) {
    // The limit itself still unrolls: R1 to R10000 is exactly 10000 names. One more and the text
    // is kept as a single name.
    EXPECT_EQ(PartsOf({"R1-R10000 1K"}).size(), 10000u);
    EXPECT_EQ(PartsOf({"R1-R10001 1K"}), std::vector<std::string>{"R1-R10001=1K"});
}

TEST(BomConversion, SettingsChangeFieldsSeparatorsAndCase) {
    // Swaps the two fields, so the contents stand before the parts list.
    BomConversionSettings contentsFirst;
    contentsFirst.partsField = 2;
    contentsFirst.contentsField = 1;
    // The parentheses around the vector are needed: the macro would take the commas inside the
    // braces for its own arguments.
    EXPECT_EQ(PartsOf({"10K R1,R2", "1K R3"}, contentsFirst), (std::vector<std::string>{"R1=10K", "R2=10K", "R3=1K"}));
    // With p = 2 a one-field line gives contents and takes the parts before.
    EXPECT_EQ(PartsOf({"10K R1,R2", "22K"}, contentsFirst),
              (std::vector<std::string>{"R1=10K", "R2=10K", "!R1=22K", "!R2=22K"}));

    // Both list separators work in one line, and the blanks around the text are not separators
    // themselves. The range sign is a setting of its own, so R3-R4 still unrolls.
    BomConversionSettings semicolons;
    semicolons.listSeparators = SeparatorCharacters("  ;/ ");
    EXPECT_EQ(semicolons.listSeparators, ";/");
    EXPECT_EQ(PartsOf({"R1 ; R2/R3-R4 1K"}, semicolons),
              (std::vector<std::string>{"R1=1K", "R2=1K", "R3=1K", "R4=1K"}));

    // Without folding, r1 keeps its small letter instead of becoming R1.
    BomConversionSettings caseDistinct;
    caseDistinct.caseDistinct = true;
    EXPECT_EQ(PartsOf({"r1,R2 1K"}, caseDistinct), (std::vector<std::string>{"r1=1K", "R2=1K"}));

    // With the contents in field 3, "R1 X" is a field short and gives no part here. In "R2 X 1K"
    // the middle field is passed over.
    BomConversionSettings threeFields;
    threeFields.contentsField = 3;
    EXPECT_EQ(PartsOf({"R1 X", "R2 X 1K"}, threeFields), std::vector<std::string>{"R2=1K"});
}

TEST(BomConversion, SeparatorTextsAreTrimmedToThirtyCharacters) {
    // Text past the thirtieth character is cut, not refused; a text of blanks alone ends up empty.
    EXPECT_EQ(SeparatorCharacters(std::string(40, ';')), std::string(30, ';'));
    EXPECT_EQ(SeparatorCharacters("   "), "");
}

TEST(BomConversion, ConflictsAreReportedForTenNamesThenMarked) {
    // R2 comes twice with 1K, so it is no conflict. R1 returns with 22K and then with 10K again,
    // which is already listed and is not repeated.
    auto simple = ConvertBomText({"R1 10K", "R2 1K", "R1 22K", "R1 10K", "R2 1K"}, {});
    EXPECT_EQ(simple.conflictReport, "\nR1\t10K\t22K");

    // Four different contents are listed for a name, and three dots stand for the rest, here E and
    // F.
    auto many = ConvertBomText({"R1 A", "R1 B", "R1 C", "R1 D", "R1 E", "R1 F"}, {});
    EXPECT_EQ(many.conflictReport, "\nR1\tA\tB\tC\tD\t...");

    Lines lines;
    for (int n = 1; n <= 12; ++n) lines.push_back("R" + std::to_string(n) + " A");
    // The second round gives each of the twelve names a second contents, so all twelve conflict.
    for (int n = 1; n <= 12; ++n) lines.push_back("R" + std::to_string(n) + " B");
    std::string expected;
    for (int n = 1; n <= 10; ++n) expected += "\nR" + std::to_string(n) + "\tA\tB";
    // Names eleven and twelve each leave a mark of three dots in place of their contents.
    expected += "\n...\n...";
    EXPECT_EQ(ConvertBomText(lines, {}).conflictReport, expected);
    lines.push_back("R13 A");
    lines.push_back("R13 B");
    // A thirteenth conflict changes nothing: the report has stopped growing.
    EXPECT_EQ(ConvertBomText(lines, {}).conflictReport, expected);
}

TEST(BomConversion, PairingGivesBomContentsAndWarningRows) {
    const auto work = WorkRows({{"R9x", ""}, {"R1", "1K"}, {"R2", "2K"}, {"R3", "3K"}});
    // The slice leaves out R9x, so R1 comes first although its item text is "2".
    const auto rows = Pair({"R1,R2 10K", "R9 5K"}, {work.begin() + 1, work.end()});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "R1");
    EXPECT_EQ(rows[0].bomContents, "10K");
    EXPECT_EQ(rows[0].contents, "1K");
    // The key counts the position in the rows passed in, not the item text: R1 is "1\t" here. A
    // tab ends each number.
    EXPECT_EQ(rows[0].recNoKey, "1\t");
    // A name without a pin still leaves its tab, so the pin list has as many entries as the key
    // has numbers.
    EXPECT_EQ(rows[0].pinsBak, "\t");
    EXPECT_EQ(rows[1].recNoKey, "2\t");
    // Item "0" marks a part of the BOM that the work rows lack. It has no row numbers, so the
    // write-back has nowhere to put it.
    EXPECT_EQ(rows[2].item, "0");
    EXPECT_EQ(rows[2].name, "R9");
    EXPECT_EQ(rows[2].bomContents, "5K");
    EXPECT_EQ(rows[2].contents, std::string("\xA1\x69\xAA\x60\xB7\x4E!! BOM\xA6\xB3\xB9\x73\xA5\xF3,\xA6\xFDQRN\xA8\x53\xA6\xB3\xA1\x6A"));
    EXPECT_EQ(rows[2].recNoKey, "");

    BomConversionSettings deleting;
    // R3 is not in the BOM. With this setting it gets a row with "-" as its new contents, ahead of
    // the warning row; without it, R3 has no row at all.
    deleting.deleteOriginal = true;
    const auto all = Pair({"R1,R2 10K", "R9 5K"}, {work.begin() + 1, work.end()}, deleting);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2].name, "R3");
    EXPECT_EQ(all[2].bomContents, "-");
    EXPECT_EQ(all[2].contents, "3K");
}

TEST(BomConversion, CaseDecidesWhetherLowerCaseNamesMatch) {
    const auto work = WorkRows({{"R1", ""}});
    const auto folded = Pair({"r1 1K"}, work);
    ASSERT_EQ(folded.size(), 1u);
    EXPECT_EQ(folded[0].name, "R1");
    EXPECT_EQ(folded[0].item, "1");

    BomConversionSettings caseDistinct;
    caseDistinct.caseDistinct = true;
    const auto apart = Pair({"r1 1K"}, work, caseDistinct);
    ASSERT_EQ(apart.size(), 1u);
    // With the case kept apart, r1 finds no work row and becomes a warning row, and R1 gets no
    // row.
    EXPECT_EQ(apart[0].item, "0");
    EXPECT_EQ(apart[0].name, "r1");
}

TEST(BomConversion, PinsOfAPartJoinOneRowInMainNameMode) {
    BomConversionSettings mainNames;
    mainNames.fullName = false;
    // Three pins of one part, the first in small letters, to show whose spelling and contents the
    // joined row takes.
    const auto work = WorkRows({{"u1-1", "A"}, {"U1-2", "B"}, {"U1-3", "C"}, {"R5", "1K"}});
    const auto rows = Pair({"U1 74HC00", "R5 2K"}, work, mainNames);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "u1");
    EXPECT_EQ(rows[0].bomContents, "74HC00");
    EXPECT_EQ(rows[0].contents, "A");
    // The key and the pin list run in step: the second number goes with the second pin, so the
    // write-back can rebuild each name.
    EXPECT_EQ(rows[0].recNoKey, "1\t2\t3\t");
    EXPECT_EQ(rows[0].pinsBak, "-1\t-2\t-3\t");
    EXPECT_EQ(rows[1].recNoKey, "4\t");

    auto cells = Cells(rows);
    // A rename in the grid touches the main name alone. The write-back adds each stored pin to it,
    // and U7 with "-2" gives "U7-2" for row 2.
    cells[0].name = "U7";
    const auto writes = WriteBackCells(cells, 5);
    ASSERT_EQ(writes.size(), 4u);
    const std::string names[] = {"U7-1", "U7-2", "U7-3", "R5"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(writes[i].row, i + 1);
        EXPECT_EQ(writes[i].name, names[i]);
    }
    EXPECT_EQ(writes[0].contents, "74HC00");
    EXPECT_EQ(writes[3].contents, "2K");

    // In full-name mode a BOM without pins matches a pin by its part.
    const auto full = Pair({"U1 74HC00"}, WorkRows({{"U1-1", ""}, {"U1-2", ""}}));
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[1].name, "U1-2");
    EXPECT_EQ(full[1].bomContents, "74HC00");
    // A BOM naming pins compares whole names.
    const auto pinned = Pair({"U1-1 X"}, WorkRows({{"U1-1", ""}, {"U1-2", ""}}));
    // U1-2 is left out, as the pin named in the BOM is another one.
    ASSERT_EQ(pinned.size(), 1u);
    EXPECT_EQ(pinned[0].name, "U1-1");
}

TEST(BomConversion, WriteBackSkipsWarningRowsAndRowsWithBadNumbers) {
    // A row is dropped as a whole when one of its numbers is bad: "2\t9\t" writes nothing, not
    // even row 2, since 9 is beyond the count of 5. "x" is no number and 0 is no data row.
    const std::vector<BomGridCells> rows = {
        {"0", "R9", "5K", "", ""},
        {"3", "R3", "3K", "3\t", "\t"},
        {"1", "R1", "1K", "x\t", "\t"},
        {"2", "R2", "2K", "2\t9\t", "\t\t"},
        {"4", "R4", "4K", "4\t", "\t"},
        {"5", "R5", "5K", "0\t", "\t"},
    };
    const auto writes = WriteBackCells(rows, 5);
    ASSERT_EQ(writes.size(), 2u);
    // Writes follow the order of the grid rows, so work row 3 comes before 4.
    EXPECT_EQ(writes[0].row, 3);
    EXPECT_EQ(writes[0].name, "R3");
    EXPECT_EQ(writes[0].contents, "3K");
    EXPECT_EQ(writes[1].row, 4);
}

TEST(BomConversion, MainNameModeSortsTheWorkGridOnce) {
    BomConversionSettings mainNames;
    mainNames.fullName = false;
    EXPECT_TRUE(MustSortWorkGrid(mainNames, false));
    // The second argument tells that the grid is sorted already; a second sort is not asked for.
    EXPECT_FALSE(MustSortWorkGrid(mainNames, true));
    EXPECT_FALSE(MustSortWorkGrid({}, false));
}
