// The FOREVER test data on a board window holding the tester fixture's APS
// points: the ".UGO" route with a recording stand-in for the tester's
// converter "UF.EXE", the ".FAT"/".BLK" route against the file worked out by
// hand, the head's test values, and the names and values the routes take.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/process/ProgramStandIns.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "station/document/Form2.h"
#include "records/RecordBlocks.h"
#include "station/output/DedicatedProgram.h"
#include "station/output/DedicatedWriters.h"
#include "station/output/ForeverData.h"
#include "station/output/TPForm.h"
#include "station/shell/Form1.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/TesterFixture.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/TestStandIns.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::kErrorCaption;
using BoardRecords::POINT_DATA;
using BoardRecords::TEST_POINT_DATA;

constexpr char kJobs[] = "D:\\JOBS";
constexpr char kProgramFolder[] = "C:\\WQZ";
constexpr char kFileOpenError[] = "File Open Error.\n";
// Zero-based indices as WriteForeverData takes them. With 0 the head of the .FAT file gets fixed
// test values, with 1 the values stored in the registry, or defaults where nothing is stored.
constexpr int kFirstFormat = 0;
constexpr int kSecondFormat = 1;

std::string ArgsFile() { return Platform::Testing::TestFolder() + "/uf-args.txt"; }

// "UF.EXE" as a shell script that notes its arguments, each ended by "|";
// with `converts` it also copies UGODATA\<W> to DATA\<W>, as the tester's
// converter leaves its result.
void RegisterConverter(bool converts) {
    // The script runs in a real shell, so it needs the native path and not the Windows-style one.
    const std::string root = Platform::NativePath(ForeverData::Root);
    std::string script = ArgsRecordingScript(ArgsFile());
    // $2 is the second argument, the file name W; the first is the pin code letter. The plain cp
    // needs the DATA folder to be there already, so the route has to make it before it starts the
    // converter.
    if (converts) script += " && cp \"" + root + "/UGODATA/$2\" \"" + root + "/DATA/$2\"";
    RegisterScriptStandIn(ForeverData::ConverterName, script);
}

// The converter that is not installed, as on a station without the tester's software.
void UnregisterConverter() { Platform::RegisterProgramStandIn(ForeverData::ConverterName, "/nonexistent/wqzqrnx-uf"); }

// A file that cannot be read gives a text of its own, so a failed comparison tells a missing file
// from an empty one.
std::string Bytes(const AnsiString& path) {
    std::string bytes;
    return Platform::ReadWholeFile(path, bytes) ? bytes : std::string("(no file)");
}

// "(not run)" means that the script left no argument file, which is how a test shows that the
// route stopped before the converter.
std::string ConverterArguments() {
    std::string bytes;
    return Platform::ReadWholeFile(AnsiString(ArgsFile().c_str()), bytes) ? bytes : std::string("(not run)");
}

// Gives each test an open board window with the tester's points and no converter that can start. A
// test that wants a conversion registers one, then calls Run, which sets the chosen file, builds
// the test point list and writes the data.
class ForeverDataTest : public BoardFixture::BoardWindowTest {
protected:
    void SetUp() override {
        // The base class goes first, since the lines below use the main form and open a board
        // window.
        BoardWindowTest::SetUp();
        Form1->ProgramFolder = kProgramFolder;
        OpenWindow("BOARD1", BoardFixture::Board{});
        window->Caption = "C:\\WinQrnX.qzl\\BOARD1";
        SetApsPoints(TesterFixture::Points());
        ForceDirectories(kJobs);
        // Not installed is the starting state, so a route that tries to convert without a
        // registered script fails with a box instead of running something.
        UnregisterConverter();
    }

    void TearDown() override {
        // The hook is cleared first, so a refusal set by a test cannot reach the cleanup or the
        // next test.
        RecordBlockRefused = nullptr;
        FreeRecordBlock(window->TestPoints);
        // Cleared after the free, so that the window does not hold a freed block when the base
        // class tears down.
        window->TestPoints = nullptr;
        UnregisterConverter();
        // Checked before the base TearDown, while this test's expected dialogs and boxes are still
        // the ones in question.
        Script::verifyAndReset();
        EXPECT_TRUE(NoChildProcessLeft());
        BoardWindowTest::TearDown();
    }

