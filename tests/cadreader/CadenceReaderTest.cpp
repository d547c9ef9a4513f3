// The CADENCE reader through the import driver: the hand-made export of
// fixtures/ in inches and in millimetres, with either line end, against the
// lines written by hand beside them; then small files for the units, the
// fields, the sides and shapes, the test point records and the nets.
#include "cadreader/entry/CallState.h"
#include "cadreader/import/RecordLine.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CadReaderTest::CrLfText;
using CadReaderTest::FieldOf;
using CadReaderTest::ReadFixture;
using CadReaderTest::ReaderRun;
using CadReaderTest::RecordFields;
using CadReaderTest::RunImport;
using CadReaderTest::RunReader;
using CadReaderTest::WithCrLf;

namespace {

// Compared with the whole console text, so the blanks and the single line end count.
constexpr char kCadenceImporting[] = "CADENCE   file importing...\n";

ReaderRun ConvertCadence(const std::string& bytes) { return RunReader("CADENCE", "BOARD.ICT", bytes); }

// "X Y net layer name contents shape" of every record.
std::vector<std::string> PointsWithShape(const ReaderRun& run) {
    // Record fields 2 and 3 are left out; at() throws on a record too short to have field 8.
    std::vector<std::string> points;
    for (const RecordFields& r : run.records)
        points.push_back(r.at(0) + " " + r.at(1) + " " + r.at(4) + " " + r.at(5) + " " + r.at(6) + " " + r.at(7) +
                         " " + r.at(8));
    return points;
}

// A pin line: net, reference, field 6, field 7, pin, X, Y, test point mark,
// first and last layer in their fields, the others filled.
std::string Pin(const std::string& net, const std::string& reference, const std::string& second,
                const std::string& contents, const std::string& pin, const std::string& x, const std::string& y,
                const std::string& mark, const std::string& first, const std::string& last) {
    // Fields are counted from 0 at the S, and each filler digit is its own field number: the net
    // is field 1, the reference 4, the pin 10, X and Y 11 and 12, the mark 15, the layers 16 and
    // 17.
    return "S!" + net + "!2!3!" + reference + "!5!" + second + "!" + contents + "!8!9!" + pin + "!" + x + "!" + y +
           "!13!14!" + mark + "!" + first + "!" + last + "!";
}

class CadenceReader : public ::testing::Test {
protected:
    // The import keeps its state in globals such as ImportRecordCount, so a test must not start
    // with what an earlier one left.
    void SetUp() override { QzRdCad::ResetCallState(); }
};

class CadenceFixtures : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QzRdCad::ResetCallState(); }
};

TEST_P(CadenceFixtures, GiveTheLinesWrittenBesideThemWithEitherLineEnd) {
    const std::string lf = ReadFixture(std::string(GetParam()) + ".ict");
    // With CRs already in the fixture, the two passes below would no longer stand for the two line
    // ends.
    ASSERT_EQ(lf.find('\r'), std::string::npos) << "the fixture is kept with LF line ends";
    // The output has CR LF line ends whichever line end the input had, so one expected text serves
    // both passes.
    const std::string expected = WithCrLf(ReadFixture("cadence.expected"));
    for (const std::string& bytes : {lf, WithCrLf(lf)}) {
        const ReaderRun run = ConvertCadence(bytes);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.console, kCadenceImporting);
        EXPECT_EQ(run.text, expected);
        // Checked after both passes: the second import counts from the start again and does not
        // reach 26.
        EXPECT_EQ(QzRdCad::ImportRecordCount, 13);
    }
}

// The same board in inches and in millimetres.
INSTANTIATE_TEST_SUITE_P(Cadence, CadenceFixtures, ::testing::Values("cadence-inch", "cadence-mm"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest does not accept a hyphen in a parameter name, so
                             // "cadence-inch" becomes "cadenceinch".
                             std::erase(name, '-');
                             return name;
                         });

// Coordinates come out in mils with one decimal. X 2.54 gives 2540.0 from inches (times 1000),
// 100.0 from millimetres (divided by 0.0254) and 2.5 when no unit is named; Y 1.5 gives 59.1 from
// millimetres. A unit holds for the pins after its line until the next J! line, and one without a
// unit word goes back to mils, as the last case shows.
TEST_F(CadenceReader, JobLinesChooseTheUnit) {
    const std::string pin = Pin("N", "U1", "", "", "1", "2.54", "1.5", "", "TOP", "TOP");
    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> xy;
    } cases[] = {
        {{pin}, {"2.5 1.5"}},
        {{"J!B!INCH!", pin}, {"2540.0 1500.0"}},
        {{"J!B!MM!", pin}, {"100.0 59.1"}},
        {{"j!b!milimeter!", pin}, {"100.0 59.1"}},
        {{"J!B!MILS!", pin}, {"2.5 1.5"}},
        // The unit word must follow a mark, and only J! lines name it.
        {{"J!B INCH!", pin}, {"2.5 1.5"}},
        {{"X!B!INCH!", pin}, {"2.5 1.5"}},
        {{"J!B!INCH!", pin, "J!B!MM!", pin, "J!B!", pin}, {"2540.0 1500.0", "100.0 59.1", "2.5 1.5"}},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertCadence(CrLfText(c.lines));
        std::vector<std::string> xy;
        for (const RecordFields& r : run.records) xy.push_back(r.at(0) + " " + r.at(1));
        EXPECT_EQ(xy, c.xy) << ::testing::PrintToString(c.lines);
    }
}

