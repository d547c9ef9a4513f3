// The PADS reader through the import driver: hand-made design files beside
// the lines they must give, and small files for the header, the signal
// section's groups, the layer rules, the part pass and the removal of twins.
#include "cadreader/import/CadImport.h"
#include "cadreader/import/PadsRecords.h"
#include "cadreader/import/RecordLine.h"
#include "platform/system/files/Paths.h"
#include "tests/cadreader/IpcFixture.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using CadReaderTest::FieldOf;
using CadReaderTest::ReadFixture;
using CadReaderTest::ReadRecordLines;
using CadReaderTest::ReaderRun;
namespace RecordField = CadReaderTest::RecordField;
using CadReaderTest::RecordFields;
using CadReaderTest::RunReader;
using CadReaderTest::WithCrLf;
using CadReaderTest::WriteImportFile;
using CadReaderTest::kImportOutput;

namespace {

ReaderRun Convert(const std::string& bytes) { return RunReader("PADS", "BOARD.ASC", bytes); }

// The records a conversion that succeeded wrote, split into their fields.
std::vector<RecordFields> Records(const std::string& bytes) {
    const ReaderRun c = Convert(bytes);
    // EXPECT is used because a fatal ASSERT returns without a value and does not compile in a
    // function that returns one. A failed conversion gives an empty list, so a caller has to check
    // the size before it indexes.
    EXPECT_EQ(c.result, 1) << c.console;
    if (c.result != 1) return {};
    return c.records;
}

// A design file: the header lines, the three lines that name the signal
// section's columns, and the signal lines.
constexpr char kMilsFormat[] = "!PADS-POWERPCB-V3.0-MILS! DESIGN DATABASE ASCII FILE 1.0";

std::string PadsFile(const std::vector<std::string>& header, const std::vector<std::string>& signals,
                     const std::string& format = kMilsFormat) {
    std::string file = format + "\r\n";
    for (const std::string& line : header) file += line + "\r\n";
    // AFileWithoutTheColumnLineIsRefused looks for REFNM.PIN REFNM.PIN and XLOC YLOC in this text;
    // if the wording changed, its find would give npos and its replace would throw out_of_range.
    file += "*REMARK* *SIGNAL* SIGNAME SIGFLAG\r\n*REMARK* REFNM.PIN REFNM.PIN FLAGS\r\n"
            "*REMARK* XLOC YLOC LAYER SEGMENTWIDTH FLAGS\r\n";
    for (const std::string& line : signals) file += line + "\r\n";
    return file;
}

// A PADS-PERFORM file with a part section of the part lines given.
std::string PerformFile(const std::vector<std::string>& parts, const std::vector<std::string>& signals) {
    // PadsFile still puts the POWERPCB format line first, so the PERFORM mark is the second line
    // of the file. The reader accepts it there.
    std::vector<std::string> header = {"!PADS-PERFORM-V4.0-MILS!", "UNITS 0", "*PART*       ITEMS",
                                       "*REMARK* REFNM PTYPENM X Y ORI GLUE MIRROR"};
    // The part lines go in last, directly before the column lines of PadsFile. The *REMARK* that
    // starts those ends the part section, because a word beginning with * stops the part lines.
    header.insert(header.end(), parts.begin(), parts.end());
    return PadsFile(header, signals);
}

class PadsFixtures : public ::testing::TestWithParam<const char*> {};

TEST_P(PadsFixtures, GiveTheLinesWrittenBesideThemWithEitherLineEnd) {
    const std::string name = GetParam();
    const std::string lf = ReadFixture(name + ".asc");
    // With a CR in the fixture the first pass of the loop would not be a run on LF line ends, and
    // those would go untested.
    ASSERT_EQ(lf.find('\r'), std::string::npos) << "the fixture is kept with LF line ends";
    const std::string expected = WithCrLf(ReadFixture(name + ".expected"));
    for (const std::string& bytes : {lf, WithCrLf(lf)}) {
        const ReaderRun c = Convert(bytes);
        EXPECT_EQ(c.result, 1);
        EXPECT_EQ(c.console, "PADS  file importing...\n");
        EXPECT_EQ(c.text, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Pads, PadsFixtures,
                         ::testing::Values("pads-mils", "pads-inch", "pads-perform", "pads-perform-single"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // gtest takes letters, digits and underscores in a parameter name, so
                             // the hyphens go: pads-perform-single becomes padsperformsingle.
                             std::erase(name, '-');
                             return name;
                         });

TEST(PadsReader, CountsThePointsCollectedBeforeTwinsGo) {
    EXPECT_EQ(Convert(ReadFixture("pads-mils.asc")).result, 1);
    // The global holds the count of the last conversion, so it is checked before the next Convert.
    // This board has no twins: the same seven are written.
    EXPECT_EQ(QzRdCad::ImportRecordCount, 7);
    EXPECT_EQ(Convert(ReadFixture("pads-perform.asc")).result, 1);
    EXPECT_EQ(QzRdCad::ImportRecordCount, 8) << "eight points collected, six written";
}

TEST(PadsReader, AFileWithoutTheColumnLineIsRefused) {
    const std::string noXloc = ReadFixture("pads-no-xloc.asc");
    const std::string file = PadsFile({}, {"*SIGNAL* N1 0", "U1.1 U2.1 0", "1 1 1"});
    // The text replaced is 19 characters long, and XLOC YLOC on the next line is 9; a wrong length
    // would spoil the neighbouring words too.
    const std::string noRefnm = std::string(file).replace(file.find("REFNM.PIN REFNM.PIN"), 19, "REFNM PIN");
    // The column words are matched in capitals, unlike the UNITS and MAXIMUMLAYER keywords, which
    // are also read from lower-case header lines.
    const std::string lowerCase = std::string(file).replace(file.find("XLOC YLOC"), 9, "xloc yloc");
    for (const std::string& bytes : {noXloc, WithCrLf(noXloc), noRefnm, lowerCase, std::string("*SIGNAL* GND\r\n")}) {
        const ReaderRun c = Convert(bytes);
        EXPECT_EQ(c.result, 0);
        EXPECT_EQ(c.console, "PADS  file importing...\nData format notmatched!!\n");
        EXPECT_FALSE(c.written) << "no output is left behind";
    }
}

TEST(PadsReader, UnitsComeFromTheFirstDigitAfterTheKeyword) {
    // The point is at 3 2. Unit 2 gives 3 x 1000 = 3000.0 mils, unit 1 gives 3 / 0.0254 = 118.1,
    // unit 3 gives 0.03 / 0.0254 = 1.2 and unit 4 gives 3 x 0.1 = 0.3. Unit 5 gives 0.03, which
    // one decimal shows as 0.0. The digit 8 sets mils even after an inch line.
    const struct {
        const char* name;
        std::vector<std::string> header;
        const char* x;
        const char* y;
    } cases[] = {
        {"no units: mils", {}, "3.0", "2.0"},
        {"2: inch", {"UNITS 2"}, "3000.0", "2000.0"},
        {"0 after blanks and tabs: mils", {"UNITS  \t 0"}, "3.0", "2.0"},
        {"1: millimetres", {"UNITS 1"}, "118.1", "78.7"},
        {"3: 0.01 mm", {"UNITS 3"}, "1.2", "0.8"},
        {"4: 0.0001 inch", {"UNITS 4"}, "0.3", "0.2"},
        {"5: 0.01 mil", {"UNITS 5"}, "0.0", "0.0"},
        {"8: mils", {"UNITS 2", "UNITS 8"}, "3.0", "2.0"},
        {"only the one digit is read", {"UNITS 21"}, "3000.0", "2000.0"},
        {"lower case is upper-cased", {"  units 2"}, "3000.0", "2000.0"},
        {"a remark sets nothing", {"*REMARK* UNITS 2"}, "3.0", "2.0"},
        {"no digit leaves the unit", {"UNITS 2", "UNITS INCHES"}, "3000.0", "2000.0"},
        {"the last units line counts", {"UNITS 2", "UNITS 0"}, "3.0", "2.0"},
    };
    for (const auto& c : cases) {
        // One coordinate line places the first pin of the pair and leaves the second without a
        // place, so the file gives one record.
        const auto records = Records(PadsFile(c.header, {"*SIGNAL* N1 0", "U1.1 U2.1 0", "3 2 1"}));
        ASSERT_EQ(records.size(), 1u) << c.name;
        EXPECT_EQ(records[0][RecordField::X], c.x) << c.name;
        EXPECT_EQ(records[0][RecordField::Y], c.y) << c.name;
    }
}

TEST(PadsReader, DecimalCoordinatesAreReadWhole) {
    // Unit 2 multiplies by 1000, so 1.5 becomes 1500.0 and +2.0005 becomes 2000.5. A leading plus
    // and a point without decimals, as in 7., are accepted.
    const auto records = Records(PadsFile({"UNITS 2"}, {"*SIGNAL* N1 0", "U1.1 U2.1 0", "1.5 -0.25 1", "X Y 2",
                                                        "U3.1 U4.1 0", "+2.0005 7. 1", "2 0 0"}));
    EXPECT_EQ(FieldOf(records, RecordField::X), (std::vector<std::string>{"1500.0", "0.0", "2000.5", "2000.0"}));
    EXPECT_EQ(FieldOf(records, RecordField::Y), (std::vector<std::string>{"-250.0", "0.0", "7000.0", "0.0"}))
        << "a coordinate word that is no number reads as 0";
}

TEST(PadsReader, ThePairsFirstAndLastCoordinateLinesPlaceItsPins) {
    // The middle vertex 150 200 gives no record. The second pair has one vertex, which goes to
    // U1.5; C1.3 has no place and is not written.
    const auto records = Records(PadsFile({}, {"*SIGNAL* GND 0", "U1.4 C1.2 0", "100 200 1 12 0", "150 200 1 12 0",
                                               "180 240 1 12 0", "U1.5 C1.3 0", "300 400 1 12 0"}));
    EXPECT_EQ(FieldOf(records, RecordField::Name), (std::vector<std::string>{"U1.4", "C1.2", "U1.5"}));
    EXPECT_EQ(FieldOf(records, RecordField::X), (std::vector<std::string>{"100.0", "180.0", "300.0"}));
    EXPECT_EQ(FieldOf(records, RecordField::Contents), (std::vector<std::string>{"GND", "GND", "GND"}));
}

// A PADS Layout export as its maker writes it: BASIC units (38,100 to the
// mil) beside a UNITS line that says millimetres, pin pairs of two words on
// their own lines, and routes that end on a pad on layer 65.
TEST(PadsReader, ALayoutExportPutsEveryPinWhereTheFileDoes) {
    const std::string lf = ReadFixture("pads-layout-basic.asc");
    for (const std::string& bytes : {lf, WithCrLf(lf)}) {
        const ReaderRun c = Convert(bytes);
        ASSERT_EQ(c.result, 1) << c.console;
        // X Y net layer name contents
        EXPECT_EQ(Points(c), (std::vector<std::string>{
                                 "-147.3 -30.0 1 0 C1.1 $$$16306",   // the first vertex after the pair
                                 "152.7 -30.0 1 0 C2.1 $$$16306",    // 65 after a vertex on layer 1
                                 "100.0 100.0 2 0 VIA GND",
                                 "50.0 100.0 2 1 U1.4 GND",          // the maximum layer
                                 "200.0 200.0 2 0 R1.2 GND",
                                 "300.0 0.0 2 1 U1.5 GND",           // a pair line of three words
                                 "400.0 -100.0 2 1 J1.1 GND",        // 65 after a vertex on layer 2
                             }));
    }
}

TEST(PadsReader, BasicUnitsComeFromTheFormatLineWhateverTheUnitsLineSays) {
    // The same point is read in each row: in BASIC units 114300 / 38100 = 3.0 and 76200 / 38100 =
    // 2.0. Where the first line says MILS, UNITS 2 makes it 114300 x 1000 = 114300000.0, and UNITS
    // 0 leaves it at 114300.0.
    const struct {
        const char* name;
        const char* format;   // the file's first line
        std::vector<std::string> header;
        const char* x;
        const char* y;
    } cases[] = {
        {"BASIC", "!PADS-POWERPCB-V9.5-BASIC! DESIGN DATABASE ASCII FILE 1.0", {"UNITS 1"}, "3.0", "2.0"},
        {"BASIC with a layer count", "!PADS-POWERPCB-V10.0-BASIC-250L! DESIGN DATABASE ASCII FILE 1.", {"UNITS 2"},
         "3.0", "2.0"},
        {"after blanks, in lower case", "  !pads-powerpcb-v9.5-basic!", {"UNITS 0"}, "3.0", "2.0"},
        {"MILS: the units line counts", "!PADS-POWERPCB-V9.5-MILS!", {"UNITS 2"}, "114300000.0", "76200000.0"},
        {"BASIC on a later line is no format", "!PADS-POWERPCB-V9.5-MILS!", {"!BASIC!", "UNITS 0"}, "114300.0",
         "76200.0"},
    };
    for (const auto& c : cases) {
        const auto records = Records(PadsFile(c.header, {"*SIGNAL* N1 0", "U1.1 U2.1 0", "114300 76200 1"}, c.format));
        ASSERT_EQ(records.size(), 1u) << c.name;
        EXPECT_EQ(records[0][RecordField::X], c.x) << c.name;
        EXPECT_EQ(records[0][RecordField::Y], c.y) << c.name;
    }
}

TEST(PadsReader, APairOrSignalLineOfTwoWordsIsReadAlone) {
    // A full group here is three words. If U1.4 C1.2 were filled up from the next line, it would
    // swallow 100 and the numbers after it would move one place. A signal line without a flag, as
    // for VCC, would swallow U1.5 in the same way.
    const auto records = Records(PadsFile({}, {"*SIGNAL* GND 0", "U1.4 C1.2", "100 200 1 12 0", "180 240 1 12 0",
                                               "*SIGNAL* VCC", "U1.5   C1.3  ", "300 400 1 12 0", "310 410 1",
                                               "*SIGNAL* N3 0", "U1.6", "C1.4 0", "500 600 1", "510 610 1"}));
    EXPECT_EQ(FieldOf(records, RecordField::Name),
              (std::vector<std::string>{"U1.4", "C1.2", "U1.5", "C1.3", "U1.6", "C1.4"}));
    EXPECT_EQ(FieldOf(records, RecordField::X),
              (std::vector<std::string>{"100.0", "180.0", "300.0", "310.0", "500.0", "510.0"}))
        << "a pair split over two lines still reads across the line end";
    EXPECT_EQ(FieldOf(records, RecordField::Contents),
              (std::vector<std::string>{"GND", "GND", "VCC", "VCC", "N3", "N3"}));
}

TEST(PadsReader, ARouteVertexOnLayer65TakesTheLayerOfTheVertexBefore) {
    // With no MAXIMUMLAYER line the maximum is 2, so a first pin on 2 is on side 1. A last pin on
    // 65 as written would be on side 1, so the 0 in the first row proves that layer 1 was taken
    // over. In the via row the first record is the via, on side 0 although its vertex is on layer
    // 2.
    const struct {
        const char* name;
        std::vector<std::string> route;
        std::vector<std::string> layers;
    } cases[] = {
        {"after layer 1", {"1 1 1", "2 2 1", "3 3 65"}, {"0", "0"}},
        {"after layer 2", {"1 1 1", "2 2 2", "3 3 65"}, {"0", "1"}},
        {"after a via's vertex", {"1 1 1", "2 2 2 12 0 STANDARDVIA", "3 3 65"}, {"0", "0", "1"}},
        {"after another 65", {"1 1 2", "2 2 65", "3 3 65"}, {"1", "1"}},
        // The first vertex of a pair has none before it: 65 reads as written.
        {"a new pair starts afresh", {"1 1 2", "U3.1 U4.1 0", "3 3 65", "4 4 65"}, {"1", "0", "1"}},
        {"31 reads as written", {"1 1 2", "2 2 31"}, {"1", "0"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> signals = {"*SIGNAL* N1 0", "U1.1 U2.1 0"};
        signals.insert(signals.end(), c.route.begin(), c.route.end());
        // In the row of the new pair, 65 on the first vertex is not the maximum layer and gives
        // side 0; 65 on the last vertex finds another 65 before it and gives side 1. In the last
        // row 31 gives side 0, where layer 2 taken over would give 1.
        EXPECT_EQ(FieldOf(Records(PadsFile({}, signals)), RecordField::Layer), c.layers) << c.name;
    }
}

TEST(PadsReader, AViaIsWrittenAtOnceBetweenTheSignalsRecords) {
    // The via at 150 200 comes out ahead of both pins of its own pair, so the records are not in
    // file order. C1.2 still takes the last vertex, 180 240.
    const auto records = Records(PadsFile({}, {"*SIGNAL* GND 0", "U1.4 C1.2 0", "100 200 1 12 0",
                                               "150 200 1 12 0 STANDARDVIA", "180 240 1 12 0", "*SIGNAL* VCC 0",
                                               "U2.1 U3.1 0", "500 500 1 12 0 STANDARDVIA", "600 600 2 12 0"}));
    EXPECT_EQ(FieldOf(records, RecordField::Name), (std::vector<std::string>{"VIA", "U1.4", "C1.2", "U2.1", "U3.1"}))
        << "a via on the first coordinate line is the first pin";
    EXPECT_EQ(FieldOf(records, RecordField::X),
              (std::vector<std::string>{"150.0", "100.0", "180.0", "500.0", "600.0"}));
    EXPECT_EQ(records[0][RecordField::Layer], "0");
    EXPECT_EQ(FieldOf(records, RecordField::Net), (std::vector<std::string>{"1", "1", "1", "2", "2"}));
}

TEST(PadsReader, LayerWordsGiveTheSides) {
    // The rows show a different rule for each end. The first pin is on side 1 when the number in
    // its layer word equals the maximum layer, else on side 0. The last pin is on side 0 when its
    // word begins with 1, is 0 or holds 31, else on side 1. So 12 with a maximum of 12 gives 1 for
    // the first pin and 0 for the last.
    const struct {
        const char* name;
        const char* maximumLayer;   // the header line, or null
        const char* first;          // the layer word of the first coordinate line
        const char* last;           // and of the last one
        const char* firstLayer;
        const char* lastLayer;
    } cases[] = {
        {"first at the maximum layer, last on 2", "MAXIMUMLAYER 4", "4", "2", "1", "1"},
        {"first below it, last on 31", "MAXIMUMLAYER 4", "1", "31", "0", "0"},
        {"last on 0", "MAXIMUMLAYER 4", "2", "0", "0", "0"},
        {"last on a word beginning with 1", "MAXIMUMLAYER 12", "12", "12", "1", "0"},
        {"last holding 31 inside", "MAXIMUMLAYER 4", "L4", "L31", "1", "0"},
        {"letters before the first layer's digits dropped", "MAXIMUMLAYER 4", "LAYER4", "4", "1", "1"},
        {"no maximum: 2", nullptr, "2", "2", "1", "1"},
        {"a maximum without a digit leaves 2", "MAXIMUMLAYER TOP", "2", "3", "1", "1"},
        {"the number from the first digit on", "  maximumlayer = 6 LAYERS", "6", "6", "1", "1"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> header;
        if (c.maximumLayer) header.push_back(c.maximumLayer);
        const auto records = Records(PadsFile(header, {"*SIGNAL* N1 0", "U1.1 U2.1 0", std::string("1 1 ") + c.first,
                                                       std::string("2 2 ") + c.last}));
        EXPECT_EQ(FieldOf(records, RecordField::Layer), (std::vector<std::string>{c.firstLayer, c.lastLayer}))
            << c.name;
    }
}

TEST(PadsReader, SignalsGiveNetsInTheirOrderAndNamesAreCut) {
    // Names keep 18 characters, the length of A_VERY_LONG_SIGNAL and of A_PART_WITH_A_LONG, so the
    // pin number .1 of the long reference is lost. The first signal's U2.1 has no second vertex
    // and is not written.
    const auto records = Records(PadsFile(
        {}, {"*SIGNAL* A_VERY_LONG_SIGNAL_NAME_INDEED", "U1.1 U2.1 0", "1 1 1", "*SIGNAL* VCC 0",
             "*SIGNAL* GND 0", "A_PART_WITH_A_LONG_NAME.1 U2.2 0", "2 2 1", "3 3 1", "4 4 1 0 0 0 0 0"}));
    EXPECT_EQ(FieldOf(records, RecordField::Contents), (std::vector<std::string>{"A_VERY_LONG_SIGNAL", "GND", "GND"}));
    EXPECT_EQ(FieldOf(records, RecordField::Name), (std::vector<std::string>{"U1.1", "A_PART_WITH_A_LONG", "U2.2"}));
    EXPECT_EQ(FieldOf(records, RecordField::Net), (std::vector<std::string>{"1", "2", "2"}))
        << "VCC has no points, so GND's ordinal 3 is the second net numbered";
    EXPECT_EQ(FieldOf(records, RecordField::X), (std::vector<std::string>{"1.0", "2.0", "4.0"}));
}

TEST(PadsReader, GroupsTheirWordsAcrossLineEnds) {
    // The signal line's name stands on the next line; a coordinate line
    // without a pair names no pin; one-character words are coordinates.
    const auto records = Records(PadsFile({}, {"*SIGNAL*", "GND 0", "10 20 1", "U1.1 U2.1 0", "A B 1", "3 4 2"}));
    // The name ==== stands in where none is known: the vertex 10 20 comes before the first pair of
    // its signal, yet it is written.
    EXPECT_EQ(FieldOf(records, RecordField::Name), (std::vector<std::string>{"====", "U1.1", "U2.1"}));
    EXPECT_EQ(FieldOf(records, RecordField::Contents), (std::vector<std::string>{"GND", "GND", "GND"}));
    EXPECT_EQ(FieldOf(records, RecordField::X), (std::vector<std::string>{"10.0", "0.0", "3.0"}));
}

TEST(PadsReader, OverlongWordsAndRestsAreNotTakenAsAGroup) {
    // Both lengths come to 119: the word is 119 sevens, and the rest is five characters and 114 X.
    // The line after them is still grouped from its first word and places U2.1 at 8.0.
    const std::string longWord(119, '7');
    const std::string longRest = "12 0 " + std::string(114, 'X');
    const auto records = Records(PadsFile({}, {"*SIGNAL* N1 0", "U1.1 U2.1 0", "1 1 1", longWord + " 5 2",
                                               "6 6 2 " + longRest, "8 8 2"}));
    EXPECT_EQ(FieldOf(records, RecordField::X), (std::vector<std::string>{"1.0", "8.0"}));
}

TEST(PadsReader, TheSignalPassEnds) {
    const std::vector<std::string> route = {"*SIGNAL* N1 0", "U1.1 U2.1 0", "1 1 1", "2 2 2"};
    const auto with = [&route](std::vector<std::string> more) {
        std::vector<std::string> lines = route;
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // The route alone ends at 2 2, so a last x of 2.0 shows that nothing behind the ending word
    // was read. With 1 1 *REMARK* the group itself is dropped too: as a vertex it would put U2.1
    // at 1.0. The remark behind N1 ends the pass before its first pair, so no record comes out.
    const struct {
        const char* name;
        std::vector<std::string> signals;
        std::vector<std::string> xs;
    } cases[] = {
        {"at the end of the file", route, {"1.0", "2.0"}},
        {"at *END*", with({"*END*"}), {"1.0", "2.0"}},
        {"at a remark", with({"*REMARK* THAT IS ALL", "U3.1 U4.1 0", "5 5 1"}), {"1.0", "2.0"}},
        {"at a remark as the third word", with({"1 1 *REMARK*", "5 5 1"}), {"1.0", "2.0"}},
        // The keyword of the next section would be read as a coordinate line
        // at 0, 0 and move the last pin there.
        {"at the next section", with({"*POUR*       ITEMS", "P1 COPPER 0 0 0", "9 9 1"}), {"1.0", "2.0"}},
        {"at a remark after the first signal name", {"*SIGNAL* N1 *REMARK*", "U1.1 U2.1 0", "1 1 1"}, {}},
        {"with no signal at all", {"*END*"}, {}},
    };
    for (const auto& c : cases) {
        const ReaderRun converted = Convert(PadsFile({}, c.signals));
        // A signal section without records is no failure: the two rows that expect none still want
        // a result of 1.
        EXPECT_EQ(converted.result, 1) << c.name;
        EXPECT_EQ(FieldOf(converted.records, RecordField::X), c.xs) << c.name;
    }
}

TEST(PadsReader, PiecesOfLongHeaderLinesAndEmptyLinesAreSkipped) {
    // 117 characters and CR LF fill a 119-character piece: the line is skipped,
    // whichever line end the file has.
    std::string full = "UNITS 2";
    // UNITS 2 is padded with blanks to 117 characters. If the line were read, the point would be
    // at 3000.0; 3.0 shows that it was passed over.
    full.resize(117, ' ');
    const std::string file = PadsFile({full, "", "   "}, {"*SIGNAL* N1 0", "U1.1 U2.1 0", "3 2 1"});
    std::string lf = file;
    // The search goes on from the place of the CR just erased, where the LF now stands, and the
    // loop ends when no CR LF is left.
    for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
    for (const std::string& bytes : {file, lf}) {
        const auto records = Records(bytes);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0][RecordField::X], "3.0");
    }
    // One character fewer and the line is read, so UNITS 2 counts and 3 becomes 3000.0.
    std::string shorter = full.substr(0, 116);
    EXPECT_EQ(Records(PadsFile({shorter}, {"*SIGNAL* N1 0", "U1.1 U2.1 0", "3 2 1"}))[0][RecordField::X], "3000.0");
}

TEST(PadsParts, TheirTypesAndSidesGoToTheirPinsOnly) {
    // The vertices give the four matched pins the opposite side of their part, so the part's side
    // is seen to win: U12.1 lies on layer 2, side 1, and N makes it 0. MIRROR counts as M does. U1
    // must not claim U12.1, as a point has to follow the reference, and u12 and U12 are different
    // parts.
    const auto records = Records(PerformFile({"U1 SOIC8 0 0 0 U M", "U12 DIP14 0 0 0 U N", "u12 LOWER 0 0 0 U MIRROR"},
                                             {"*SIGNAL* N1 0", "U12.1 U1.2 0", "1 1 2", "2 2 0", "U1.3 u12.1 0",
                                              "3 3 1", "4 4 1", "X1.1 U1 0", "5 5 1", "6 6 0"}));
    EXPECT_EQ(FieldOf(records, RecordField::Name),
              (std::vector<std::string>{"U12.1", "U1.2", "U1.3", "u12.1", "X1.1", "U1"}));
    // The last pin is named U1 without a point behind it, so the part U1 does not match it and it
    // keeps the name of its signal.
    EXPECT_EQ(FieldOf(records, RecordField::Contents),
              (std::vector<std::string>{"DIP14", "SOIC8", "SOIC8", "LOWER", "N1", "N1"}));
    EXPECT_EQ(FieldOf(records, RecordField::Layer), (std::vector<std::string>{"0", "1", "1", "1", "0", "0"}))
        << "pins of no part keep their own sides";
}

TEST(PadsParts, AReferenceWithAPointMatchesTheNamesItBegins) {
    const auto records = Records(PerformFile({"U1.A GATE 0 0 0 U M"},
                                             {"*SIGNAL* N1 0", "U1.A.3 U1.A3 0", "1 1 1", "2 2 1"}));
    EXPECT_EQ(FieldOf(records, RecordField::Contents), (std::vector<std::string>{"GATE", "N1"}));
}

TEST(PadsParts, ThePinTakesTheLastLineOfAnyPartItsNameBegins) {
    const std::vector<std::string> signals = {"*SIGNAL* N1 0", "U1.A.3 U1.2 0", "1 1 1", "2 2 1"};
    // The order of the part lines decides, not the length of the match. U1.A.3 begins with both
    // U1. and U1.A., so in the first row the later U1 LAST takes it, and in the second GATE does,
    // being last. In the third row U1.2 matches no part and keeps N1.
    const struct {
        std::vector<std::string> parts;
        std::vector<std::string> contents;   // of U1.A.3 and U1.2
        std::vector<std::string> layers;
    } cases[] = {
        {{"U1 FIRST 0 0 0 U N", "U1.A GATE 0 0 0 U M", "U1 LAST 0 0 0 U N"}, {"LAST", "LAST"}, {"0", "0"}},
        {{"U1 FIRST 0 0 0 U N", "U1 LAST 0 0 0 U N", "U1.A GATE 0 0 0 U M"}, {"GATE", "LAST"}, {"1", "0"}},
        {{"U1.A GATE 0 0 0 U M", "U1.A AGAIN 0 0 0 U N"}, {"AGAIN", "N1"}, {"0", "0"}},
    };
    for (const auto& c : cases) {
        const auto records = Records(PerformFile(c.parts, signals));
        EXPECT_EQ(FieldOf(records, RecordField::Contents), c.contents) << c.parts.back();
        EXPECT_EQ(FieldOf(records, RecordField::Layer), c.layers) << c.parts.back();
    }
}

TEST(PadsParts, ATwinIsWrittenOnceAndTheLastRecordTakesItsPlace) {
    const auto records = Records(PerformFile(
        {"U1 SOIC8 0 0 0 U N"},
        {"*SIGNAL* N1 0", "U1.1 U1.2 0", "1 1 1", "2 2 1", "U1.1 U1.3 0", "3 3 1", "4 4 1", "U1.4 U1.2 0", "5 5 1",
         "6 6 1"}));
    // U1.1 U1.2 U1.1 U1.3 U1.4 U1.2: the second U1.1 gives way to the last
    // record, a U1.2, which gives way to U1.4.
    EXPECT_EQ(FieldOf(records, RecordField::Name), (std::vector<std::string>{"U1.1", "U1.2", "U1.4", "U1.3"}));
    // The coordinates tell the twins apart: the ones kept are the first met, at 1.0 and 2.0, not
    // those at 3.0 and 6.0. The order of the file is lost.
    EXPECT_EQ(FieldOf(records, RecordField::X), (std::vector<std::string>{"1.0", "2.0", "5.0", "4.0"}));
}

TEST(PadsParts, TheSectionIsTheFirstWhoseColumnsNameThePartType) {
    const std::vector<std::string> signals = {"*SIGNAL* N1 0", "U1.1 U1.2 0", "1 1 1", "2 2 1"};
    // The first row marks the file as PERFORM but has no *PART* section, so even the two good
    // points of the signal pass are not written. In the last row the seven words are U1 SHORT U2 X
    // 0 0 0, and U2 is swallowed as the third.
    const struct {
        const char* name;
        std::vector<std::string> header;
        std::vector<std::string> contents;
    } cases[] = {
        {"none: nothing is written", {"!PADS-PERFORM-V4.0!", "U1 SOIC8 0 0 0 U M"}, {}},
        {"a column line without PTYPENM is passed",
         {"!PADS-PERFORM!", "*PART* ITEMS", "*REMARK* REFNM X Y", "U1 WRONG 0 0 0 U M", "*PART* ITEMS",
          "*REMARK* REFNM PTYPENM X Y ORI GLUE MIRROR", "U1 RIGHT 0 0 0 U M"},
         {"RIGHT", "RIGHT"}},
        {"the part lines end at a word beginning with *",
         {"!PADS-PERFORM!", "*PART* ITEMS", "REFNM PTYPENM", "*MISC*", "U1 LATE 0 0 0 U M"},
         {"N1", "N1"}},
        {"a part line of fewer than seven words takes the next line's",
         {"!PADS-PERFORM!", "*PART* ITEMS", "REFNM PTYPENM", "U1 SHORT", "U2 X 0 0 0 U N"},
         {"SHORT", "SHORT"}},
    };
    for (const auto& c : cases) {
        const ReaderRun converted = Convert(PadsFile(c.header, signals));
        EXPECT_EQ(converted.result, 1) << c.name;
        // The output file is there even when it has no records, which sets an empty conversion
        // apart from a refused one.
        EXPECT_TRUE(converted.written) << c.name;
        EXPECT_EQ(FieldOf(converted.records, RecordField::Contents), c.contents) << c.name;
    }
}

TEST(PadsParts, AFileOfOnePointOrNoneIsWrittenAsText) {
    const ReaderRun none = Convert(PerformFile({"U1 SOIC8 0 0 0 U M"}, {"*SIGNAL* N1 0"}));
    EXPECT_EQ(none.result, 1);
    EXPECT_TRUE(none.written);
    EXPECT_EQ(none.text, "");
    // One vertex gives U1.1 alone. Its part has the type SOIC8, which would replace N1 if the file
    // had two points or more.
    const auto one = Records(PerformFile({"U1 SOIC8 0 0 0 U M"}, {"*SIGNAL* N1 0", "U1.1 U1.2 0", "1 1 1"}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0][RecordField::Contents], "N1") << "the part pass is not run";
}

TEST(PadsReader, EmptyEntriesOfTheArgumentVectorAreDropped) {
    const AnsiString input = WriteImportFile("BOARD.ASC", ReadFixture("pads-mils.asc"));
    // Without the two empty entries this is keyword, input and output. The keyword is in lower
    // case here, and the driver takes it.
    const char* arguments[] = {"", "pads", "", input.c_str(), kImportOutput};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(QzRdCad::RunCadImport(5, arguments), 1);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadRecordLines(kImportOutput).size(), 7u);
}

TEST(PadsReader, FilesThatCannotBeOpenedFail) {
    const AnsiString input = WriteImportFile("BOARD.ASC", ReadFixture("pads-mils.asc"));
    const struct {
        const char* input;
        const char* output;
    } cases[] = {{"C:\\IMPORT\\NONE.ASC", kImportOutput}, {input.c_str(), "C:\\NO\\SUCH\\FOLDER\\OUT.TXT"}};
    for (const auto& c : cases) {
        const char* arguments[] = {"", "PADS", c.input, c.output};
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(QzRdCad::RunCadImport(4, arguments), 0) << c.input << " " << c.output;
        // An input that cannot be read says nothing; an output that cannot
        // be written is named on the console.
        const std::string console = ::testing::internal::GetCapturedStdout();
        // The output path tells the two rows apart. rfind from position 0 asks whether the console
        // text begins with the message; what follows the opening bracket is not compared.
        if (std::string(c.output) == kImportOutput) EXPECT_EQ(console, "");
        else EXPECT_EQ(console.rfind("Cannot write " + Platform::NativePath(c.output) + " (", 0), 0u) << console;
    }
}

// The pairwise walk that the removal of twins must match.
void RemoveTwinsPairwise(std::vector<QzRdCad::PadsPinRecord>& records) {
    for (std::size_t i = 0; i < records.size(); ++i)
        for (std::size_t j = i + 1; j < records.size(); ++j)
            if (QzRdCad::PadsText(records[j].Name) == QzRdCad::PadsText(records[i].Name)) {
                // The last record fills the gap and has not been compared with record i yet, so j
                // goes back to look at that place again. j is at least 1 here and cannot wrap
                // below zero. When the twin is the last record itself, it is simply dropped.
                records[j] = records.back();
                records.pop_back();
                --j;
            }
}

std::vector<QzRdCad::PadsPinRecord> Pins(const std::vector<std::string>& names) {
    std::vector<QzRdCad::PadsPinRecord> pins(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        QzRdCad::SetPadsText(pins[i].Name, names[i]);
        // The ordinal is the record's first place in the list, counted from 1. Twins share a name,
        // so it alone tells which of them was kept.
        pins[i].Ordinal = static_cast<int>(i + 1);
    }
    return pins;
}

std::vector<int> Ordinals(const std::vector<QzRdCad::PadsPinRecord>& pins) {
    std::vector<int> ordinals;
    for (const auto& pin : pins) ordinals.push_back(pin.Ordinal);
    return ordinals;
}

TEST(PadsTwins, GoAsThePairwiseWalkRemovesThem) {
    // Empty names count as twins of each other too: of the records 6 and 9 one is left.
    auto pins = Pins({"A", "B", "A", "C", "A", "", "B", "A", "", "C"});
    QzRdCad::RemoveTwinPins(pins);
    // The second A takes the last C's place and the third A that of the empty
    // name at the end; the last A and B go from the end; the first C takes
    // the place of the empty name behind it, whose twin then goes.
    EXPECT_EQ(Ordinals(pins), (std::vector<int>{1, 2, 10, 6}));

    std::mt19937 random(71);
    for (int round = 0; round < 200; ++round) {
        // Up to 59 records share 8 x 3 = 24 names, so a list longer than 24 must hold twins. A
        // size of 0 is possible, so the empty list has to work as well.
        std::vector<std::string> names(random() % 60);
        for (std::string& name : names) name = "U" + std::to_string(random() % 8) + "." + std::to_string(random() % 3);
        auto indexed = Pins(names);
        // Copied before RemoveTwinPins changes its list in place, so both ways start from the same
        // records.
        auto pairwise = indexed;
        QzRdCad::RemoveTwinPins(indexed);
        RemoveTwinsPairwise(pairwise);
        // The order is compared as well: RemoveTwinPins has to leave the same records in the same
        // places, not just the same set.
        ASSERT_EQ(Ordinals(indexed), Ordinals(pairwise)) << round;
    }
}

TEST(PadsTwins, TheRecordKeepsItsFieldsInPlace) {
    // The braces set the fields to zero; without them the check of Ordinal below would read an
    // unset value.
    QzRdCad::PadsPinRecord pin{};
    QzRdCad::SetPadsText(pin.Name, std::string(40, 'N'));
    EXPECT_EQ(QzRdCad::PadsText(pin.Name).size(), QzRdCad::PadsTextSize - 1) << "cut to leave its NUL";
    EXPECT_EQ(pin.Ordinal, 0) << "the next field is untouched";
}

}  // namespace
