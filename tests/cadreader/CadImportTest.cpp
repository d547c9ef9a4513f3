// The CAD import driver: the argument vector's checks and their messages,
// the type table, the net table with its cap, the record-line writer and the
// token routines the readers share.
#include "cadreader/entry/CallState.h"
#include "cadreader/import/CadImport.h"
#include "cadreader/import/NetTable.h"
#include "cadreader/import/ReaderTokens.h"
#include "cadreader/import/RecordLine.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "tests/cadreader/IpcFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using CadReaderTest::IpcFile;
using CadReaderTest::IpcLine;
using CadReaderTest::ReadRecordLines;
using CadReaderTest::WriteImportFile;
using QzRdCad::AppendRecordLine;
using QzRdCad::CadTypeNames;
using QzRdCad::CadTypeSlots;
using QzRdCad::CountTokens;
using QzRdCad::GetNetNumber;
using QzRdCad::ImportRecordCount;
using QzRdCad::LeadingNumber;
using QzRdCad::MaxNetRec;
using QzRdCad::NetCount;
using QzRdCad::NetTableScope;
using QzRdCad::NextToken;
using QzRdCad::PadsPartNameWidth;
using QzRdCad::RecordFile;
using QzRdCad::ResetCallState;
using QzRdCad::RunCadImport;
using QzRdCad::SetNetRow;
using QzRdCad::SkipToNextToken;
using QzRdCad::TrimReaderLine;

namespace {

constexpr char kOutput[] = "C:\\IMPORT\\OUT.TXT";
// One record in, so a successful run must yield exactly one output line. The same string is
// compared with the input file after the run.
const std::string kOneRecord = IpcFile({IpcLine({.net = "GND", .reference = "R1    -1", .x = "+012345"})});

struct VectorCase {
    const char* name;
    std::vector<const char*> arguments;   // "<in>" and "<out>" stand for the files
    int result;
    const char* message;                  // the box shown, or null
    const char* console;                  // what the console got
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the struct's raw bytes.
void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.name; }

class ArgumentVectors : public ::testing::TestWithParam<VectorCase> {};

// Each case builds the argument vector, queues the box it expects, runs the import with stdout
// captured, then compares the result, console text, output file and input bytes. Message and
// console text are compared in full, so a changed blank or exclamation mark fails a case.
TEST_P(ArgumentVectors, AreCheckedInOrder) {
    const VectorCase& c = GetParam();
    // The vector built below keeps a bare pointer into this string, so it has to outlive the call
    // to RunCadImport.
    const AnsiString input = WriteImportFile("BOARD.IPC", kOneRecord);
    std::vector<const char*> arguments;
    // The markers are compared as strings because comparing two char pointers would compare
    // addresses, not text.
    for (const char* a : c.arguments)
        arguments.push_back(std::string(a) == "<in>" ? input.c_str() : std::string(a) == "<out>" ? kOutput : a);
    if (c.message) Script::expectMessageBox(IDOK, c.message);

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunCadImport(static_cast<int>(arguments.size()), arguments.data()), c.result);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.console);
    // Existence must match the result both ways: a refused call leaves no output file, and a
    // result of 1 means the file is there.
    EXPECT_EQ(FileExists(kOutput), c.result == 1);
    std::string bytes;
    ASSERT_TRUE(Platform::ReadWholeFile(input, bytes));
    EXPECT_EQ(bytes, kOneRecord) << "the input is only read";
    if (c.result == 1) {
        EXPECT_EQ(ReadRecordLines(kOutput).size(), 1u);
    }
}

constexpr char kIpcImporting[] = "IPC-D-356  file importing...\n";

