// The in-circuit test program writer on a board window: the four forms byte
// for byte against the files worked out by hand, the output's path, the
// report of untested parts, the flags the orders leave, and the failures.
#include "station/output/OutputNames.h"
#include "station/output/TestProgramText.h"
#include "station/output/TestProgramWriter.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"
#include "tests/station/support/TesterFixture.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/SysText.h"
#include "platform/system/files/TextFiles.h"
#include "records/FieldCopy.h"
#include "records/RecordBlocks.h"
#include "station/shell/Form1.h"
#include "station/common/MessageRows.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using BoardFixture::BoardFolder;
using BoardFixture::BoardWindowTest;
using BoardFixture::NewBoardFolder;
using BoardFixture::POINT_DATA;
using BoardFixture::PointRecord;
namespace fs = std::filesystem;

// The extension is none of the program's own and the name is lower case, so a result such as
// ICT.PRO shows both that the extension is replaced and that the path is upper-cased.
constexpr char kChosenFile[] = "C:\\OUT\\ict.tx1";

// Packs an area as the letter in the high byte and the number in the low byte: Area('B', 7) is
// 0x4207, which a program line shows as B7. The number must stay within 0 to 255, or it would
// spill into the letter.
constexpr std::int32_t Area(char letter, int number) { return (letter << 8) | number; }

// The parts array the expected files were worked out for, in this order:
// every area case, channel -1, net -1, the power flag, empty and 31-character
// names, a 25-character contents, a name and contents in code page 932, a
// part without a pin after its separator, a name without a separator, one
// that begins with a digit, and "===".
std::vector<POINT_DATA> ExpectedProgramParts() {
    // The order of the records matters as much as their values. Four of them share channel -1
    // (R1-2, 1-2, Q5- and ===), so the channel order has ties to keep. A change here also changes
    // what the expected files and the order and header checks below must hold.
    return {
        PointRecord({.id = "R1-1", .contents = "10K", .x = 100, .y = 50, .chnb = 12, .net = 4, .side = 1, .shape = 2,
                     .grid = Area('B', 7)}),
        PointRecord({.id = "R1-2", .contents = "10K", .x = 200, .y = 50, .chnb = -1, .net = 5, .side = 1, .shape = 2}),
        PointRecord({.id = "U1-10", .contents = "MCU-LQFP64-10X10-REEL-250", .x = 300.3f, .y = -12.5f, .chnb = 3,
                     .net = -1, .shape = 0x0202, .grid = Area('A', 12)}),
        PointRecord({.id = "U1-2", .x = 310, .y = -12.5f, .chnb = 7, .net = 9}),
        PointRecord({.contents = "C5", .x = -40, .chnb = 20, .net = 2, .side = 2, .shape = 1}),
        PointRecord({.id = "CN12-ABCDEFGHIJKLMNOPQRSTUVWXYZ", .contents = "CONN", .x = 1234.5f, .y = 987.6f, .chnb = 4,
                     .net = 3, .side = 1, .shape = 0x0200, .grid = Area('Z', 255)}),
        PointRecord({.id = "TP3", .x = 5, .y = 5, .chnb = 1, .net = 6, .side = 1}),
        PointRecord({.id = "1-2", .contents = "J", .x = 10, .y = 20, .chnb = -1, .net = 7, .shape = 2}),
        PointRecord({.id = "\x83\x65\x83\x58-1", .contents = "\x92\xEF\x8D\x52", .x = 400, .y = 300, .chnb = 8,
                     .net = 10, .shape = 2, .grid = Area('C', 1)}),
        PointRecord({.id = "Q5-", .contents = "2SC1815", .x = 60, .y = 70, .chnb = -1, .net = 11, .side = 1,
                     .shape = 2}),
        PointRecord({.id = "===", .chnb = -1}),
    };
}

// Takes a pointer and a count because the window keeps its parts as a raw block, not as a vector.
std::vector<std::string> NamesOf(const POINT_DATA* records, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.emplace_back(FieldText(records[i].PartsId));
    return names;
}

