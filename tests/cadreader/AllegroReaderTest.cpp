// The ALLEGRO pin report reader through the import driver: the hand-made
// comma report in mils and blank report in inches of fixtures/, with either
// line end, against the lines written by hand beside them; then small
// reports for the layout detection, the fields, the header and the mirror
// column.
#include "cadreader/entry/CallState.h"
#include "cadreader/import/RecordLine.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CadReaderTest::CrLfText;
using CadReaderTest::ReadFixture;
using CadReaderTest::ReaderRun;
using CadReaderTest::RecordFields;
using CadReaderTest::RunImport;
using CadReaderTest::RunReader;
using CadReaderTest::WithCrLf;

namespace {

constexpr char kCommaHeader[] = "REFDES,COMP_VALUE,PIN_NUMBER,PIN_X,PIN_Y,SYM_MIRROR";
constexpr char kBlankHeader[] = "REFDES COMP_VALUE PIN_NUMBER PIN_X PIN_Y SYM_MIRROR";

ReaderRun ConvertAllegro(const std::string& bytes) { return RunReader("ALLEGRO", "BOARD.RPT", bytes); }

// "X Y layer name contents" of every record.
std::vector<std::string> Pins(const ReaderRun& run) {
    std::vector<std::string> pins;
    // The checked at() makes a record of fewer than eight fields throw, where an index would read
    // past its end.
    for (const RecordFields& r : run.records)
        pins.push_back(r.at(0) + " " + r.at(1) + " " + r.at(5) + " " + r.at(6) + " " + r.at(7));
    return pins;
}

class AllegroReader : public ::testing::Test {
protected:
    // The state is cleared once per test, not per conversion, so the loops below run several
    // conversions after a single reset.
    void SetUp() override { QzRdCad::ResetCallState(); }
};

class AllegroFixtures : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QzRdCad::ResetCallState(); }
};

