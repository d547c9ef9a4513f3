// The spreadsheet BOM loader with stand-in "soffice" programs: every way a
// conversion can end without a sheet, an empty first sheet and a zip bomb
// among them, is told in a box that names the workbook and the cause; a
// sheet of a million rows fills the grid only as far as it keeps.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/cadreader/BomLoaderFixture.h"
#include "tests/support/SofficeStandIn.h"
#include "tests/support/TestZip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct LoadExcelBomFailure : CadReaderTest::BomLoaderTest {
    // A zip workbook of the test's own folder; the stand-ins never read it.
    static AnsiString Workbook(const std::vector<TestZipEntry>& entries = {{"xl/workbook.xml", "<workbook/>"}}) {
        const std::filesystem::path path = std::filesystem::path(Platform::Testing::TestFolder()) / "PARTS.XLSX";
        EXPECT_TRUE(WriteTestZip(path.string(), entries));
        return Platform::WindowsPath(path.string());
    }

    bool SheetCellsEmpty() const {
        for (int row = 1; row < form.StringGrid1->RowCount; ++row)
            for (int col = 1; col < form.StringGrid1->ColCount; ++col)
                if (!form.StringGrid1->Cells[col][row].IsEmpty()) return false;
        return true;
    }
};

}  // namespace

TEST_F(LoadExcelBomFailure, EachRunWithoutASheetIsToldWithItsCause) {
    const struct {
        const char* name;
        const char* script;   // null: a converting stand-in writing `sheet`
        const char* sheet;
        const char* cause;
    } cases[] = {
        {"an empty first sheet", nullptr, "\\n", "Its first sheet is empty"},
        {"blank cells only", nullptr, "\\t \\t\\r\\n \\t\\n", "Its first sheet is empty"},
        {"handed to another instance", "exit 0", nullptr, "handed the job to another LibreOffice"},
        {"not a workbook", "echo 'Error: source file could not be loaded' >&2", nullptr,
         "it said: Error: source file could not be loaded"},
        {"failed", "exit 81", nullptr, "ended with status 81"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SofficeStandIn soffice;
        if (c.script)
            soffice.Program(c.script);
        else
            soffice.Converting(c.sheet);
        const std::string cause = c.cause;
        Script::expectMessageBox(IDOK, [cause](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.caption, "Load BOM Data");
            EXPECT_EQ(box.icon, MB_ICONERROR);
            EXPECT_NE(box.text.str().find("PARTS.XLSX"), std::string::npos) << box.text;
            EXPECT_NE(box.text.str().find(cause), std::string::npos) << box.text;
        });
        form.StringGrid1->Cells[1][1] = "R9";
        EXPECT_EQ(form.LoadWorkbook(Workbook()), 0);
        EXPECT_TRUE(SheetCellsEmpty());
        form.GuessColumns();
        form.BuildBomData();
        EXPECT_TRUE(Lines().empty());
    }
}

TEST_F(LoadExcelBomFailure, ASheetWithOneCellIsNoFailure) {
    SofficeStandIn soffice;
    soffice.Converting("\\t\\n\\tR1\\n");
    EXPECT_EQ(form.LoadWorkbook(Workbook()), 1);
    EXPECT_EQ(form.StringGrid1->Cells[2][2], "R1");
}

// The grid keeps 65,536 rows: a sheet of 1,048,576 rows by 56 columns (69 MB
// of text) is read only that far, and refused neither for its size nor
// split whole.
TEST_F(LoadExcelBomFailure, ASheetOfAMillionRowsFillsTheGridOnlyAsFarAsItKeeps) {
    SofficeStandIn soffice;
    soffice.Program(R"(while [ "$1" != "--outdir" ]; do shift; done
row="R1234567	10K"
i=0; while [ $i -lt 53 ]; do row="$row	"; i=$((i+1)); done
/usr/bin/yes "$row	X" | /usr/bin/head -n 1048576 > "$2/book-Sheet1.csv")");
    EXPECT_EQ(form.LoadWorkbook(Workbook()), 1);
    EXPECT_EQ(form.StringGrid1->RowCount, 65537);
    EXPECT_EQ(form.StringGrid1->ColCount, 57);
    EXPECT_EQ(form.StringGrid1->Cells[0][65536], "65536");
    EXPECT_EQ(form.StringGrid1->Cells[1][65536], "R1234567");
    EXPECT_EQ(form.StringGrid1->Cells[56][65536], "X");
    EXPECT_EQ(form.StringGrid1->Cells[56][0], "BD");
}

// A zip bomb: a sheet of blanks that would unpack to 600 MB, made here by
// the zip library; the box tells it and the program never starts.
TEST_F(LoadExcelBomFailure, AZipBombIsToldBeforeTheProgramStarts) {
    SofficeStandIn soffice;
    const std::string ran = Platform::Testing::TestFolder() + "/ran";
    soffice.Program("/usr/bin/touch '" + ran + "'");
    const AnsiString bomb =
        Workbook({{"xl/workbook.xml", "<workbook/>"}, {"xl/worksheets/sheet1.xml", "<worksheet>", std::uint64_t{600} << 20}});
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_NE(box.text.str().find("PARTS.XLSX"), std::string::npos) << box.text;
        EXPECT_NE(box.text.str().find("Its zip entries unpack to 601 MB, more than the 512 MB"), std::string::npos)
            << box.text;
    });
    EXPECT_EQ(form.LoadWorkbook(bomb), 0);
    EXPECT_FALSE(std::filesystem::exists(ran));
}
