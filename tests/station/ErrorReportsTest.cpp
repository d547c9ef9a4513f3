// The tester error-report readers, report lines to key-in list lines, one
// table per format over the forms and edge cases of each report.
#include "station/repair/ErrorReports.h"
#include "station/repair/KeyInForm.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using ErrorReports::Lines;

// One row of a reader's table: the report lines that go in and the key-in list that must come out.
// An empty list means the reader drops those lines silently, and the name serves only to label a
// failed row.
struct Case {
    const char* name;
    Lines report;
    Lines list;
};

// The readers share one signature, so a plain function pointer lets each format reuse this loop.
// EXPECT rather than ASSERT keeps the later rows running after one has failed.
void ExpectTable(Lines (*reader)(const Lines&), const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(reader(c.report), c.list) << c.name;
}

// The board number is the six characters after "|N:", whatever they are, so "12|F:5" becomes part
// of the name when the number is short. In a group the first two numbers are the fixed pair, and
// the numbers after the colon are then walked two by two: 4:5/6/7 gives 4+5*5/6 and 4+5*6/7.
TEST(ErrorReports, LmBoardMarkersAndFailPairs) {
    const std::string longToken(300, '7');
    ExpectTable(ErrorReports::LmLines, {
        {"example", {"|N:000123|F:56:78/90|"}, {"###000123", "56+78*78/90"}},
        {"fails without a board", {"X|F:1:2/3|"}, {}},
        {"short board number", {"A|N:12|F:5:6/7|"}, {"###12|F:5", "5+6*6/7"}},
        {"board only", {"|N:000001"}, {"###000001"}},
        {"one-token group", {"|N:000001|F:12/34|"}, {"###000001"}},
        {"commas are points", {"|N:000002|F:12,5:3,25/4,75|"}, {"###000002", "12.5+3.25*3.25/4.75"}},
        {"each group starts again", {"|N:000003|F:1:2/3|4:5/6/7|"},
         {"###000003", "1+2*2/3", "4+5*5/6", "4+5*6/7"}},
        {"token of any length", {"|N:000004|F:" + longToken + ":1/2|"}, {"###000004", longToken + "+1*1/2"}},
        {"8-bit board name", {"|N:B\xc4RD01|F:1:2/3|"}, {"###B\xc4RD01", "1+2*2/3"}},
    });
}

// Channel lines are joined in pairs, and a board line ends the pair in progress. In the example 56
// has no partner before "#### 2", so it goes out alone instead of pairing with 7.
TEST(ErrorReports, SinkPairsChannelsAfterTheFirstBoardLine) {
    ExpectTable(ErrorReports::SinkLines, {
        {"example", {"SINK", "#### 1", "12", "34", "56", "#### 2", "7", "8"},
         {"#### 1", "12+34", "56", "#### 2", "7+8"}},
        {"odd last line added alone", {"#### 1", "1", "2", "3"}, {"#### 1", "1+2", "3"}},
        {"no board line", {"1", "2"}, {}},
        {"markers without a blank", {"####1", "5", "6"}, {"####1", "5+6"}},
    });
}

// The sign inside a pair follows the side letter of its point, T giving + and B giving /, so the
// OP row with B first reads 10/20*30+40. The board number is read as a number, which turns 0007
// into 7 and 000 into 0.
TEST(ErrorReports, AtgBoardsAndFaults) {
    // The fault text is 18 characters long, and the blanks bring it to exactly 120, the longest
    // line that is still read. One more blank makes the reader drop it.
    const std::string longest = "SH (1,2,T) (3,4,B)" + std::string(120 - 18, ' ');
    ExpectTable(ErrorReports::AtgLines, {
        {"example", {"Board S/N. 4711  Auto # 0007", "SH (1200,3400,T) (1500,3600,B)"},
         {"###7", "1200+3400*1500/3600"}},
        {"board zero", {"Board S/N. 1  Auto # 000"}, {"###0"}},
        {"board without Auto #", {"Board S/N. 1"}, {}},
        {"open", {"OP (10,20,B) (30,40,T)"}, {"10/20*30+40"}},
        {"120 characters", {longest}, {"1+2*3/4"}},
        {"121 characters", {longest + " "}, {}},
        {"missing (", {"SH (1,2,T) 3,4,B)"}, {}},
        {"missing side letter", {"SH (1,2,X) (3,4,B)", "SH (1,2,T) (3,4,)"}, {}},
        {"beyond 32 bits", {"SH (99999999999,2,T) (3,4,B)"}, {}},
        {"largest 32-bit number", {"OP (2147483647,0,B) (0,0,T)"}, {"2147483647/0*0+0"}},
        {"other lines", {"SH 1,2,T", "TOTAL 3"}, {}},
    });
}

