// Every caption of the reader library's windows shows whole, in English and
// in Japanese: the work window as RdCad shows it, with an IPC-D-356 export
// chosen and then converted into the grid (its titles among them), with its
// test-point panel, its part-name dialog, the BOM window and the spreadsheet
// BOM loader, each opened the way the user opens it; and the status panel
// that shows the chosen export's name with a long name of a user's export.
#include "cadreader/bom/BomForm.h"
#include "cadreader/bom/LoadExcelBomForm.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/ClippedCaptions.h"
#include "tests/cadreader/CadReaderTestSupport.h"
#include "tests/cadreader/IpcFixture.h"
#include "tests/support/SofficeStandIn.h"

#include <gtest/gtest.h>

#include <string>

using CadReaderTest::IpcFile;
using CadReaderTest::IpcLine;
using CadReaderTest::MakeBoard;
using CadReaderTest::WriteImportFile;
using CadReaderTest::WriteValue;
using CadReaderTest::kIpcFilter;
using CadReaderTest::kLanguageKey;
using CadReaderTest::kStationMode;
using CadReaderTest::ExpectFileChosen;
using Platform::Testing::ClippedCaptionReport;

namespace {

constexpr char kExportName[] = "BOARD.IPC";
// A user's export whose name the status panel cut ("...IPC356A.ip").
constexpr char kLongExportName[] = "MAINBOARD-REV-C_IPC356A.ipc";
constexpr char kBomName[] = "MOTHERBOARD.BOM";
constexpr char kWorkbookName[] = "MOTHERBOARD.XLS";
constexpr char kSheetText[] = "Part\tValue\r\nR1\t10K\r\nC5\t0.1UF\r\n";
constexpr char kSheetConverted[] = "Part\\tValue\\nR1\\t10K\\nC5\\t0.1UF\\n";

struct Language {
    const char* name;
    int langMode;
};
constexpr Language kLanguages[] = {{"English", 0}, {"Japanese", 3}};

std::string ExportText() {
    return IpcFile({IpcLine({.kind = "317", .net = "GND", .reference = "R1-1", .access = "01", .x = "+010000",
                             .y = "+020000", .sizeX = "0600", .sizeY = "0200"}),
                    IpcLine({.kind = "327", .net = "VCC", .reference = "U1-2", .access = "02", .x = "+030000",
                             .y = "+005000", .sizeX = "0100", .sizeY = "0100"}),
                    "999"});
}

void ExpectWhole(TForm& form, const char* when) {
    EXPECT_EQ(ClippedCaptionReport(form), "") << when;
}

struct ReaderCaptions : ::testing::TestWithParam<Language> {
    void SetUp() override {
        Screen->SetSizeForTests(1024, 768);
        WriteValue(kLanguageKey, "LangMode", GetParam().langMode);
    }
    void TearDown() override { Screen->SetSizeForTests(0, 0); }
};

TEST_P(ReaderCaptions, TheWorkWindowItsDialogAndTheBomWindowsShowEveryCaptionWhole) {
    const AnsiString parts = MakeBoard();
    const AnsiString exported = WriteImportFile(kExportName, ExportText());
    ASSERT_TRUE(ForceDirectories("C:\\BOM"));
    ASSERT_TRUE(Platform::WriteFileAtomically("C:\\BOM\\" + AnsiString(kBomName), "R1 10K\r\nC5 0.1UF\r\n"));
    // The loader opens only a workbook that is there; a stand-in converter gives its sheet.
    ASSERT_TRUE(Platform::WriteFileAtomically("C:\\BOM\\" + AnsiString(kWorkbookName), "workbook"));
    SofficeStandIn soffice;
    soffice.Converting(kSheetConverted);

    ExpectFileChosen("OpenFile1", exported, kIpcFilter);
    Script::expectModal("frmWork", [](TForm& form) {
        auto& work = static_cast<TfrmWork&>(form);
        ExpectWhole(work, "with the export chosen");
        auto* replName = dynamic_cast<TForm*>(work.FindComponent("frmReplName"));
        ASSERT_NE(replName, nullptr);
        ExpectWhole(*replName, "the part-name dialog");

        work.btnTran->Click();
        ASSERT_GT(work.StrGrid->RowCount.get(), 1);
        Application->ProcessMessages();
        ExpectWhole(work, "with the export converted");
        work.btnMarkTP->Click();
        ExpectWhole(work, "with the test-point panel");
        work.btnTpExit->Click();

        ExpectFileChosen("OpenFileBom", "C:\\BOM\\" + AnsiString(kBomName));
        Script::expectModal("frmBom", [](TForm& bomForm) {
            ExpectWhole(bomForm, "the BOM window");
            static_cast<TfrmBom&>(bomForm).btnBomCancel->Click();
        });
        work.pop1RdBom->Click();

        ExpectFileChosen("OpenFileBom", "C:\\BOM\\" + AnsiString(kWorkbookName));
        Script::expectModal("LoadExcelBomForm", [](TForm& loaderForm) {
            auto& loader = static_cast<TLoadExcelBomForm&>(loaderForm);
            loader.LoadSheetText(kSheetText);
            loader.GuessColumns();
            loader.BuildBomData();
            ExpectWhole(loader, "the spreadsheet BOM loader");
            loader.CancelButton->Click();
        });
        work.pop1RdBom->Click();

        QzRdCad::DataModified = false;
        work.btnExit->Click();
    });
    EXPECT_EQ(RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
}

// A file name is a text of the user's: of the controls that show it, the
// status panel is judged, with the name a user's export had.
TEST_P(ReaderCaptions, TheStatusPanelShowsALongExportNameWhole) {
    const AnsiString parts = MakeBoard();
    ExpectFileChosen("OpenFile1", WriteImportFile(kLongExportName, ExportText()), kIpcFilter);
    Script::expectModal("frmWork", [](TForm& form) {
        auto& work = static_cast<TfrmWork&>(form);
        for (const char* when : {"with the export chosen", "with the export converted"}) {
            std::string statusPanels;
            for (const auto& clipped : Platform::Testing::ClippedCaptions(work))
                if (clipped.control.rfind("StatusBar1", 0) == 0)
                    statusPanels += Platform::Testing::Describe(work, clipped) + "\n";
            EXPECT_EQ(statusPanels, "") << when;
            if (work.btnTran->Enabled) work.btnTran->Click();
        }
        QzRdCad::DataModified = false;
        work.btnExit->Click();
    });
    EXPECT_EQ(RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
}

INSTANTIATE_TEST_SUITE_P(, ReaderCaptions, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