TEST_P(AllegroFixtures, GiveTheLinesWrittenBesideThemWithEitherLineEnd) {
    const std::string name = GetParam();
    const std::string lf = ReadFixture(name + ".rpt");
    // With a CR already in the file, the first pass of the loop would no longer be the bare LF
    // case.
    ASSERT_EQ(lf.find('\r'), std::string::npos) << "the fixture is kept with LF line ends";
    // The output ends its lines with CR LF whichever end the report had, so one expected text
    // serves both passes.
    const std::string expected = WithCrLf(ReadFixture(name + ".expected"));
    for (const std::string& bytes : {lf, WithCrLf(lf)}) {
        const ReaderRun run = ConvertAllegro(bytes);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.console, "") << "no progress line";
        EXPECT_EQ(run.text, expected);
        EXPECT_EQ(QzRdCad::ImportRecordCount, static_cast<int>(run.records.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Allegro, AllegroFixtures, ::testing::Values("allegro-comma", "allegro-blank"),
                         [](const auto& info) {
                             // GoogleTest accepts no hyphen in a parameter's name, so
                             // "allegro-comma" becomes "allegrocomma".
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(AllegroReader, CommaFieldsAreTrimmedEmptyOnesDroppedAndTheSixthFieldTellsTheSide) {
    // Dropping an empty field moves the later ones up. "C3,,1,500,500,NO" is read as value 1, pin
    // 500, x 500 and y NO, which gives 0.0, while "U1,,1,1250,800" keeps only four fields and
    // yields nothing. In the same way the YES after an empty sixth field becomes the sixth. A line
    // without commas is a single field, and a bracketed pin keeps its brackets in this layout.
    const struct {
        const char* line;
        const char* expected;   // "X Y layer name contents", or "" when ignored
    } cases[] = {
        {"U1,74HC00,1,1250,800", "1250.0 800.0 0 U1-1 74HC00"},
        {"  U1 , 74HC00 ,\t1\t, 1250 , 800 ", "1250.0 800.0 0 U1-1 74HC00"},
        {"U1,,1,1250,800", ""},
        {"C3,,1,500,500,NO", "500.0 0.0 0 C3-500 1"},
        {"U1,74HC00,1,1250,800,YES", "1250.0 800.0 1 U1-1 74HC00"},
        {"U1,74HC00,1,1250,800,yes", "1250.0 800.0 1 U1-1 74HC00"},
        {"U1,74HC00,1,1250,800, Yes ", "1250.0 800.0 1 U1-1 74HC00"},
        {"U1,74HC00,1,1250,800,NO", "1250.0 800.0 0 U1-1 74HC00"},
        {"U1,74HC00,1,1250,800,", "1250.0 800.0 0 U1-1 74HC00"},
        {"U1,74HC00,1,1250,800,,YES", "1250.0 800.0 1 U1-1 74HC00"},
        {"U1,74HC00,1,1250,800,YES,EXTRA", "1250.0 800.0 0 U1-1 74HC00"},
        {"u1,lm358n,a3,-12.5,0.3", "-12.5 0.3 0 u1-a3 lm358n"},
        {"R1,10K 1%,2,100,200", "100.0 200.0 0 R1-2 10K_1%"},
        {"U1,74HC00,PIN[12],1250,800", "1250.0 800.0 0 U1-PIN[12] 74HC00"},
        {"U1 74HC00 1 1250 800", ""},
    };
    for (const auto& c : cases) {
        const ReaderRun run = ConvertAllegro(CrLfText({kCommaHeader, c.line}));
        ASSERT_EQ(run.result, 1) << c.line;
        // An empty expectation means no record at all, so it becomes an empty list and not a list
        // of one empty string.
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(Pins(run), expected) << '"' << c.line << '"';
    }
}

TEST_F(AllegroReader, BlankFieldsKeepAValueWithBlanksAndReduceBracketedPinNumbers) {
    // Coordinates are in inches here and come out in mils, 1.25 as 1250.0. All that stands between
    // the part and the pin is the value, its blanks turned to underscores. Brackets are removed
    // only when they are closed and hold something, so "PIN[]" and "PIN[1" stay whole. Commas and
    // a lone CR separate fields as blanks do.
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"U1 74HC00 PIN[12] 1.25 0.8", "1250.0 800.0 0 U1-12 74HC00"},
        {"U1\t74HC00\tPIN[12]\t1.25\t0.8\tYES", "1250.0 800.0 1 U1-12 74HC00"},
        {"  R1   10K 1%   PIN[2]   2.1   -0.15   no", "2100.0 -150.0 0 R1-2 10K_1%"},
        {"R1 CAP 10UF 16V PIN[A1] 0.5 0.5", "500.0 500.0 0 R1-A1 CAP_10UF_16V"},
        {"U1 74HC00 PIN[] 1.25 0.8", "1250.0 800.0 0 U1-PIN[] 74HC00"},
        {"U1 74HC00 PIN[1 1.25 0.8", "1250.0 800.0 0 U1-PIN[1 74HC00"},
        {"U1 74HC00 7 1.25 0.8", "1250.0 800.0 0 U1-7 74HC00"},
        {"U1,74HC00,PIN[3],1.25,0.8", "1250.0 800.0 0 U1-3 74HC00"},
        {"U1 74HC00\rPIN[4] 1.25 0.8", "1250.0 800.0 0 U1-4 74HC00"},
        {"U1 74HC00 PIN[5]", ""},
    };
    // Three bracket lines before the one looked at make the blank layout.
    constexpr std::size_t kLeadingPins = 3;
    for (const auto& c : cases) {
        // With the header that makes five lines at most, and 3 is more than 5 / 2, so the layout
        // stays blank even when the last line has no bracket.
        const ReaderRun run = ConvertAllegro(
            CrLfText({kBlankHeader, "J1 X PIN[1] 0 0", "J1 X PIN[2] 0 0", "J1 X PIN[3] 0 0", c.line}));
        ASSERT_EQ(run.result, 1) << c.line;
        // Stops the test before the erase below, which would run past the end of a shorter list.
        ASSERT_GE(run.records.size(), kLeadingPins) << c.line;
        std::vector<std::string> pins = Pins(run);
        pins.erase(pins.begin(), pins.begin() + kLeadingPins);
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(pins, expected) << '"' << c.line << '"';
    }
}

// The lines after the header decide: more than one bracket line, and more
// than half of the lines counted with the header.
TEST_F(AllegroReader, TheLayoutIsBlankWhenMostLinesAfterTheHeaderCarryBracketedPins) {
    const std::string bracket = "U1 V PIN[1] 1.25 0.5";
    const std::string plain = "U2 V 7 1.25 0.5";
    // A single bracket line gives 1 against 2 / 2 and fails; two of two give 2 against 3 / 2,
    // which is 1, and pass. Were the short lines "A", "B" and "C" counted, that case would be 2
    // against 6 / 2 and turn out false.
    const struct {
        const char* name;
        std::vector<std::string> lines;
        bool blank;
    } cases[] = {
        {"one bracket line", {bracket}, false},
        {"two of two", {bracket, bracket}, true},
        {"two of four (5 / 2 is 2)", {bracket, bracket, plain, plain}, false},
        {"three of four", {bracket, plain, bracket, bracket}, true},
        {"three of five (6 / 2 is 3)", {bracket, plain, bracket, plain, bracket}, false},
        {"a tab before PIN[", {"U1\tV\tPIN[1]\t1.25\t0.5", "U1\tV\tPIN[2]\t1.25\t0.5"}, true},
        {"no blank before PIN[", {"U1 V,PIN[1] 1.25 0.5", "U1 V,PIN[2] 1.25 0.5"}, false},
        {"short lines are not counted", {bracket, "A", "B", "C", bracket}, true},
        {"lower case counts", {"u1 v pin[1] 1.25 0.5", "u1 v pin[2] 1.25 0.5"}, true},
    };
    for (const auto& c : cases) {
        // The title stands before the header and must not count: with it, two of two would be 2
        // against 4 / 2 and no longer blank.
        std::vector<std::string> lines{"Pin report", kBlankHeader};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const ReaderRun run = ConvertAllegro(CrLfText(lines));
        ASSERT_EQ(run.result, 1) << c.name;
        // The first record tells the layout. Read as blank, 1.25 inches gives 1250.0; read as
        // comma, these lines have too few fields and leave no records, hence the test for empty
        // before the index.
        EXPECT_EQ(!run.records.empty() && run.records[0].at(0) == "1250.0", c.blank) << c.name;
    }
}

TEST_F(AllegroReader, OnlyTheFirstHundredLinesAfterTheHeaderAreLookedAt) {
    // With 50 plain lines, the first hundred hold 50 bracket lines, not more than 101 / 2. Over
    // all 150 lines it would be 100 against 151 / 2, which is 75, and the layout would be blank,
    // so this case proves the limit.
    for (const int plainLines : {49, 50}) {
        std::vector<std::string> lines{kBlankHeader};
        for (int i = 0; i < plainLines; ++i) lines.push_back("U2 V 7 1.25 0.5");
        for (int i = 0; i < 100; ++i) lines.push_back("U1 V PIN[1] 1.25 0.5");
        const ReaderRun run = ConvertAllegro(CrLfText(lines));
        // 49 plain: 51 of the 100 are bracket lines, over 101 / 2.
        const bool blank = plainLines == 49;
        // The limit applies to the detection only: once the layout is blank, all 149 lines give
        // records, those past the hundredth too.
        EXPECT_EQ(run.records.size(), blank ? 149u : 0u) << plainLines << " plain lines first";
    }
}

TEST_F(AllegroReader, TheHeaderIsMatchedExactlyWhateverItsCase) {
    // The five columns are required and SYM_MIRROR may be absent. PIN_Y_MM shows that a name which
    // merely begins with a column's name does not match.
    const struct {
        const char* header;
        std::size_t records;
    } cases[] = {
        {"REFDES,COMP_VALUE,PIN_NUMBER,PIN_X,PIN_Y", 1},
        {"refdes, comp_value ,Pin_Number,PIN_X,PIN_Y,SYM_MIRROR", 1},
        {"REFDES,COMP_VALUE,PIN_NUMBER,PIN_X,PIN_Y_MM", 0},
        {"REFDES,COMP_VALUE,PIN_NUMBER,PIN_X", 0},
        {"REF,COMP_VALUE,PIN_NUMBER,PIN_X,PIN_Y", 0},
    };
    for (const auto& c : cases) {
        // The first line has five fields but comes before the header, so it must give no record;
        // the pin line gives one only if the header was recognised.
        const ReaderRun run = ConvertAllegro(CrLfText({"A,B,C,D,E", c.header, "U1,V,1,10,20"}));
        EXPECT_EQ(run.result, 1) << c.header;
        EXPECT_EQ(run.records.size(), c.records) << c.header;
    }
}

TEST_F(AllegroReader, AReportWithoutHeaderWritesNothingAndStillSucceeds) {
    for (const std::string& bytes :
         {CrLfText({"U1,74HC00,1,1250,800", "U1,74HC00,2,1350,800"}), std::string(), CrLfText({"PIN REPORT"})}) {
        const ReaderRun run = ConvertAllegro(bytes);
        EXPECT_EQ(run.result, 1);
        // The output file is made even when it stays empty, unlike after a report that cannot be
        // opened.
        EXPECT_TRUE(run.written);
        EXPECT_EQ(run.text, "");
        EXPECT_EQ(QzRdCad::ImportRecordCount, 0);
    }
}

TEST_F(AllegroReader, LinesOverTwoHundredFiftyCharactersAreIgnored) {
    const std::string pin = "U1,V,1,10,20,";
    // The filler lands in the sixth field, where it is not YES, so the two lines differ in nothing
    // but length: 249 characters and the LF make 250, which is still read, and one more makes 251.
    for (const std::size_t length : {249u, 250u}) {
        // With its LF, the line is one character longer.
        const std::string line = pin + std::string(length - pin.size(), 'N');
        const ReaderRun run = ConvertAllegro(CrLfText({kCommaHeader, line}));
        EXPECT_EQ(run.records.size(), length == 249u ? 1u : 0u) << length;
    }
}

TEST_F(AllegroReader, AReportThatCannotBeOpenedFailsTheConversion) {
    // Only the path is passed here, with no report bytes to go with it.
    const ReaderRun run = RunImport({"ALLEGRO", "C:\\IMPORT\\MISSING.RPT"});
    EXPECT_EQ(run.result, 0);
    EXPECT_FALSE(run.written);
}

}  // namespace