// Having no digits is not an error and gives 0, while nullopt is kept for a number beyond 32 bits.
// The digits are removed in both cases, so 2147483648x leaves just "x".
TEST(ErrorReports, TakeLeadingNumberKeepsWhatFollowsTheDigits) {
    struct NumberCase {
        const char* text;
        std::optional<int> number;
        const char* rest;
    };
    for (const NumberCase& c : {NumberCase{"12ab", 12, "ab"}, NumberCase{"ab", 0, "ab"}, NumberCase{"", 0, ""},
                                NumberCase{"007,", 7, ","}, NumberCase{"2147483648x", std::nullopt, "x"}}) {
        // The call shortens the string it is given, so each row works on its own copy.
        std::string text = c.text;
        EXPECT_EQ(ErrorReports::TakeLeadingNumber(text), c.number) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
    std::string text = "42,7";
    EXPECT_EQ(ErrorReports::TakeLeadingNumber(text), 42);
    EXPECT_EQ(text, ",7");
    text = "99999999999";
    EXPECT_EQ(ErrorReports::TakeLeadingNumber(text), std::nullopt);
    EXPECT_EQ(text, "");
}

// The @ before a point puts it on the bottom and turns its sign from + to /. Coordinates are
// written with one decimal, so 1.25 becomes 1.3, and a large one goes to exponent form with eight
// significant digits.
TEST(ErrorReports, CircuitLinePointPairs) {
    ExpectTable(ErrorReports::CircuitLineLines, {
        {"example", {"@X1200.5 Y3400 X1500 Y3600"}, {"1200.5/3400.0*1500.0+3600.0"}},
        {"second point bottom", {"X1 Y2 @X3 Y4"}, {"1.0+2.0*3.0/4.0"}},
        {"board", {"PCB B\xc4RD 7"}, {"###PCB B\xc4RD 7"}},
        {"ignored lines", {"", "* X1 Y2 X3 Y4", "NETWORK X1 Y2 X3 Y4", "TOOL X1 Y2 X3 Y4", "OPEN", "LIST"}, {}},
        {"no second Y", {"X1 Y2 X3"}, {}},
        {"a letter without digits", {"X1 Y2 X Y4"}, {}},
        {"eight significant digits", {"X123456789.5 Y1 X2 Y3"}, {"1.2345679E8+1.0*2.0+3.0"}},
        {"fractions rounded to one digit", {"X1.25 Y0.04 X-3 Y7."}, {"1.3+0.0*-3.0+7.0"}},
    });
}

// A board name is exactly nine characters with the colon as the tenth, and a line with the colon
// elsewhere gives neither a board nor a fault. Each group is five words, number, kind, text and
// two points, so the words 6 and 7 left over after one group add nothing.
TEST(ErrorReports, OsFaultGroups) {
    ExpectTable(ErrorReports::OsLines, {
        {"example", {"BOARD0001: 1 OPEN x (TX100,Y200) (BX300,Y400)"}, {"###BOARD0001", "100+200*300/400"}},
        {"colon at 9 and 10", {"BOARD001: 1 O x (TX1,Y2) (BX3,Y4)", "BOARD0001: 1 O x (TX5,Y6) (BX7,Y8)"},
         {"###BOARD0001", "5+6*7/8"}},
        {"seven words", {"BOARD0001: 1 O x (TX1,Y2) (BX3,Y4) 6 7"}, {"###BOARD0001", "1+2*3/4"}},
        {"two groups", {"BOARD0001: 1 O x (TX1,Y2) (BX3,Y4) 2 S y TX5,Y6 BX7,Y8"},
         {"###BOARD0001", "1+2*3/4", "5+6*7/8"}},
        {"empty fourth word", {"BOARD0001: 1 O x  (TX1,Y2) (BX3,Y4)", "BOARD0002: 1 O x (TX1,Y2) (BX3,Y4)"},
         {"###BOARD0002", "1+2*3/4"}},
        {"empty texts are 0", {"BOARD0001: 1 O x (TX,Y) (BX,Y5)"}, {"###BOARD0001", "0+0*0/5"}},
        {"bad points", {"BOARD0001: 1 O x (TX1,Y2) (CX3,Y4)", "BOARD0001: 1 O x (TX1) (BX3,Y4)",
                        "BOARD0001: 1 O x (TX1),Y2) (BX3,Y4)", "BOARD0001: 1 O x (TY1,Y2) (BX3,Y4)",
                        "BOARD0001: 1 O x (T,Y2) (BX3,Y4)"}, {}},
        {"8-bit board name", {"B\xc4RD00001: 1 OPEN x (TX1,Y2) (BX3,Y4)"}, {"###B\xc4RD00001", "1+2*3/4"}},
    });
    ExpectTable(ErrorReports::OsLines, {
        {"plain form", {"BOARD0001: 1 OPEN x 12 34"}, {"###BOARD0001", "12+34"}},
        {"empty fifth word", {"BOARD0001: a b c d  e"}, {}},
        {"coordinates after line 12 are not looked for",
         {"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10", "H11", "H12",
          "BOARD0001: 1 O x (TX1,Y2) (BX3,Y4)"},
         {"###BOARD0001", "(TX1,Y2)+(BX3,Y4)"}},
    });
}

}  // namespace
