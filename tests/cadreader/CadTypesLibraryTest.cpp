// Each of the nine CAD readers as the station reaches it: the library loaded
// by name and RdCad called, the hand-made export chosen in the file dialog
// under its own entry (a ZUKEN pair part file first, the pin list in the
// second dialog) and converted by Data Trans; the grid then holds the lines
// written by hand beside the fixture, and the window is left without a save.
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

#include <ostream>
#include <string>
#include <vector>

using CadReaderTest::ExpectedRows;
using CadReaderTest::GridRows;
using CadReaderTest::LoadedLibrary;
using CadReaderTest::MakeBoard;
using CadReaderTest::ReadFixture;
using CadReaderTest::WithCrLf;
using CadReaderTest::WriteImportFile;
using CadReaderTest::kAllegroFilter;
using CadReaderTest::kCadenceFilter;
using CadReaderTest::kFabmasterFilter;
using CadReaderTest::kIpcFilter;
using CadReaderTest::kMentorFilter;
using CadReaderTest::kPadsFilter;
using CadReaderTest::kPcadFilter;
using CadReaderTest::kProtelFilter;
using CadReaderTest::kStationMode;
using CadReaderTest::kZukenFilter;

namespace {

// The second dialog of a ZUKEN pair keeps the entry it opens with.
constexpr int kEntryAsItStands = 0;

// One file dialog of the choice: the fixture written under the file name
// and chosen under the entry.
struct ChosenFile {
    const char* dialog;
    const char* fixture;
    const char* fileName;
    int filter;
};

struct LibraryCase {
    const char* name;
    std::vector<ChosenFile> files;
    const char* caption;        // the work window's label for the export
    const char* expected;       // the record lines written by hand
    bool asksAboutPadVias = false;
};

void PrintTo(const LibraryCase& c, std::ostream* os) { *os << c.name; }

void ExpectFileDialog(const ChosenFile& chosen) {
    const AnsiString file = WriteImportFile(chosen.fileName, WithCrLf(ReadFixture(chosen.fixture)));
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [file, filter = chosen.filter](TOpenDialog& d) {
            d.FileName = file;
            if (filter != kEntryAsItStands) d.FilterIndex = filter;
            return true;
        },
        chosen.dialog);
}

class CadTypeThroughLibrary : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(CadTypeThroughLibrary, DataTransFillsTheGridWithTheFixturesPins) {
    const LibraryCase& c = GetParam();
    const AnsiString parts = MakeBoard();
    const auto expected = ExpectedRows(ReadFixture(c.expected));
    ASSERT_FALSE(expected.empty());

    LoadedLibrary library;
    for (const ChosenFile& chosen : c.files) ExpectFileDialog(chosen);
    Script::expectModal("frmWork", [&c, expected](TForm& form) {
        TfrmWork& work = static_cast<TfrmWork&>(form);
        EXPECT_EQ(work.labExtCap->Caption.get(), c.caption);
        ASSERT_TRUE(work.btnTran->Enabled);
        if (c.asksAboutPadVias) Script::expectMessageBox(IDNO, "Load PartsId=\"PADVIA\" Point (Y/N)?  ");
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
    NineCadTypes, CadTypeThroughLibrary,
    ::testing::Values(
        LibraryCase{"Ipc", {{"OpenFile1", "ipc-two-pins.ipc", "BOARD.IPC", kIpcFilter}}, "IPC-D-356",
                    "ipc-two-pins.expected"},
        // No to the question leaves the PADVIA pins out.
        LibraryCase{"Pcad", {{"OpenFile1", "BOARD-MIL.PDF", "BOARD.PDF", kPcadFilter}}, "P-CAD", "BOARD.expected",
                    true},
        LibraryCase{"Pads", {{"OpenFile1", "pads-mils.asc", "BOARD.ASC", kPadsFilter}}, "PADS", "pads-mils.expected"},
        LibraryCase{"Protel", {{"OpenFile1", "protel.pcb", "BOARD.PCB", kProtelFilter}}, "PROTEL", "protel.expected"},
        LibraryCase{"Mentor", {{"OpenFile1", "mentor-mm.fil", "BOARD.FIL", kMentorFilter}}, "MEMTOR GRA",
                    "mentor-mm.expected"},
        LibraryCase{"ZukenPairPartFileFirst",
                    {{"OpenFile1", "zuken.prt", "BOARD.PRT", kZukenFilter},
                     {"OpenFile2", "zuken.tky", "BOARD.TKY", kEntryAsItStands}},
                    "ZUKEN", "zuken.expected"},
        LibraryCase{"AllegroComma", {{"OpenFile1", "allegro-comma.rpt", "BOARD.RPT", kAllegroFilter}}, "ALLEGRO",
                    "allegro-comma.expected"},
        LibraryCase{"AllegroBlank", {{"OpenFile1", "allegro-blank.rpt", "BOARD.RPT", kAllegroFilter}}, "ALLEGRO",
                    "allegro-blank.expected"},
        LibraryCase{"FabmasterParts", {{"OpenFile1", "fabmaster-parts.asc", "BOARD.ASC", kFabmasterFilter}},
                    "FABMASTER", "fabmaster-parts.expected"},
        LibraryCase{"FabmasterNails", {{"OpenFile1", "fabmaster-nails.asc", "NAILS.ASC", kFabmasterFilter}},
                    "FABMASTER", "fabmaster-nails.expected"},
        LibraryCase{"Cadence", {{"OpenFile1", "cadence-mm.ict", "BOARD.ICT", kCadenceFilter}}, "CADENCE",
                    "cadence.expected"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
