// The spreadsheet BOM loader on real workbooks through LibreOffice Calc: a
// hand-written flat OpenDocument sheet saved as ".xls" is read, a damaged
// ".xls" and a missing program are told in a box and leave an empty grid
// (the loader then closes as Cancel does), and no private folder is left
// behind.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/cadreader/BomLoaderFixture.h"
#include "tests/cadreader/SofficeConversion.h"
#include "wq_test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using CadReaderTest::BomTextLines;

constexpr char kCaption[] = "Load BOM Data";

class LoadExcelBomWorkbook : public CadReaderTest::BomLoaderTest {
protected:
    // The hand-written sheet saved as a binary workbook by the program
    // itself, with a profile of the test's own.
    static std::string MakeWorkbook() {
        return CadReaderTest::ConvertWithSoffice(std::string(WQ_CADREADER_FIXTURES) + "/bom-two-sheets.fods", "xls");
    }

    // A file of the test's own folder with these bytes.
    static std::string FileWith(const char* name, const std::string& bytes) {
        const fs::path path = fs::path(Platform::Testing::TestFolder()) / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    static int FoldersLeft() {
        int left = 0;
        for (const auto& entry : fs::directory_iterator(Platform::Testing::TestFolder()))
            if (entry.path().filename().string().rfind("wq-sheet-", 0) == 0) ++left;
        return left;
    }

    static bool GridIsEmpty(const TLoadExcelBomForm& form) {
        for (int row = 0; row < form.StringGrid1->RowCount; ++row)
            for (int col = 0; col < form.StringGrid1->ColCount; ++col)
                if (!form.StringGrid1->Cells[col][row].IsEmpty()) return false;
        return true;
    }

    // The error box with the caption and icon, its text checked.
    static void ExpectErrorBox(const std::vector<std::string>& parts) {
        Script::expectMessageBox(IDOK, [parts](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.caption, kCaption);
            EXPECT_EQ(box.icon, MB_ICONERROR);
            for (const auto& part : parts) EXPECT_NE(box.text.str().find(part), std::string::npos) << box.text;
        });
    }

};

}  // namespace

TEST_F(LoadExcelBomWorkbook, TheFirstSheetIsReadAsShownAndTheBomTextBuilt) {
    const std::string workbook = MakeWorkbook();
    ASSERT_TRUE(fs::exists(workbook));
    form.Hint = Platform::WindowsPath(workbook);
    Script::expectModal("LoadExcelBomForm", [this](TForm&) {
        TStringGrid* grid = form.StringGrid1;
        ASSERT_EQ(grid->ColCount, 5);
        ASSERT_EQ(grid->RowCount, 7);
        EXPECT_EQ(grid->Cells[1][1], "Bill of materials");
        EXPECT_EQ(grid->Cells[2][3], "2.00");                 // as the cell's format shows it
        EXPECT_EQ(grid->Cells[3][3], "R1,R2");
        EXPECT_EQ(grid->Cells[4][4], "4.7K\xA3\x5B");          // the ohm sign as Big5 writes it
        EXPECT_EQ(grid->Cells[4][5], "0.1UF \"X7R\"");         // unquoted
        EXPECT_EQ(form.PartsCol->Text.get(), "C");
        EXPECT_EQ(form.ContentCol->Text.get(), "D");
        EXPECT_EQ(form.StartRow->Text.get(), "3");
        EXPECT_EQ(form.ContentPosition->Text.get(), "0");
        EXPECT_EQ(Lines(), (BomTextLines{"R1         10K", "R2         10K", "R3         4.7K [Ohm]",
                                         "C5         0.1UF \"X7R\"", "U1         LM358"}));
        form.OkButton->Click();
    });
    form.ShowModal();
    EXPECT_EQ(form.Tag, 1);
    for (int row = 0; row < form.StringGrid1->RowCount; ++row)
        for (int col = 0; col < form.StringGrid1->ColCount; ++col)
            EXPECT_NE(form.StringGrid1->Cells[col][row], "SECOND");
    EXPECT_EQ(FoldersLeft(), 0);
}

TEST_F(LoadExcelBomWorkbook, ADamagedWorkbookIsToldAndLeavesAnEmptyGrid) {
    // The signature of a binary workbook and nothing that makes one.
    const std::string damaged = FileWith("DAMAGED.XLS", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(2048, '\0'));
    form.StringGrid1->Cells[1][1] = "R9";
    form.StringGrid1->Cells[2][1] = "1K";
    ExpectErrorBox({"The workbook cannot be read", "DAMAGED.XLS"});
    EXPECT_EQ(form.LoadWorkbook(Platform::WindowsPath(damaged)), 0);
    EXPECT_TRUE(GridIsEmpty(form));
    form.GuessColumns();
    form.BuildBomData();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(FoldersLeft(), 0);
}

TEST_F(LoadExcelBomWorkbook, WithoutTheProgramTheBoxNamesItsPackage) {
    const std::string workbook = FileWith("BOM.XLS", "any");
    const std::string empty = Platform::Testing::TestFolder() + "/nothing";
    fs::create_directory(empty);
    // PATH comes back on every way out of the test.
    struct PathGuard {
        std::string old = std::getenv("PATH") ? std::getenv("PATH") : "";
        ~PathGuard() { ::setenv("PATH", old.c_str(), 1); }
    } pathGuard;
    ::setenv("PATH", empty.c_str(), 1);
    ExpectErrorBox({"BOM.XLS", "libreoffice-calc-nogui"});
    form.Hint = Platform::WindowsPath(workbook);
    // After the box the loader leaves as Cancel does.
    form.ShowModal();
    EXPECT_EQ(form.Tag, 0);
    EXPECT_TRUE(GridIsEmpty(form));
    EXPECT_EQ(FoldersLeft(), 0);
}