// Gives each test a window of its own and an empty output folder that is known by two names: the
// code under test uses C:\OUT, while the tests prepare and inspect the real directory through
// out.native. A test calls GiveParts first, then writes, then looks at the window's array or at
// the files.
class TestProgramWriterTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        window = new TForm2(Form1);
        out = NewBoardFolder("OUT");
    }
    // The write permission comes back first, because entries of a read-only folder cannot be
    // deleted by an ordinary user and remove_all would fail if a test ended before restoring it.
    void TearDown() override {
        ::chmod(out.native.c_str(), 0755);
        BoardWindowTest::TearDown();
        fs::remove_all(out.native);
    }

    // Replaces the window's parts with a copy of the list. The old array is released before the
    // pointer is overwritten, and PartsChanged is cleared so that a later true comes from the
    // write under test. PartsHeader is not touched here, which lets a test see the write refresh
    // it. A failed ASSERT leaves this helper only, not the test that called it.
    void GiveParts(const std::vector<POINT_DATA>& parts) {
        window->FreePartsData();
        window->PartsPoints = AllocateRecordBlock<POINT_DATA>(static_cast<std::int64_t>(parts.size()));
        ASSERT_NE(window->PartsPoints, nullptr);
        std::copy(parts.begin(), parts.end(), window->PartsPoints);
        window->PartsCount = window->PartsCapacity = static_cast<int>(parts.size());
        window->PartsChanged = false;
    }
    std::vector<std::string> PartNames() const { return NamesOf(window->PartsPoints, window->PartsCount); }
    // Channels tell apart records that share a name, which PartNames cannot do.
    std::vector<std::int32_t> Channels() const {
        std::vector<std::int32_t> channels;
        for (int i = 0; i < window->PartsCount; ++i) channels.push_back(window->PartsPoints[i].Chnb);
        return channels;
    }

    // Gives the file's content with its line ends, so that tests can search for "\r\n" and compare
    // byte for byte.
    std::string Written(const std::string& name) const {
        std::string bytes;
        Platform::ReadWholeFile(AnsiString("C:\\OUT\\") + AnsiString(name.c_str()), bytes);
        return bytes;
    }

    BoardFolder out;
};

// Must be called before the write that should fail, since it registers the answer and the checks
// for a box that opens later. The path is captured by value because the lambda runs after this
// function has returned.
void ExpectFileErrorBox(const AnsiString& path) {
    Script::expectMessageBox(IDOK, [path](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, MessageText(MessageRow::FileOpenError) + "\n" + path);
        EXPECT_EQ(call.caption, MessageText(MessageRow::ErrorCaption));
        EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONERROR));
    });
}

// A dot at index 0 does not count, so ".hidden" stays whole, while "a.b.c" is cut at its last dot
// and gives "a.b".
TEST(OutputNames, TheStemEndsBeforeTheLastDotFromTheSecondCharacterOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"AB12.V2", "AB12"}, {".hidden", ".hidden"}, {"board.tx1", "board"}, {"a.b.c", "a.b"},
        {"noext", "noext"},  {"x.", "x"},            {"", ""},
    };
    for (const auto& [name, stem] : cases) EXPECT_EQ(OutputStem(name), AnsiString(stem)) << name;
    // The folder's own dot must not be taken for the start of an extension: in "D:\T.V\board" the
    // only dot belongs to the folder, so the ending is simply added. As "_ZPC931.ITP" shows, an
    // ending need not begin with a dot.
    EXPECT_EQ(SiblingFileName("D:\\T.V\\board.tx1", ".ITP"), AnsiString("D:\\T.V\\board.ITP"));
    EXPECT_EQ(SiblingFileName("D:\\T.V\\board", "_ZPC931.ITP"), AnsiString("D:\\T.V\\board_ZPC931.ITP"));
}

