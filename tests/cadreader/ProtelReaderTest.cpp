// The PROTEL reader through the import driver: the hand-made board of
// fixtures/ against the lines written by hand beside it, with either line
// end; then small files for the net definitions, the pin names, the ends of
// a component and the capacity of the net table.
#include "cadreader/entry/CallState.h"
#include "cadreader/import/CadImport.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/RecordLine.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CadReaderTest::CrLfText;
using CadReaderTest::FieldOf;
using CadReaderTest::ReadFixture;
using CadReaderTest::ReaderRun;
namespace RecordField = CadReaderTest::RecordField;
using CadReaderTest::RecordFields;
using CadReaderTest::RunReader;
using CadReaderTest::WithCrLf;
using CadReaderTest::kImportOutput;

namespace {

// Compared with the whole captured console text, so one more printed character, or a second
// message during the conversion, fails the board test.
constexpr char kProtelImporting[] = "PROTEL  file importing...\n";

// Does not reset the call state itself: SetUp does that once per test, so several conversions in
// one test count as conversions of one call.
ReaderRun ConvertProtel(const std::string& bytes) { return RunReader("PROTEL", "BOARD.PCB", bytes); }

// A component: reference, footprint, part type line, then its pins, each
// a "CP" line, its X Y line and its pin number line.
struct Pin {
    // Goes into the file as the whole line after "CP", so a test can leave it empty, give one
    // word, or add words after the Y.
    std::string position;
    std::string number;
};

// Writes five head lines, three lines per pin and the end line. A pin {"1 1", "2"} becomes "CP",
// "1 1", "2". The files written out line by line in the end-of-component test leave out the
// numeric line after the type, so the reader has to find its pins by "CP" and not by a fixed line
// count.
std::string Component(const std::string& reference, const std::string& type, const std::vector<Pin>& pins) {
    std::vector<std::string> lines = {"COMP", reference, "DIP8", type, " 100 100 60 3 10 7"};
    for (const Pin& pin : pins) lines.insert(lines.end(), {"CP", pin.position, pin.number});
    lines.push_back("ENDCOMP");
    return CrLfText(lines);
}

// For "CLK" with U1-1 and U2-3 the lines are NETDEF, CLK, 1, (, U1-1, U2-3, ), {, 1 2 1, }. Pins
// are listed as reference, dash, number, while the records show a point instead of the dash.
std::string NetDefinition(const std::string& name, const std::vector<std::string>& pins) {
    std::vector<std::string> lines = {"NETDEF", name, "1", "("};
    lines.insert(lines.end(), pins.begin(), pins.end());
    lines.insert(lines.end(), {")", "{", "1 2 1", "}"});
    return CrLfText(lines);
}

// "name net" of every record.
std::vector<std::string> NamesAndNets(const ReaderRun& run) {
    std::vector<std::string> values;
    for (const RecordFields& r : run.records) values.push_back(r.at(RecordField::Name) + " " + r.at(RecordField::Net));
    return values;
}

class ProtelReader : public ::testing::Test {
protected:
    // The net table, the record count and the flag behind the once-per-call warning outlive a
    // conversion, so without this a test would depend on the ones run before it.
    void SetUp() override { QzRdCad::ResetCallState(); }
};

TEST_F(ProtelReader, TheHandMadeBoardGivesTheLinesWrittenBesideItWithEitherLineEnd) {
    const std::string lf = ReadFixture("protel.pcb");
    // Were the fixture stored with CR LF, the first pass of the loop would no longer try bare LF
    // ends, and both passes would test the same thing.
    ASSERT_EQ(lf.find('\r'), std::string::npos) << "the fixture is kept with LF line ends";
    const std::string expected = WithCrLf(ReadFixture("protel.expected"));
    for (const std::string& bytes : {lf, WithCrLf(lf)}) {
        const ReaderRun run = ConvertProtel(bytes);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.console, kProtelImporting);
        EXPECT_EQ(run.text, expected);
        // Has to be 5 after the second pass too, so the count starts over with each conversion
        // instead of growing to 10.
        EXPECT_EQ(QzRdCad::ImportRecordCount, 5);
    }
}