    void SetApsPoints(const std::vector<POINT_DATA>& points) {
        // The window's old block is released before its pointer is overwritten, as tests may set
        // the points several times.
        FreeRecordBlock(window->ApsPoints);
        window->ApsPoints = AllocateRecordBlock<POINT_DATA>(static_cast<std::int64_t>(points.size()));
        std::copy(points.begin(), points.end(), window->ApsPoints);
        // The count must change together with the block, since the block itself does not tell its
        // length.
        window->ApsCount = static_cast<int>(points.size());
    }

    // The generator's list: channels 1 and 3 of net 5, channel 2 of net 9.
    int SetList() {
        const std::vector<TEST_POINT_DATA> records = {{1, 5, 0, 0, 0}, {3, 5, 0, 0, 0}, {2, 9, 0, 0, 0}};
        // Run calls this again for every case in a loop, so the list from the run before is
        // released here.
        FreeRecordBlock(window->TestPoints);
        window->TestPoints = AllocateRecordBlock<TEST_POINT_DATA>(static_cast<std::int64_t>(records.size()));
        std::copy(records.begin(), records.end(), window->TestPoints);
        // The caller passes this count on to WriteForeverData together with the window.
        return static_cast<int>(records.size());
    }

    void Run(const AnsiString& chosen, int formatIndex = kFirstFormat) {
        // The route replaces this name with that of the file it wrote, so tests read
        // TestOutputFile after the call to see where the output went.
        window->TestOutputFile = chosen;
        window->FormatIndex = formatIndex;
        WriteForeverData(window, SetList(), formatIndex);
    }
};

// The first K or M is written out as zeros and the first V is dropped, wherever it stands: "500K"
// gives "500000", "1K5K" gives "10005K" and "V5V" gives "5V". Lower-case letters are left as they
// are.
TEST(ForeverValues, ExpandValueSuffixWritesOutTheUpperCaseSuffixes) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"150V", "150"}, {"3M", "3000000"}, {"500K", "500000"}, {"100", "100"},
        {"20M", "20000000"}, {"3m", "3m"}, {"", ""}, {"1K5K", "10005K"}, {"V5V", "5V"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(ForeverData::ExpandValueSuffix(text), expanded) << text;
}

// Reading stops at the first character that is no digit, so "3m" gives 3. A blank in front is not
// skipped and gives 0, and a number too large for an int is held at INT_MAX.
TEST(ForeverValues, LeadingNumberReadsTheDigitsInFront) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"250", 250}, {"3m", 3}, {"", 0}, {"V", 0}, {" 5", 0}, {"99999999999999", INT_MAX},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ForeverData::LeadingNumber(text), number) << text;
}

// An upper-case ".UGO" inside the file name decides, even with more text behind it, as in
// "A.UGO.OLD". It does not count in a folder name, nor when nothing stands in front of it.
TEST(ForeverNames, TheRouteLooksAtTheChosenFileNameOnly) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"D:\\JOBS\\PANEL.UGO", true},   {"D:\\JOBS\\board.ugo", false}, {"D:\\A.UGO\\X.FAT", false},
        {"D:\\JOBS\\.UGO", false},       {"D:\\JOBS\\A.UGO.OLD", true},  {"D:\\JOBS\\A.FAT", false},
        {"PANEL.UGO", true},
    };
    for (const auto& [path, ugo] : cases) EXPECT_EQ(ForeverData::TakesUgoRoute(path), ugo) << path;
}

TEST(ForeverNames, AUgoNameIsCutToEightBytesBetweenCharacters) {
    // Needed for 0x83 to count as the first half of a two-byte character.
    const CodePageScope japanese(932);
    // The limit of 8 bytes applies to the part before ".UGO". After "ABCDEFG" the character would
    // take bytes 8 and 9, so it is dropped whole and 7 bytes remain; after "ABCDEF" it takes bytes
    // 7 and 8 and stays, and the X is cut.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"PANEL12345.UGO", "PANEL123.UGO"},
        {"PANEL123.UGO", "PANEL123.UGO"},
        {"PANEL123.X.UGO", "PANEL123.UGO"},
        {"ABCDEFG\x83\x65X.UGO", "ABCDEFG.UGO"},   // テ would be split at byte 8
        {"ABCDEF\x83\x65X.UGO", "ABCDEF\x83\x65.UGO"},
    };
    for (const auto& [name, cut] : cases) EXPECT_EQ(ForeverData::UgoFileName(name), cut) << name;
}