// The cases show the order of the checks. The number of entries comes first, then the length of
// the type, then the output path, and only then the lookup of the type name, which is why just the
// unknown types are echoed on the console. A missing input returns 0 with neither box nor text,
// before the importing line is printed. Case names become part of the test names, so they must be
// unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Driver, ArgumentVectors,
    ::testing::Values(
        VectorCase{"FewerThanThree", {"", "IPCD"}, 0, "Argument Less Than Three", "Argument Less Than Three\n"},
        VectorCase{"TypeOfOneCharacter", {"", "I", "<in>", "<out>"}, 0, "CAD Type Undefined !! ",
                   "CAD Type Undefined !! \n"},
        VectorCase{"AllEmpty", {"", "", "", ""}, 0, "CAD Type Undefined !! ", "CAD Type Undefined !! \n"},
        // Empty entries go before positions are counted: the input then stands first.
        VectorCase{"EmptyType", {"", "", "<in>", "<out>"}, 0, " Output Path Not Specified !!",
                   " Output Path Not Specified !!\n"},
        VectorCase{"NoOutput", {"", "PADS", "<in>", ""}, 0, " Output Path Not Specified !!",
                   " Output Path Not Specified !!\n"},
        VectorCase{"OutputOfOneCharacter", {"", "IPCD", "<in>", "X"}, 0, " Output Path Not Specified !!",
                   " Output Path Not Specified !!\n"},
        VectorCase{"Unknown", {"", "IPC", "<in>", "<out>"}, 0, "CAD Type unknow !! ", "IPC\nCAD Type unknow !! \n"},
        VectorCase{"NameWithADigit", {"", "IPCD1", "<in>", "<out>"}, 0, "CAD Type unknow !! ",
                   "IPCD1\nCAD Type unknow !! \n"},
        VectorCase{"LowerCase", {"", "ipcd", "<in>", "<out>"}, 1, nullptr, kIpcImporting},
        VectorCase{"EmptyEntriesBetween", {"", "IpcD", "", "<in>", "", "<out>"}, 1, nullptr, kIpcImporting},
        // Neither the nail form nor the part form finds its list.
        VectorCase{"FabmasterWithNeitherList", {"", "FABMASTER", "", "<in>", "<out>"}, 0, nullptr,
                   "FABMASTER   file importing...\nData format notmatched!!\n"},
        VectorCase{"MissingInput", {"", "IPCD", "C:\\IMPORT\\NONE.IPC", "<out>"}, 0, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The tenth slot holds an empty string, not a type. The loop runs to CadTypeSlots, so a larger
// table needs more entries in the list here, or the loop reads past its end.
TEST(CadTypes, NineNamesInTheirSlots) {
    const char* names[] = {"IPCD", "PCAD", "PADS", "PROTEL", "MENTOR", "ZUKEN", "ALLEGRO", "FABMASTER", "CADENCE", ""};
    for (int slot = 0; slot < CadTypeSlots; ++slot) EXPECT_STREQ(CadTypeNames[slot], names[slot]) << slot;
}

// A known name returns its old number and a new one takes the next. The empty name never matches
// an earlier one, so two lookups give 3 and 4. Matching respects case, as GND is 1 and gnd is 5,
// and the two names of 41 characters that differ only in the last one stay apart.
TEST(NetNumbers, FollowTheOrderOfFirstAppearance) {
    NetTableScope table;
    NetCount = 0;
    const std::string longName(40, 'N');
    const struct {
        std::string name;
        int number;
    } lookups[] = {{"GND", 1}, {"VCC", 2}, {"", 3}, {"", 4}, {"GND", 1}, {"gnd", 5},
                   {longName + "A", 6}, {longName + "B", 7}, {longName + "A", 6}, {"VCC", 2}};
    for (const auto& l : lookups) EXPECT_EQ(GetNetNumber(l.name), l.number) << "'" << l.name << "'";
    EXPECT_EQ(NetCount, 7);
}

// SetNetRow takes row, name and number, and the test sets NetCount to the rows filled. A new
// number follows that count, not the highest number in use: with three rows numbered 1, 1 and 2,
// the unknown pin gets 4, not 3.
TEST(NetNumbers, RowsFilledFromANetListShareTheirNumber) {
    NetTableScope table;
    SetNetRow(0, "U1.1", 1);
    SetNetRow(1, "U2.3", 1);
    SetNetRow(2, "U3.1", 2);
    NetCount = 3;
    EXPECT_EQ(GetNetNumber("U2.3"), 1);
    EXPECT_EQ(GetNetNumber("U3.1"), 2);
    EXPECT_EQ(GetNetNumber("U9.9"), 4) << "a pin of no net gets a number above the list's";
    SetNetRow(1, "U5.5", 3);   // a row written over loses its old name
    EXPECT_EQ(GetNetNumber("U5.5"), 3);
    EXPECT_EQ(GetNetNumber("U2.3"), 5);
}

// Fills the table up to its cap: net numbers 1 to MaxNetRec.
void FillToTheCap() {
    // Needs an open table scope and NetCount at 0, or the first number is not 1. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    for (int n = 1; n <= MaxNetRec; ++n) ASSERT_EQ(GetNetNumber("N" + std::to_string(n)), n);
}

TEST(NetNumbers, PastTheCapEveryNewNetIsTheLastAndTheWarningComesOncePerCall) {
    ResetCallState();
    const char* warning = " Error...\n\n NetCount > MaxNetRec ";
    {
        NetTableScope first;
        NetCount = 0;
        FillToTheCap();
        // Queued after the fill, because number MaxNetRec itself is still within the cap. One box
        // is queued for the three lookups of new names that follow.
        Script::expectMessageBox(IDOK, warning);
        EXPECT_EQ(GetNetNumber("NEW1"), MaxNetRec);
        EXPECT_EQ(GetNetNumber("NEW2"), MaxNetRec);
        EXPECT_EQ(GetNetNumber(""), MaxNetRec);
        EXPECT_EQ(GetNetNumber("N17"), 17) << "names below the cap keep their numbers";
        EXPECT_EQ(NetCount, MaxNetRec);
    }
    {
        NetTableScope second;   // a second conversion in the same call: no warning
        NetCount = 0;
        FillToTheCap();
        EXPECT_EQ(GetNetNumber("NEW3"), MaxNetRec);
    }
    ResetCallState();   // the next RdCad call warns again
    NetTableScope third;
    // Setting the count alone is enough here, with no rows filled, since an empty name never
    // matches a row and goes straight to the cap.
    NetCount = MaxNetRec;
    Script::expectMessageBox(IDOK, warning);
    EXPECT_EQ(GetNetNumber(""), MaxNetRec);
}

// The values probe rounding to one decimal: 12.25 is an exact tie and gives 12.2, while 0.35f is
// stored slightly below 0.35 and gives 0.3. A number too wide for its column pushes the rest to
// the right and is not cut. Blanks and tabs inside names become underscores and an empty net
// becomes ====, so splitting a line at blanks still finds nine fields.
TEST(RecordLines, AreWrittenAsThePrintfFormReadsThem) {
    std::string out;
    AppendRecordLine(out, {1234.5f, -0.05f, 12.25f, 5.0f, 12, 1, "U1-1", "", 2});
    AppendRecordLine(out, {99999.96f, 0, 0.35f, 1e6f, 32000, 0, "A B\tC", "NET NAME", 0});
    AppendRecordLine(out, {0, 0, 0, 0, 1, 0, "P1", "N", 0}, PadsPartNameWidth);
    EXPECT_EQ(out,
              " 1234.5    -0.1    12.2     5.0    12     1             U1-1             ====  2\r\n"
              "100000.0     0.0     0.3 1000000.0 32000     0            A_B_C         NET_NAME  0\r\n"
              "    0.0     0.0     0.0     0.0     1     0                 P1                  N  0\r\n");
    // The text the work window counts on: 82 characters a line.
    EXPECT_EQ(out.find("\r\n") + 2, 82u);
}

TEST(RecordLines, AFileIsWrittenWholeOrNotAtAll) {
    // The counter is shared between files, so it is cleared before the 2000 writes are counted.
    ImportRecordCount = 0;
    RecordFile missingFolder;
    // Open fails on a missing folder and does not create it, hence the ForceDirectories call
    // before the second file.
    EXPECT_FALSE(missingFolder.Open("C:\\NO\\SUCH\\FOLDER\\OUT.TXT"));
    RecordFile file;
    ASSERT_TRUE(ForceDirectories("C:\\IMPORT"));
    ASSERT_TRUE(file.Open(kOutput));
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "R" + std::to_string(i);
        file.Write({float(i), 0, 5, 5, i, 0, name, "N", 2});
    }
    EXPECT_FALSE(FileExists(kOutput)) << "nothing in place before the file is closed";
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ImportRecordCount, 2000);
    EXPECT_EQ(ReadRecordLines(kOutput).size(), 2000u);
}

