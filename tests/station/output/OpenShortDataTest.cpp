// Test > Generate Test Data and Data Statistic on a small board: the open and
// short test data and the statistic report against texts worked out by hand,
// the adjacent-check file's faults, and the files left by a failed run.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/TextFiles.h"
#include "records/RecordBlocks.h"
#include "station/output/OpenShortData.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/TestStandIns.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::POINT_DATA;
using BoardFixture::PointRecord;
using BoardFixture::WriteNativeFile;
using OpenShortData::ADJACENT_FILE_HEADER;
using OpenShortData::ADJACENT_RECORD;
using OpenShortData::kAdjacentMagic;
using OpenShortData::kAdjacentVersion;
using OpenShortData::kFractionDigits;
using OpenShortData::kIntegerDigits;
namespace fs = std::filesystem;

// Pins with this side are expected in OPEN2.CAD and SHORT2.CAD. Pin records that name no side are
// expected in OPEN1.CAD and SHORT1.CAD.
constexpr std::int16_t kSide1 = 1;
// Mils of a pin 1016 mm from the origin: too far for the test data.
constexpr float kBeyondReach = 40000;

// The order counts: a supplies the first end of a short line and b the second, so {1, 2} and {2,
// 1} give mirrored lines.
struct Pair {
    std::int32_t a;
    std::int32_t b;
};

// "Adjacent.bin" as its reader expects it: the header, then the records.
std::string AdjacentBytes(const std::vector<Pair>& pairs, std::int32_t count, const char* magic = kAdjacentMagic,
                          std::int32_t version = kAdjacentVersion) {
    // Value-initialised, so the bytes of Magic behind a short text, and any header field not set
    // below, are zero rather than stack leftovers.
    ADJACENT_FILE_HEADER header{};
    // The copy leaves out the terminator and stops at the size of the field, so an overlong magic
    // is cut instead of running into the next field.
    std::memcpy(header.Magic, magic, std::min(std::strlen(magic), sizeof header.Magic));
    header.Version = version;
    // The count is passed apart from the pairs so that a test can make the two disagree, such as
    // 1000 with two records or -1 with one.
    header.Count = count;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (const Pair& p : pairs) {
        ADJACENT_RECORD record{};
        record.NetA = p.a;
        record.NetB = p.b;
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    return bytes;
}

// The next message box must show this text, caption and icon.
void ExpectIconBox(const AnsiString& text, const AnsiString& caption, unsigned icon) {
    // This only queues the expectation. The lambda runs later, when the command opens its box and
    // this function has returned, so it must hold copies of the three values and not references.
    Script::expectMessageBox(IDOK, [text, caption, icon](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, text);
        EXPECT_EQ(call.caption, caption);
        EXPECT_EQ(call.icon, icon);
    });
}

// The bar the command laid over the status bar, if it is still there.
TProgressBar* RunBar() {
    // Walks the components owned by the main form and takes the first progress bar that is not its
    // permanent ProgressBar1. The cast gives null for other kinds of component, which are skipped.
    // A null result means the command's bar is gone, which is what Generate checks for.
    for (int i = 0; i < Form1->ComponentCount; ++i)
        if (auto* bar = dynamic_cast<TProgressBar*>(Form1->Components[i]); bar && bar != Form1->ProgressBar1)
            return bar;
    return nullptr;
}

