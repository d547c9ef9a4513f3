// What the spreadsheet BOM loader keeps of a sheet, in bytes: a cell cut at
// what a pane shows of a line, the BOM text bounded in lines and bytes, and
// each cut told in a box, the busy cursor gone before it; a cell of a million
// quotes is read in one pass.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Choices.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/cadreader/BomLoaderFixture.h"
#include "tests/support/SofficeStandIn.h"
#include "tests/support/TestZip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLongestLine = TRichEditStrings::LongestLine;

struct LoadExcelBomBounds : CadReaderTest::BomLoaderTest {
    // A zip workbook, and a stand-in "soffice" that gives `sheet` as its text.
    static AnsiString WorkbookGiving(const SofficeStandIn& soffice, const std::string& sheet) {
        const std::filesystem::path folder = Platform::Testing::TestFolder();
        const std::string text = (folder / "sheet.csv").string();
        std::ofstream(text, std::ios::binary) << sheet;
        soffice.Program("while [ \"$1\" != \"--outdir\" ]; do shift; done\nexec /bin/cp '" + text +
                        "' \"$2/book-Sheet1.csv\"");
        EXPECT_TRUE(WriteTestZip((folder / "PARTS.XLSX").string(), {{"xl/workbook.xml", "<workbook/>"}}));
        return Platform::WindowsPath((folder / "PARTS.XLSX").string());
    }

    // A warning of the loader whose text holds each of the parts.
    static void ExpectWarning(const std::vector<std::string>& parts) {
        Script::expectMessageBox(IDOK, [parts](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.caption, "Load BOM Data");
            EXPECT_EQ(box.icon, MB_ICONWARNING);
            EXPECT_EQ(Screen->Cursor.get(), crDefault) << "the busy cursor went before the box came";
            for (const std::string& part : parts) EXPECT_NE(box.text.str().find(part), std::string::npos) << box.text;
        });
    }

    std::string Cell(int col, int row) const { return form.StringGrid1->Cells[col][row].str(); }

    // The BOM text of parts column A and contents column B, from row 1.
    void Build() {
        form.PartsCol->Text = "A";
        form.PartSpaceMark->Text = ",";
        form.ContentCol->Text = "B";
        form.ContentSpaceMark->Text = ",";
        form.ContentPosition->Text = "0";
        form.StartRow->Text = "1";
        form.BuildBomData();
    }
};

}  // namespace

// The program writes a cell's quotes doubled: a cell of a million quotes is
// a field of two million, of which the grid keeps 64 KB.
TEST_F(LoadExcelBomBounds, ACellOfAMillionQuotesIsKeptCutAndTold) {
    SofficeStandIn soffice;
    const AnsiString workbook = WorkbookGiving(soffice, "\"" + std::string(2'000'000, '"') + "\"\t10K\nR2\t1K\n");
    ExpectWarning({"Cells of the workbook are cut", "PARTS.XLSX",
                   "1 cell is longer than 64 KB: the grid keeps its first 64 KB (A1)."});
    EXPECT_EQ(form.LoadWorkbook(workbook), 1);
    EXPECT_EQ(Cell(1, 1), std::string(kLongestLine, '"'));
    EXPECT_EQ(Cell(2, 1), "10K");
    EXPECT_EQ(Cell(1, 2), "R2");
}