// Indices 0 to 7 map to 'A' to 'H'. Anything outside, such as -1 or 8, falls back to 'A'.
TEST(ForeverNames, ThePinCodeIsALetterFromAToH) {
    EXPECT_EQ(ForeverData::PinCodeLetter(0), 'A');
    EXPECT_EQ(ForeverData::PinCodeLetter(7), 'H');
    EXPECT_EQ(ForeverData::PinCodeLetter(8), 'A');
    EXPECT_EQ(ForeverData::PinCodeLetter(-1), 'A');
}

TEST_F(ForeverDataTest, UgoRouteConvertsTheOwnDataAndCopiesTheResultBack) {
    const CodePageScope japanese(932);
    struct Case {
        const char* what;
        std::string chosen;   // in D:\JOBS
        int pinCode;
        const char* arguments;
        const char* name;     // W
    };
    const std::vector<Case> cases = {
        {"a long name cut to 8", "PANEL12345.UGO", 0, "A|PANEL123.UGO|", "PANEL123.UGO"},
        {"a short name kept", "SHORT.UGO", 7, "H|SHORT.UGO|", "SHORT.UGO"},
        {"a double-byte character kept whole", "ABCDEFG\x83\x65X.UGO", 1, "B|ABCDEFG.UGO|", "ABCDEFG.UGO"},
    };
    RegisterConverter(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->PinCodeIndex = c.pinCode;
        Run(AnsiString(kJobs) + "\\" + c.chosen);
        EXPECT_EQ(ConverterArguments(), c.arguments);
        const std::string source = Bytes(AnsiString(ForeverData::Root) + "\\UGODATA\\" + c.name);
        // Pos counts from 1, so the length is one less than the dot's position: in "SHORT.UGO" the
        // dot is at 6 and five characters are taken. The board name in the data is thus the cut
        // one.
        const std::string board = std::string("BOARD:=  ") + AnsiString(c.name).SubString(1, AnsiString(c.name).Pos(".") - 1).str();
        // rfind with position 0 tests the start of the text alone, so the data must begin with the
        // BOARD line.
        EXPECT_EQ(source.rfind(board, 0), 0u) << source;
        EXPECT_EQ(Bytes(AnsiString(kJobs) + "\\" + c.name), source);
        EXPECT_EQ(window->TestOutputFile, AnsiString(kJobs) + "\\" + c.name);
    }
    // The output is stored under the cut name; the long name that was chosen must not appear
    // beside it.
    EXPECT_FALSE(FileExists(AnsiString(kJobs) + "\\PANEL12345.UGO"));
}

TEST_F(ForeverDataTest, AConverterThatCannotStartIsNamedAndNothingCopied) {
    struct Case {
        const char* what;
        bool inTesterFolder;
        const char* converter;
    };
    // The order matters: the second case puts a UF.EXE into the tester's folder, where it would
    // also be found by a case that expects none there.
    const std::vector<Case> cases = {
        {"none in the tester's folder: the program folder's", false, "C:\\WQZ\\UF.EXE"},
        {"the tester's folder's first", true, "C:\\OS2000\\UF.EXE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.inTesterFolder) {
            ASSERT_TRUE(ForceDirectories(ForeverData::Root));
            ASSERT_TRUE(Platform::WriteFileAtomically("C:\\OS2000\\UF.EXE", "MZ"));
        }
        BoardFixture::ExpectBox(AnsiString(kFileOpenError) + c.converter, kErrorCaption);
        Run("D:\\JOBS\\PANEL12345.UGO");
        // Checked inside the loop, so a box that did not come up is reported under the case it
        // belongs to.
        Script::verifyAndReset();
        // The route writes its own data before it starts the converter, so the source is there
        // even when the start fails.
        EXPECT_TRUE(FileExists("C:\\OS2000\\UGODATA\\PANEL123.UGO")) << "the converter's source was written";
        EXPECT_FALSE(FileExists("D:\\JOBS\\PANEL123.UGO"));
    }
}