// Each test starts with an open board window whose folder is a scratch folder, fills in its pins
// with SetBoard, scripts the message boxes it expects and then runs a command. Expectations must
// be queued before the command runs, because the box is answered from inside the click handler.
class OpenShortDataTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("BOARD1", Board{});
        // The commands build their file names from the caption, so it has to hold the folder.
        // Tests that want an unreachable folder just change the caption.
        window->Caption = folder.windows;
        OpenedFiles().clear();
        RegisterNotingStandIn("NOTEPAD.EXE", OpenedFiles());
    }

    // The folder's write permission comes back first, because the read-only test leaves it at 0555
    // and the base class still has its own teardown to do after this.
    void TearDown() override {
        ::chmod(folder.native.c_str(), 0755);
        EXPECT_TRUE(NoChildProcessLeft());
        BoardWindowTest::TearDown();
    }

    // Replaces the window's part pins and sets its highest net number. The old block is freed
    // before the pointer is overwritten, and the new one belongs to the window from then on. Count
    // and capacity both equal the number of pins; an empty list gives 0 for both and copies
    // nothing.
    void SetBoard(std::int32_t lastNet, const std::vector<POINT_DATA>& pins) {
        // Nets run from 1 to this number. A pin above it is ignored: with 5 here, two pins on net
        // 6 give no open line.
        window->LayerTable[0].MaxNet = lastNet;
        window->FreePartsData();
        window->PartsPoints = AllocateRecordBlock<POINT_DATA>(static_cast<std::int64_t>(pins.size()));
        window->PartsCount = window->PartsCapacity = static_cast<int>(pins.size());
        std::copy(pins.begin(), pins.end(), window->PartsPoints);
    }

    void WriteAdjacent(const std::string& bytes) { WriteNativeFile(Native("Adjacent.bin"), bytes); }

    // The host's form of the path, for std::filesystem and chmod. Written and Path use the Windows
    // form of the same folder.
    std::string Native(const char* name) const { return (fs::path(folder.native) / name).string(); }

    // The file's bytes, or "(no file)".
    std::string Written(const char* name) const {
        std::string bytes;
        // A failed read gives a marker instead of an empty string, so a file that exists but is
        // empty ("") can be told from one that is absent. The far-pin test depends on this for
        // OPEN2.CAD.
        return Platform::ReadWholeFile(folder.windows + "\\" + name, bytes) ? bytes : std::string("(no file)");
    }

    // Runs Generate Test Data; the cursor must come back and the bar go.
    void Generate() {
        // Set beforehand so that the check after the click shows the command's own doing and not a
        // cursor left by something earlier.
        Screen->Cursor = crDefault;
        window->GenerateTestData1Click(nullptr);
        EXPECT_EQ(Screen->Cursor, crDefault);
        EXPECT_EQ(RunBar(), nullptr);
    }

    // The commands join folder and name with two slashes, and their messages are compared letter
    // by letter, so the expected text must be built the same way.
    AnsiString Path(const char* name) const { return folder.windows + "//" + name; }
};

// ---------------------------------------------------------------------------
// The coordinate text and the parts ID