TEST_F(TestProgramWriterTest, EachFormMatchesTheFileWorkedOutByHand) {
    const CodePageScope japanese(932);
    for (const char* extension : {".PRO", ".QZN", ".ITP", "_ZPC931.ITP"}) {
        // The array is given anew for each form because a write sorts it in place, and ties in the
        // next form would then follow the order the last one left.
        GiveParts(ExpectedProgramParts());
        const std::string file = std::string("ICT") + extension;
        EXPECT_EQ(WriteTestProgram(window, kChosenFile, extension), AnsiString("C:\\OUT\\") + file.c_str());
        EXPECT_EQ(Written(file), TesterFixture::ExpectedFile(file)) << file;
    }
    // Read after the loop, so this is the report as the last write left it.
    EXPECT_EQ(Written("REPORT_ICT.TXT"), TesterFixture::ExpectedFile("ICT-ITP-REPORT_ICT.TXT"));
}

TEST_F(TestProgramWriterTest, TheProgramLineOfThePartsExampleAndItsArea) {
    GiveParts({PointRecord({.id = "R1-1", .contents = "10K", .x = 100, .y = 50, .chnb = 12, .net = 4, .side = 1,
                            .shape = 2, .grid = Area('B', 7)})});
    ASSERT_FALSE(WriteTestProgram(window, kChosenFile, ".PRO").IsEmpty());
    // The line ends on both sides make this a match of one whole line. The area 0x4207 appears as
    // B7, channel 12 as T12 and net 4 as N4, and the coordinates carry one decimal.
    EXPECT_NE(Written("ICT.PRO").find("\r\nB7    T12     L2    R1-1        10K         X100.0    Y50.0     N4      P2\r\n"),
              std::string::npos);
}

// In code page 932 the bytes 83 61 form one character whose second byte equals 'a'. Upper-casing
// byte by byte would turn it into 83 41, a different character, so the trail byte has to stay
// while d, t and itp around it change.
TEST_F(TestProgramWriterTest, ThePathIsUpperCasedAroundTheTrailBytesInTheFolderThatExists) {
    const CodePageScope japanese(932);
    GiveParts(ExpectedProgramParts());
    const fs::path folder = fs::path(Platform::DriveRoot('D')) / "t";
    fs::create_directories(folder);
    const AnsiString written = WriteTestProgram(window, "d:\\t\\\x83\x61.itp", ".ITP");
    EXPECT_EQ(written, AnsiString("D:\\T\\\x83\x61.ITP"));
    EXPECT_TRUE(fs::is_regular_file(folder / "ヂ.ITP"));
    // The returned path says T, but the folder on disk is t. The write has to find the existing
    // folder whatever its case and must not create a second one.
    EXPECT_FALSE(fs::exists(fs::path(Platform::DriveRoot('D')) / "T"));
    // The report keeps its fixed name next to the program, although the program here is not called
    // ICT.
    EXPECT_TRUE(fs::is_regular_file(folder / "REPORT_ICT.TXT"));
    // TearDown removes the OUT folder only, so this one on drive D is cleaned up here.
    fs::remove_all(folder);
}

TEST_F(TestProgramWriterTest, AnyOtherExtensionIsWrittenAsItp) {
    GiveParts(ExpectedProgramParts());
    EXPECT_EQ(WriteTestProgram(window, kChosenFile, ".itp"), AnsiString("C:\\OUT\\ICT.ITP"));
    EXPECT_EQ(Written("ICT.ITP"), TesterFixture::ExpectedFile("ICT.ITP"));
}

