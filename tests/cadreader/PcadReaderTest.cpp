// The P-CAD reader through the import driver: the hand-made board of
// fixtures/ in mils and in inches, with CR LF and LF line ends, against the
// lines written by hand beside it; then small files for the units, the
// placement, the turns and sides, missing definitions, the PADVIA question,
// the word list and long words.
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/import/CadImport.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "tests/cadreader/IpcFixture.h"
#include "tests/cadreader/ReaderConversion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using CadReaderTest::Points;
using CadReaderTest::ReadFixture;
using CadReaderTest::WithCrLf;
using CadReaderTest::WriteImportFile;
using CadReaderTest::kImportOutput;
using QzRdCad::RunCadImport;

namespace {

constexpr char kPcadImporting[] = "P-CAD  file importing...\n";
constexpr char kSignalListWarning[] = " Error...\n\n SignalCount > MaxSignal ";

// Takes text with LF or CR LF line ends, so fixtures and output can be compared line by line. A
// line end at the very end of the text adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

struct Conversion {
    int result = 0;
    std::vector<std::string> lines;   // without their CR LF
};

Conversion ConvertPcad(const std::string& bytes) {
    const AnsiString input = WriteImportFile("BOARD.PDF", bytes);
    const char* arguments[] = {"", "pcad", input.c_str(), kImportOutput};
    Conversion c;
    c.result = RunCadImport(4, arguments);
    std::string written;
    // The output path is the same for all conversions, so after a failure the file there could be
    // that of an earlier run; it is read only when the result is 1.
    if (c.result == 1 && Platform::ReadWholeFile(kImportOutput, written)) {
        c.lines = Lines(written);
        // Lines has dropped the CR, so the CR LF of the output is checked here, on the raw text.
        for (const std::string& line : c.lines) EXPECT_TRUE(written.find(line + "\r\n") != std::string::npos) << line;
    }
    return c;
}

// The fields that tell a record apart: X, Y, net, layer, name and contents.
std::vector<std::string> Points(const std::vector<std::string>& lines) {
    std::vector<std::string> points;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string x, y, length, width, net, layer, name, contents, shape;
        in >> x >> y >> length >> width >> net >> layer >> name >> contents >> shape;
        // These three fields are the same in each record and are checked here, so that the lists
        // of points can leave them out. The record is split at blanks: a blank inside a name or
        // contents would move the later fields and fail this check.
        EXPECT_EQ(length + " " + width + " " + shape, "15.0 15.0 0") << line;
        points.push_back(x + " " + y + " " + net + " " + layer + " " + name + " " + contents);
    }
    return points;
}

// Has to be called before the conversion that asks, once for each run: the answer is scripted
// ahead, and the checks run when the box comes up.
void ExpectPadViaQuestion(int answer) {
    Script::expectMessageBox(answer, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, "Load PartsId=\"PADVIA\" Point (Y/N)?  ");
        EXPECT_EQ(call.caption, "Question ...");
        EXPECT_EQ(call.offered, (std::vector<int>{IDYES, IDNO}));
        EXPECT_EQ(call.icon, MB_ICONQUESTION);
    });
}

class PcadReader : public ::testing::Test {
protected:
    void SetUp() override {
        QzRdCad::BindMessageTables();
        // The box texts compared in these tests are the English ones, so the table is chosen anew
        // before each test.
        QzRdCad::CurMessageTable = QzRdCad::MessageTableEng;
    }
};

TEST_F(PcadReader, TheHandMadeBoardGivesTheLinesWrittenBesideIt) {
    const std::vector<std::string> expected = Lines(ReadFixture("BOARD.expected"));
    // The mil and the inch board share one expected text, so the inch file must give the same
    // lines once converted to mils.
    for (const char* file : {"BOARD-MIL.PDF", "BOARD-INCH.PDF"}) {
        const std::string lf = ReadFixture(file);
        for (const std::string& bytes : {lf, WithCrLf(lf)}) {
            const bool crLf = bytes.size() != lf.size();
            // Each of the four runs asks once, so the expectation is set inside the inner loop.
            ExpectPadViaQuestion(IDNO);
            ::testing::internal::CaptureStdout();
            const Conversion c = ConvertPcad(bytes);
            EXPECT_EQ(::testing::internal::GetCapturedStdout(), kPcadImporting);
            EXPECT_EQ(c.result, 1) << file;
            EXPECT_EQ(c.lines, expected) << file << (crLf ? " with CR LF" : " with LF");
        }
    }
}

