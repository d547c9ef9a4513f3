// The ZUKEN and ALLEGRO readers as the station reaches them: the library
// loaded by name and RdCad called; a ZUKEN pair chosen part file first in
// the first dialog and pin list in the second, or an ALLEGRO report, is
// converted by Data Trans, and the grid holds the lines written by hand
// beside the fixture.
#include "cadreader/work/WorkForm.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/script/Script.h"
#include "tests/cadreader/CadReaderTestSupport.h"
#include "tests/cadreader/GridRows.h"
#include "tests/cadreader/IpcFixture.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace CadReaderTest;

namespace {

constexpr char kStationMode[] = "English_non-Debug";
constexpr int kZukenFilter = 7;
constexpr int kAllegroFilter = 10;

void ExpectFileDialog(const char* dialog, const AnsiString& file, int filter) {
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [file, filter](TOpenDialog& d) {
            d.FileName = file;
            if (filter) d.FilterIndex = filter;
            return true;
        },
        dialog);
}

// Data Trans in the window RdCad shows; the grid must hold the expected
// rows; the window is left without a save.
void ConvertInWindow(const char* caption, const std::string& expectedFixture) {
    const auto expected = ExpectedRows(ReadFixture(expectedFixture));
    ASSERT_FALSE(expected.empty());
    Script::expectModal("frmWork", [caption, expected](TForm& form) {
        TfrmWork& work = static_cast<TfrmWork&>(form);
        EXPECT_EQ(work.labExtCap->Caption.get(), caption);
        ASSERT_TRUE(work.btnTran->Enabled);
        work.btnTran->Click();
        EXPECT_EQ(GridRows(work), expected);
        Script::expectMessageBox(IDNO, "Data has not save,   Save To QRN (Y/N) ?");
        work.btnExit->Click();
    });
}

TEST(ZukenAllegroThroughLibrary, AZukenPairChosenPartFileFirstFillsTheGrid) {
    const AnsiString parts = MakeBoard();
    const AnsiString partFile = WriteImportFile("BOARD.PRT", WithCrLf(ReadFixture("zuken.prt")));
    const AnsiString pinList = WriteImportFile("BOARD.TKY", WithCrLf(ReadFixture("zuken.tky")));
    LoadedLibrary library;
    ExpectFileDialog("OpenFile1", partFile, kZukenFilter);
    ExpectFileDialog("OpenFile2", pinList, 0);
    ConvertInWindow("ZUKEN", "zuken.expected");
    EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
}

TEST(ZukenAllegroThroughLibrary, AnAllegroReportFillsTheGrid) {
    for (const char* report : {"allegro-comma", "allegro-blank"}) {
        SCOPED_TRACE(report);
        const AnsiString parts = MakeBoard();
        const AnsiString file = WriteImportFile("BOARD.RPT", WithCrLf(ReadFixture(std::string(report) + ".rpt")));
        LoadedLibrary library;
        ExpectFileDialog("OpenFile1", file, kAllegroFilter);
        ConvertInWindow("ALLEGRO", std::string(report) + ".expected");
        EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
    }
}

}  // namespace
