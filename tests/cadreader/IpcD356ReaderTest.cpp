// The IPC-D-356 reader on small files whose fields are placed at their
// columns: units, the column-3 switch, pad and hole sizes, rotation,
// unconnected nets, access codes, net numbers, line ends and long lines.
#include "cadreader/import/CadReaders.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/RecordLine.h"
#include "tests/cadreader/IpcFixture.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CadReaderTest::ConvertIpc;
using CadReaderTest::FieldOf;
using CadReaderTest::IpcFile;
using CadReaderTest::IpcLine;
using CadReaderTest::IpcRecord;
namespace RecordField = CadReaderTest::RecordField;
using CadReaderTest::WriteImportFile;

namespace {

// Placed first in a file, it makes coordinates count micrometres: +012345 is then 12.345 mm, or
// 486.0 mils.
const std::string kCust1 = "P  UNITS CUST 1";

// The records all carry x = +012345, so the X written shows which unit was in force: 1234.5 mils
// at 0.0001 inch, 486.0 at a micrometre, 12345.0 at a mil. The unit carries over from record to
// record, so their order within a case matters: after 313 the 0 of 310 still gives 12345.0, 312
// brings back 1234.5, and 311 gives 12345.0 again.
TEST(IpcD356Reader, UnitsComeFromTheUnitsRecordAndColumnThree) {
    const auto record = [](const char* kind) { return IpcLine({.kind = kind, .net = "N1", .x = "+012345"}); };
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> xs;
    } cases[] = {
        {"no units record: 0.0001 inch", {record("317")}, {"1234.5"}},
        {"CUST 1: micrometres", {kCust1, record("317")}, {"486.0"}},
        {"CUST 0 keeps 0.0001 inch", {"P  UNITS CUST 0", record("317")}, {"1234.5"}},
        {"CUST without a value", {"P  UNITS CUST", record("317")}, {"1234.5"}},
        {"3 switches to mils until 2, 4 or 7",
         {record("313"), record("310"), record("312"), record("311"), record("314")},
         {"12345.0", "12345.0", "1234.5", "12345.0", "1234.5"}},
        {"7 returns to the file's unit", {kCust1, record("311"), record("327"), record("313"), record("317")},
         {"12345.0", "486.0", "12345.0", "486.0"}},
        {"7 with no units record returns to 0.0001 inch", {record("311"), record("317")}, {"12345.0", "1234.5"}},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldOf(ConvertIpc(IpcFile(c.lines)), RecordField::X), c.xs) << c.name;
}

TEST(IpcD356Reader, PadSizesHolesAndRotation) {
    const struct {
        const char* name;
        IpcRecord record;
        const char* length;
        const char* width;
        const char* shape;
    } cases[] = {
        {"hole radius raised to the minimum", {.kind = "317", .hole = "D0020", .sizeX = "0060", .sizeY = "0080"},
         "5.0", "5.0", "2"},
        {"hole 0: the X size", {.kind = "317", .hole = "D0000", .sizeX = "0060", .sizeY = "0080"}, "5.0", "5.0", "2"},
        {"hole 0: a large X size", {.kind = "317", .hole = "D0000", .sizeX = "0300", .sizeY = "0080"}, "15.0", "15.0",
         "2"},
        {"hole above the minimum", {.kind = "317", .hole = "D0400", .sizeX = "0060", .sizeY = "0080"}, "20.0", "20.0",
         "2"},
        {"through-hole without a hole field", {.kind = "317", .sizeX = "0600", .sizeY = "0200"}, "30.0", "10.0", "2"},
        {"surface pad turned by 90", {.kind = "327", .sizeX = "0600", .sizeY = "0200", .rotation = "090"}, "10.0",
         "30.0", "0"},
        {"surface pad turned by 270", {.kind = "327", .sizeX = "0600", .sizeY = "0200", .rotation = "270"}, "10.0",
         "30.0", "0"},
        {"surface pad turned by 180", {.kind = "327", .sizeX = "0600", .sizeY = "0200", .rotation = "180"}, "30.0",
         "10.0", "0"},
        {"surface hole field ignored", {.kind = "327", .hole = "D0400", .sizeX = "0098", .sizeY = "0100"}, "5.0", "5.0",
         "0"},
        {"no sizes at all", {.kind = "327"}, "5.0", "5.0", "0"},
    };
    for (const auto& c : cases) {
        const auto records = ConvertIpc(IpcFile({IpcLine(c.record)}));
        // Ends the test before records[0] is taken from an empty list, which is also what
        // ConvertIpc returns when the conversion fails.
        ASSERT_EQ(records.size(), 1u) << c.name;
        EXPECT_EQ(records[0][RecordField::Length], c.length) << c.name;
        EXPECT_EQ(records[0][RecordField::Width], c.width) << c.name;
        EXPECT_EQ(records[0][RecordField::Shape], c.shape) << c.name;
    }
}