TEST(OpenShortDataText, CoordinatesHaveThreeIntegerAndThreeFractionDigits) {
    // The text is compared even where fits is false: a value that is too large still yields a
    // string, and only the return value tells that it lost digits.
    struct Case {
        float value;
        const char* text;
        bool fits;
    };
    // The values are millimetres, written as a sign and six digits with no decimal point. 1234.5
    // mils * 0.0254 = 31.3563 mm, rounded to 31.356 and written +031356. From 1000 mm up the
    // thousands drop out, so 1234 becomes +234000, and -1000 keeps its sign in front of zeros.
    const std::vector<Case> cases = {
        {1234.5f * 0.0254f, "+031356", true},   // a pin at 1234.5 mils
        {31.3563f, "+031356", true},
        {-2.54f, "-002540", true},
        {0.0f, "+000000", true},
        {999.5f, "+999500", true},
        {0.0004f, "+000000", true},
        {0.0005f, "+000001", true},   // the half rounds up at the last digit
        {1000.0f, "+000000", false},
        {-1000.0f, "-000000", false},
        {1234.0f, "+234000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        AnsiString text;
        EXPECT_EQ(FormatTestCoordinate(kIntegerDigits, kFractionDigits, text, c.value), c.fits);
        EXPECT_EQ(text, c.text);
    }
}

TEST(OpenShortDataText, APartsIdSplitsAtItsFirstDash) {
    struct Case {
        const char* id;
        const char* part;
        const char* pin;
    };
    // Only the first dash splits, so later ones stay in the pin name. An id without a dash is all
    // part name, and one that starts with a dash has an empty part name.
    const std::vector<Case> cases = {
        {"U1-3", "U1", "3"}, {"R7", "R7", ""}, {"A-B-C", "A", "B-C"}, {"-5", "", "5"}, {"", "", ""}, {"Q1-", "Q1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Both start with a text so that an empty result proves the function cleared them and did
        // not just leave them alone.
        AnsiString part = "old", pin = "old";
        SplitPartsId(c.id, part, pin);
        EXPECT_EQ(part, c.part);
        EXPECT_EQ(pin, c.pin);
    }
}

// ---------------------------------------------------------------------------
// Open test data

TEST_F(OpenShortDataTest, OpenDataPairEveryPinOfANetOnItsSide) {
    // Net 1 has a pair on one side and a lone U9-9 on the other, which gets no partner across
    // sides. Nets 0, -1 and 6 lie outside 1 to 5, and net 5 has no pins. Net 2 has four pins, so
    // it must give 4 * 3 / 2 = 6 lines. The pins of a net are scattered in the list to show that
    // they are gathered by net.
    SetBoard(5, {
                    PointRecord({.id = "U1-3", .x = 1234.5f, .y = 100, .net = 1}),
                    PointRecord({.id = "N0-1", .x = 10, .y = 10, .net = 0}),
                    PointRecord({.id = "N0-2", .x = 20, .y = 20, .net = 0}),
                    PointRecord({.id = "NM-1", .x = 10, .y = 10, .net = -1}),
                    PointRecord({.id = "NM-2", .x = 20, .y = 20, .net = -1}),
                    PointRecord({.id = "U2-5", .x = 200, .y = 300, .net = 1}),
                    PointRecord({.id = "R1-1", .x = 100, .net = 2}),
                    PointRecord({.id = "R2-1", .x = 200, .net = 2}),
                    PointRecord({.id = "N6-1", .x = 10, .y = 10, .net = 6}),
                    PointRecord({.id = "N6-2", .x = 20, .y = 20, .net = 6}),
                    PointRecord({.id = "R3-1", .x = 300, .net = 2}),
                    PointRecord({.id = "R4-1", .x = 400, .net = 2}),
                    PointRecord({.id = "R7", .x = 100, .y = 100, .net = 3, .side = kSide1}),
                    PointRecord({.id = "Q1-B", .y = 100, .net = 3, .side = kSide1}),
                    PointRecord({.id = "\x93\xfa\x96\x7b-1", .x = 100, .y = 100, .net = 4}),
                    PointRecord({.id = "X1-2", .net = 4}),
                    PointRecord({.id = "U9-9", .x = 100, .y = 100, .net = 1, .side = kSide1}),
                });
    // No adjacent file was written, so the command ends with this reminder after the open data are
    // done.
    ExpectIconBox(folder.windows + "//Adjacent.bin\nAdjacent Check File Not Existed ???\nGenerate Short Test File "
                                   "Failed!!!",
                  "Remind Message ", MB_ICONWARNING);
    Generate();
    // A line holds both part names, both pin names, then x and y of each end. U2-5 at 200, 300
    // mils is 5.08 and 7.62 mm, hence +005080 +007620. Lines follow the net numbers, and within a
    // net the order of the pins on the board.
    EXPECT_EQ(Written("OPEN1.CAD"),
              "U1-U2 3-5 * * * +031356 +002540 +005080 +007620\r\n"
              "R1-R2 1-1 * * * +002540 +000000 +005080 +000000\r\n"
              "R1-R3 1-1 * * * +002540 +000000 +007620 +000000\r\n"
              "R1-R4 1-1 * * * +002540 +000000 +010160 +000000\r\n"
              "R2-R3 1-1 * * * +005080 +000000 +007620 +000000\r\n"
              "R2-R4 1-1 * * * +005080 +000000 +010160 +000000\r\n"
              "R3-R4 1-1 * * * +007620 +000000 +010160 +000000\r\n"
              "\x93\xfa\x96\x7b-X1 1-2 * * * +002540 +002540 +000000 +000000\r\n");
    // R7 has no pin name, so nothing stands before the dash in "-B". Q1-B has no x given and is
    // written at +000000; a pin with one zero coordinate still counts.
    EXPECT_EQ(Written("OPEN2.CAD"), "R7-Q1 -B * * * +002540 +002540 +000000 +002540\r\n");
    EXPECT_EQ(Written("SHORT1.CAD"), "(no file)");
    EXPECT_EQ(Written("SHORT2.CAD"), "(no file)");
}

TEST_F(OpenShortDataTest, TheBarLiesOverTheStatusBarWhileTheCommandRuns) {
    // Three nets on two sides make the 6 steps checked below.
    SetBoard(3, {PointRecord({.id = "U1-1", .x = 10, .y = 10, .net = 1}),
                 PointRecord({.id = "U2-1", .x = 20, .y = 20, .net = 1})});
    // The bar exists only while the command runs, so it is examined from inside the box. The
    // missing adjacent file is what brings the box up, and by then the open data are finished,
    // hence position 6 of 6.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall&) {
        TProgressBar* bar = RunBar();
        // The assertion leaves only the lambda, but that is enough to keep a null bar from being
        // used in the lines after it.
        ASSERT_NE(bar, nullptr);
        TStatusBar* status = Form1->StatusBar1;
        EXPECT_EQ(bar->Parent.get(), status->Parent.get());
        EXPECT_EQ(bar->Left, status->Left);
        EXPECT_EQ(bar->Top, status->Top);
        EXPECT_EQ(bar->Width, status->Width - 2);
        EXPECT_EQ(bar->Height, status->Height - 2);
        EXPECT_EQ(bar->Max, 6) << "a step per net and side";
        EXPECT_EQ(bar->Position, 6);
        EXPECT_EQ(Screen->Cursor, crHourGlass);
    });
    Generate();
}

