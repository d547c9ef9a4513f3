// Every CAD type of the driver's table converts: one hand-made export of
// each, named by its type as the work window names it, gives the records
// written by hand for it.
#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/import/CadImport.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "tests/cadreader/IpcFixture.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using CadReaderTest::IpcFile;
using CadReaderTest::IpcLine;
using CadReaderTest::ReadFixture;
using CadReaderTest::ReaderRun;
using CadReaderTest::RecordFields;
using CadReaderTest::RunImport;
using CadReaderTest::RunReader;
using CadReaderTest::WriteImportFile;

namespace {

// The lines written by hand, split into their fields.
std::vector<RecordFields> ExpectedRecords(const std::string& text) {
    // Fields are parted by any run of blanks, so the fixtures may align their columns and have
    // either line end.
    std::vector<RecordFields> records;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        RecordFields fields;
        for (std::string word; words >> word;) fields.push_back(word);
        // A blank line would otherwise become a record without fields and upset the comparison.
        if (!fields.empty()) records.push_back(fields);
    }
    return records;
}

// The fixture names also serve as the names of the files handed to the import.
struct TypeCase {
    const char* type;
    std::vector<const char*> fixtures;   // the inputs, in the order the work window passes them
    const char* expected;
};

TEST(NineCadTypes, EachConvertsItsExportByItsTypeName) {
    QzRdCad::ResetCallState();
    QzRdCad::BindMessageTables();
    // The question expected from the PCAD import is compared with its English wording, so the
    // English table has to be chosen before the first run.
    QzRdCad::CurMessageTable = QzRdCad::MessageTableEng;
    const TypeCase cases[] = {
        {"PCAD", {"BOARD-MIL.PDF"}, "BOARD.expected"},
        {"PADS", {"pads-mils.asc"}, "pads-mils.expected"},
        {"PROTEL", {"protel.pcb"}, "protel.expected"},
        {"MENTOR", {"mentor-mm.fil"}, "mentor-mm.expected"},
        {"ZUKEN", {"zuken.tky", "zuken.prt"}, "zuken.expected"},
        {"ALLEGRO", {"allegro-comma.rpt"}, "allegro-comma.expected"},
        {"FABMASTER", {"fabmaster-nails.asc"}, "fabmaster-nails.expected"},
        {"CADENCE", {"cadence-inch.ict"}, "cadence.expected"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        // The list given to the import starts with the type name, and the paths follow; ZUKEN is
        // the case with two files.
        std::vector<std::string> entries{c.type};
        for (const char* fixture : c.fixtures) entries.push_back(WriteImportFile(fixture, ReadFixture(fixture)).str());
        // PCAD asks this while it imports, so the answer must be announced before the run. The
        // expected records are those for the answer No.
        if (std::string(c.type) == "PCAD") Script::expectMessageBox(IDNO, "Load PartsId=\"PADVIA\" Point (Y/N)?  ");
        const ReaderRun run = RunImport(entries);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.records, ExpectedRecords(ReadFixture(c.expected)));
    }
    // The IPC-D-356 export is built field by field.
    const ReaderRun ipc = RunReader(
        "IPCD", "BOARD.IPC",
        IpcFile({IpcLine({.net = "GND", .reference = "R1    -1", .access = "01", .x = "+000100", .y = "-000200"}),
                 IpcLine({.net = "VCC", .reference = "R1    -2", .access = "02", .x = "+000300", .y = "+000400"})}));
    EXPECT_EQ(ipc.result, 1);
    // The coordinates of the export are tenths of a mil: +000100 becomes 10.0 and -000200 becomes
    // -20.0. The blanks inside the reference are dropped, giving R1-1, and access 01 and 02 become
    // layers 0 and 1.
    EXPECT_EQ(ipc.records, ExpectedRecords("10.0 -20.0 5.0 5.0 1 0 R1-1 GND 2\n"
                                           "30.0 40.0 5.0 5.0 2 1 R1-2 VCC 2\n"));
    // Eight types in the loop and the IPC one make nine, so the index CadTypeCount is the slot
    // after the last name.
    EXPECT_EQ(std::string(QzRdCad::CadTypeNames[QzRdCad::CadTypeCount]), "") << "the tenth slot stays empty";
}

}  // namespace