TEST_F(PcadReader, YesToThePadViaQuestionKeepsEveryPadViaPin) {
    // Starts from the lines for the answer No; Yes adds a PADVIA record right behind the records
    // of TP1.1, TP2.1 and TP3.1.
    std::vector<std::string> expected = Lines(ReadFixture("BOARD.expected"));
    const struct {
        const char* after;
        const char* line;
    } padVias[] = {
        {"TP1.1", "  500.0   525.0    15.0    15.0    18     0       TP1.PADVIA          TESTPAD  0"},
        {"TP2.1", "  600.0   525.0    15.0    15.0    19     0       TP2.PADVIA          TESTPAD  0"},
        {"TP3.1", "  700.0   525.0    15.0    15.0    18     0       TP3.PADVIA          TESTPAD  0"},
    };
    for (const auto& p : padVias) {
        const auto at = std::find_if(expected.begin(), expected.end(),
                                     [&](const std::string& line) { return line.find(p.after) != std::string::npos; });
        // The insertion needs a line that was found: at + 1 from the end iterator would be
        // undefined. Inserting also invalidates the iterator, so each row searches afresh.
        ASSERT_NE(at, expected.end()) << p.after;
        expected.insert(at + 1, p.line);
    }
    ExpectPadViaQuestion(IDYES);
    const Conversion c = ConvertPcad(ReadFixture("BOARD-MIL.PDF"));
    EXPECT_EQ(c.lines, expected);
}

// A small board: the unit, the definitions and the instances given, and
// lines before it all.
std::string Board(const std::string& unit, const std::string& instances, const std::string& before = "") {
    // The definitions serve different rules. The pin of RIGHT at 100 0 shows turns and that of
    // OFFSET at 100 50 shows mirroring. The x of the second pin of TWO has nine digits, which is
    // too long, so the pin keeps the previous x, 100. DUP and DUP.PRT are one name once the
    // extension is cut, and the first, with its pin at 10, is the one found. The text in before
    // comes ahead of the COMPONENT block.
    return before + "{COMPONENT \"T.PCB\"\n {ENVIRONMENT\n  {DBunit \"" + unit +
           "\"}\n }\n {SYMBOL\n"
           "  {COMP_DEF ORIGIN.PRT\n   {PIN_DEF\n    {P 1 {Lq 0}{Ploc 0 0}}\n   }\n  }\n"
           "  {COMP_DEF RIGHT.PRT\n   {PIN_DEF\n    {P 1 {Lq 0}{Ploc 100 0}}\n   }\n  }\n"
           "  {COMP_DEF OFFSET.PRT\n   {PIN_DEF\n    {P 1 {Lq 0}{Ploc 100 50}}\n   }\n  }\n"
           "  {COMP_DEF TWO.PRT\n   {PIN_DEF\n    {P 1 {Lq 0}{Ploc 100 50}}\n"
           "    {P 2 {Lq 0}{Ploc 123456789 0}}\n   }\n  }\n"
           "  {COMP_DEF DUP\n   {PIN_DEF\n    {P 1 {Lq 0}{Ploc 10 0}}\n   }\n  }\n"
           "  {COMP_DEF DUP.PRT\n   {PIN_DEF\n    {P 1 {Lq 0}{Ploc 20 0}}\n   }\n  }\n"
           "  {COMP_DEF mixed.prt\n   {PIN_DEF\n    {P x {Lq 0}{Ploc 0 0}}\n   }\n  }\n"
           " }\n {DETAIL\n  {SUBCOMP\n" +
           instances + "  }\n }\n}\n";
}

// An instance of a definition at a place, with attribute lines after it.
std::string Instance(const std::string& definition, const std::string& reference, const std::string& list,
                     const std::string& place, const std::string& attributes = "") {
    // The place goes in as it stands, so its length and blanks are part of the test: 1234567.89,
    // ten characters, is read, while an instance at 12345678.90, or with a blank behind its place,
    // gives no record. Attribute lines must bring their own line ends.
    return "   {I " + definition + " " + reference + "\n    " + list + "\n    {Pl " + place + "}\n" + attributes +
           "   }\n";
}

struct SmallCase {
    const char* name;
    std::string file;
    std::vector<std::string> points;   // X Y net layer name contents
};