// ---------------------------------------------------------------------------
// Short test data

TEST_F(OpenShortDataTest, ShortDataTakeTheFirstPinsOfTheAdjacentNets) {
    // Nets 2 and 3 each begin with a pin at 0, 0 on the first side and have others further on.
    // That shows which pin is taken when the net is the first of a record and when it is the
    // second.
    SetBoard(9, {
                    PointRecord({.id = "U1-3", .x = 1234.5f, .y = 100, .net = 1}),
                    PointRecord({.id = "R1-1", .net = 2}),
                    PointRecord({.id = "C1-1", .net = 3}),
                    PointRecord({.id = "U2-5", .x = 200, .y = 300, .net = 1}),
                    PointRecord({.id = "R2-1", .x = 100, .y = 100, .net = 2}),
                    PointRecord({.id = "C2-1", .x = 400, .y = 500, .net = 3}),
                    PointRecord({.id = "C3-1", .x = 600, .y = 700, .net = 3}),
                    PointRecord({.id = "X1-1", .x = 10, .net = 1, .side = kSide1}),
                    PointRecord({.id = "Y1-1", .y = 20, .net = 3, .side = kSide1}),
                });
    // (1, 3) gives a line per side; (2, 1) starts at 0, 0; net 0 and the
    // absent net 9 give none; (3, 1) takes C1 at 0, 0 as its first pin.
    WriteAdjacent(AdjacentBytes({{1, 3}, {2, 1}, {0, 1}, {1, 0}, {1, 9}, {9, 1}, {3, 1}, {1, 2}}, 8));
    Generate();
    // For (1, 3) the second end is C2 at 400, 500 mils, or 10.16 and 12.7 mm: C1 at 0, 0 is passed
    // over, and C3 comes too late in the list. For (1, 2) R2 is taken instead of R1 in the same
    // way.
    EXPECT_EQ(Written("SHORT1.CAD"),
              "U1-C2 3-1 * * * +031356 +002540 +010160 +012700\r\n"
              "U1-R2 3-1 * * * +031356 +002540 +002540 +002540\r\n");
    // Here (1, 3) and (3, 1) both give a line, in the order of the records, because X1 and Y1 each
    // have just one coordinate at zero.
    EXPECT_EQ(Written("SHORT2.CAD"),
              "X1-Y1 1-1 * * * +000254 +000000 +000000 +000508\r\n"
              "Y1-X1 1-1 * * * +000000 +000508 +000254 +000000\r\n");
    EXPECT_NE(Written("OPEN1.CAD"), "(no file)");
}

