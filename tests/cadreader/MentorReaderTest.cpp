// The MENTOR neutral file reader through the import driver: the hand-made
// file of fixtures/ in millimetres and in inches, with either line end,
// against the lines written by hand beside it; then small files for the
// units, the token walk, the ends of the net section, the nets of
// unconnected pins and the refusal of a file without its net section.
#include "cadreader/entry/CallState.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/RecordLine.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CadReaderTest::CrLfText;
using CadReaderTest::Points;
using CadReaderTest::ReadFixture;
using CadReaderTest::ReaderRun;
using CadReaderTest::RunReader;
using CadReaderTest::WithCrLf;

namespace {

// The driver prints this line before it looks for the net section, so a refused file shows it too,
// with the error text after it.
constexpr char kMentorImporting[] = "MENTOR GRAPHICS   file importing...\n";

// The bytes go in unchanged, so each caller decides on the line ends.
ReaderRun ConvertMentor(const std::string& bytes) { return RunReader("MENTOR", "BOARD.FIL", bytes); }

// A neutral file: the header lines, the line that starts the net section,
// then the lines given.
std::string MentorFile(const std::vector<std::string>& header, const std::vector<std::string>& body) {
    // Unit lines belong in the header, before the net section starts. No closing hashes are added;
    // a test that needs the section to end puts them into the body.
    return CrLfText({"BOARD DEMO"}) + CrLfText(header) + CrLfText({"NETS INFORMATION"}) + CrLfText(body);
}

class MentorReader : public ::testing::Test {
protected:
    // The driver keeps its state outside the call, as the record count shows, so each test starts
    // from a reset one. Runs that follow each other within one test are not reset here.
    void SetUp() override { QzRdCad::ResetCallState(); }
};

// The parameter is the name that an input, .fil, and its hand-written result, .expected, have in
// common.
class MentorFixtures : public ::testing::TestWithParam<const char*> {};

TEST_P(MentorFixtures, GiveTheLinesWrittenBesideThemWithEitherLineEnd) {
    const std::string name = GetParam();
    const std::string lf = ReadFixture(name + ".fil");
    // A carriage return in the fixture would turn the first of the two runs into another CR LF
    // run, and plain LF would go untested.
    ASSERT_EQ(lf.find('\r'), std::string::npos) << "the fixture is kept with LF line ends";
    // The output has CR LF line ends whichever kind the input has, so one expected text serves
    // both runs.
    const std::string expected = WithCrLf(ReadFixture(name + ".expected"));
    for (const std::string& bytes : {lf, WithCrLf(lf)}) {
        const ReaderRun run = ConvertMentor(bytes);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.console, kMentorImporting);
        EXPECT_EQ(run.text, expected);
        EXPECT_EQ(QzRdCad::ImportRecordCount, 9);
    }
}