// The first layer decides the side, 0 for top and 1 for bottom. A first layer that is filled but
// names neither side hands the choice to the last layer, so INNER with BOT gives 1, while an empty
// first layer stays 0 even with BOTTOM last. The shape is 0 when both layers are the same and 2
// when they differ. Contents come from field 7, then field 6, then "====".
TEST_F(CadenceReader, PinLinesGiveNameContentsSideAndShape) {
    // The case using this passes 65 characters in field 7, these 62 and XYZ, and expects the 62
    // back.
    const std::string long62(62, 'L');
    // The name is reference, dot and pin, cut as one text: CONNECTOR1234567 has 16 characters, so
    // 19 leave room for the dot and A1 of pin A12. Without a pin the dot goes too. A blank inside
    // the contents becomes an underscore. A pin line must begin with S! after any leading blanks,
    // name a reference and hold at least 15 marks.
    const struct {
        std::string line;
        std::vector<std::string> expected;
    } cases[] = {
        {Pin("GND", "U1", "SO14", "74HC00", "7", "100", "200", "", "TOP", "TOP"), {"100.0 200.0 1 0 U1.7 74HC00 0"}},
        {Pin("GND", "U1", "SO14", "74HC00", "7", "100", "200", "", "TOP", "BOTTOM"),
         {"100.0 200.0 1 0 U1.7 74HC00 2"}},
        {Pin("GND", "U1", "SO14", "74HC00", "7", "100", "200", "", "BOTTOM", "BOTTOM"),
         {"100.0 200.0 1 1 U1.7 74HC00 0"}},
        {Pin("GND", "U1", "SO14", "", "7", "100", "200", "", "INNER", "BOT"), {"100.0 200.0 1 1 U1.7 SO14 2"}},
        {Pin("GND", "U1", "SO14", "", "7", "100", "200", "", "INNER", "TOP"), {"100.0 200.0 1 0 U1.7 SO14 2"}},
        {Pin("GND", "U1", "SO14", "", "7", "100", "200", "", "INNER", "MID"), {"100.0 200.0 1 0 U1.7 SO14 2"}},
        {Pin("GND", "U1", "SO14", "", "7", "100", "200", "", "", "BOTTOM"), {"100.0 200.0 1 0 U1.7 SO14 2"}},
        {Pin("GND", "U1", "", "", "7", "100", "200", "", "", ""), {"100.0 200.0 1 0 U1.7 ==== 0"}},
        {Pin("GND", "U1", "", "", "", "100", "200", "", "TOP", "TOP"), {"100.0 200.0 1 0 U1 ==== 0"}},
        // Names are cut to 19; field 6 too, field 7 is kept whole.
        {Pin("GND", "CONNECTOR1234567", "SECONDCONTENTS12345678", "", "A12", "1", "2", "", "TOP", "TOP"),
         {"1.0 2.0 1 0 CONNECTOR1234567.A1 SECONDCONTENTS12345 0"}},
        {Pin("GND", "J1", "", long62 + "XYZ", "1", "1", "2", "", "TOP", "TOP"),
         {"1.0 2.0 1 0 J1.1 " + long62 + " 0"}},
        {Pin("GND", "R1", "", "10K 5%", "1", "1", "2", "", "TOP", "TOP"), {"1.0 2.0 1 0 R1.1 10K_5% 0"}},
        // Lower case is upper-cased; leading blanks are dropped.
        {" \t" + Pin("gnd", "r1", "", "10k", "a", "1", "2", "", "bot", "bot"), {"1.0 2.0 1 1 R1.A 10K 0"}},
        // A pin of 15 marks: fields 16 and 17 are empty.
        {"S!GND!2!3!U1!5!6!V!8!9!1!100!200!13!14!TP", {"100.0 200.0 1 0 U1.1 V 0"}},
        // Lines that are no pins.
        {"S!GND!2!3!U1!5!6!V!8!9!1!100!200!13!14", {}},
        {Pin("GND", "", "SO14", "74HC00", "7", "100", "200", "T1", "TOP", "TOP"), {}},
        {"X" + Pin("GND", "U1", "SO14", "74HC00", "7", "100", "200", "", "TOP", "TOP"), {}},
        {"S" + Pin("GND", "U1", "SO14", "74HC00", "7", "100", "200", "", "TOP", "TOP").substr(2), {}},
    };
    for (const auto& c : cases) {
        // Each line is a file of its own, so the net number in the expected text is 1 throughout.
        const ReaderRun run = ConvertCadence(CrLfText({c.line}));
        // A file without a single pin still converts with result 1; such lines are skipped, not
        // treated as errors.
        ASSERT_EQ(run.result, 1) << c.line;
        EXPECT_EQ(PointsWithShape(run), c.expected) << c.line;
    }
}