// gtest finds this through the type of its argument and prints the name of the case in place of
// the whole struct.
void PrintTo(const SmallCase& c, std::ostream* os) { *os << c.name; }

// PcadReader already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PcadSmallFiles : public PcadReader, public ::testing::WithParamInterface<SmallCase> {};

TEST_P(PcadSmallFiles, GiveTheirPoints) {
    const Conversion c = ConvertPcad(GetParam().file);
    EXPECT_EQ(c.result, 1);
    EXPECT_EQ(Points(c.lines), GetParam().points);
}

// A list of one net, N1, for cases that are not about nets: the first instance to carry it opens
// the net, and later ones join it.
const std::string kTopRight = "{CN N1}";

// CMM is 0.01 mm, so 1000 is 10 mm and 10 / 0.0254 = 393.7 mils; 10000 DECIMICRON are 1 mm, or
// 39.4. Ro counts quarter turns and adds to the angle of Pa: Ro 1 with Pa 90 makes 180 degrees and
// takes 100 0 to -100 0, while Ro 5 turns nothing. Side B negates x, but not for J1. Without CN in
// front, {A B C} on a part of two pins gives the first pin the net of A and the last pin a new
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PcadSmallFiles,
    ::testing::Values(
        SmallCase{"InchPlacement", Board("INCH", Instance("ORIGIN.PRT", "U1", kTopRight, "1.5 2.0")),
                  {"1500.0 2000.0 1 0 U1.1 ORIGIN"}},
        SmallCase{"HundredthMillimetre", Board("CMM", Instance("ORIGIN.PRT", "U1", kTopRight, "1000 2000")),
                  {"393.7 787.4 1 0 U1.1 ORIGIN"}},
        SmallCase{"Millimetre", Board("MILIMETER", Instance("ORIGIN.PRT", "U1", kTopRight, "10 20")),
                  {"393.7 787.4 1 0 U1.1 ORIGIN"}},
        SmallCase{"TenthMicrometre", Board("DECIMICRON", Instance("ORIGIN.PRT", "U1", kTopRight, "10000 20000")),
                  {"39.4 78.7 1 0 U1.1 ORIGIN"}},
        SmallCase{"OtherUnitsAreMils", Board("MM", Instance("ORIGIN.PRT", "U1", kTopRight, "10 20")),
                  {"10.0 20.0 1 0 U1.1 ORIGIN"}},
        // Nine lines each opening and closing a block end the header.
        SmallCase{"UnitAfterTheHeaderIsNotRead",
                  Board("INCH", Instance("ORIGIN.PRT", "U1", kTopRight, "1 2"),
                        "{H1}\n{H2}\n{H3}\n{H4}\n{H5}\n{H6}\n{H7}\n{H8}\n{H9}\n"),
                  {"1.0 2.0 1 0 U1.1 ORIGIN"}},
        SmallCase{"UnitOfALongerHeaderIsRead",
                  Board("INCH", Instance("ORIGIN.PRT", "U1", kTopRight, "1 2"),
                        "{H1}\n{H2}\n{H3}\n{H4}\n{H5}\n{H6}\n{H7}\n{H8}\n"),
                  {"1000.0 2000.0 1 0 U1.1 ORIGIN"}},
        SmallCase{"RemarkUnitIsNotRead",
                  Board("MIL", Instance("ORIGIN.PRT", "U1", kTopRight, "1 2"), "% {DBunit \"INCH\"}\n"),
                  {"1.0 2.0 1 0 U1.1 ORIGIN"}},
        SmallCase{"BottomMirrorsButNotConnectors",
                  Board("MIL", Instance("OFFSET.PRT", "U1", kTopRight, "0 0", "    {Ps \"B\"}\n") +
                                   Instance("OFFSET.PRT", "J1", kTopRight, "0 0", "    {Ps \"B\"}\n")),
                  {"-100.0 50.0 1 1 U1.1 OFFSET", "100.0 50.0 1 1 J1.1 OFFSET"}},
        SmallCase{"QuarterTurnsAndAngles",
                  Board("MIL", Instance("RIGHT.PRT", "A", "{CN N1}", "0 0", "    {Ro 1}\n") +
                                   Instance("RIGHT.PRT", "B", "{CN N1}", "0 0", "    {Pa 90}\n") +
                                   Instance("RIGHT.PRT", "C", "{CN N1}", "0 0", "    {Ro 2}\n") +
                                   Instance("RIGHT.PRT", "D", "{CN N1}", "0 0", "    {Ro 3}\n") +
                                   Instance("RIGHT.PRT", "E", "{CN N1}", "0 0", "    {Ro 5}\n") +
                                   Instance("RIGHT.PRT", "F", "{CN N1}", "0 0", "    {Ro 1}\n    {Pa 90}\n")),
                  {"0.0 100.0 1 0 A.1 RIGHT", "0.0 100.0 1 0 B.1 RIGHT", "-100.0 0.0 1 0 C.1 RIGHT",
                   "0.0 -100.0 1 0 D.1 RIGHT", "100.0 0.0 1 0 E.1 RIGHT", "-100.0 0.0 1 0 F.1 RIGHT"}},
        SmallCase{"LayerNames",
                  Board("MIL", Instance("ORIGIN.PRT", "A", kTopRight, "0 0", "    {Lyr [Ly \"SOLDER\"]}\n") +
                                   Instance("ORIGIN.PRT", "B", kTopRight, "0 0", "    {Lyr [Ly \"SLDMASK\"]}\n") +
                                   Instance("ORIGIN.PRT", "C", kTopRight, "0 0", "    {Lyr [Ly \"TOP\"]}\n") +
                                   Instance("ORIGIN.PRT", "D", kTopRight, "0 0", "    {Lyr [Ly \"INNER1\"]}\n") +
                                   Instance("ORIGIN.PRT", "E", kTopRight, "0 0",
                                            "    {Ps \"B\"}\n    {Lyr [Ly \"COMPONENT\"]}\n")),
                  {"0.0 0.0 1 1 A.1 ORIGIN", "0.0 0.0 1 1 B.1 ORIGIN", "0.0 0.0 1 0 C.1 ORIGIN",
                   "0.0 0.0 1 0 D.1 ORIGIN", "0.0 0.0 1 0 E.1 ORIGIN"}},
        SmallCase{"PlacementTextsOfOneToTenCharacters",
                  Board("MIL", Instance("ORIGIN.PRT", "A", kTopRight, "1234567.89 1") +
                                   Instance("ORIGIN.PRT", "B", kTopRight, "12345678.90 1") +
                                   Instance("ORIGIN.PRT", "C", kTopRight, "100 200 ") +
                                   Instance("ORIGIN.PRT", "D", kTopRight, "300 400")),
                  {"1234567.9 1.0 1 0 A.1 ORIGIN", "300.0 400.0 1 0 D.1 ORIGIN"}},
        SmallCase{"LongOffsetKeepsThePreviousOne", Board("MIL", Instance("TWO.PRT", "U1", "{CN N1 N2}", "0 0")),
                  {"100.0 50.0 1 0 U1.1 TWO", "100.0 0.0 2 0 U1.2 TWO"}},
        SmallCase{"MissingDefinitionIsOneRecordOnTheFirstWordsNet",
                  Board("MIL", Instance("NONE.PRT", "Q1", "{CN N1}", "10 20", "    {Ps \"B\"}\n") +
                                   Instance("ORIGIN.PRT", "U1", "{CN N1}", "0 0")),
                  {"10.0 20.0 1 1 Q1 NONE", "0.0 0.0 2 0 U1.1 ORIGIN"}},
        SmallCase{"ListLongerThanThePinsEndsAtTheDefinition",
                  Board("MIL", Instance("TWO.PRT", "U1", "{CN A B C D}", "0 0") +
                                   Instance("ORIGIN.PRT", "U2", "{CN D}", "0 0")),
                  {"100.0 50.0 1 0 U1.1 TWO", "100.0 0.0 2 0 U1.2 TWO", "0.0 0.0 3 0 U2.1 ORIGIN"}},
        SmallCase{"ListWithoutCnGivesItsLastPinANetOfItsOwn",
                  Board("MIL", Instance("TWO.PRT", "U1", "{A B}", "0 0") +
                                   Instance("TWO.PRT", "U2", "{A B C}", "0 0")),
                  {"100.0 50.0 1 0 U1.1 TWO", "100.0 0.0 2 0 U1.2 TWO", "100.0 50.0 1 0 U2.1 TWO",
                   "100.0 0.0 3 0 U2.2 TWO"}},
        SmallCase{"FirstDefinitionOfANameAsCut", Board("MIL", Instance("DUP.PRT", "U1", kTopRight, "0 0")),
                  {"10.0 0.0 1 0 U1.1 DUP"}},
        SmallCase{"NamesUpperCasedContentsAsWritten", Board("MIL", Instance("mixed.prt", "u7", kTopRight, "0 0")),
                  {"0.0 0.0 1 0 U7.X mixed.prt"}},
        // "{CN}" names no pin; "{}" is one empty word: a pin on a net of its own.
        SmallCase{"ListOfCnAloneOrOfAnEmptyWord",
                  Board("MIL", Instance("ORIGIN.PRT", "U1", "{CN}", "0 0") +
                                   Instance("ORIGIN.PRT", "U2", "{}", "0 0") +
                                   Instance("ORIGIN.PRT", "U3", "{CN N1}", "0 0")),
                  {"0.0 0.0 1 0 U2.1 ORIGIN", "0.0 0.0 2 0 U3.1 ORIGIN"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives count words in all: W1 onwards and then last, which brings the closing brace. A blank
// stands before each word, so the text can follow {CN directly. CN is a word of the list too, so
// Words(3200, ...) makes a list of 3201.
std::string Words(int count, const char* last) {
    std::string words;
    for (int i = 1; i < count; ++i) words += " W" + std::to_string(i);
    return words + " " + last;
}

TEST_F(PcadReader, AWordListPastItsCapacityStartsAgainAndWarnsOncePerRun) {
    // The first instance names GND's net; 3201 words leave the 3201st alone
    // at position 0, where a missing definition takes its net from.
    const std::string file =
        Board("MIL", Instance("NONE.PRT", "A", "{GND}", "0 0") +
                         Instance("NONE.PRT", "B", "{CN" + Words(3200, "GND}"), "0 0") +
                         Instance("NONE.PRT", "C", "{CN" + Words(3200, "VCC}"), "0 0") +
                         Instance("ORIGIN.PRT", "D", "{CN" + Words(3200, "X}"), "0 0") +
                         Instance("ORIGIN.PRT", "E", "{CN" + Words(3199, "Z}"), "0 0"));
    // One box is expected although B, C, D and E each reach 3200 words in this run. In B the lone
    // last word is GND, so its record joins net 1 of A; in C it is VCC, which opens net 2.
    Script::expectMessageBox(IDOK, kSignalListWarning);
    const Conversion c = ConvertPcad(file);
    // D: the list holds "X" alone, not "CN": one pin, on a net of its own.
    // E: 3200 words leave the list empty, and the instance writes nothing.
    EXPECT_EQ(Points(c.lines), (std::vector<std::string>{"0.0 0.0 1 0 A NONE", "0.0 0.0 1 0 B NONE",
                                                         "0.0 0.0 2 0 C NONE", "0.0 0.0 3 0 D.1 ORIGIN"}));

    // The same file needs a fresh expectation: whatever remembers that the warning was given has
    // to be reset between runs.
    Script::expectMessageBox(IDOK, kSignalListWarning);
    EXPECT_EQ(ConvertPcad(file).result, 1) << "the next run warns again";
}

TEST_F(PcadReader, AWordOfThreeHundredCharactersIsReadWholeAndCut) {
    // Seven characters and 293 more make 300. The name is cut down to TWO, which finds the
    // definition and is what the record shows.
    const std::string longName = "TWO.PRT" + std::string(293, 'X');
    const std::string longNet(300, 'N');
    // The long net is the first pin's and B the second's. Pin 2 stands at 100.0 0.0 because its
    // own x is too long and the previous one stays.
    const Conversion c = ConvertPcad(Board("MIL", Instance(longName, "U1", "{CN " + longNet + " B}", "0 0")));
    // The tail of a long word never becomes a word of its own: U1 is the
    // reference and the list's net words stay in their places.
    EXPECT_EQ(Points(c.lines), (std::vector<std::string>{"100.0 50.0 1 0 U1.1 TWO", "100.0 0.0 2 0 U1.2 TWO"}));
}

TEST_F(PcadReader, AFileThatCannotBeReadFails) {
    // An earlier test may have left its output at this path; without the deletion the check that
    // no file exists could fail on that one.
    DeleteFile(kImportOutput);
    const char* arguments[] = {"", "PCAD", "C:\\IMPORT\\NONE.PDF", kImportOutput};
    EXPECT_EQ(RunCadImport(4, arguments), 0);
    EXPECT_FALSE(FileExists(kImportOutput));
}

}  // namespace
