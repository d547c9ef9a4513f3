// The FABMASTER and CADENCE readers as the station reaches them: the library
// loaded by name and RdCad called; a part-only FABMASTER file or a CADENCE
// export chosen by its entry is converted by Data Trans, and the grid holds
// the lines written by hand beside the fixture.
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

struct LibraryCase {
    const char* fixture;
    const char* fileName;
    int filter;
    const char* caption;
    const char* expected;
};

class FabmasterCadenceThroughLibrary : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(FabmasterCadenceThroughLibrary, TheChosenFileFillsTheGrid) {
    const LibraryCase& c = GetParam();
    const AnsiString parts = MakeBoard();
    const AnsiString file = WriteImportFile(c.fileName, WithCrLf(ReadFixture(c.fixture)));
    const auto expected = ExpectedRows(ReadFixture(c.expected));
    ASSERT_FALSE(expected.empty());
    LoadedLibrary library;
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [file, filter = c.filter](TOpenDialog& d) {
            d.FileName = file;
            d.FilterIndex = filter;
            return true;
        },
        "OpenFile1");
    Script::expectModal("frmWork", [&c, expected](TForm& form) {
        TfrmWork& work = static_cast<TfrmWork&>(form);
        EXPECT_EQ(work.labExtCap->Caption.get(), c.caption);
        ASSERT_TRUE(work.btnTran->Enabled);
        work.btnTran->Click();
        EXPECT_EQ(GridRows(work), expected);
        Script::expectMessageBox(IDNO, "Data has not save,   Save To QRN (Y/N) ?");
        work.btnExit->Click();
    });
    EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, FabmasterCadenceThroughLibrary,
    ::testing::Values(LibraryCase{"fabmaster-parts.asc", "BOARD.ASC", 8, "FABMASTER", "fabmaster-parts.expected"},
                      LibraryCase{"fabmaster-nails.asc", "NAILS.ASC", 8, "FABMASTER", "fabmaster-nails.expected"},
                      LibraryCase{"cadence-mm.ict", "BOARD.ICT", 9, "CADENCE", "cadence.expected"}),
    [](const auto& info) {
        std::string name = info.param.fixture;
        std::erase(name, '-');
        return name.substr(0, name.find('.'));
    });

}  // namespace