INSTANTIATE_TEST_SUITE_P(Mentor, MentorFixtures, ::testing::Values("mentor-mm", "mentor-inch"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // A test name may not contain a hyphen, so mentor-mm becomes
                             // mentormm.
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(MentorReader, TheUnitLineChoosesTheUnitAndMillimetresAreTheDefault) {
    const struct {
        std::vector<std::string> header;
        const char* x;
    } cases[] = {
        {{}, "100.0"},
        {{"UNITS INCH"}, "2540.0"},
        {{"units inch"}, "2540.0"},
        {{"UNIT MM"}, "100.0"},
        {{"UNIT MILIMETER"}, "100.0"},
        {{"UNITS MILS"}, "2.5"},
        {{"UNITS INCH", "UNITS MILS"}, "2.5"},
        {{"INCH"}, "100.0"},
    };
    for (const auto& c : cases) {
        // The same 2.54 is read in each unit and written in mils with one decimal: 100.0 from
        // millimetres, 2540.0 from inches and 2.5 from mils. The last unit line wins, case does
        // not matter, and a line with INCH alone is not a unit line.
        const ReaderRun run = ConvertMentor(MentorFile(c.header, {"NET A", "N_PIN U1-1 2.54 2.54 PAD 1"}));
        // This one is fatal because the next line reads the first record.
        ASSERT_EQ(run.records.size(), 1u) << ::testing::PrintToString(c.header);
        EXPECT_EQ(run.records[0].at(0), c.x) << ::testing::PrintToString(c.header);
    }
}

// The layer is the fifth word after the line's first, whether or not a name comes before the
// numbers: N_VIA 7.62 5.08 D20 4 1 takes the 1, not the 4. A VIA between name and numbers is
// skipped and moves it on by one. In these cases 1, 2 and a word give layer 0, and 3, 4 and 12
// give layer 1. Names are cut to 19 characters. A line without its layer word, or with both
// coordinates 0, writes nothing.
TEST_F(MentorReader, TheTokenWalkReadsPinsViasAndLayers) {
    const struct {
        const char* line;
        const char* expected;   // "X Y net layer name contents", or "" for no record
    } cases[] = {
        {"N_PIN U1-1 2.54 5.08 PAD 2 SIGNAL", "100.0 200.0 1 0 U1-1 A"},
        {"N_PIN U1-1 2.54 5.08 PAD 3", "100.0 200.0 1 1 U1-1 A"},
        {"N_PIN U1-1 2.54 5.08 PAD 12", "100.0 200.0 1 1 U1-1 A"},
        {"N_PIN U1-1 2.54 5.08 PAD TOP", "100.0 200.0 1 0 U1-1 A"},
        {"N_PIN U1-1 2.54\t5.08  PAD 3", "100.0 200.0 1 1 U1-1 A"},
        {"N_PIN J1-2 VIA 25.4 2.54 PAD 3", "1000.0 100.0 1 1 J1-2 A"},
        {"N_VIA 7.62 5.08 D20 X 4", "300.0 200.0 1 1 VIA A"},
        {"N_VIA 7.62 5.08 D20 4 1", "300.0 200.0 1 0 VIA A"},
        {"N_VIA VIA1 7.62 5.08 D20 4", "300.0 200.0 1 1 VIA A"},
        {"N_ 5.08 -2.54 A B 3", "200.0 -100.0 1 1 VIA A"},
        {"N_ R1-2 5.08 2.54 PAD 3", "200.0 100.0 1 1 R1-2 A"},
        {"N_PIN ABCDEFGHIJKLMNOPQRSTUVWXYZ 2.54 5.08 PAD 3", "100.0 200.0 1 1 ABCDEFGHIJKLMNOPQRS A"},
        {"N_PIN U1-1 2.54 5.08 PAD", ""},
        {"N_VIA 7.62 5.08 D20 X", ""},
        {"N_PIN U1-1 0 0 PAD 3", ""},
        {"N_PIN U1-1 0 5.08 PAD 3", "0.0 200.0 1 1 U1-1 A"},
        {"X_PIN U1-1 2.54 5.08 PAD 3", ""},
        {"N_PIN U1-1 2.54 5.08", ""},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertMentor(MentorFile({}, {"NET A", c.line}));
        // A line that gives no record does not make the import fail; the file still counts as
        // read.
        ASSERT_EQ(run.result, 1) << c.line;
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(Points(run), expected) << c.line;
    }
}

// Nets are numbered when their first point is written, not when their line is read. That is why
// CLK gets its number 1 back when it returns, and why A, whose first point lies at 0, 0, comes
// after B. Points without a net name show ==== and do not share a number.
TEST_F(MentorReader, NetLinesNameTheNetOfThePointsUnderThem) {
    const struct {
        const char* name;
        std::vector<std::string> body;
        std::vector<std::string> expected;
    } cases[] = {
        {"a leading slash is dropped",
         {"NET /CLK", "N_PIN U1-1 2.54 2.54 P 1", "  NET   GND  EXTRA", "N_PIN U1-2 2.54 2.54 P 1",
          "NET /CLK", "N_PIN U1-3 2.54 2.54 P 1"},
         {"100.0 100.0 1 0 U1-1 CLK", "100.0 100.0 2 0 U1-2 GND", "100.0 100.0 1 0 U1-3 CLK"}},
        {"names are cut to 31 characters",
         {"NET ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "N_PIN U1-1 2.54 2.54 P 1"},
         {"100.0 100.0 1 0 U1-1 ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"}},
        {"a net line without a name gives each point a net of its own",
         {"NET A", "N_PIN U1-1 2.54 2.54 P 1", "NET ", "N_PIN U1-2 2.54 2.54 P 1", "N_PIN U1-3 2.54 2.54 P 1"},
         {"100.0 100.0 1 0 U1-1 A", "100.0 100.0 2 0 U1-2 ====", "100.0 100.0 3 0 U1-3 ===="}},
        {"a point at 0, 0 numbers no net",
         {"NET A", "N_PIN U1-1 0 0 P 1", "NET B", "N_PIN U1-2 2.54 2.54 P 1", "NET A", "N_PIN U1-3 2.54 2.54 P 1"},
         {"100.0 100.0 1 0 U1-2 B", "100.0 100.0 2 0 U1-3 A"}},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertMentor(MentorFile({}, c.body));
        EXPECT_EQ(run.result, 1) << c.name;
        EXPECT_EQ(Points(run), c.expected) << c.name;
    }
}

TEST_F(MentorReader, HashesEndTheNetSectionOnlyOnceARecordWasWritten) {
    // The first row of hashes comes before any record and is passed over; the second, after U1-1,
    // ends the section. The pin of net B is then ignored, and the unconnected U2-1 at 1.27 mm, 50
    // mils, takes the next net number, 2.
    const ReaderRun run = ConvertMentor(MentorFile(
        {}, {"#####", "NET A", "N_PIN U1-1 2.54 2.54 P 1", "##########", "NET B", "N_PIN U1-2 5.08 2.54 P 1",
             "C_PIN U2-1 1.27 1.27 P NONE"}));
    EXPECT_EQ(Points(run), (std::vector<std::string>{"100.0 100.0 1 0 U1-1 A", "50.0 50.0 2 0 U2-1 ===="}))
        << "after the section only unconnected component pins are read";
}

// Nets N1, N2, ... of a pin each, one of them under another name.
std::string NetSection(int nets, int renamed, const std::string& name) {
    std::vector<std::string> body;
    for (int n = 1; n <= nets; ++n) {
        // Counting starts at 1, so a renamed of 0 leaves every net its own name.
        body.push_back("NET " + (n == renamed ? name : "N" + std::to_string(n)));
        body.push_back("N_PIN U" + std::to_string(n) + "-1 2.54 2.54 PAD 1");
    }
    // The hashes end the section, so that component lines appended after it are read as such.
    body.push_back("#####");
    return CrLfText(body);
}

TEST_F(MentorReader, UnconnectedPinsGetANetNamedAfterTheNumberBeforeThem) {
    // Three of these pins should give a record: U90-1, U90-3 and U90-6, the last written in lower
    // case behind blanks and with only one coordinate at 0. U90-2 is on net N57, U90-4 lies at 0,
    // 0 and U90-5 breaks off after its first coordinate.
    const std::string components = CrLfText({"COMPONENTS", "C_PIN U90-1 1.27 2.54 PAD NONE",
                                          "C_PIN U90-2 1.27 2.54 PAD N57", "C_PART U90 DIP8 1 2 NONE",
                                          "C_PIN U90-3 3.81 2.54 PAD 3 NONE", "C_PIN U90-4 0 0 PAD 3 NONE",
                                          "C_PIN U90-5 3.81", "  c_pin u90-6 3.81 0 pad 4 none"});
    const std::string file = CrLfText({"BOARD DEMO", "NETS INFORMATION"});
    ReaderRun run = ConvertMentor(file + NetSection(57, 0, "") + components);
    ASSERT_EQ(run.result, 1);
    // XN00058, then XN00059 after it, then XN00060: connected pins, part
    // lines, points at 0, 0 and cut lines write nothing.
    std::vector<std::string> points = Points(run);
    // The net section writes one point for each of its 57 nets. They come first and are dropped,
    // which leaves the component pins.
    points.erase(points.begin(), points.begin() + 57);
    EXPECT_EQ(points, (std::vector<std::string>{"50.0 100.0 58 0 U90-1 ====", "150.0 100.0 59 1 U90-3 ====",
                                                "150.0 0.0 60 1 U90-6 ===="}));

    // Net 56 named XN00058: the first unconnected pin joins it by name.
    run = ConvertMentor(file + NetSection(57, 56, "XN00058") + components);
    points = Points(run);
    points.erase(points.begin(), points.begin() + 57);
    // U90-1 takes number 56 from the net it joins and uses up no new one, so the two pins after it
    // get 58 and 59, one less than in the first run. The net field shows ==== even for the joined
    // pin.
    EXPECT_EQ(points, (std::vector<std::string>{"50.0 100.0 56 0 U90-1 ====", "150.0 100.0 58 1 U90-3 ====",
                                                "150.0 0.0 59 1 U90-6 ===="}));
}

TEST_F(MentorReader, AFileWithoutItsNetSectionIsRefused) {
    // The first file has everything but the line that starts the section, the second spreads its
    // two words over two lines, and the third is empty. The words must stand together on one line
    // to be found.
    for (const std::string& bytes : {CrLfText({"BOARD DEMO", "UNITS MM", "NET A", "N_PIN U1-1 2.54 2.54 PAD 1"}),
                                     CrLfText({"NETS", "INFORMATION"}), std::string()}) {
        const ReaderRun run = ConvertMentor(bytes);
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.console, std::string(kMentorImporting) + "Incorrect Format!! Search ==>\nNETS INFORMATION\n");
        EXPECT_FALSE(run.written) << "no output is left behind";
    }
}

TEST(ReaderTokens, IsNotNumericTokenTellsNumbersFromNames) {
    // The result is -1 without a word, 0 for a number and 1 for anything else, judged by the first
    // word only: 12.5 U1 is a number. Only the characters count, not their order, so +1-2.3 and a
    // lone minus pass as numbers, while the comma in 1,5 does not.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"", -1},       {" \t ", -1},     {"12.5 U1", 0}, {"+1-2.3\tX", 0}, {"  7", 0},
        {"1A 2", 1},    {"U1-1 2.54", 1}, {"VIA", 1},     {"-", 0},         {"1,5", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(QzRdCad::IsNotNumericToken(c.text), c.expected) << '"' << c.text << '"';
    // The letter is the 140th character here and goes unseen; in the next line it is the 139th and
    // still counts.
    EXPECT_EQ(QzRdCad::IsNotNumericToken(std::string(139, '1') + "A"), 0) << "only 139 characters are looked at";
    EXPECT_EQ(QzRdCad::IsNotNumericToken(std::string(138, '1') + "A"), 1);
}

}  // namespace