TEST_F(LoadExcelBomBounds, CellsPastWhatAPaneShowsOfALineAreCutAndCountedInOneBox) {
    const std::string full(kLongestLine, 'x');
    const struct {
        const char* name;
        std::string sheet;
        const char* told;   // null: no box
        const char* first;
        std::string a1;
    } cases[] = {
        {"a cell that just fits", full + "\tR1\n", nullptr, nullptr, full},
        {"blanks around it do not count", "  " + full + "  \tR1\n", nullptr, nullptr, full},
        {"one byte more", full + "y\tR1\n", "1 cell is longer than 64 KB", "(A1)", full},
        {"two, the first in reading order", "R1\t" + full + "yy\n" + full + "z\t\n", "2 cells are longer than 64 KB",
         "(the first is B1)", "R1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SofficeStandIn soffice;
        const AnsiString workbook = WorkbookGiving(soffice, c.sheet);
        if (c.told) ExpectWarning({c.told, c.first});
        EXPECT_EQ(form.LoadWorkbook(workbook), 1);
        EXPECT_EQ(Cell(1, 1), c.a1);
        for (int row = 1; row < form.StringGrid1->RowCount; ++row)
            for (int col = 1; col < form.StringGrid1->ColCount; ++col)
                EXPECT_LE(Cell(col, row).size(), kLongestLine) << col << ", " << row;
    }
}

// 5,000 names with a content of 60 KB each would make a text of 300 MB;
// 32,768 names a row over 31 rows, a text of 1,015,808 lines.
TEST_F(LoadExcelBomBounds, TheBomTextStopsAtItsLinesOrBytesAndLongLinesAreCutEachTold) {
    std::string manyNames;
    for (int name = 0; name < 5000; ++name) manyNames += "R" + std::to_string(name + 1) + ",";
    std::string shortNames;
    while (shortNames.size() < kLongestLine) shortNames += "R,";
    std::string manyRows;
    for (int row = 0; row < 31; ++row) manyRows += shortNames + "\t1K\n";
    const std::string wide(60 * 1024, 'v');
    const std::string longName(40 * 1024, 'N');
    const struct {
        const char* name;
        std::string sheet;
        std::vector<std::string> told;
        int lines;
        std::string lastLine;
    } cases[] = {
        {"bytes", manyNames + "\t" + wide + "\n",
         {"It holds at most 1,000,000 lines and 16 MB: it stops before the part \"R274\" of sheet row 1"},
         273, "R273       " + wide},
        {"lines", manyRows,
         {"It holds at most 1,000,000 lines and 16 MB: it stops before the part \"R\" of sheet row 31"},
         1'000'000, "R          1K"},
        {"a long line", "R1\t1K\n" + longName + "\t" + longName + "\nR3\t2K\n",
         {"1 line is longer than 64 KB: the text keeps its first 64 KB (of sheet row 2)."}, 3,
         "R3         2K"},
        {"two long lines", "R1\t1K\n" + longName + "\t" + longName + "\n" + longName + "\t" + longName + "\n",
         {"2 lines are longer than 64 KB: the text keeps the first 64 KB of each (the first is of sheet row 2)."}, 3,
         (longName + " " + longName).substr(0, kLongestLine)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.LoadSheetText(c.sheet);
        std::vector<std::string> told = c.told;
        told.insert(told.begin(), "The BOM text is cut:");
        ExpectWarning(told);
        Build();
        ASSERT_EQ(form.BomDataRichEdit1->Lines->Count, c.lines);
        EXPECT_EQ(form.BomDataRichEdit1->Lines->Get(c.lines - 1).str(), c.lastLine);
        const std::string text = form.BomDataRichEdit1->Lines->Text.get().str();
        EXPECT_LE(text.size(), std::size_t{16} << 20);
        std::size_t longest = 0;
        for (std::size_t at = 0, end; at < text.size(); at = end + 2) {
            end = text.find("\r\n", at);
            longest = std::max(longest, end - at);
        }
        EXPECT_LE(longest, kLongestLine);
    }
}

TEST_F(LoadExcelBomBounds, ATextWithinItsBoundsIsToldNothing) {
    form.LoadSheetText("R1,R2\t" + std::string(kLongestLine - 11, 'v') + "\nC1\t1U\n");
    Build();
    ASSERT_EQ(form.BomDataRichEdit1->Lines->Count, 3);
    EXPECT_EQ(form.BomDataRichEdit1->Lines->Get(1).Length(), static_cast<int>(kLongestLine));
}