// A listed pin gets the ordinal of its definition, counting only definitions with a name. An
// unlisted pin is numbered on from the count of listed pins, not of definitions: CLK alone lists
// two pins, so U1.2 becomes 3. Once numbered it keeps that number, as the repeated U1.2 with net 4
// shows.
TEST_F(ProtelReader, PinsTakeTheNumberOfTheDefinitionThatListsThemFirst) {
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> expected;   // "name net" of each record
    } cases[] = {
        {"U1-1 and U2-3 share their definition's net",
         NetDefinition("CLK", {"U1-1", "U2-3"}) + Component("U1", "X", {{"1 1", "1"}, {"2 2", "2"}}) +
             Component("U2", "X", {{"3 3", "3"}}),
         {"U1.1 1", "U1.2 3", "U2.3 1"}},
        {"a definition with an empty name line uses no ordinal",
         CrLfText({"NETDEF", "", "(", "U1-2", ")"}) + NetDefinition("GND", {"U1-1"}) +
             Component("U1", "X", {{"1 1", "1"}, {"2 2", "2"}}),
         {"U1.1 1", "U1.2 2"}},
        {"a blank name line is empty too",
         CrLfText({"NETDEF", "  \t", "(", "U1-2", ")"}) + NetDefinition("GND", {"U1-1"}) +
             Component("U1", "X", {{"1 1", "1"}, {"2 2", "2"}}),
         {"U1.1 1", "U1.2 2"}},
        {"a pin listed twice keeps its first number",
         NetDefinition("A", {"U1-1"}) + NetDefinition("B", {"U1-1", "U1-2"}) +
             Component("U1", "X", {{"1 1", "1"}, {"2 2", "2"}}),
         {"U1.1 1", "U1.2 2"}},
        {"pins of no definition are numbered above every definition",
         NetDefinition("A", {"U1-1"}) + NetDefinition("B", {"U9-9", "U9-8"}) +
             Component("U1", "X", {{"1 1", "2"}, {"2 2", "3"}, {"3 3", "2"}}),
         {"U1.2 4", "U1.3 5", "U1.2 4"}},
        {"only the first dash becomes a point",
         NetDefinition("A", {"J1-A-1"}) + Component("J1", "X", {{"1 1", "A-1"}}), {"J1.A-1 1"}},
        {"a listed pin without a dash stands as it is",
         NetDefinition("A", {"TP1"}) + Component("TP1", "X", {{"1 1", ""}}), {"TP1 1"}},
        {"a pin number of ten characters leaves the bare reference",
         NetDefinition("A", {"U1"}) + Component("U1", "X", {{"1 1", "0123456789"}, {"2 2", "012345678"}}),
         {"U1 1", "U1.012345678 2"}},
        {"names are upper-cased",
         NetDefinition("a", {"u1-a"}) + Component("u1", "X", {{"1 1", "a"}}), {"U1.A 1"}},
        {"the listed name is cut to 16 characters before the dash turns",
         NetDefinition("A", {"CONNECTOR_J12345-6"}) + Component("CONNECTOR_J12345", "X", {{"1 1", "6"}}),
         {"CONNECTOR_J12345.6 2"}},
    };
    // The cases share one call state, so they also show that each conversion builds its net table
    // anew. In the last case the 18 characters of CONNECTOR_J12345-6 are cut to 16, which drops
    // the dash and the 6; the component's pin then matches nothing and takes 2, the number after
    // the single listed pin.
    for (const auto& c : cases) {
        const ReaderRun run = ConvertProtel(c.file);
        EXPECT_EQ(run.result, 1) << c.name;
        EXPECT_EQ(NamesAndNets(run), c.expected) << c.name;
    }
}

TEST_F(ProtelReader, AComponentEndsAtItsEndLineInsideAPinOrAtTheEndOfTheFile) {
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> expected;
    } cases[] = {
        {"the pin number line is ENDCOMP",
         CrLfText({"COMP", "U1", "DIP8", "X", "CP", "1 1", "1", "CP", "2 2", "ENDCOMP", "CP", "3 3", "3"}),
         {"U1.1 1"}},
        {"the X Y line is ENDCOMP",
         CrLfText({"COMP", "U1", "DIP8", "X", "CP", "ENDCOMP", "CP", "3 3", "3"}), {}},
        {"the file ends inside a pin", CrLfText({"COMP", "U1", "DIP8", "X", "CP", "1 1", "1", "CP", "2 2"}),
         {"U1.1 1"}},
        {"a line holding ENDCOMP is no start", CrLfText({"ENDCOMP", "U1", "DIP8", "X", "CP", "1 1", "1"}), {}},
        {"the next component starts after the end",
         CrLfText({"COMP", "U1", "DIP8", "X", "CP", "1 1", "ENDCOMP", "COMP", "U2", "DIP8", "X", "CP", "1 1", "1"}),
         {"U2.1 1"}},
    };
    for (const auto& c : cases) {
        // The result is 1 even for the cases that give no record: a component cut short is not a
        // failed import.
        const ReaderRun run = ConvertProtel(c.file);
        EXPECT_EQ(run.result, 1) << c.name;
        EXPECT_EQ(NamesAndNets(run), c.expected) << c.name;
    }
}