TEST_F(ForeverDataTest, AConverterThatLeavesNothingIsNotReported) {
    // This script notes its arguments and copies nothing, so the route finds no result in DATA. No
    // box is queued: the missing result passes in silence.
    RegisterConverter(false);
    Run("D:\\JOBS\\PANEL12345.UGO");
    EXPECT_EQ(ConverterArguments(), "A|PANEL123.UGO|");
    EXPECT_FALSE(FileExists("D:\\JOBS\\PANEL123.UGO"));
    EXPECT_TRUE(DirectoryExists("C:\\OS2000\\DATA"));
}

TEST_F(ForeverDataTest, OwnDataThatCannotBeWrittenIsNotConverted) {
    RegisterConverter(true);
    // A folder in the way of the converter's source.
    ASSERT_TRUE(ForceDirectories("C:\\OS2000\\UGODATA\\PANEL123.UGO"));
    BoardFixture::ExpectBox(AnsiString(kFileOpenError) + "C:\\OS2000\\UGODATA\\PANEL123.UGO", kErrorCaption);
    Run("D:\\JOBS\\PANEL12345.UGO");
    // The write error ends the route early, although a working converter is registered.
    EXPECT_EQ(ConverterArguments(), "(not run)");
    EXPECT_FALSE(FileExists("D:\\JOBS\\PANEL123.UGO"));
}

TEST_F(ForeverDataTest, FatRouteWritesInTheTestersFolderAndCopiesBack) {
    struct Case {
        const char* what;
        const char* chosen;
        std::int32_t blocks;       // of the APS header; the points' blocks follow
        // The file stem also names a subfolder, and the format decides the rest: one board goes to
        // FATDATA with the ending .FAT, a panel to BLKDATA with .BLK. The ending the user chose is
        // replaced.
        const char* written;
        const char* copy;
    };
    const std::vector<Case> cases = {
        {"a lower-case .ugo is no UGO file", "D:\\JOBS\\board.ugo", 0, "C:\\OS2000\\FATDATA\\board\\board.FAT",
         "D:\\JOBS\\board.FAT"},
        {"a folder named .UGO", "D:\\A.UGO\\board.FAT", 0, "C:\\OS2000\\FATDATA\\board\\board.FAT",
         "D:\\A.UGO\\board.FAT"},
        {"a name without a dot is taken whole", "D:\\JOBS\\board", 0, "C:\\OS2000\\FATDATA\\board\\board.FAT",
         "D:\\JOBS\\board.FAT"},
        {"3 blocks: a panel", "D:\\JOBS\\board.BLK", 3, "C:\\OS2000\\BLKDATA\\board\\board.BLK",
         "D:\\JOBS\\board.BLK"},
    };
    // SetUp makes D:\JOBS; the second case needs this folder as well, for its copy.
    ForceDirectories("D:\\A.UGO");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<POINT_DATA> points = TesterFixture::Points();
        // For a panel the points are dealt out to the blocks in turn: i = 0, 1, 2, 3 gives 1, 2,
        // 3, 1. For a single board the number is 0.
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i].BlockNumber = c.blocks > 1 ? static_cast<std::int32_t>(i % 3 + 1) : 0;
        SetApsPoints(points);
        window->ApsHeader.BlockCount = c.blocks;
        Run(c.chosen);
        // Unlike the .UGO route, this one leaves the name of the file in the tester's folder, not
        // that of the copy beside the chosen file.
        EXPECT_EQ(window->TestOutputFile, c.written);
        const std::string bytes = Bytes(c.written);
        // A panel is checked by its file name and by the opening of block 3, which shows that the
        // last block was written. A single board is compared with the whole expected file, the
        // same for all three names since each ends up as board.FAT.
        if (c.blocks > 1) {
            EXPECT_NE(bytes.find("010  File_name                    board.BLK\r\n"), std::string::npos);
            EXPECT_NE(bytes.find("\r\n@ 3 begin\r\n"), std::string::npos);
        } else {
            EXPECT_EQ(bytes, TesterFixture::ExpectedFile("FOREVER-DATA-board.FAT"));
        }
        EXPECT_EQ(Bytes(c.copy), bytes);
    }
}