// The write reorders the window's own array and still leaves PartsChanged false; the .ITP form, by
// contrast, sets the flag when its order moves a record.
TEST_F(TestProgramWriterTest, ProLeavesTheChannelOrderUnmarkedAndRefreshesTheHeader) {
    GiveParts(ExpectedProgramParts());
    ASSERT_FALSE(WriteTestProgram(window, kChosenFile, ".PRO").IsEmpty());
    EXPECT_FALSE(window->PartsChanged);
    // The four records on channel -1 come first in the order they were given, then channels 1, 3,
    // 4, 7, 8, 12 and 20. The empty name at the end is the record on channel 20.
    EXPECT_EQ(PartNames(), (std::vector<std::string>{"R1-2", "1-2", "Q5-", "===", "TP3", "U1-10",
                                                     "CN12-ABCDEFGHIJKLMNOPQRSTUVWXYZ", "U1-2",
                                                     "\x83\x65\x83\x58-1", "R1-1", ""}));
    // The header follows the records.
    EXPECT_EQ(window->PartsHeader.Count, 11);
    // The smallest x is the -40 of the record without a name, and the largest y is the 987.6 of
    // CN12.
    EXPECT_FLOAT_EQ(window->PartsHeader.MinX, -40.0f);
    EXPECT_FLOAT_EQ(window->PartsHeader.MaxY, 987.6f);
}

// The .PRO form leaves the channels as 2, 5, 9. The name order then moves C1-1 to the front and
// keeps the two R5-1 records as it finds them, giving 5, 2, 9. From the untouched array the same
// .ITP write gives 5, 9, 2, so the result depends on what was written before.
TEST_F(TestProgramWriterTest, ItpRightAfterProStartsFromTheChannelOrder) {
    // Two records of one name: the name order keeps them as it finds them.
    const std::vector<POINT_DATA> parts = {PointRecord({.id = "R5-1", .chnb = 9}),
                                           PointRecord({.id = "C1-1", .chnb = 5}),
                                           PointRecord({.id = "R5-1", .chnb = 2})};
    GiveParts(parts);
    ASSERT_FALSE(WriteTestProgram(window, kChosenFile, ".PRO").IsEmpty());
    EXPECT_EQ(Channels(), (std::vector<std::int32_t>{2, 5, 9}));
    EXPECT_FALSE(window->PartsChanged);
    ASSERT_FALSE(WriteTestProgram(window, kChosenFile, ".ITP").IsEmpty());
    EXPECT_EQ(Channels(), (std::vector<std::int32_t>{5, 2, 9}));
    EXPECT_TRUE(window->PartsChanged);

    GiveParts(parts);
    ASSERT_FALSE(WriteTestProgram(window, kChosenFile, ".ITP").IsEmpty());
    EXPECT_EQ(Channels(), (std::vector<std::int32_t>{5, 9, 2}));
}

// The records already stand in both name and channel order, so no record moves and the flag must
// stay false.
TEST_F(TestProgramWriterTest, AnOrderedArrayIsNotMarkedChanged) {
    GiveParts({PointRecord({.id = "C1-1", .chnb = 1}), PointRecord({.id = "R1-1", .chnb = 2}),
               PointRecord({.id = "R1-2", .chnb = 3})});
    ASSERT_FALSE(WriteTestProgram(window, kChosenFile, ".ITP").IsEmpty());
    EXPECT_FALSE(window->PartsChanged);
}

// An empty path is the caller's sign that no program was written. The empty folder shows that no
// report was left either.
TEST_F(TestProgramWriterTest, WithoutAPartsArrayNothingIsWritten) {
    window->FreePartsData();
    EXPECT_TRUE(WriteTestProgram(window, kChosenFile, ".PRO").IsEmpty());
    EXPECT_TRUE(fs::is_empty(out.native));
}