// The result points into the caller's own text, so the rest of the line stays attached. Blanks and
// tabs both separate tokens here, and null input gives null, so calls can be chained.
TEST(ReaderTokens, SkipToNextTokenStopsAtTheLineEnd) {
    const char* line = "AB  CD\tEF\r\n";
    const char* second = SkipToNextToken(line);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second, "CD\tEF\r\n");
    const char* third = SkipToNextToken(second);
    ASSERT_NE(third, nullptr);
    EXPECT_STREQ(third, "EF\r\n");
    EXPECT_EQ(SkipToNextToken(third), nullptr);
    EXPECT_EQ(SkipToNextToken("LAST  "), nullptr);
    EXPECT_EQ(SkipToNextToken(""), nullptr);
    EXPECT_EQ(SkipToNextToken(nullptr), nullptr);
}

// Leading tabs are skipped, but a tab or line end after the token's first character stays in it,
// unlike in SkipToNextToken.
TEST(ReaderTokens, NextTokenEndsAtABlankOnly) {
    const struct {
        const char* line;
        const char* token;
    } cases[] = {{"  REF  WORD\r\n", "REF"}, {"\t A\tB C", "A\tB"}, {"WORD\r\n", "WORD\r\n"}, {"", ""}, {"   ", ""}};
    for (const auto& c : cases) EXPECT_EQ(NextToken(c.line), c.token) << c.line;
    const std::string longLine = "  " + std::string(300, 'X') + " REST";
    EXPECT_EQ(NextToken(longLine), std::string(300, 'X')) << "a token is held whole";
}