TEST_F(OpenShortDataTest, AFileShorterThanItsCountGivesTheRecordsPresent) {
    SetBoard(3, {PointRecord({.id = "U1-1", .x = 10, .y = 10, .net = 1}),
                 PointRecord({.id = "U2-1", .x = 20, .y = 20, .net = 2})});
    // The header promises 1000 records, but only two whole ones follow. Reading has to end with
    // the data and not with the count.
    std::string bytes = AdjacentBytes({{1, 2}, {2, 1}}, 1000);
    bytes.append(7, '\0');   // a record cut short
    WriteAdjacent(bytes);
    Generate();
    // 10 mils are 0.254 mm and 20 mils 0.508 mm. The fragment behind the second record gives no
    // third line.
    EXPECT_EQ(Written("SHORT1.CAD"),
              "U1-U2 1-1 * * * +000254 +000254 +000508 +000508\r\n"
              "U2-U1 1-1 * * * +000508 +000508 +000254 +000254\r\n");
}

TEST_F(OpenShortDataTest, AnUnusableAdjacentFileLeavesTheOpenDataAndWritesNoShortData) {
    // Both pins are on net 1, so there is one open line, which shows that the open data survive
    // each fault below.
    SetBoard(3, {PointRecord({.id = "U1-1", .x = 10, .y = 10, .net = 1}),
                 PointRecord({.id = "U2-1", .x = 20, .y = 20, .net = 1})});
    // Count, magic, version and length faults all share this text; only a missing file has its
    // own.
    const AnsiString versionText = "ADJACENT Test Record  Version Incorrect !!!\nGenerate Short Test File Failed!!!";
    std::string cut = AdjacentBytes({}, 0);
    cut.resize(100);
    // The caption varies too: a missing file gets "Remind Message " with a space at its end, a
    // damaged one "Warning Message".
    struct Case {
        const char* what;
        std::string bytes;   // empty: no file
        AnsiString text;
        const char* caption;
    };
    std::vector<Case> cases = {
        {"no file", "", Path("Adjacent.bin") + "\nAdjacent Check File Not Existed ???\nGenerate Short Test File Failed!!!",
         "Remind Message "},
        {"a count of -1", AdjacentBytes({{1, 2}}, -1), versionText, "Warning Message"},
        {"a wrong magic", AdjacentBytes({{1, 2}}, 1, "QZADJ199907G"), versionText, "Warning Message"},
        {"a magic with more after it", AdjacentBytes({{1, 2}}, 1, "QZADJ199907FX"), versionText, "Warning Message"},
        {"a wrong version", AdjacentBytes({{1, 2}}, 1, kAdjacentMagic, 19990801), versionText, "Warning Message"},
        {"a header cut short", cut, versionText, "Warning Message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files go before each round, so that neither the bad file nor the open data of the
        // case before can pass for this one's. Removing a file that does not exist is no error.
        fs::remove(Native("Adjacent.bin"));
        fs::remove(Native("OPEN1.CAD"));
        if (!c.bytes.empty()) WriteAdjacent(c.bytes);
        ExpectIconBox(c.text, c.caption, MB_ICONWARNING);
        Generate();
        EXPECT_EQ(Written("OPEN1.CAD"), "U1-U2 1-1 * * * +000254 +000254 +000508 +000508\r\n");
        EXPECT_EQ(Written("SHORT1.CAD"), "(no file)");
        EXPECT_EQ(Written("SHORT2.CAD"), "(no file)");
    }
}

TEST_F(OpenShortDataTest, AnAdjacentFileThatCannotBeOpenedIsReported) {
    // Permission bits do not hold back the superuser, so the file would open and the expected box
    // would not come.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser opens any file";
    SetBoard(3, {PointRecord({.id = "U1-1", .x = 10, .y = 10, .net = 1}),
                 PointRecord({.id = "U2-1", .x = 20, .y = 20, .net = 1})});
    // The contents are valid, which leaves the permission taken away next as the only fault. The
    // file can stay unreadable afterwards, since deleting it needs rights on the folder and not on
    // the file.
    WriteAdjacent(AdjacentBytes({{1, 2}}, 1));
    ::chmod(Native("Adjacent.bin").c_str(), 0);
    ExpectIconBox(Path("Adjacent.bin") + "\nGenerate Short Test File Failed!!!", "Short Error Warning",
                  MB_ICONWARNING);
    Generate();
    EXPECT_EQ(Written("SHORT1.CAD"), "(no file)");
}

// ---------------------------------------------------------------------------
// Failures

TEST_F(OpenShortDataTest, APinTooFarAwayStopsTheCommandAndLeavesNoHalfFile) {
    // Net 1 is fine and comes first. The pair on net 2 then fails, because 40000 mils * 0.0254 =
    // 1016 mm does not fit in three integer digits.
    const std::vector<POINT_DATA> openFails = {PointRecord({.id = "U1-1", .x = 10, .y = 10, .net = 1}),
                                               PointRecord({.id = "U2-1", .x = 20, .y = 20, .net = 1}),
                                               PointRecord({.id = "U3-1", .x = 10, .y = 10, .net = 2}),
                                               PointRecord({.id = "U4-1", .x = kBeyondReach, .net = 2})};
    // A single far pin of net 2 is in no open line, but is net B of a short one.
    const std::vector<POINT_DATA> shortFails = {PointRecord({.id = "U1-1", .x = 10, .y = 10, .net = 1}),
                                                PointRecord({.id = "U2-1", .x = 20, .y = 20, .net = 1}),
                                                PointRecord({.id = "U4-1", .y = -kBeyondReach, .net = 2})};
    // With nets 1 and 2 adjacent, the second board must use its far pin U4 as the second end of a
    // short line.
    WriteAdjacent(AdjacentBytes({{1, 2}}, 1));

    fs::remove(Native("OPEN1.CAD"));
    SetBoard(2, openFails);
    ExpectIconBox("Generate File Failed!!!", "Error", MB_ICONERROR);
    Generate();
    EXPECT_EQ(Written("OPEN1.CAD"), "(no file)") << "the lines of net 1 were written, then dropped";
    EXPECT_EQ(Written("OPEN2.CAD"), "(no file)");

    SetBoard(2, shortFails);
    // The box is the same as for the open data, so only the files left behind tell which stage
    // failed.
    ExpectIconBox("Generate File Failed!!!", "Error", MB_ICONERROR);
    Generate();
    EXPECT_EQ(Written("OPEN1.CAD"), "U1-U2 1-1 * * * +000254 +000254 +000508 +000508\r\n");
    // Present but empty: the open stage completed, and no net has two pins on this side. A failure
    // in the short data leaves the finished open files in place.
    EXPECT_EQ(Written("OPEN2.CAD"), "");
    EXPECT_EQ(Written("SHORT1.CAD"), "(no file)");
}

TEST_F(OpenShortDataTest, AFileThatCannotBeWrittenEndsTheCommand) {
    SetBoard(3, {PointRecord({.id = "U1-1", .x = 10, .y = 10, .net = 1}),
                 PointRecord({.id = "U2-1", .x = 20, .y = 20, .net = 1})});
    // No such folder exists, so the first file already fails. Only one box is queued, as the
    // command ends there without trying the other files.
    window->Caption = "C:\\NOBOARD";
    ExpectIconBox("File Open Error.\nC:\\NOBOARD//OPEN1.CAD", "Error Message", MB_ICONERROR);
    Generate();

    // A folder stands where the short data go; the open data stay.
    window->Caption = folder.windows;
    WriteAdjacent(AdjacentBytes({{1, 2}}, 1));
    // A folder of that name cannot be opened as a file for writing, which makes SHORT1.CAD fail
    // while the open data before it succeed.
    fs::create_directories(Native("SHORT1.CAD"));
    ExpectIconBox("File Open Error.\n" + Path("SHORT1.CAD"), "Error Message", MB_ICONERROR);
    Generate();
    EXPECT_EQ(Written("OPEN1.CAD"), "U1-U2 1-1 * * * +000254 +000254 +000508 +000508\r\n");
    EXPECT_EQ(Written("SHORT2.CAD"), "(no file)");
}

TEST_F(OpenShortDataTest, AReadOnlyBoardFolderEndsTheCommand) {
    // The superuser is not stopped by the folder's mode, so the failure could not be produced.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
    SetBoard(3, {PointRecord({.id = "U1-1", .x = 10, .y = 10, .net = 1}),
                 PointRecord({.id = "U2-1", .x = 20, .y = 20, .net = 1})});
    ::chmod(folder.native.c_str(), 0555);
    ExpectIconBox("File Open Error.\n" + Path("OPEN1.CAD"), "Error Message", MB_ICONERROR);
    Generate();
    ExpectIconBox("File Open Error.\n" + Path("STATISTIC_QRN.TXT"), "Error Message", MB_ICONERROR);
    window->DataStatistic1Click(nullptr);
    // With no report written there is nothing to show, so the viewer must not have been started.
    EXPECT_TRUE(OpenedFiles().empty());
}

// ---------------------------------------------------------------------------
// Data Statistic

TEST_F(OpenShortDataTest, TheStatisticListsTheNetsWithoutAPartPin) {
    // The pin on net 5 is on the other side, and its net still counts as having a part pin.
    std::vector<POINT_DATA> twoNets = {PointRecord({.id = "U1-1", .x = 10, .y = 10, .net = 2}),
                                       PointRecord({.id = "U1-2", .net = 5, .side = kSide1}),
                                       PointRecord({.id = "U2-1", .x = 1, .y = 1, .net = 2})};
    std::vector<POINT_DATA> outside = {PointRecord({.id = "A-1", .net = 0}), PointRecord({.id = "A-2", .net = -1}),
                                       PointRecord({.id = "A-3", .net = 4})};
    struct Case {
        const char* what;
        std::int32_t lastNet;
        std::vector<POINT_DATA> pins;
        const char* text;
    };
    // Numbers are padded to six places and followed by a comma, five to a line, so twelve nets
    // take lines of 5, 5 and 2. With pins on 2 of 7 nets, five are listed and the rate is 2 / 7 =
    // 28.571%. With no nets at all the rate is given as 0.000%.
    const std::vector<Case> cases = {
        {"pins on nets 2 and 5 of 7", 7, twoNets,
         "Last Net ID := 7\r\nNo Part Net ID : \r\n     1,     3,     4,     6,     7,\r\n\r\n"
         "Number of No Part Net := 5\r\nNet Testable Rate := 28.571%\r\n"},
        {"twelve nets without pins", 12, {},
         "Last Net ID := 12\r\nNo Part Net ID : \r\n     1,     2,     3,     4,     5,"
         "\r\n     6,     7,     8,     9,    10,\r\n    11,    12,\r\n\r\n"
         "Number of No Part Net := 12\r\nNet Testable Rate := 0.000%\r\n"},
        {"no nets", 0, twoNets,
         "Last Net ID := 0\r\nNo Part Net ID : \r\n\r\nNumber of No Part Net := 0\r\nNet Testable Rate := 0.000%\r\n"},
        {"pins on nets 0, -1 and N + 1 count for no net", 3, outside,
         "Last Net ID := 3\r\nNo Part Net ID : \r\n     1,     2,     3,\r\n\r\n"
         "Number of No Part Net := 3\r\nNet Testable Rate := 0.000%\r\n"},
        {"every net with a pin", 2, {PointRecord({.id = "A-1", .net = 1}), PointRecord({.id = "A-2", .net = 2})},
         "Last Net ID := 2\r\nNo Part Net ID : \r\n\r\nNumber of No Part Net := 0\r\nNet Testable Rate := 100.000%\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each round, so that the check below proves the viewer was opened exactly
        // once for this report.
        OpenedFiles().clear();
        SetBoard(c.lastNet, c.pins);
        window->DataStatistic1Click(nullptr);
        EXPECT_EQ(Written("STATISTIC_QRN.TXT"), c.text);
        EXPECT_EQ(OpenedFiles(), std::vector<std::string>{Path("STATISTIC_QRN.TXT").str()});
        EXPECT_TRUE(NoChildProcessLeft());
    }
}

TEST_F(OpenShortDataTest, TheStatisticThatCannotBeWrittenIsReportedAndNotShown) {
    // Three nets without pins would give a report with text in it, so the unreachable folder is
    // the only reason for none.
    SetBoard(3, {});
    window->Caption = "C:\\NOBOARD";
    ExpectIconBox("File Open Error.\nC:\\NOBOARD//STATISTIC_QRN.TXT", "Error Message", MB_ICONERROR);
    window->DataStatistic1Click(nullptr);
    EXPECT_TRUE(OpenedFiles().empty());
}

}  // namespace
