// The FABMASTER readers through the import driver: the hand-made nail lists
// (in mils, in millimetres, and followed by a part list) and the part-only
// file of fixtures/, with either line end, against the lines written by
// hand beside them; then small files for the nets, the sides, the names
// taken from the line, the units and the devices.
#include "cadreader/entry/CallState.h"
#include "cadreader/import/RecordLine.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CadReaderTest::CrLfText;
using CadReaderTest::FieldOf;
using CadReaderTest::Points;
using CadReaderTest::ReadFixture;
using CadReaderTest::ReaderRun;
using CadReaderTest::RecordFields;
using CadReaderTest::RunReader;
using CadReaderTest::WithCrLf;

namespace {

// Tests a board reader from the outside: each test puts together the bytes of a file, sends them
// through ConvertFabmaster to the import driver and checks the ReaderRun that comes back.
// Depending on the test that is the result, the console text, the written text or its records,
// picked by FieldOf or turned by Points into one line per record. Both test classes reset the
// shared call state before a test begins, but not between the conversions that one test makes in a
// loop.
constexpr char kFabmasterImporting[] = "FABMASTER   file importing...\n";
// Compared letter for letter with the console, so the odd spelling has to stay. A part-only file
// that converts well prints it too, so the line alone does not mean a refusal.
constexpr char kNotMatched[] = "Data format notmatched!!\n";
constexpr char kNailHeader[] = "Nail X Y T/B Net Name Pin/Via";
constexpr char kPartHeader[] = "Part X Y Rot T/B | Device";

ReaderRun ConvertFabmaster(const std::string& bytes) { return RunReader("FABMASTER", "BOARD.ASC", bytes); }

// Puts the fixed head of a file before its lines. Both parts are copied, so the braces at the call
// may hold temporaries.
std::vector<std::string> Joined(std::initializer_list<std::string> first, const std::vector<std::string>& rest) {
    std::vector<std::string> lines(first);
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

class FabmasterReader : public ::testing::Test {
protected:
    void SetUp() override { QzRdCad::ResetCallState(); }
};

// One input with the text it must give and the console output it must leave. Only pointers are
// kept, so the texts have to outlive the registration of the cases, as literals and static arrays
// do.
struct FixtureCase {
    const char* file;
    const char* expected;
    const char* console;
};

// TEST_P needs a class derived from TestWithParam, hence a second class with the same reset.
class FabmasterFixtures : public ::testing::TestWithParam<FixtureCase> {
protected:
    void SetUp() override { QzRdCad::ResetCallState(); }
};

TEST_P(FabmasterFixtures, GiveTheLinesWrittenBesideThemWithEitherLineEnd) {
    const FixtureCase& c = GetParam();
    const std::string lf = ReadFixture(c.file);
    // The loop below makes the CRLF form itself. A fixture stored with CRLF would leave the LF
    // form untested, so the test stops here.
    ASSERT_EQ(lf.find('\r'), std::string::npos) << "the fixture is kept with LF line ends";
    // Converted once, outside the loop: the output has CRLF line ends whichever end the input
    // uses.
    const std::string expected = WithCrLf(ReadFixture(c.expected));
    for (const std::string& bytes : {lf, WithCrLf(lf)}) {
        const ReaderRun run = ConvertFabmaster(bytes);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.console, c.console);
        EXPECT_EQ(run.text, expected);
        // The driver's global count has to agree with the records this run gave back.
        EXPECT_EQ(QzRdCad::ImportRecordCount, static_cast<int>(run.records.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fabmaster, FabmasterFixtures,
    ::testing::Values(FixtureCase{"fabmaster-nails.asc", "fabmaster-nails.expected", kFabmasterImporting},
                      FixtureCase{"fabmaster-nails-mm.asc", "fabmaster-nails-mm.expected", kFabmasterImporting},
                      // Both lists: the nails only.
                      FixtureCase{"fabmaster-both.asc", "fabmaster-nails.expected", kFabmasterImporting},
                      // No nail list: the part list, whose reader writes no progress line.
                      FixtureCase{"fabmaster-parts.asc", "fabmaster-parts.expected",
                                  "FABMASTER   file importing...\nData format notmatched!!\n"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the hyphens go and the name
        // is cut at the dot: fabmaster-nails-mm.asc becomes fabmasternailsmm. The results must
        // differ from case to case.
        std::string name = info.param.file;
        std::erase(name, '-');
        return name.substr(0, name.find('.'));
    });

// A new named net gets one more than the highest number so far. In the first case 25 stands, CLK
// becomes 26, 3 keeps its own number without lowering the count, RST becomes 27, and the second
// CLK finds its 26 again.
TEST_F(FabmasterReader, NumberedNetsKeepTheirNumberAndNamedOnesAreNumberedAfterThem) {
    const struct {
        const char* name;
        std::vector<std::string> nets;   // the text after "#" of each nail
        std::vector<std::string> numbers;
    } cases[] = {
        {"named nets follow the highest number", {"25 GND ", "CLK CLK ", "3 A ", "RST RST ", "CLK CLK "},
         {"25", "26", "3", "27", "26"}},
        {"a number below the count raises nothing", {"A A ", "B B ", "1 C ", "D D "}, {"1", "2", "1", "3"}},
        {"leading digits are the number", {"12X N ", "Y Y "}, {"12", "13"}},
        {"the largest number the table holds", {"32000 N "}, {"32000"}},
        {"a larger number is a name", {"99999 N ", "A A ", "99999 N "}, {"1", "2", "1"}},
        {"twenty digits are a name", {"12345678901234567890 N ", "7 S "}, {"1", "7"}},
        {"0 is a name", {"0 N ", "0 N ", "A A "}, {"1", "1", "2"}},
        {"blanks after the hash are dropped", {"  \t25 GND\t"}, {"25"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines{kNailHeader};
        // The net text is pasted between "#" and "N", so it has to end in a blank or tab; without
        // one the N would join the net name.
        for (const std::string& net : c.nets) lines.push_back("$1 100 200 #" + net + "N PIN U1.1");
        const ReaderRun run = ConvertFabmaster(CrLfText(lines));
        ASSERT_EQ(run.result, 1);
        // Field 4 is the net number. Comparing the whole column also catches a nail that was
        // dropped or added.
        EXPECT_EQ(FieldOf(run.records, 4), c.numbers);
    }
}

TEST_F(FabmasterReader, PastTheLargestNumberNamedNetsShareIt) {
    // Queued before the run because the box opens during it. With 32000 taken, B would need 32001;
    // the box reports that and B gets 32000 too.
    Script::expectMessageBox(IDOK, " Error...\n\n NetCount > MaxNetRec ");
    const ReaderRun run =
        ConvertFabmaster(CrLfText({kNailHeader, "$1 1 2 #32000 A N PIN P1", "$2 1 2 #B B N PIN P2"}));
    EXPECT_EQ(FieldOf(run.records, 4), (std::vector<std::string>{"32000", "32000"}));
}

// The layer is 1 when the line holds "(T)", even after the pin, and 0 otherwise. A name taken from
// the line starts after the "$" word, turns each blank into an underscore and ends before a dot,
// so "1.5 200" leaves just 1. Names and contents are cut at 30 characters: the pin of 31 digits
// loses its last one.
TEST_F(FabmasterReader, NailLinesGiveThePointOfTheirWords) {
    const struct {
        const char* line;
        const char* expected;   // "X Y net layer name contents", or "" for no record
    } cases[] = {
        {"$1 100 200 (T) #1 GND N PIN U1.1", "100.0 200.0 1 1 U1.1 GND"},
        {"$1 100 200 (B) #1 GND N PIN U1.1", "100.0 200.0 1 0 U1.1 GND"},
        {"$1 100 200 #1 GND N PIN U1.1 (T)", "100.0 200.0 1 1 U1.1 GND"},
        {"$1\t100\t200\t#1\tGND\tN\tVIA\tV9", "100.0 200.0 1 0 V9 GND"},
        {"  $1 -1.5 2.5 #1 GND N via v9", "-1.5 2.5 1 0 V9 GND"},
        // The position is read only before the word.
        {"$1 100 PIN U1.1 #1 GND N", "100.0 0.0 1 0 U1.1 GND"},
        {"PIN U1.1 $1 100 200 #1 GND N", "0.0 0.0 1 0 U1.1 GND"},
        // PIN is looked for before VIA.
        {"$1 100 200 #1 GND N VIA V1 PIN P1", "100.0 200.0 1 0 P1 GND"},
        // A pin of "." or none names the nail from its line.
        {"$7 100 200 #1 GND N PIN .", "100.0 200.0 1 0 100_200_#1_GND_N_PIN GND"},
        {"$7 1.5 200 #1 GND N PIN .", "1.5 200.0 1 0 1 GND"},
        {"$7 100 200 #1 GND N VIA", "100.0 200.0 1 0 100_200_#1_GND_N_VIA GND"},
        {"$7     100    200 #1 GND N VIA", "100.0 200.0 1 0 100____200_#1_GND_N_VIA GND"},
        {"$7 100 200 (T) #1 ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 N PIN 1234567890123456789012345678901",
         "100.0 200.0 1 1 123456789012345678901234567890 ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
        // Lines that are no nails.
        {"100 200 #1 GND N PIN U1.1", ""},
        {"$1 100 200 GND N PIN U1.1", ""},
        {"$1 100 200 #1 GND", ""},
        {"$1 100 200 PIN U1.1 #1 GND", ""},
        {"$1 100 200 #1", ""},
        {"$1 100 200 #1 GND N PAD U1.1", ""},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertFabmaster(CrLfText({kNailHeader, c.line}));
        // The header alone makes the file a match, so a line that is no nail still gives result 1
        // and merely leaves no record.
        ASSERT_EQ(run.result, 1) << c.line;
        // An empty expected text stands for an empty list, not for a list with one empty line.
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(Points(run), expected) << c.line;
    }
}

// Positions come out in mils with one decimal: 2.54 mm is 100.0 and 1.5 mm is 59.06, written 59.1,
// while 2.54 inches are 2540.0. The word UNIT has to be on the line, so "MM" alone changes
// nothing, and "milimeter" must not be taken for mils although it begins with "mil".
TEST_F(FabmasterReader, UnitLinesChooseTheUnitOfTheNailsThatFollow) {
    const std::string nail = "$1 2.54 1.5 #1 GND N PIN U1.1";
    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> xy;
    } cases[] = {
        {{kNailHeader, nail}, {"2.5 1.5"}},
        {{"UNITS MM", kNailHeader, nail}, {"100.0 59.1"}},
        {{"units milimeter", kNailHeader, nail}, {"100.0 59.1"}},
        {{"UNITS INCH", kNailHeader, nail}, {"2540.0 1500.0"}},
        {{"MM", kNailHeader, nail}, {"2.5 1.5"}},
        // Every line counts, the nails' own included.
        {{kNailHeader, nail, "UNITS INCH", nail, "UNITS MILS", nail}, {"2.5 1.5", "2540.0 1500.0", "2.5 1.5"}},
        {{kNailHeader + std::string(" UNIT MM"), nail}, {"100.0 59.1"}},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertFabmaster(CrLfText(c.lines));
        std::vector<std::string> xy;
        for (const RecordFields& r : run.records) xy.push_back(r.at(0) + " " + r.at(1));
        EXPECT_EQ(xy, c.xy) << ::testing::PrintToString(c.lines);
    }
}

// The device is the text after the first bar, in capitals, with blanks and tabs as underscores, up
// to a comma or apostrophe: "74HC 00,x" gives 74HC_00. Without such text it is "====". A missing Y
// counts as 0.0, but a line with a name only gives no record. The net is 0 throughout.
TEST_F(FabmasterReader, PartLinesGiveThePartItsSideAndItsDevice) {
    const struct {
        const char* line;
        const char* expected;   // "X Y net layer name contents", or "" for no record
    } cases[] = {
        {"U1 100 200 0 (B) | 74HC 00,x", "100.0 200.0 0 0 U1 74HC_00"},
        {"U1 100 200 0 (T) |CAP'10U", "100.0 200.0 0 1 U1 CAP"},
        {"u1\t100\t200\t(t)\t|\tsoic 14\tpin", "100.0 200.0 0 1 U1 SOIC_14_PIN"},
        {"U1 100 200 0 (B) |", "100.0 200.0 0 0 U1 ===="},
        {"U1 100 200 0 (B) | | HDR", "100.0 200.0 0 0 U1 |_HDR"},
        {"U1 100 200 0 (B)", "100.0 200.0 0 0 U1 ===="},
        {"U1 100", "100.0 0.0 0 0 U1 ===="},
        {"U1 100 (T)", "100.0 0.0 0 1 U1 ===="},
        // "(T)" is looked for from Y on.
        {"(T) 100 200 | DIP", "100.0 200.0 0 0 (T) DIP"},
        {"U1", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertFabmaster(CrLfText({kPartHeader, c.line}));
        ASSERT_EQ(run.result, 1) << c.line;
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(Points(run), expected) << c.line;
    }
}

// Unlike the nail list, the part list keeps the unit it had at its header. The later "UNITS INCH"
// becomes a part whose X and Y are no numbers, hence 0.0 0.0, and U2 stays at 1.5 0.5 instead of
// turning into 1500.0 500.0.
TEST_F(FabmasterReader, ThePartListTakesItsUnitFromTheLinesBeforeItsHeader) {
    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> xy;
    } cases[] = {
        {Joined({"UNITS MM", kPartHeader}, {"U1 2.54 1.27"}), {"100.0 50.0"}},
        {Joined({"UNITS INCH", kPartHeader}, {"U1 1.5 0.25"}), {"1500.0 250.0"}},
        // After the header a UNIT line is a part like any other.
        {Joined({kPartHeader}, {"U1 1.5 0.5", "UNITS INCH", "U2 1.5 0.5"}), {"1.5 0.5", "0.0 0.0", "1.5 0.5"}},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertFabmaster(CrLfText(c.lines));
        std::vector<std::string> xy;
        for (const RecordFields& r : run.records) xy.push_back(r.at(0) + " " + r.at(1));
        EXPECT_EQ(xy, c.xy) << ::testing::PrintToString(c.lines);
    }
}

// A good nail line does not help without an accepted header, nor do single words of a header on
// lines of their own; an empty file is refused alike. Refusal means result 0 and no output at all,
// not an empty output.
TEST_F(FabmasterReader, AFileWithNeitherListIsRefusedAndNothingIsWritten) {
    for (const std::string& bytes : {CrLfText({"NAIL X Y", "PART X Y", "$1 100 200 #1 GND N PIN U1.1"}),
                                     CrLfText({"PIN/VIA", "DEVICE"}), std::string()}) {
        const ReaderRun run = ConvertFabmaster(bytes);
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.console, std::string(kFabmasterImporting) + kNotMatched);
        EXPECT_FALSE(run.written);
    }
}

TEST_F(FabmasterReader, LongLinesArriveInPiecesOfTheirForm) {
    // A nail line of 119 characters and more is read in two pieces: the
    // second has no "$" and is no nail.
    const std::string nail = "$1 100 200 #1 GND N PIN U1.1 ";
    // The 117 Ys put the second "$" at character 118, so the cut parts it from "#1 GND N PIN
    // U2.1". Read whole, that line would give a second nail at 5 6.
    const ReaderRun nails = ConvertFabmaster(CrLfText({kNailHeader, nail + std::string(120, 'X'),
                                                       std::string(117, 'Y') + "$2 5 6 #1 GND N PIN U2.1 "}));
    EXPECT_EQ(Points(nails), (std::vector<std::string>{"100.0 200.0 1 0 U1.1 GND"}));
    // Part lines of up to 259 characters are read whole.
    const ReaderRun parts =
        ConvertFabmaster(CrLfText({kPartHeader, "U1 100 200 " + std::string(200, ' ') + "(T) | DIP"}));
    // This line has 220 characters. Cut at the nail lines' length it would lose "(T)" and DIP, and
    // the part would come out on layer 0 with "====".
    EXPECT_EQ(Points(parts), (std::vector<std::string>{"100.0 200.0 0 1 U1 DIP"}));
}

}  // namespace