// Names lose their blanks and turn to upper case before nets are matched, so gnd shares net 1 with
// GND, and A LONG NAME shares net 6 with ALONGNAME. The N/C records are never joined: they become
// N/C-1, N/C-2 and N/C-3, with net numbers 2, 3 and 5. An empty net or reference is written as
// ====, which keeps nine words on the record line.
TEST(IpcD356Reader, NetsNamesAndAccessCodes) {
    const std::vector<std::string> lines = {
        IpcLine({.net = "GND", .reference = "R1    -1", .access = "01", .x = "+000100", .y = "-000200"}),
        IpcLine({.net = "N/C", .reference = "R1    -2", .access = "00"}),
        IpcLine({.net = "gnd", .reference = "u7    -a1", .access = "02"}),
        IpcLine({.net = "N/C", .reference = "VIA", .access = "  "}),
        IpcLine({.net = "", .reference = "TP1", .access = "01"}),
        IpcLine({.net = "N/C", .reference = "", .access = "01"}),
        IpcLine({.net = "A LONG NAME", .reference = "R2    -1", .access = "01"}),
        IpcLine({.net = "ALONGNAME", .reference = "R2    -2", .access = "01"}),
    };
    const auto records = ConvertIpc(IpcFile(lines));
    ASSERT_EQ(records.size(), lines.size());
    EXPECT_EQ(FieldOf(records, RecordField::Contents),
              (std::vector<std::string>{"GND", "N/C-1", "GND", "N/C-2", "====", "N/C-3", "ALONGNAME", "ALONGNAME"}));
    EXPECT_EQ(FieldOf(records, RecordField::Name),
              (std::vector<std::string>{"R1-1", "R1-2", "U7-A1", "VIA", "TP1", "====", "R2-1", "R2-2"}));
    EXPECT_EQ(FieldOf(records, RecordField::Net), (std::vector<std::string>{"1", "2", "1", "3", "4", "5", "6", "6"}));
    // Access 01 gives layer 0; 00, 02 and a blank code give 1.
    EXPECT_EQ(FieldOf(records, RecordField::Layer), (std::vector<std::string>{"0", "1", "1", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(records[0][RecordField::X], "10.0");
    EXPECT_EQ(records[0][RecordField::Y], "-20.0");
}

// Kinds 317 and 367 are read while 378, 379 and 389 are skipped, so a leading 3 alone does not
// make a test record.
TEST(IpcD356Reader, OnlyTestRecordsAreRead) {
    const std::vector<std::string> lines = {
        "C  IPC-D-356A written by a test",
        "P  JOB TEST",
        "P  NNAME1     A LONG NET NAME",
        IpcLine({.kind = "317", .net = "N1"}),
        IpcLine({.kind = "378", .net = "N1"}),   // conductor
        IpcLine({.kind = "379", .net = "N1"}),   // adjacency
        IpcLine({.kind = "389", .net = "N1"}),   // outline
        IpcLine({.kind = "367", .net = "N2"}),
        "",
        "999",
    };
    const auto records = ConvertIpc(IpcFile(lines));
    EXPECT_EQ(FieldOf(records, RecordField::Contents), (std::vector<std::string>{"N1", "N2"}));
}

TEST(IpcD356Reader, LineEndsAndLongLines) {
    const std::vector<std::string> lines = {kCust1, IpcLine({.net = "N1", .reference = "R1    -1", .x = "+001000"}),
                                            IpcLine({.kind = "327", .net = "N2", .sizeX = "0100", .sizeY = "0200"})};
    const auto crlf = ConvertIpc(IpcFile(lines, "\r\n"));
    // The comparisons below prove something only if this baseline holds both records, because two
    // failed conversions would compare equal too.
    ASSERT_EQ(crlf.size(), 2u);
    EXPECT_EQ(ConvertIpc(IpcFile(lines, "\n")), crlf);
    EXPECT_EQ(ConvertIpc(IpcFile(lines, "\n").substr(0, IpcFile(lines, "\n").size() - 1)), crlf)
        << "a last line without its line end";

    // Columns past 126 are not read: a 3 there starts no record.
    std::string longLine = IpcLine({.net = "N1", .reference = "R1    -1", .x = "+001000"});
    // The line is shorter than 126 columns, so this only pads it, and the 3 of the record appended
    // next lands on column 127. The record of lines[2] must still be found after it.
    longLine.resize(126, ' ');
    longLine += IpcLine({.net = "N9", .reference = "R9    -9"});
    EXPECT_EQ(ConvertIpc(IpcFile({kCust1, longLine, lines[2]})), crlf);
}

// ConvertIpc returns an empty list for a failure as well, so result tells the two apart; it starts
// at 0 so that the 1 has to come from the driver.
TEST(IpcD356Reader, AFileWithoutTestRecordsIsReadAndWritesNothing) {
    int result = 0;
    EXPECT_TRUE(ConvertIpc(IpcFile({"C  nothing to test", "999"}), &result).empty());
    EXPECT_EQ(result, 1);
    EXPECT_EQ(QzRdCad::ImportRecordCount, 0);
}

TEST(IpcD356Reader, AnOutputThatCannotBeWrittenFails) {
    const AnsiString input = WriteImportFile("BOARD.IPC", IpcFile({IpcLine({.net = "N1"})}));
    // The reader is called here without RunCadImport, so the test holds the scope itself, across
    // both calls.
    QzRdCad::NetTableScope table;
    EXPECT_EQ(QzRdCad::ReadIpcD356(input, "C:\\NO\\SUCH\\FOLDER\\OUT.TXT"), 0);
    // WriteImportFile has already made this output's folder, so what fails here is the input,
    // which the test never wrote.
    EXPECT_EQ(QzRdCad::ReadIpcD356("C:\\IMPORT\\NONE.IPC", "C:\\IMPORT\\OUT.TXT"), 0);
}

}  // namespace