// The part type loses its first word when more follow, is upper-cased, has each blank turned into
// an underscore and is cut to 18 characters. So "7400 quad  nand" gives QUAD__NAND with two
// underscores, RES stays whole, and the capacitor loses its "_10%".
TEST_F(ProtelReader, PositionsAndPartTypes) {
    const ReaderRun run =
        ConvertProtel(Component("U1", "7400 quad  nand", {{"  1250.5 -300 50 20", "1"}, {"900", "2"}}) +
                      Component("R1", "RES", {{"", "1"}}) +
                      Component("C1", "CAP 100NF_50V_X7R_0805_10%", {{"7\t8", "1"}}));
    ASSERT_EQ(run.result, 1);
    ASSERT_EQ(run.records.size(), 4u) << "a part type with a blank is one field of nine: " << run.text;
    // Leading blanks are skipped, a tab separates as a blank does, words after the second are
    // ignored, and an empty line gives 0.0 for both coordinates.
    EXPECT_EQ(FieldOf(run.records, RecordField::X), (std::vector<std::string>{"1250.5", "900.0", "0.0", "7.0"}));
    EXPECT_EQ(FieldOf(run.records, RecordField::Y), (std::vector<std::string>{"-300.0", "0.0", "0.0", "8.0"}))
        << "a coordinate line of one word gives Y 0";
    EXPECT_EQ(FieldOf(run.records, RecordField::Contents),
              (std::vector<std::string>{"QUAD__NAND", "QUAD__NAND", "RES", "100NF_50V_X7R_0805"}));
    // These four fields come out the same for every pin, whatever its coordinate line or part type
    // holds.
    for (const RecordFields& r : run.records) {
        EXPECT_EQ(r.at(2), "20.0");
        EXPECT_EQ(r.at(3), "20.0");
        EXPECT_EQ(r.at(5), "0");
        EXPECT_EQ(r.at(8), "0");
    }
}

// The cut applies to the reference alone and comes before the point and pin number are added: 21
// letters shrink to 18, and the full name has 20 characters. Names listed in a definition have
// their own limit of 16.
TEST_F(ProtelReader, ReferencesAreCutTo18Characters) {
    const ReaderRun run = ConvertProtel(Component("ABCDEFGHIJKLMNOPQRSTU", "X", {{"1 1", "1"}}));
    EXPECT_EQ(FieldOf(run.records, RecordField::Name), (std::vector<std::string>{"ABCDEFGHIJKLMNOPQR.1"}));
}

TEST_F(ProtelReader, PastTheTableCapacityTheLastRowIsOverwrittenAndTheUserToldOncePerConversion) {
    // MaxNetRec + 2 listed pins: the last three land in the table's last row
    // in turn, so the pin listed before them loses its row to the very last.
    std::vector<std::string> pins;
    // U1-1 already holds the first row, so pin i goes to row i + 1 and P(MaxNetRec - 1) fills the
    // last one. The next three pins find no free row.
    for (int i = 1; i <= QzRdCad::MaxNetRec + 2; ++i) pins.push_back("P" + std::to_string(i) + "-1");
    const std::string file = NetDefinition("A", {"U1-1"}) + NetDefinition("B", pins) +
                             Component("U1", "X", {{"1 1", "1"}}) +
                             Component("P" + std::to_string(QzRdCad::MaxNetRec + 2), "X", {{"2 2", "1"}}) +
                             Component("P" + std::to_string(QzRdCad::MaxNetRec - 1), "X", {{"3 3", "1"}});
    const char* warning = " Error...\n\n NetCount > MaxNetRec ";
    // The first conversion: the definitions' warning, then the look-up's
    // own, which comes once per RdCad call.
    Script::expectMessageBox(IDOK, warning);
    // Two boxes are scripted because the look-up of a component's pin gives its own warning when
    // it can add no row for P(MaxNetRec - 1).
    Script::expectMessageBox(IDOK, warning);
    ReaderRun run = ConvertProtel(file);
    ASSERT_EQ(run.result, 1);
    // U1.1 keeps its first row and net 1. The last listed pin is found in the last row with net 2,
    // the ordinal of B.
    EXPECT_EQ(FieldOf(run.records, RecordField::Net), (std::vector<std::string>{"1", "2", "32000"}))
        << "the table is full: the pin that lost its row gets the capped number";
    EXPECT_EQ(QzRdCad::NetCount, QzRdCad::MaxNetRec);
    // Checks that both boxes were used up before the next conversion, so that none left over can
    // answer for it.
    Script::verifyAndReset();

    // The next conversion of the same call tells of the definitions again.
    Script::expectMessageBox(IDOK, warning);
    // One box is enough this time: the look-up has already warned in this call, and no
    // ResetCallState lies between the two conversions.
    run = ConvertProtel(file);
    EXPECT_EQ(FieldOf(run.records, RecordField::Net), (std::vector<std::string>{"1", "2", "32000"}));
}

TEST_F(ProtelReader, AFileWithoutComponentsGivesNoRecordAndAMissingFileFails) {
    const ReaderRun empty = ConvertProtel(NetDefinition("A", {"U1-1"}));
    EXPECT_EQ(empty.result, 1);
    // The output file is written even when it holds no record, which sets this case apart from the
    // failed import below.
    EXPECT_TRUE(empty.written);
    EXPECT_TRUE(empty.records.empty());

    // Calls the driver directly, because ConvertProtel always supplies an input file. The first
    // argument is an empty placeholder, and the reader name, input and output follow it.
    const char* arguments[] = {"", "PROTEL", "C:\\IMPORT\\NONE.PCB", kImportOutput};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(QzRdCad::RunCadImport(4, arguments), 0);
    ::testing::internal::GetCapturedStdout();
}

}  // namespace
