// The UTRON "Format 2" and KYOEI writers on lists set into a board window:
// the files of the tester folders they make beside the chosen file, byte for
// byte against the files worked out by hand in tests/station/output/expected/,
// the box that lists them, and the converter started after UTRON's.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "station/output/DedicatedWriters.h"
#include "station/shell/Form1.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/DedicatedListFixture.h"
#include "tests/station/support/TesterFixture.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/TestStandIns.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::DedicatedListTest;
using BoardFixture::ListRecord;
using BoardFixture::OneNetList;
using BoardRecords::TEST_POINT_DATA;
namespace fs = std::filesystem;

// SetUp gives this folder to Form1, and the writer looks for its template and its converter below
// it. The two paths that follow must therefore start with the same folder.
constexpr char kProgramFolder[] = "C:\\WQZ";
constexpr char kTemplate[] = "C:\\WQZ\\TCRT\\UTRON.CFG";
constexpr char kConverter[] = "C:\\WQZ\\TRANS.EXE";
constexpr char kCaptionMessage[] = "Message...";
constexpr char kCaptionError[] = "Error Message";
constexpr char kSavedAs[] = "Test Program Save as ...";

// The values are stored as they are: the set-up file holds the index, 7 for HCode, and the
// converter gets the letter. The order therefore matters. HCode stands for a code that has no
// mapping.
enum PinCode { ACode, BCode, CCode, DCode, ECode, FCode, GCode, HCode };

// Nets {1, 2} and {3}.
std::vector<TEST_POINT_DATA> TwoNets() { return {ListRecord(1, 4), ListRecord(2, 4), ListRecord(3, 6)}; }

// Nets {33, 32} and {65, 512}: "C code" moves each, 512 is the highest.
std::vector<TEST_POINT_DATA> PinCNets() {
    // 512 is 0x0200, so the highest channel needs the second of its two bytes in the set-up file
    // and a writer that stored one byte would be caught.
    return {ListRecord(33, 1), ListRecord(32, 1), ListRecord(65, 2), ListRecord(512, 2)};
}

std::vector<std::vector<std::string>>& ConverterRuns() {
    static std::vector<std::vector<std::string>> runs;
    return runs;
}

class UtronKyoeiDataTest : public DedicatedListTest {
protected:
    void SetUp() override {
        DedicatedListTest::SetUp();
        Form1->ProgramFolder = kProgramFolder;
        // Three different values, so that a writer mixing up the indexes gives a different set-up
        // file.
        window->VoltIndex = 3;
        window->OpenImpedIndex = 2;
        window->ImpedIndex = 4;
        ConverterRuns().clear();
        RegisterNotingStandIn("TRANS.EXE", ConverterRuns());
        // The UTRON writer changes the current folder to its output folder. That setting belongs
        // to the whole process and would otherwise carry over into the tests that follow.
        startFolder_ = fs::current_path();
    }

    void TearDown() override {
        fs::current_path(startFolder_);
        EXPECT_TRUE(NoChildProcessLeft());
        DedicatedListTest::TearDown();
    }

    // The ASSERT macros return from the enclosing function, which is why the helpers are void. A
    // failure here ends the helper and marks the test as failed, but the test itself goes on.
    static void PutTemplate(const std::string& bytes) {
        fs::create_directories(Native("C:\\WQZ\\TCRT"));
        ASSERT_TRUE(Platform::WriteFileAtomically(kTemplate, bytes));
    }

    static void PutConverter() {
        fs::create_directories(Native(kProgramFolder));
        ASSERT_TRUE(Platform::WriteFileAtomically(kConverter, "stand-in"));
    }