TEST_F(TestProgramWriterTest, AProgramThatCannotBeWrittenIsReportedAndGivesNoPath) {
    struct Case {
        const char* what;
        const char* chosen;
        std::function<void()> prepare;
    };
    // Each case spoils the target in its own way after the parts are in place. A directory named
    // ICT.PRO blocks the write because a directory cannot be opened as a file for writing.
    std::vector<Case> cases = {
        {"a missing folder", "C:\\OUT\\MISSING\\ict.tx1", [] {}},
        {"a folder in the program's place", kChosenFile, [this] { fs::create_directories(out.native + "/ICT.PRO"); }},
    };
    // A read-only folder stops everyone but the superuser.
    if (::geteuid() != 0)
        cases.push_back({"a read-only folder", kChosenFile, [this] { ::chmod(out.native.c_str(), 0555); }});
    for (const Case& c : cases) {
        GiveParts(ExpectedProgramParts());
        c.prepare();
        // The box must name the upper-cased program path, not the file that was chosen: for the
        // first case that is C:\OUT\MISSING\ICT.PRO.
        const AnsiString program = UpperCase(SiblingFileName(c.chosen, ".PRO"));
        ExpectFileErrorBox(program);
        EXPECT_TRUE(WriteTestProgram(window, c.chosen, ".PRO").IsEmpty()) << c.what;
        EXPECT_FALSE(fs::exists(out.native + "/REPORT_ICT.TXT")) << c.what;
        ::chmod(out.native.c_str(), 0755);
        // Undoes what prepare did, so that the next case meets a writable folder with nothing in
        // the program's place.
        fs::remove_all(out.native + "/ICT.PRO");
    }
}

// The two files fail differently: a failed program gives an empty path, while a failed report
// shows its box and the program's path is still returned, with the file complete.
TEST_F(TestProgramWriterTest, AReportThatCannotBeWrittenIsReportedAndTheProgramStands) {
    GiveParts(ExpectedProgramParts());
    fs::create_directories(out.native + "/REPORT_ICT.TXT");
    ExpectFileErrorBox("C:\\OUT\\REPORT_ICT.TXT");
    EXPECT_EQ(WriteTestProgram(window, kChosenFile, ".QZN"), AnsiString("C:\\OUT\\ICT.QZN"));
    EXPECT_EQ(Written("ICT.QZN"), TesterFixture::ExpectedFile("ICT.QZN"));
}

// The lines of the report after its head and rate.
std::string Report(const std::vector<POINT_DATA>& records) {
    return TestProgramText::UntestedPartsReport(records.data(), static_cast<int>(records.size()));
}

// Numbers the pins from 1 and gives the first ones channel -1, which marks them untested; the
// others get their own number as channel. PartOfPins("U1", 10, 1) leaves U1-1 untested and puts
// U1-2 to U1-10 on channels 2 to 10.
std::vector<POINT_DATA> PartOfPins(const std::string& part, int pins, int untested) {
    std::vector<POINT_DATA> records;
    for (int i = 1; i <= pins; ++i)
        records.push_back(PointRecord({.id = part + "-" + std::to_string(i), .chnb = i <= untested ? -1 : i}));
    return records;
}

// The names, parts and pins arguments must bring their own line end after each entry, and are
// empty when there is nothing to list. The rate is passed as text, so the expected value is worked
// out by hand instead of by the same arithmetic as the report.
std::string ReportOf(int tested, int untested, const std::string& names, const std::string& rate,
                     const std::string& parts, const std::string& pins) {
    return "None Tested Parts Report\n\nTested Parts = " + std::to_string(tested) +
           "\nNone Tested Parts = " + std::to_string(untested) + "\nNone Tested Parts Name : \n" + names +
           "\nTested Rate = " + rate + "%\n\n\n\nNone Tested Pins...\nParts\n" + parts + "\nPart      Pin\n" + pins;
}