// The extra record follows its pin and repeats the position and net, but lies on layer 1 with
// shape 0 and contents "====". It needs a mark containing BOT, in either case, and a pin on the
// top side. Marks 2 and 3 use up their numbers without a record, so the next one is TP4, not TP2.
TEST_F(CadenceReader, TopPinsProbedFromTheBottomGetATestPointRecordNumberedByEveryMark) {
    const ReaderRun run = ConvertCadence(CrLfText({
        Pin("A", "U1", "", "V", "1", "10", "20", "T BOT", "TOP", "BOTTOM"),   // mark 1
        Pin("B", "U1", "", "V", "2", "30", "40", "", "TOP", "BOTTOM"),
        Pin("B", "U2", "", "V", "1", "50", "60", "TOP", "TOP", "TOP"),         // mark 2, probed from the top
        Pin("C", "U3", "", "V", "1", "70", "80", "BOT", "BOTTOM", "BOTTOM"),   // mark 3, a bottom pin
        Pin("C", "", "", "V", "1", "70", "80", "BOT", "TOP", "TOP"),           // no pin: no mark counted
        Pin("C", "U4", "", "V", "1", "90", "99", "bottom", "top", "top"),      // mark 4
    }));
    EXPECT_EQ(PointsWithShape(run), (std::vector<std::string>{
                               "10.0 20.0 1 0 U1.1 V 2",
                               "10.0 20.0 1 1 TP1 ==== 0",
                               "30.0 40.0 2 0 U1.2 V 2",
                               "50.0 60.0 2 0 U2.1 V 0",
                               "70.0 80.0 3 1 U3.1 V 0",
                               "90.0 99.0 3 0 U4.1 V 0",
                               "90.0 99.0 3 1 TP4 ==== 0",
                           }));
    // Five pins, since the line without a reference is dropped, and two test point records.
    EXPECT_EQ(QzRdCad::ImportRecordCount, 7);
}

TEST_F(CadenceReader, NetsAreNumberedByTheirWholeNames) {
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";
    // The two names differ only in their 40th character, so a comparison that stopped sooner would
    // give both nets one number.
    const std::string otherForty = forty.substr(0, 39) + "E";
    const ReaderRun run = ConvertCadence(CrLfText({
        Pin(forty, "U1", "", "V", "1", "1", "1", "", "", ""),
        Pin(otherForty, "U1", "", "V", "2", "1", "1", "", "", ""),
        Pin("gnd", "U1", "", "V", "3", "1", "1", "", "", ""),
        Pin("", "U1", "", "V", "4", "1", "1", "", "", ""),
        Pin("", "U1", "", "V", "5", "1", "1", "", "", ""),
        Pin(forty, "U1", "", "V", "6", "1", "1", "", "", ""),
        Pin("GND", "U1", "", "V", "7", "1", "1", "", "", ""),
    }));
    // Numbers follow first appearance, and case does not matter: gnd takes 3 and GND finds it
    // again. The two empty nets take 4 and 5, one for each pin.
    EXPECT_EQ(FieldOf(run.records, 4), (std::vector<std::string>{"1", "2", "3", "4", "5", "1", "3"}))
        << "an empty net is one of its own";
}

// The pin text has 45 characters. The first line adds 152 X's and, with CR and LF, fills one piece
// of 199 exactly. The second has 245 characters before its line end, so its first piece holds the
// whole pin and the next one starts among the X's. The filler stands after the last mark and
// changes no field that is read.
TEST_F(CadenceReader, LongLinesArriveInPiecesOf199Characters) {
    const std::string pin = Pin("GND", "U1", "", "V", "1", "10", "20", "", "TOP", "TOP");
    const ReaderRun run =
        ConvertCadence(CrLfText({pin + std::string(199 - pin.size() - 2, 'X'), pin + std::string(200, 'X')}));
    EXPECT_EQ(FieldOf(run.records, 6), (std::vector<std::string>{"U1.1", "U1.1"}))
        << "the rest of a long line is no pin";
}

TEST_F(CadenceReader, AnInputThatCannotBeReadFails) {
    // RunImport is given the path directly, as no input file is to be there; the result is 0 where
    // a conversion gives 1, and no output is written.
    const ReaderRun run = RunImport({"CADENCE", "C:\\IMPORT\\NONE.ICT"});
    EXPECT_EQ(run.result, 0);
    EXPECT_FALSE(run.written);
}

}  // namespace