    // The box of the files written, answered OK; its text is kept.
    static void ExpectSavedBox(std::string& text) {
        // The handler runs later, when the writer shows its box, and then fills the caller's
        // string through the reference. That string has to live until the writer has returned.
        Script::expectMessageBox(IDOK, [&text](const Script::MessageBoxCall& call) {
            text = call.text.str();
            EXPECT_EQ(call.caption, kCaptionMessage);
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONINFORMATION));
        });
    }

    static void ExpectErrorBox(const AnsiString& text) {
        // The text is captured by value because callers pass temporaries that are gone before the
        // box appears.
        Script::expectMessageBox(IDOK, [text](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, text);
            EXPECT_EQ(call.caption, kCaptionError);
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONERROR));
        });
    }

    // UTRON "Format 2" on the records into the chosen file, the box of the
    // written files answered; the box's text.
    std::string RunUtron(const AnsiString& chosen, const std::vector<TEST_POINT_DATA>& records, int pinCode) {
        std::string saved;
        ExpectSavedBox(saved);
        // Set before each run, because the writer replaces it with the path of its \".hv\" file. A
        // second run without this line would start from the first run's output.
        window->TestOutputFile = chosen;
        window->PinCodeIndex = pinCode;
        WriteUtronAscCfg(window, SetList(records));
        return saved;
    }

    std::string RunKyoei(const AnsiString& chosen, const std::vector<TEST_POINT_DATA>& records) {
        std::string saved;
        ExpectSavedBox(saved);
        window->TestOutputFile = chosen;
        WriteKyoeiApc(window, SetList(records));
        return saved;
    }

    // A missing folder and an empty one both count, so a writer may make its folder before it
    // fails as long as it leaves no file there.
    static bool NothingIn(const AnsiString& folder) {
        return !fs::exists(Native(folder)) || fs::is_empty(Native(folder));
    }

    fs::path startFolder_;
};

TEST_F(UtronKyoeiDataTest, UtronWritesItsThreeFilesInAFolderBesideTheChosenFileAndListsThem) {
    // A template of 10 bytes is shorter than the set-up file, which is still written at its full
    // length.
    PutTemplate(std::string(10, '\x55'));
    const std::string saved = RunUtron("C:\\OUT\\BOARD1.XYZ", TwoNets(), ACode);

    const AnsiString folder = "C:\\OUT\\UTRON\\";
    EXPECT_EQ(saved, std::string(kSavedAs) + "\n" + folder.str() + "BOARD1.hv\n" + folder.str() + "BOARD1.ASC\n" +
                         folder.str() + "BOARD1.CFG");
    EXPECT_EQ(Written(folder + "BOARD1.hv"), TesterFixture::ExpectedHexFile("UTRON-TWO-NETS.hv"));
    EXPECT_EQ(Written(folder + "BOARD1.ASC"), TesterFixture::ExpectedFile("UTRON-TWO-NETS.ASC"));
    EXPECT_EQ(Written(folder + "BOARD1.CFG"), TesterFixture::ExpectedHexFile("UTRON-BOARD1.CFG"));
    // The window's two paths now name files that were written, and the current folder is the
    // tester's folder. Code that runs after the writer relies on these and no longer finds the
    // chosen path there.
    EXPECT_EQ(window->TestOutputFile, folder + "BOARD1.hv");
    EXPECT_EQ(window->TestOutputFile2, folder + "BOARD1.ASC");
    EXPECT_EQ(GetCurrentDir(), "C:\\OUT\\UTRON");
    EXPECT_FALSE(fs::exists(Native("C:\\OUT\\BOARD1.XYZ"))) << "the chosen file itself is not written";
}

TEST_F(UtronKyoeiDataTest, ANativeChosenPathGetsTheTesterFoldersJoinedInItsOwnStyle) {
    PutTemplate(std::string(10, '\x55'));
    // A path with forward slashes must not get backslashes in the joined part, or the result would
    // mix two styles.
    const std::string jobs = Platform::Testing::TestFolder() + "/JOBS";
    fs::create_directories(jobs);

    RunUtron(AnsiString(jobs + "/BOARD1.XYZ"), TwoNets(), ACode);
    EXPECT_EQ(window->TestOutputFile, AnsiString(jobs + "/UTRON/BOARD1.hv"));
    EXPECT_EQ(window->TestOutputFile2, AnsiString(jobs + "/UTRON/BOARD1.ASC"));
    for (const char* file : {"BOARD1.hv", "BOARD1.ASC", "BOARD1.CFG"})
        EXPECT_TRUE(fs::is_regular_file(jobs + "/UTRON/" + file)) << file;

    // The second writer starts again from a chosen file of its own, so its folder lies beside
    // UTRON's and not inside it.
    RunKyoei(AnsiString(jobs + "/JOB7.TXT"), TwoNets());
    EXPECT_EQ(window->TestOutputFile, AnsiString(jobs + "/KYOEI/DIRMAST/MASTRIDX.APC"));
    EXPECT_EQ(window->TestOutputFile2, AnsiString(jobs + "/KYOEI/DIRMAST/MSTR0001.APC"));
    EXPECT_EQ(Written(window->TestOutputFile2), TesterFixture::ExpectedFile("KYOEI-TWO-NETS.APC"));
}