// One untested pin of ten is exactly a tenth and makes the part untested; one of eleven is about
// 9.1 percent and does not, though the pin is still listed. The rate counts parts, not pins: one
// tested and one untested part give 50.000.
TEST(UntestedPartsReport, ATenthOfThePinsUntestedMakesThePartUntested) {
    struct Case {
        const char* what;
        std::vector<POINT_DATA> records;
        std::string report;
    };
    // Adds a tested part Z9 behind the part in question; it is the one tested part in the ten-pin
    // case. The list is taken by value, so the caller's own list stays as it was.
    const auto withNext = [](std::vector<POINT_DATA> records) {
        records.push_back(PointRecord({.id = "Z9-1", .chnb = 1}));
        return records;
    };
    // Names without "-" all belong to the part "": an untested "===" among
    // them would make it untested.
    const std::vector<POINT_DATA> passedOver =
        withNext({PointRecord({.id = "TP1", .chnb = 1}), PointRecord({.id = "TP2", .chnb = 2}),
                  PointRecord({.id = "===", .chnb = -1}), PointRecord({.id = "TP4", .chnb = 4})});
    // The lists of parts show this name in full. The pin table has a column of ten characters, so
    // "CONNECTOR_J1" is cut to "CONNECTOR_" and the pin 1 follows directly; "U1" is padded with
    // eight blanks instead.
    const std::vector<POINT_DATA> longName = withNext(PartOfPins("CONNECTOR_J1", 3, 1));
    const std::vector<Case> cases = {
        {"ten pins, one untested", withNext(PartOfPins("U1", 10, 1)),
         ReportOf(1, 1, "U1\n", "50.000", "U1\n", "U1        1\n")},
        {"eleven pins, one untested", withNext(PartOfPins("U1", 11, 1)),
         ReportOf(2, 0, "", "100.000", "U1\n", "U1        1\n")},
        {"one record", {PointRecord({.id = "R1-1", .chnb = -1})}, ReportOf(1, 0, "", "100.000", "", "")},
        {"\"===\" passed over", passedOver, ReportOf(2, 0, "", "100.000", "", "")},
        {"a part name cut at ten", longName,
         ReportOf(1, 1, "CONNECTOR_J1\n", "50.000", "CONNECTOR_J1\n", "CONNECTOR_1\n")},
        {"case does not split a part",
         {PointRecord({.id = "r1-1", .chnb = -1}), PointRecord({.id = "R1-2", .chnb = 2}),
          PointRecord({.id = "C1-1", .chnb = 1})},
         ReportOf(1, 1, "R1\n", "50.000", "r1\n", "r1        1\n")},
    };
    for (const Case& c : cases) EXPECT_EQ(Report(c.records), c.report) << c.what;
}

// The first contents are 18 letters and a double-byte character, 20 bytes in all. A cut at 19
// would leave half of that character, so it is dropped whole and 18 bytes remain. The second has
// 17 letters before the character, 19 bytes, and fits. The code page must be 932 for the two bytes
// to count as one character.
TEST(TestProgramText, ContentsAreCutAt19WithoutSplittingACharacter) {
    const CodePageScope japanese(932);
    const std::vector<POINT_DATA> records = {
        PointRecord({.id = "R1-1", .contents = "ABCDEFGHIJKLMNOPQR\x92\xEF", .chnb = 1}),
        PointRecord({.id = "R1-2", .contents = "ABCDEFGHIJKLMNOPQ\x92\xEF", .chnb = 2}),
    };
    const std::string text = TestProgramText::ProgramLines(TestProgramText::Form::Qzn, records.data(), 2);
    EXPECT_NE(text.find("  ABCDEFGHIJKLMNOPQR  X"), std::string::npos) << text;
    EXPECT_NE(text.find("  ABCDEFGHIJKLMNOPQ\x92\xEF  X"), std::string::npos) << text;
}

// An area number without its letter: the letter's byte is written as the
// line's format gives it, a NUL.
TEST(TestProgramText, AnAreaWithoutItsLetterWritesTheNulByteOfItsFormat) {
    // A grid of 7 has a high byte of 0, where Area would have put the letter.
    const std::vector<POINT_DATA> records = {PointRecord({.id = "R1-1", .contents = "1K", .chnb = 1, .net = 2,
                                                          .grid = 7})};
    const std::string text = TestProgramText::ProgramLines(TestProgramText::Form::Pro, records.data(), 1);
    // The length 10 is given because a string built from the bare literal would end at the NUL.
    // The literal is split after \0 because "\07" would be read as a single octal escape.
    EXPECT_NE(text.find(std::string("\n\0" "7    T1 ", 10)), std::string::npos) << text;
}

}  // namespace