TEST_F(ForeverDataTest, FatRouteHeadCarriesTheStoredTestValuesInFormat2) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> stored;
        int formatIndex;
        const char* volt;
        const char* close;
        const char* open;
    };
    // Stored texts are expanded on the way: "200V" gives 200 and "4M" gives 4000000. With nothing
    // stored, Format 2 writes a close value of 1000000, where Format 1 writes 10000000.
    const std::vector<Case> cases = {
        {"Format 2, stored", {{"Volt", "200V"}, {"Imped", "4M"}, {"OpenImped", "50"}}, kSecondFormat, "200",
         "4000000", "50"},
        {"Format 2, nothing stored", {}, kSecondFormat, "250", "1000000", "25"},
        {"Format 1 whatever is stored", {{"Volt", "200V"}}, kFirstFormat, "250", "10000000", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block ends the registry object, and with it the open key, before the route
            // reads the values.
            TRegistry registry;
            registry.RootKey = HKEY_LOCAL_MACHINE;
            // Removes what the case before stored; otherwise the second case would find 200V
            // instead of falling back to 250.
            registry.DeleteKey("SOFTWARE\\Corvane\\WQZ730\\Dedicate");
            ASSERT_TRUE(registry.OpenKey("SOFTWARE\\Corvane\\WQZ730\\Dedicate", true));
            for (const auto& [name, value] : c.stored) registry.WriteString(name, value);
        }
        Run("D:\\JOBS\\board.FAT", c.formatIndex);
        const std::string bytes = Bytes("D:\\JOBS\\board.FAT");
        // The search below puts a line break on both sides of the text, so the whole line must
        // match: an open value of 25 is not satisfied by a line that ends in 250.
        for (const std::string& line : {std::string("040  Test_voltage                 ") + c.volt,
                                       std::string("050  STATE.CLOSE_res.rx           ") + c.close,
                                       std::string("060  STATE.OPEN_res.rx            ") + c.open})
            EXPECT_NE(bytes.find("\r\n" + line + "\r\n"), std::string::npos) << line << "\n" << bytes;
    }
}

TEST_F(ForeverDataTest, FatRouteWritesBothSidesWhateverTheSideChoice) {
    // Test Program > Dedicate for FOREVER with only the down side chosen.
    Script::expectModal("TPForm", [](TForm& form) {
        auto& d = static_cast<TTPForm&>(form);
        d.ComboBox1->Text = "FOREVER";
        d.SideGroup->ItemIndex = SideDown;
        d.OKBtn->Click();
    });
    // Both dialogs are scripted before the call below, which runs from the form through the save
    // dialog to the finished file without returning in between.
    Script::expectDialog<TSaveDialog>(
        Script::kSaveDialog,
        [](TSaveDialog& d) {
            d.FileName = "D:\\JOBS\\board.FAT";
            return true;
        },
        "SaveDialog2");
    GenerateDedicatedTestProgram(window);
    Script::verifyAndReset();
    // The same expected file as for a run without any side choice, so the down side picked in the
    // form has no effect here.
    EXPECT_EQ(Bytes("D:\\JOBS\\board.FAT"), TesterFixture::ExpectedFile("FOREVER-DATA-board.FAT"));
}

TEST_F(ForeverDataTest, AFatRouteWithoutTheUsedNetTableWritesNothing) {
    window->TestOutputFile = "D:\\JOBS\\board.FAT";
    // The list is allocated before the hook is set, since it comes from the same allocator and
    // would be refused as well. For that reason WriteForeverData is called directly and not
    // through Run, which would build the list again.
    const int count = SetList();
    RecordBlockRefused = [](std::int64_t) { return true; };
    BoardFixture::ExpectBox("Memory Error\nNet Used Buffer", "Error");
    WriteForeverData(window, count, kFirstFormat);
    // The failure comes before any output: neither the file in the tester's folder nor its copy
    // may exist.
    EXPECT_FALSE(FileExists("C:\\OS2000\\FATDATA\\board\\board.FAT"));
    EXPECT_FALSE(FileExists("D:\\JOBS\\board.FAT"));
}

}  // namespace