TEST_F(UtronKyoeiDataTest, UtronListsEachNetsChannelsAndPinAddresses) {
    struct Case {
        const char* what;
        std::vector<TEST_POINT_DATA> records;
        int pinCode;
        const char* pins;      // a ".hex" file of the expected folder, or "" for an empty file
        const char* channels;  // an expected file, or "" for an empty file
    };
    const std::vector<Case> cases = {
        {"two nets", TwoNets(), ACode, "UTRON-TWO-NETS.hv", "UTRON-TWO-NETS.ASC"},
        {"12 channels: the twelfth on the next line", OneNetList(1, 12), ACode, "UTRON-NET12.hv", "UTRON-NET12.ASC"},
        {"\"C code\" moves the addresses, not the channels", PinCNets(), CCode, "UTRON-PIN-C.hv", "UTRON-PIN-C.ASC"},
        {"an empty list", {}, ACode, "", ""},
    };
    // One template serves all cases, since the writer reads it and puts its result elsewhere.
    PutTemplate(std::string(10, '\x55'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes to the same names. The empty list comes after longer ones, so its
        // empty files also show that older content is not left behind.
        RunUtron("C:\\OUT\\B.XYZ", c.records, c.pinCode);
        EXPECT_EQ(Written("C:\\OUT\\UTRON\\B.hv"), *c.pins ? TesterFixture::ExpectedHexFile(c.pins) : "");
        EXPECT_EQ(Written("C:\\OUT\\UTRON\\B.ASC"), *c.channels ? TesterFixture::ExpectedFile(c.channels) : "");
    }
    // This reads the set-up file of the last case, so the empty list has to stay last in the
    // table. The highest channel takes the two bytes from offset 1000.
    EXPECT_EQ(Written("C:\\OUT\\UTRON\\B.CFG").substr(1000), std::string(2, '\0')) << "an empty list's highest is 0";
}

TEST_F(UtronKyoeiDataTest, UtronSetUpFileIsTheTemplateWithTheNamesTheIndexesAndTheHighestChannel) {
    // This template is longer than the 1002 bytes of a set-up file made from an empty one. Its
    // filler makes visible which bytes the writer sets and which it takes over.
    PutTemplate(std::string(1100, '\xAA'));
    RunUtron("C:\\OUT\\BOARD1.XYZ", PinCNets(), CCode);
    EXPECT_EQ(Written("C:\\OUT\\UTRON\\BOARD1.CFG"), TesterFixture::ExpectedHexFile("UTRON-LONG-TEMPLATE.CFG"));
}

TEST_F(UtronKyoeiDataTest, UtronSetUpFileHoldsNamesUpTo94BytesWithTheirLength) {
    // The code page is set before the table is built and stays in force until the test ends, so
    // the name has the same bytes when it is made, written and compared.
    const CodePageScope japanese(932);
    struct Case {
        const char* what;
        AnsiString name;
        AnsiString chosen;  // in C:\OUT
    };
    const AnsiString longest(std::string(94, 'N'));
    const std::vector<Case> cases = {
        {"a name without an extension", "PLAIN", "PLAIN"},
        {"テスト基板 in code page 932: 10 bytes", TesterFixture::JapaneseName(),
         TesterFixture::JapaneseName() + ".XYZ"},
        {"94 bytes: its \".hv\" and NUL end at the volt byte", longest, longest + ".XYZ"},
        {"only the last dot ends the name", "A.B", "A.B.XYZ"},
    };
    // With an empty template nothing in the 1002 bytes can come from it, so the names, the length
    // and the volt index are the writer's own.
    PutTemplate("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunUtron("C:\\OUT\\" + c.chosen, TwoNets(), ACode);
        const std::string program = c.name.str() + ".hv";
        const std::string setUp = Written("C:\\OUT\\UTRON\\" + c.name + ".CFG");
        ASSERT_EQ(setUp.size(), 1002u);
        // The length counts the extension but not the NUL: \"A.B\" becomes \"A.B.hv\" and gives 6.
        EXPECT_EQ(static_cast<unsigned char>(setUp[1]), program.size());
        // One byte more than the name is compared so that the NUL is covered. It is added as a
        // character, because adding the literal \"\\0\" would append nothing.
        EXPECT_EQ(setUp.substr(2, program.size() + 1), program + '\0');
        EXPECT_EQ(setUp.substr(102, c.name.Length() + 1), c.name.str() + '\0');
        // The longest name shows where the limit comes from: 94 bytes, 3 for \".hv\" and the NUL
        // make 98, which fill offsets 202 to 299. The volt index follows at 300.
        EXPECT_EQ(setUp.substr(202, program.size() + 1), program + '\0');
        EXPECT_EQ(setUp[300], '\x03') << "the volt index is not overwritten";
    }
}

TEST_F(UtronKyoeiDataTest, UtronRefusesANameOver94BytesBeforeWritingAnything) {
    PutTemplate(std::string(10, '\x55'));
    // The converter is in place, so an empty list of runs means that the writer held it back and
    // not that it was missing.
    PutConverter();
    // With 95 characters the name, its extension and the NUL take 99 bytes from offset 202, and
    // the NUL would land on the volt index at 300.
    const AnsiString chosen = AnsiString("C:\\OUT\\") + std::string(95, 'N') + ".XYZ";
    ExpectErrorBox("File name too long.\n" + chosen);
    window->TestOutputFile = chosen;
    WriteUtronAscCfg(window, SetList(TwoNets()));
    EXPECT_TRUE(NothingIn("C:\\OUT\\UTRON"));
    EXPECT_TRUE(ConverterRuns().empty());
}

TEST_F(UtronKyoeiDataTest, UtronWithoutItsTemplateWritesNothingAndStartsNoConverter) {
    PutConverter();
    // The box names the template and not an output file, since reading it fails before any output
    // is begun.
    ExpectErrorBox(AnsiString("File Open Error.\n") + kTemplate);
    window->TestOutputFile = "C:\\OUT\\BOARD1.XYZ";
    WriteUtronAscCfg(window, SetList(TwoNets()));
    EXPECT_TRUE(NothingIn("C:\\OUT\\UTRON"));
    EXPECT_TRUE(ConverterRuns().empty());
}

TEST_F(UtronKyoeiDataTest, UtronThatCannotWriteAFileStopsThereWithoutSummaryOrConverter) {
    PutTemplate(std::string(10, '\x55'));
    PutConverter();
    // A folder where the ".hv" file should be.
    fs::create_directories(Native("C:\\OUT\\UTRON\\BOARD1.hv"));
    ExpectErrorBox("File Open Error.\nC:\\OUT\\UTRON\\BOARD1.hv");
    window->TestOutputFile = "C:\\OUT\\BOARD1.XYZ";
    WriteUtronAscCfg(window, SetList(TwoNets()));
    // The \".hv\" file is the first of the three, so neither of the others may exist after it
    // failed.
    EXPECT_FALSE(fs::exists(Native("C:\\OUT\\UTRON\\BOARD1.ASC")));
    EXPECT_FALSE(fs::exists(Native("C:\\OUT\\UTRON\\BOARD1.CFG")));
    // The blocking folder must also stay empty: no work file was put into it on the way.
    EXPECT_TRUE(fs::is_empty(Native("C:\\OUT\\UTRON\\BOARD1.hv")));
    EXPECT_TRUE(ConverterRuns().empty());
}

TEST_F(UtronKyoeiDataTest, UtronStartsTheConverterWithThreeArgumentsOnlyWhenItExists) {
    PutTemplate(std::string(10, '\x55'));
    // Both the folder and the name contain a blank, so a command line without proper quoting would
    // reach the converter as more than three arguments.
    RunUtron("C:\\OUT\\MY JOB\\B 1.XYZ", TwoNets(), CCode);
    EXPECT_TRUE(ConverterRuns().empty()) << "no TRANS.EXE in the program folder";

    PutConverter();
    // The same run as before with the converter now present, which makes its existence the one
    // difference. The letter passed follows from the pin code, CCode giving \"C\".
    RunUtron("C:\\OUT\\MY JOB\\B 1.XYZ", TwoNets(), CCode);
    ASSERT_EQ(ConverterRuns().size(), 1u);
    EXPECT_EQ(ConverterRuns()[0], (std::vector<std::string>{"C:\\OUT\\MY JOB\\UTRON\\B 1.ASC", "C", "1"}));
}

TEST_F(UtronKyoeiDataTest, PinModesMapChannelsInUnsigned32Bits) {
    struct Case {
        int mode;
        std::uint32_t channel;
        std::uint32_t address;
    };
    // B takes one off the channel, so 517 gives 516, and channel 0 wraps round to the largest
    // 32-bit value instead of turning negative. The binary notes on the D, E and F rows show which
    // bits move.
    const Case cases[] = {
        {ACode, 517, 517},
        {BCode, 517, 516},
        {BCode, 0, 0xFFFFFFFFu},       // its low 16 bits, 0xFFFF, go into the file
        {CCode, 33, 3},  {CCode, 32, 1},  {CCode, 65, 66},
        {DCode, 33, 1},                 // c - 1 = 10 0000 -> 00 0001
        {ECode, 17, 3},                 // 1 0001 -> 0 0011
        {ECode, 48, 33},                // 11 0000: bit 5 stays, 1 0000 -> 0 0001
        {FCode, 17, 1},                 // c - 1 = 1 0000 -> 0 0001
        {GCode, 101, 0}, {GCode, 264, 127},
    };
    // The function returns an optional, and an empty one is unequal to any address. A known code
    // that gave no result would therefore fail here as well.
    for (const Case& c : cases)
        EXPECT_EQ(MapUtronPinMode(c.channel, c.mode), c.address) << "mode " << c.mode << " channel " << c.channel;
    // An unknown code maps nothing and shows no box: the writer tells the user.
    for (const int mode : {int{HCode}, -1})
        EXPECT_FALSE(MapUtronPinMode(517, mode).has_value()) << "mode " << mode;
}

TEST_F(UtronKyoeiDataTest, AnUnknownPinModeIsReportedForEachPointAndKeepsTheChannel) {
    PutTemplate(std::string(10, '\x55'));
    // TwoNets has three points, so three boxes are expected. They are announced before RunUtron
    // adds the one for the written files, which is the order in which they appear.
    for (int i = 0; i < 3; ++i) Script::expectMessageBox(IDOK, "Unknown pin mode");
    RunUtron("C:\\OUT\\H.XYZ", TwoNets(), HCode);
    // Each channel is kept as its own address, which is also what ACode does, so the file expected
    // for ACode fits here too.
    EXPECT_EQ(Written("C:\\OUT\\UTRON\\H.hv"), TesterFixture::ExpectedHexFile("UTRON-TWO-NETS.hv"));
    const std::string cfg = Written("C:\\OUT\\UTRON\\H.CFG");
    // Stops the test if the file is too short for the byte at 600 to be read. That byte holds the
    // index of the pin code, and the unknown 7 is stored unchanged.
    ASSERT_GT(cfg.size(), 600u);
    EXPECT_EQ(cfg[600], '\x07');
}

TEST_F(UtronKyoeiDataTest, KyoeiWritesTheIndexAndTheMasterInItsFolderAndListsThem) {
    const std::string saved = RunKyoei("C:\\OUT\\JOB7.TXT", TwoNets());
    const AnsiString folder = "C:\\OUT\\KYOEI\\DIRMAST\\";
    // The two file names are fixed, so the chosen name does not appear in them. It is found in the
    // index file instead.
    EXPECT_EQ(saved, std::string(kSavedAs) + "\n" + folder.str() + "MASTRIDX.APC\n" + folder.str() + "MSTR0001.APC");
    EXPECT_EQ(Written(folder + "MASTRIDX.APC"), TesterFixture::ExpectedFile("KYOEI-JOB7-MASTRIDX.APC"));
    EXPECT_EQ(Written(folder + "MSTR0001.APC"), TesterFixture::ExpectedFile("KYOEI-TWO-NETS.APC"));
    EXPECT_EQ(window->TestOutputFile, folder + "MASTRIDX.APC");
    EXPECT_EQ(window->TestOutputFile2, folder + "MSTR0001.APC");
    // Exactly two entries may be in the folder, which also rules out a temporary file whose name
    // the test could not know.
    EXPECT_EQ(std::distance(fs::directory_iterator(Native(folder)), fs::directory_iterator()), 2)
        << "no work file is left beside them";
}

TEST_F(UtronKyoeiDataTest, KyoeiMasterListsEachNetFiveCommasALine) {
    struct Case {
        const char* what;
        std::vector<TEST_POINT_DATA> records;
        const char* expected;
    };
    // Five commas fill a line, so the breaks depend on the count of points: six put one point on
    // the second line, and eleven break twice. The wide channel and the empty list cover the
    // column width and a file without nets.
    const std::vector<Case> cases = {
        {"two nets", TwoNets(), "KYOEI-TWO-NETS.APC"},
        {"six points: the sixth alone on the second line", OneNetList(1, 6), "KYOEI-SIX.APC"},
        {"eleven points: a line break after the fifth and the tenth comma", OneNetList(1, 11), "KYOEI-ELEVEN.APC"},
        {"a five-digit channel", {ListRecord(7, 1), ListRecord(12345, 1), ListRecord(8, 2)}, "KYOEI-WIDE.APC"},
        {"an empty list", {}, "KYOEI-EMPTY.APC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunKyoei("C:\\OUT\\JOB7.TXT", c.records);
        EXPECT_EQ(Written("C:\\OUT\\KYOEI\\DIRMAST\\MSTR0001.APC"), TesterFixture::ExpectedFile(c.expected));
        // The index depends on the chosen name and not on the list, so one expected file fits
        // every case, the empty list included.
        EXPECT_EQ(Written("C:\\OUT\\KYOEI\\DIRMAST\\MASTRIDX.APC"),
                  TesterFixture::ExpectedFile("KYOEI-JOB7-MASTRIDX.APC"));
    }
}

TEST_F(UtronKyoeiDataTest, KyoeiIndexNamesTheChosenFilePaddedTo26Bytes) {
    const CodePageScope japanese(932);
    struct Case {
        const char* what;
        AnsiString name;
        std::string secondLine;
    };
    // These characters follow the 26 bytes of the name field. When a longer name is written whole,
    // they move to the right with it.
    const std::string tail = std::string(18, ' ') + "JMSTR0001APC\r\n";
    // Padding counts bytes: the Japanese name has 10, \".TXT\" makes 14, and 12 blanks fill up to
    // 26. \"JOB\" gets 23 blanks. The long name has 34 bytes with its extension and gets none.
    const std::vector<Case> cases = {
        {"over 26: written whole", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123.TXT",
         "1 0001ABCDEFGHIJKLMNOPQRSTUVWXYZ0123.TXT" + tail},
        {"in code page 932, padded by bytes", TesterFixture::JapaneseName() + ".TXT",
         "1 0001" + TesterFixture::JapaneseName().str() + ".TXT" + std::string(12, ' ') + tail},
        {"without an extension", "JOB", "1 0001JOB" + std::string(23, ' ') + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunKyoei("C:\\OUT\\" + c.name, TwoNets());
        const std::string index = Written("C:\\OUT\\KYOEI\\DIRMAST\\MASTRIDX.APC");
        // The record with the name is the second line, so the search skips the first CRLF. Only as
        // many bytes as expected are compared, and what follows them is left to the other tests.
        const std::size_t second = index.find("\r\n") + 2;
        EXPECT_EQ(index.substr(second, c.secondLine.size()), c.secondLine);
    }
}

TEST_F(UtronKyoeiDataTest, KyoeiThatCannotWriteAFileStopsThereWithoutSummary) {
    struct Case {
        const char* what;
        const char* blocked;  // a folder where this file should be
    };
    for (const Case c : {Case{"the index", "MASTRIDX.APC"}, Case{"the master", "MSTR0001.APC"}}) {
        SCOPED_TRACE(c.what);
        // Clears away what the case before left. Otherwise its folder named like the index would
        // still be there, and the second case would fail on the index before it reached the
        // master.
        fs::remove_all(Native("C:\\OUT\\KYOEI"));
        const AnsiString blocked = AnsiString("C:\\OUT\\KYOEI\\DIRMAST\\") + c.blocked;
        fs::create_directories(Native(blocked));
        ExpectErrorBox("File Open Error.\n" + blocked);
        window->TestOutputFile = "C:\\OUT\\JOB7.TXT";
        WriteKyoeiApc(window, SetList(TwoNets()));
        // The check asks for a regular file because in the second case a folder of this name does
        // exist. In the first case it shows that the master was not begun after the index failed.
        EXPECT_FALSE(fs::is_regular_file(Native("C:\\OUT\\KYOEI\\DIRMAST\\MSTR0001.APC")));
    }
}

}  // namespace