// Counting stops at the first line end, so the B and C after it are ignored. A lone A that ends
// with the string counts 0, yet the same A followed by a line end counts 1.
TEST(ReaderTokens, CountTokensUpToTheLineEnd) {
    const struct {
        const char* line;
        int count;
    } cases[] = {{"A B\tC", 3},  {"A B\tC\r\n", 3}, {"ONE TWO THREE FOUR 5", 5}, {"ONE TWO THREE FOUR 5\r\n", 5},
                 {"ONE TWO THREE FOUR 5\n", 5}, {"  A \t B  ", 2}, {"A\r\nB C", 1}, {"A", 0}, {"", 0}, {"\r\n", 0}};
    for (const auto& c : cases) EXPECT_EQ(CountTokens(c.line), c.count) << c.line;
}

TEST(ReaderTokens, TrimReaderLineUpperCasesAndDropsTheLineEnd) {
    const struct {
        const char* line;
        const char* trimmed;
    } cases[] = {{"  u12 value\r\n", "U12 VALUE"}, {"\t pin 3\n", "PIN 3"}, {"x\r\r\n", "X"}, {"", ""}, {"\r\n", ""}};
    for (const auto& c : cases) {
        std::string line = c.line;
        TrimReaderLine(line);
        EXPECT_EQ(line, c.trimmed) << c.line;
    }
}

// Parsing differs from strtod: an exponent is not read, so 1E5 gives 1, and INF gives 0. Text
// without a digit gives 0, which callers cannot tell from a real zero.
TEST(ReaderTokens, LeadingNumberReadsTheDecimalAtTheStart) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"+012345", 12345}, {"-12.5X", -12.5}, {"  3", 3}, {"7.", 7}, {".5", 0.5}, {"0040", 40},
                 {"", 0},            {"X1", 0},        {"-", 0},  {".", 0}, {"1E5", 1}, {"INF", 0}};
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

}  // namespace
