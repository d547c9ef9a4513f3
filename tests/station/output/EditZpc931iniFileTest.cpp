// The ZPC931 INI editor's file: the lenient reading into the grid, the one
// form it writes, and Sort by part name in byte order.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/system/text/StringList.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/Zpc931IniFixture.h"

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Zpc931IniTest::EditorTest;
using Zpc931IniTest::NativePath;
using IniRow = Zpc931IniTest::Row;

using EditZpc931iniFile = EditorTest;

// Equal to a grid row whose fields are all empty. The tests use it to show that nothing was read
// into a row.
const IniRow kNoRow{};

TEST_F(EditZpc931iniFile, ReadingTable) {
    // Under code page 932 the byte 0x5C can be the second half of a character, so the reader must
    // not take it for a backslash of its own.
    CodePageScope japanese(932);
    const std::string cp932Name = "\x95\x5C\x8E\xA6";   // its first trail byte is a backslash
    const struct Case {
        const char* what;
        // One literal is split as "\x0B" "10K" because a hex escape takes in all hex digits that
        // follow: unsplit, the 1 and the 0 would become part of the escape.
        std::string file;
        // False also where a part line comes before a flag line that says True. That case expects
        // no rows either, so neither R1 ahead of the flag nor R2 after it is taken.
        bool ticked;
        std::vector<IniRow> rows;
    } cases[] = {
        {"blanks and tabs between the fields",
         "//Use_Zpc931.INI:=False\r\n//Parts Act Unit Mode Rng\r\n  R1   10K \t\tOHM \t\r\n",
         false, {{"R1", "10K", "OHM", "", ""}}},
        {"the flag line in lower case", "//use_zpc931.ini:=true\r\nC1  1U\r\n", true, {{"C1", "1U", "", "", ""}}},
        {"the flag line with blanks around it", "\t //USE_ZPC931.INI:=TRUE  \n", true, {}},
        {"a part line before the flag line", "R1  10K\r\n//Use_Zpc931.INI:=True\r\nR2  1K\r\n", false, {}},
        {"six fields", "//Use_Zpc931.INI:=True\r\nR1 10K OHM M1 R2 EXTRA\r\n", true, {{"R1", "10K", "OHM", "M1", "R2"}}},
        {"comments and empty lines",
         "// a note first\r\n\r\n//Use_Zpc931.INI:=False\r\n/ another\r\n   \r\nR1  1K\r\n//----- ---\r\nR2  2K\r\n", false,
         {{"R1", "1K", "", "", ""}, {"R2", "2K", "", "", ""}}},
        {"control characters between the fields", "//Use_Zpc931.INI:=True\r\nR1\x0B" "10K\x01OHM\r\n", true,
         {{"R1", "10K", "OHM", "", ""}}},
        {"a part name in code page 932", "//Use_Zpc931.INI:=True\r\n" + cp932Name + "  1K\r\n", true,
         {{cp932Name, "1K", "", "", ""}}},
        {"lines ended by line feeds only", "//Use_Zpc931.INI:=True\nR1  1K\nR2  2K\n", true,
         {{"R1", "1K", "", "", ""}, {"R2", "2K", "", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutIni(c.file);
        // A new form for each case, so no rows or tick are left over from the file before.
        TEditZpc931iniForm form(nullptr);
        form.FormShow(&form);
        EXPECT_EQ(form.UseZpc931iniFileCkBox->Checked.get(), c.ticked);
        // Grid row 0 holds the titles, so entry i of the expected rows is found in grid row i + 1.
        for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(RowOf(form, static_cast<int>(i) + 1), c.rows[i]);
        // The row after the last expected one must be empty, which catches a comment or a refused
        // line that was read as a part.
        EXPECT_EQ(RowOf(form, static_cast<int>(c.rows.size()) + 1), kNoRow);
        EXPECT_EQ(form.StringGrid1->RowCount.get(), 129);
        // Reading a True flag ticks the box, and a tick made later sets Tag to 1. Loading must
        // still end with Tag at 0, or an untouched grid would count as changed.
        EXPECT_EQ(form.SaveBtn->Tag, 0);
        // The copy has the grid's full size: 1 title row and 128 numbered rows, by 1 number column
        // and 5 fields.
        EXPECT_EQ(form.SavedRowCount, 129);
        EXPECT_EQ(form.SavedColCount, 6);
    }
}

TEST_F(EditZpc931iniFile, TheGridHasItsTitlesRowNumbersAndSampleWidths) {
    TEditZpc931iniForm form(nullptr);
    form.FormShow(&form);
    TStringGrid* grid = form.StringGrid1;
    EXPECT_EQ(grid->ColCount.get(), 6);
    EXPECT_EQ(grid->FixedCols.get(), 1);
    EXPECT_EQ(grid->FixedRows.get(), 1);
    const char* titles[] = {"", "Part", "Act(Content)", "Unit", "Mode", "Rng"};
    const char* samples[] = {"1234", "12345678", "12345678", "123456", "1234567", "1234567"};
    // As wide as its sample, or wider for its title (the caption check
    // judges the titles): "Act(Content)" is wider than its digits.
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(grid->Cells[col][0], titles[col]);
        if (col == 2) EXPECT_GT(grid->ColWidths[col], form.Canvas->TextWidth(samples[col]));
        else EXPECT_EQ(grid->ColWidths[col], form.Canvas->TextWidth(samples[col])) << col;
    }
    EXPECT_EQ(grid->Cells[0][1], "1");
    EXPECT_EQ(grid->Cells[0][128], "128");
    const TGridOptions options = grid->Options;
    for (TGridOption option : {goEditing, goTabs, goColSizing, goRangeSelect}) EXPECT_TRUE(options.Contains(option));
}

TEST_F(EditZpc931iniFile, PartsPastTheNumberedRowsGetRowsOfTheirOwnWithoutNumbers) {
    std::string file = "//Use_Zpc931.INI:=False\r\n";
    // 130 parts and the title row need 131 rows, two more than the usual 129. Parts 129 and 130
    // land in the added rows, whose number column stays empty.
    for (int i = 1; i <= 130; ++i) file += "P" + std::to_string(i) + "  " + std::to_string(i) + "K\r\n";
    PutIni(file);
    TEditZpc931iniForm form(nullptr);
    form.FormShow(&form);
    ASSERT_EQ(form.StringGrid1->RowCount.get(), 131);
    EXPECT_EQ(RowOf(form, 128), (IniRow{"P128", "128K", "", "", ""}));
    EXPECT_EQ(RowOf(form, 130), (IniRow{"P130", "130K", "", "", ""}));
    EXPECT_EQ(form.StringGrid1->Cells[0][128], "128");
    EXPECT_EQ(form.StringGrid1->Cells[0][129], "");
    EXPECT_EQ(form.StringGrid1->Cells[0][130], "");
    // The copy grows with the grid; otherwise edits in the added rows would have nothing to be
    // compared with.
    EXPECT_EQ(form.SavedRowCount, 131);
}

TEST_F(EditZpc931iniFile, WithoutAFileTheGridStaysEmptyAndTheFoldersAreMade) {
    TEditZpc931iniForm form(nullptr);
    form.FormShow(&form);
    EXPECT_TRUE(fs::is_directory(NativePath(Zpc931Ini::kFolder)));
    EXPECT_FALSE(fs::exists(NativeIni()));
    EXPECT_FALSE(form.UseZpc931iniFileCkBox->Checked);
    for (int row = 1; row < form.StringGrid1->RowCount; ++row) ASSERT_EQ(RowOf(form, row), kNoRow) << row;
    // A row count of 0 stands for "no copy", which differs from a copy of an empty grid with its
    // 129 rows.
    EXPECT_EQ(form.SavedRowCount, 0);
    EXPECT_TRUE(form.SavedCells.empty());
}

// A file too large for a list file is not read: the user is told, and the
// grid starts empty with nothing to compare with.
TEST_F(EditZpc931iniFile, AFileThatCannotBeReadIsReportedAndLeavesTheGridEmpty) {
    std::string file = "//Use_Zpc931.INI:=True\r\nR1  10K\r\n";
    // One byte past the limit, filled up with blanks. The flag line and the part in front are
    // valid, so an unticked box and an empty row 1 show that the beginning was not used either.
    file.resize(TStringList::kListFileLimit + 1, ' ');
    PutIni(file);
    TEditZpc931iniForm form(nullptr);
    ExpectFileErrorBox();
    form.FormShow(&form);
    EXPECT_FALSE(form.UseZpc931iniFileCkBox->Checked);
    EXPECT_EQ(RowOf(form, 1), kNoRow);
    EXPECT_EQ(form.SavedRowCount, 0);
    // The refused file keeps its size on disk: reporting it must not cut it short or replace it.
    EXPECT_EQ(IniBytes().size(), file.size());
}

TEST_F(EditZpc931iniFile, SaveWritesTheRowsWithPartNamesUpToTheirFirstEmptyValue) {
    TEditZpc931iniForm form(nullptr);
    form.FormShow(&form);
    // The third field is empty, so the line ends at "R1  10K" and the "X" behind the gap is not
    // written. Written out, it would read back one column too far left.
    SetRow(form, 1, {"R1", "10K", "", "X", ""});
    // Blanks around the fields are trimmed on writing: "  C1 " becomes "C1" and " 1U " becomes
    // "1U". Row 2 was left empty and gives no line.
    SetRow(form, 3, {"  C1 ", " 1U ", "F", "M2", "R3"});
    // A name of blanks counts as empty, so the whole row is left out together with its value.
    SetRow(form, 4, {"  ", "lost", "", "", ""});
    // Row 128 is the last one in a grid of 129, which shows that the writing loop reaches the end.
    SetRow(form, 129 - 1, {"LAST", "", "", "", ""});
    // Set by hand so that the 0 checked below must come from the save.
    form.SaveBtn->Tag = 1;
    ExpectSavedBox();
    form.SaveBtnClick(form.SaveBtn);
    EXPECT_EQ(IniBytes(),
              "//Use_Zpc931.INI:=False\r\n//Parts Act Unit Mode Rng\r\n//----- --- ---- ---- ---\r\n"
              "R1  10K\r\nC1  1U  F  M2  R3\r\nLAST\r\n");
    EXPECT_EQ(form.SaveBtn->Tag, 0);
    EXPECT_EQ(form.SavedRowCount, 129);
    // The copy holds the cell as typed, with its blanks, not the trimmed text that went to the
    // file. A comparison with the grid after the save therefore finds no difference.
    EXPECT_EQ(form.SavedCells[2][3], " 1U ");
}

TEST_F(EditZpc931iniFile, TheTickedBoxSavesTrueAndWhatWasSavedReadsBack) {
    TEditZpc931iniForm form(nullptr);
    form.FormShow(&form);
    form.UseZpc931iniFileCkBox->Checked = true;
    EXPECT_EQ(form.SaveBtn->Tag, 1);
    SetRow(form, 1, {"R1", "10K", "OHM", "", ""});
    ExpectSavedBox();
    form.SaveBtnClick(form.SaveBtn);
    EXPECT_EQ(IniBytes(),
              "//Use_Zpc931.INI:=True\r\n//Parts Act Unit Mode Rng\r\n//----- --- ---- ---- ---\r\nR1  10K  OHM\r\n");

    // A second form takes its content from disk, so these checks do not depend on what the first
    // grid still holds.
    TEditZpc931iniForm again(nullptr);
    again.FormShow(&again);
    EXPECT_TRUE(again.UseZpc931iniFileCkBox->Checked);
    EXPECT_EQ(RowOf(again, 1), (IniRow{"R1", "10K", "OHM", "", ""}));
}

TEST_F(EditZpc931iniFile, SortOrdersByTrimmedPartNameInByteOrderWithEmptyRowsLast) {
    CodePageScope japanese(932);
    TEditZpc931iniForm form(nullptr);
    form.FormShow(&form);
    SetRow(form, 1, {"C2", "2P", "", "", ""});
    SetRow(form, 2, {"R1", "1K", "OHM", "", ""});
    SetRow(form, 3, {"", "orphan", "", "", ""});
    SetRow(form, 4, {" C10", "10P", "", "", "R"});
    // Compared as "C10", which comes before "C2" because the byte '1' is less than '2'. The
    // leading blank stays in the cell after the sort.
    SetRow(form, 5, {"\x95\x5C", "high bytes", "", "", ""});
    // The lead byte 0x95 must sort after 'Z' (0x5A), so bytes count as unsigned; as signed values
    // they would be negative and come first.
    SetRow(form, 6, {"ZZ", "", "", "", ""});
    form.SortBtnClick(form.SortBtn);
    EXPECT_EQ(RowOf(form, 1), (IniRow{" C10", "10P", "", "", "R"}));
    EXPECT_EQ(RowOf(form, 2), (IniRow{"C2", "2P", "", "", ""}));
    EXPECT_EQ(RowOf(form, 3), (IniRow{"R1", "1K", "OHM", "", ""}));
    EXPECT_EQ(RowOf(form, 4), (IniRow{"ZZ", "", "", "", ""}));
    EXPECT_EQ(RowOf(form, 5), (IniRow{"\x95\x5C", "high bytes", "", "", ""}));
    // An empty name sorts after any byte, even a lead byte of code page 932.
    EXPECT_EQ(RowOf(form, 6), (IniRow{"", "orphan", "", "", ""}));
    // Sorting moves the five fields and leaves column 0 alone, so the numbers still run from 1 to
    // 128.
    for (int row = 1; row <= 128; ++row) ASSERT_EQ(form.StringGrid1->Cells[0][row], std::to_string(row));
    EXPECT_EQ(form.SaveBtn->Tag, 1);
}

TEST_F(EditZpc931iniFile, SortSetsTheChangedFlagOnlyWhenRowsChangePlaces) {
    PutIni("//Use_Zpc931.INI:=False\r\nA1  1\r\nB1  2\r\n");
    TEditZpc931iniForm form(nullptr);
    form.FormShow(&form);
    // A1 and B1 are in order already, so this sort moves nothing and must leave Tag at 0.
    form.SortBtnClick(form.SortBtn);
    EXPECT_EQ(form.SaveBtn->Tag, 0);
    EXPECT_EQ(RowOf(form, 1), (IniRow{"A1", "1", "", "", ""}));

    // A0 belongs in front of A1, so the next sort carries it from row 3 to row 1 and sets the
    // flag.
    SetRow(form, 3, {"A0", "0", "", "", ""});
    form.SortBtnClick(form.SortBtn);
    EXPECT_EQ(form.SaveBtn->Tag, 1);
    EXPECT_EQ(RowOf(form, 1), (IniRow{"A0", "0", "", "", ""}));
}

}  // namespace
