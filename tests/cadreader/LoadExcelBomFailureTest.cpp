// The spreadsheet BOM loader with stand-in "soffice" programs: every way a
// conversion can end without a sheet, an empty first sheet among them, is
// told in a box that names the workbook and the cause.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Script.h"
#include "platform/system/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/cadreader/BomLoaderFixture.h"
#include "tests/support/SofficeStandIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct LoadExcelBomFailure : CadReaderTest::BomLoaderTest {
    // A workbook of the test's own folder; the stand-ins never read it.
    static AnsiString Workbook() {
        const std::filesystem::path path = std::filesystem::path(Platform::Testing::TestFolder()) / "PARTS.XLSX";
        std::ofstream(path, std::ios::binary) << "PK\x03\x04";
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
