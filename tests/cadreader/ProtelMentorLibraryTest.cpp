// The PROTEL and MENTOR readers as the station reaches them: the library
// loaded by name, RdCad called, the hand-made export chosen in the file
// dialog under its own entry and converted by Data Trans; the grid then
// holds the lines written by hand beside the fixture.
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
#include <vector>

using namespace CadReaderTest;

namespace {

constexpr char kStationMode[] = "English_non-Debug";
constexpr int kProtelFilter = 5;
constexpr int kMentorFilter = 6;

struct LibraryCase {
    const char* fixture;
    const char* fileName;
    int filter;
    const char* caption;
    const char* expected;
};

void PrintTo(const LibraryCase& c, std::ostream* os) { *os << c.fixture; }

class ProtelMentorThroughLibrary : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(ProtelMentorThroughLibrary, DataTransFillsTheGridWithTheFixturesPins) {
    const LibraryCase& c = GetParam();
    const AnsiString parts = MakeBoard();
    const AnsiString file = WriteImportFile(c.fileName, WithCrLf(ReadFixture(c.fixture)));
    const auto expected = ExpectedRows(ReadFixture(c.expected));
    ASSERT_FALSE(expected.empty());

    LoadedLibrary library;
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [&](TOpenDialog& d) {
            d.FileName = file;
            d.FilterIndex = c.filter;
            return true;
        },
        "OpenFile1");
    Script::expectModal("frmWork", [&](TForm& form) {
        TfrmWork& work = static_cast<TfrmWork&>(form);
        EXPECT_EQ(work.labExtCap->Caption.get(), c.caption);
        ASSERT_TRUE(work.btnTran->Enabled);
        work.btnTran->Click();
        EXPECT_EQ(GridRows(work), expected);
        EXPECT_TRUE(work.btnSave->Enabled);
        // Leaving without a save: the unsaved-data question answered No.
        Script::expectMessageBox(IDNO, "Data has not save,   Save To QRN (Y/N) ?");
        work.btnExit->Click();
    });
    EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ProtelMentorThroughLibrary,
    ::testing::Values(LibraryCase{"protel.pcb", "BOARD.PCB", kProtelFilter, "PROTEL", "protel.expected"},
                      LibraryCase{"mentor-mm.fil", "BOARD.FIL", kMentorFilter, "MEMTOR GRA", "mentor-mm.expected"}),
    [](const auto& info) { return std::string(info.param.filter == kProtelFilter ? "Protel" : "Mentor"); });

}  // namespace
