// Test Program > Dedicate on a board window: the options dialog and the save
// dialog answered by the scripted driver, the writers replaced by one that
// records the list it is given, and the text editor by a stand-in that
// records the files it is asked to open.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "records/RecordBlocks.h"
#include "station/output/DedicatedProgram.h"
#include "station/output/SiblingNames.h"
#include "station/output/TPForm.h"
#include "station/output/TcrFile.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/TcrFixture.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/TestStandIns.h"
#include "wq_test_paths.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::kErrorCaption;
using BoardFixture::POINT_DATA;
using BoardRecords::TEST_POINT_DATA;

// Both the parent folder and the board folder have a dot in their names, so a cut at the wrong dot
// would show in the default file name.
constexpr char kBoardPath[] = "C:\\WinQrnX.qzl\\AB12.V2";
constexpr char kNoMemory[] = "Memory Allocation Error.";

// One APS point of a test: channel, net, side code, state, and an X that
// tells points of one channel apart.
struct Point {
    std::int32_t chnb;
    std::int32_t net;
    std::int16_t side = BoardRecords::PointSideTop;
    std::int16_t state = 0;
    float x = 0;
};

// A record of the list as the writer got it: channel, net, side and X.
using ListEntry = std::tuple<std::int32_t, std::int32_t, std::int32_t, float>;

// The defaults describe a plain CORVANE run for both sides with nothing filled, so a test sets
// only what it is about. The start channel is text because it is typed into an edit box.
struct Options {
    const char* brand = "CORVANE";
    int side = SideBoth;
    bool fill = false;
    const char* start = "0";
    const char* format = "Format 1";
    const char* tcr = "";
    bool autoView = false;
};

// A copy of what the writer could see while it ran. It has to be a copy, because the point list
// and the pin codes are gone from the window once the command returns.
struct WriterCall {
    DedicatedWriter writer;
    std::vector<ListEntry> list;
    TCursor cursor;
    AnsiString output;
    std::vector<std::int32_t> pinCodes;   // of channels 0 to 12
};

// A test sets the points, scripts the answers in the order the command asks for them, then calls
// Run. The command passes the finished list to the recording writer, and the test compares the
// entry added to `calls`. A run that stops early leaves `calls` empty, which is how the tests tell
// that nothing was written.
class DedicatedProgramTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        Form1->ProgramFolder = "C:\\WQZ";
        OpenWindow("BOARD1", Board{});
        window->Caption = kBoardPath;
        OpenedFiles().clear();
        RegisterNotingStandIn("NOTEPAD.EXE", OpenedFiles());
    }

    void TearDown() override {
        // Checked before the base teardown, so that a process left running is reported against the
        // test that started it.
        EXPECT_TRUE(NoChildProcessLeft());
        BoardWindowTest::TearDown();
    }

    void SetPoints(const std::vector<Point>& points) {
        // The window holds one block of points at a time. The old one is freed before the new one
        // takes its place, which lets a test call this once per case.
        FreeRecordBlock(window->ApsPoints);
        window->ApsPoints = AllocateRecordBlock<POINT_DATA>(static_cast<std::int64_t>(points.size()));
        // The count must agree with the block just allocated, since it tells how many records
        // there are.
        window->ApsCount = static_cast<int>(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& p = points[i];
            POINT_DATA& record = window->ApsPoints[i];
            record = ApsPoint({.x = p.x, .y = 2 * p.x, .chnb = p.chnb, .net = p.net, .side = p.side});
            // The state is not among the values passed to ApsPoint, so it is set on the finished
            // record.
            record.State = p.state;
        }
    }

    // Only registers the answer; the dialog appears later, inside Run. The options are copied into
    // the handler, so the caller's object may change or go away in the meantime.
    static void ExpectOptions(const Options& o) {
        Script::expectModal("TPForm", [o](TForm& form) {
            auto& d = static_cast<TTPForm&>(form);
            d.ComboBox1->Text = o.brand;
            d.ComboBox3->Text = o.format;
            d.SideGroup->ItemIndex = o.side;
            d.FilledEmptyBox->Checked = o.fill;
            d.StartChnbNo->Text = o.start;
            d.AutoView1->Checked = o.autoView;
            d.Edit3->Text = o.tcr;
            d.OKBtn->Click();
        });
    }

    // The save dialog answered with a name (Cancel without one); `check`
    // sees the dialog as the command prepared it.
    static void ExpectSave(std::optional<AnsiString> name, std::function<void(TSaveDialog&)> check = {},
                           int filterIndex = 1) {
        Script::expectDialog<TSaveDialog>(
            Script::kSaveDialog,
            [name, check, filterIndex](TSaveDialog& d) {
                // Runs before the answer is filled in, so the check sees the name, filter and
                // folder the command chose and not the test's own values.
                if (check) check(d);
                // Returning false answers the dialog with Cancel.
                if (!name) return false;
                d.FileName = *name;
                d.FilterIndex = filterIndex;
                return true;
            },
            "SaveDialog2");
    }

    // Runs the command with the recording writer in place of the real ones. The checks after the
    // call hold for every way out, whether the run was cancelled, failed or reached the writer:
    // the list and the pin codes are released and the cursor is back to normal.
    void Run() {
        GenerateDedicatedTestProgram(window, [this](DedicatedWriter writer, TForm2* board, int count) {
            // The cursor and the output name are taken at the moment the writer is called, as both
            // can change before the command returns.
            WriterCall call{writer, {}, Screen->Cursor, board->TestOutputFile, {}};
            for (int i = 0; i < count; ++i) {
                const TEST_POINT_DATA& r = board->TestPoints[i];
                call.list.emplace_back(r.Chnb, r.Net, r.Side, r.X);
            }
            // Thirteen codes, for channels 0 to 12 inclusive; the expected vectors of the channel
            // map test have the same length.
            for (int channel = 0; channel <= 12; ++channel) call.pinCodes.push_back(TcrPinCode(*board, channel));
            // Called after the copy is made, so names that a test puts into the board here do not
            // show up in the recorded output.
            if (afterWriter) afterWriter(*board);
            calls.push_back(std::move(call));
        });
        EXPECT_EQ(window->TestPoints, nullptr);
        EXPECT_EQ(window->TcrPinCodes, nullptr);
        EXPECT_EQ(Screen->Cursor.get(), crDefault);
    }

    // One run with these options whose save dialog takes "C:\OUT\P".
    std::optional<WriterCall> RunWith(const Options& options) {
        // Emptied first, so that the front entry can only come from this run.
        calls.clear();
        ExpectOptions(options);
        ExpectSave(AnsiString("C:\\OUT\\P"));
        Run();
        // No call means the command stopped before the writer. Callers assert on the result before
        // they use it.
        if (calls.empty()) return std::nullopt;
        return calls.front();
    }

    std::vector<WriterCall> calls;
    // Empty unless a test sets it; it lets a test act on the board as a real writer would.
    std::function<void(TForm2&)> afterWriter;
};

struct OrderCase {
    const char* what;
    std::vector<Point> points;
    Options options;
    std::vector<ListEntry> expected;
};

// The list is compared as a whole, so the order of the records matters as much as their content.
TEST_F(DedicatedProgramTest, CollectsOrdersAndFillsTheListAsTheWriterGetsIt) {
    const Options both;
    Options down;
    down.side = SideDown;
    Options up;
    up.side = SideUp;
    Options foreverFilled;
    foreverFilled.brand = "FOREVER";
    foreverFilled.fill = true;
    foreverFilled.start = "1";
    // Copied after brand, fill and start are set, so only the fill differs. The CORVANE copy below
    // keeps start channel 1 too, and its expected list shows that the value is not used there.
    Options forever = foreverFilled;
    forever.fill = false;
    Options corvaneFilled = foreverFilled;
    corvaneFilled.brand = "CORVANE";
    // Fill stays off here, yet the expected list has fillers: this brand gets them regardless of
    // the box.
    Options tti;
    tti.brand = "TTI   ( TTU )";

    // Channels 5 and 7 leave 6 open. FOREVER starting at 1 also fills 1 to 4, and its filler nets
    // run -1, -2 and so on down to -5. CORVANE fills only between the points, and channel 6 gets
    // net 12, one above the highest net in use.
    const std::vector<Point> gapped = {{5, 10, 0, 0, 1}, {7, 11, 0, 0, 2}};
    // The third value is the side. The point on channel 3 has side 2 and counts for both sides, so
    // it yields a record of side 1 and one of side 0, while the point on channel 1 belongs to side
    // 1 alone.
    const std::vector<Point> sideTwoAfter = {{3, 4, 2, 0, 1}, {1, 5, 1, 0, 2}};
    // Records of one net stay together, and the nets follow each other by their lowest channel,
    // not by number: with channels 1 and 3 on net 7 and 2 and 4 on net 8, the order is 1, 3, 2, 4.
    // Records with the same channel but different nets come out in reverse, B before A. TTI is the
    // exception and follows the channels alone, so net 7 is split between channels 1 and 5. In the
    // case on states, the side-3 point is dropped as well, while states 1 and -1 are kept.
    const std::vector<OrderCase> cases = {
        {"nets 7, 8, 7, 8",
         {{1, 7}, {2, 8}, {3, 7}, {4, 8}},
         both,
         {{1, 7, 0, 0}, {3, 7, 0, 0}, {2, 8, 0, 0}, {4, 8, 0, 0}}},
        {"nets 5, 9, 5", {{3, 5}, {1, 9}, {7, 5}}, both, {{1, 9, 0, 0}, {3, 5, 0, 0}, {7, 5, 0, 0}}},
        {"equal channels A 5, B 5, C 3",
         {{5, 1, 0, 0, 1}, {5, 2, 0, 0, 2}, {3, 3, 0, 0, 3}},
         both,
         {{3, 3, 0, 3}, {5, 2, 0, 2}, {5, 1, 0, 1}}},
        // The side-2 point's up record comes before its down record.
        {"Both with a side-2 point", sideTwoAfter, both, {{1, 5, 1, 2}, {3, 4, 1, 1}, {3, 4, 0, 1}}},
        {"Down Side with a side-2 point", sideTwoAfter, down, {{3, 4, 0, 1}}},
        {"Up Side with a side-2 point", sideTwoAfter, up, {{1, 5, 1, 2}, {3, 4, 1, 1}}},
        {"states 2 to 4 and channel -1 left out",
         {{1, 1, 0, 2}, {2, 2, 0, 3}, {3, 3, 0, 4}, {-1, 4, 0, 0}, {5, 5, 0, 1}, {6, 6, 0, -1}, {7, 7, 3, 0}},
         both,
         {{5, 5, 0, 0}, {6, 6, 0, 0}}},
        {"FOREVER filled from start channel 1",
         gapped,
         foreverFilled,
         {{1, -1, 0, 0}, {2, -2, 0, 0}, {3, -3, 0, 0}, {4, -4, 0, 0}, {5, 10, 0, 1}, {6, -5, 0, 0}, {7, 11, 0, 2}}},
        {"FOREVER not filled", gapped, forever, {{5, 10, 0, 1}, {7, 11, 0, 2}}},
        {"CORVANE filled: no start channel, nets count up",
         gapped,
         corvaneFilled,
         {{5, 10, 0, 1}, {6, 12, 0, 0}, {7, 11, 0, 2}}},
        {"CORVANE filled: a filler takes the side of the record before it",
         {{3, 2, 0, 0, 1}, {1, 2, 1, 0, 2}},
         corvaneFilled,
         {{1, 2, 1, 2}, {3, 2, 0, 1}, {2, 3, 1, 0}}},
        {"TTI always filled, in channel order",
         {{1, 7}, {2, 8}, {5, 7}},
         tti,
         {{1, 7, 0, 0}, {2, 8, 0, 0}, {3, 9, 0, 0}, {4, 10, 0, 0}, {5, 7, 0, 0}}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetPoints(c.points);
        const auto call = RunWith(c.options);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->list, c.expected);
    }
}

TEST_F(DedicatedProgramTest, FillersBeyondA32BitListAreAMemoryErrorAndNothingIsWritten) {
    // Filling from 0 to 2147483647 takes 2147483648 records, one more than a signed 32-bit count
    // can hold. Two points are enough to reach the limit without a large block in the test itself.
    SetPoints({{0, 1}, {2147483647, 2}});
    // One brand fills because the box is checked, the other fills in any case; both must stop at
    // the same limit.
    for (const char* brand : {"CORVANE", "TTI   ( TTU )"}) {
        SCOPED_TRACE(brand);
        Options o;
        o.brand = brand;
        o.fill = true;
        ExpectOptions(o);
        ExpectSave(AnsiString("C:\\OUT\\P"));
        ExpectBox(kNoMemory, kErrorCaption);
        Run();
        EXPECT_TRUE(calls.empty());
    }
    // Without filling the two channels are written as they are.
    const auto call = RunWith(Options{});
    ASSERT_TRUE(call);
    EXPECT_EQ(call->list, (std::vector<ListEntry>{{0, 1, 0, 0}, {2147483647, 2, 0, 0}}));
}

TEST_F(DedicatedProgramTest, CancelInTheOptionsAsksNothingMore) {
    SetPoints({{1, 1}});
    // An old name that must survive: cancelling at this stage leaves the output name alone, unlike
    // a Cancel in the save dialog.
    window->TestOutputFile = "C:\\OLD\\X.DAT";
    Script::expectModal("TPForm", [](TForm& f) { static_cast<TTPForm&>(f).CancelBtn->Click(); });
    Run();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(window->TestOutputFile, "C:\\OLD\\X.DAT");
}

TEST_F(DedicatedProgramTest, CancelInTheSaveDialogWritesNothingAndKeepsTheBoardFolder) {
    SetPoints({{1, 1}});
    ExpectOptions(Options{});
    ExpectSave(std::nullopt);
    Run();
    EXPECT_TRUE(calls.empty());
    // By the time the save dialog is shown, the output name has already been set to the board
    // folder, and Cancel does not undo that.
    EXPECT_EQ(window->TestOutputFile, kBoardPath);
}

// Three ways to end up with no points for Down Side: no points at all, points ruled out by state 4
// or channel -1, and a valid point that lies on the other side.
TEST_F(DedicatedProgramTest, NoPointOfTheChosenSideSaysPointsZero) {
    for (const std::vector<Point>& points :
         {std::vector<Point>{}, std::vector<Point>{{1, 1, 0, 4}, {-1, 2}}, std::vector<Point>{{1, 1, 1}}}) {
        SetPoints(points);
        Options o;
        o.side = SideDown;
        ExpectOptions(o);
        // The message takes the place of the save dialog, so no answer is scripted for one.
        Script::expectMessageBox(IDOK, "Points=0");
        Run();
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(DedicatedProgramTest, AChannelMapFailureStopsBeforeAnyWriter) {
    SetPoints({{1, 1}});
    Options o;
    o.brand = "SINK";
    // Nothing creates this file, so reading the map fails. The message names the path on its
    // second line.
    o.tcr = "C:\\WQZ\\TCRT\\NONE.TCR";
    ExpectOptions(o);
    ExpectSave(AnsiString("C:\\OUT\\P"));
    ExpectBox("File Open Error.\nC:\\WQZ\\TCRT\\NONE.TCR", kErrorCaption);
    Run();
    EXPECT_TRUE(calls.empty());
}

TEST_F(DedicatedProgramTest, TheChannelMapIsReadFromTheLowestChannelForSinkAndUtronFormat1) {
    // The higher channel comes first on purpose: the map has to start at the lowest channel, 11,
    // and not at the first point.
    SetPoints({{12, 1}, {11, 2}});
    TcrFixture::Write("C:\\WQZ\\TCRT\\S.TCR", {.company = "SINK", .count = 3, .first = 1, .last = 3});
    TcrFixture::Write("C:\\WQZ\\TCRT\\U.TCR", {.company = "UTRON", .count = 3, .first = 1, .last = 3});
    struct Case {
        const char* brand;
        const char* format;
        const char* tcr;
        DedicatedWriter writer;
        std::vector<std::int32_t> codes;
    };
    // Channel 11 gets the map's first code and channel 12 its second. The third code would fall on
    // channel 13, outside the recorded range.
    const std::vector<std::int32_t> fromEleven = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
    const std::vector<std::int32_t> none(13, 0);
    const Case cases[] = {
        {"SINK", "Format 1", "C:\\WQZ\\TCRT\\S.TCR", DedicatedWriter::SinkRdt, fromEleven},
        {"UTRON", "Format 1", "C:\\WQZ\\TCRT\\U.TCR", DedicatedWriter::UtronUrn, fromEleven},
        // Format 2 takes no channel map, whatever the box holds.
        {"UTRON", "Format 2", "C:\\WQZ\\TCRT\\S.TCR", DedicatedWriter::UtronAscCfg, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.format);
        Options o;
        o.brand = c.brand;
        o.format = c.format;
        o.tcr = c.tcr;
        const auto call = RunWith(o);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->writer, c.writer);
        EXPECT_EQ(call->pinCodes, c.codes);
        // The hourglass is already showing when the writer starts; Run checks that it is gone
        // afterwards.
        EXPECT_EQ(call->cursor, crHourGlass);
    }
}

// `typed` is what the user enters in the save dialog and `chosen` is the name the writer must get,
// both without the folder.
struct BrandCase {
    const char* brand;
    const char* format;
    DedicatedWriter writer;
    const char* filter;
    const char* defaultExt;
    const char* typed;
    const char* chosen;
    int filterIndex = 1;
};

TEST_F(DedicatedProgramTest, EachBrandHasItsFilterExtensionAndWriter) {
    TcrFixture::Write("C:\\WQZ\\TCRT\\S.TCR", {.company = "SINK", .count = 3, .first = 1, .last = 3});
    TcrFixture::Write("C:\\WQZ\\TCRT\\U.TCR", {.company = "UTRON", .count = 3, .first = 1, .last = 3});
    // Two filter entries, and filter indexes count from 1: 1 stands for *.UGO and 2 for *.FAT and
    // *.BLK.
    constexpr char kForeverFilter[] =
        "Forever Test Data (*.UGO)|*.UGO|Forever Test Data (*.FAT,*.BLK)|*.FAT;*.BLK";
    // FOREVER shows how the extension is settled. "P" becomes P.UGO under filter 1 but P.FAT under
    // filter 2, although the default extension stays UGO, while "P.BLK" is kept as typed. Where
    // the default extension is empty, as for KYOEI, the name stays bare.
    const BrandCase cases[] = {
        {"CORVANE", "Format 1", DedicatedWriter::OwnTestData, "Test Data (*.DAT)|*.DAT", "DAT", "P", "P.DAT"},
        {"SINK", "Format 1", DedicatedWriter::SinkRdt, "Sink Test Data (*.RDT)|*.RDT", "RDT", "P", "P.RDT"},
        {"UTRON", "Format 1", DedicatedWriter::UtronUrn, "Utron Test Data (*.URN)|*.URN", "URN", "P", "P.URN"},
        {"UTRON", "Format 2", DedicatedWriter::UtronAscCfg, "All Files (*.*)|*.*", "", "P", "P"},
        {"KYOEI", "Format 1", DedicatedWriter::KyoeiApc, "All Files (*.*)|*.*", "", "P", "P"},
        {"TAIYO", "Format 1", DedicatedWriter::TaiyoData, "Text File (*.TXT)|*.TXT", "TXT", "P", "P.TXT"},
        {"FOREVER", "Format 1", DedicatedWriter::ForeverData, kForeverFilter, "UGO", "P", "P.UGO", 1},
        {"FOREVER", "Format 2", DedicatedWriter::ForeverData, kForeverFilter, "UGO", "P", "P.FAT", 2},
        {"FOREVER", "Format 1", DedicatedWriter::ForeverData, kForeverFilter, "UGO", "P.BLK", "P.BLK", 2},
        {"MASON", "Format 1", DedicatedWriter::MasonMxa, "Mason Test Data (*.mxa)|*.mxa", "mxa", "P", "P.mxa"},
        {"TTI   ( TTU )", "Format 1", DedicatedWriter::TtiTtu, "TTI Test Data (*.TTU)|*.TTU", "TTU", "P", "P.TTU"},
        {"PANTECH", "Format 1", DedicatedWriter::PantechAsc, "Pantech Test Data (*.ASC)|*.ASC", "ASC", "P",
         "P.ASC"},
        {"READ", "Format 2", DedicatedWriter::ReadNet, "Read Test Data (*.NET)|*.NET", "NET", "P", "P.NET"},
    };
    SetPoints({{1, 1}, {2, 2}});
    for (const BrandCase& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.format + " " + c.typed);
        // This test needs its own save dialog check and filter index, so it does not go through
        // RunWith and has to empty the record itself.
        calls.clear();
        Options o;
        o.brand = c.brand;
        o.format = c.format;
        // Every brand except UTRON gets the SINK map in the box. Brands that take no map must
        // still reach their writer with it there.
        o.tcr = std::string(c.brand) == "UTRON" ? "C:\\WQZ\\TCRT\\U.TCR" : "C:\\WQZ\\TCRT\\S.TCR";
        ExpectOptions(o);
        ExpectSave(
            AnsiString("C:\\OUT\\") + c.typed,
            [&c](TSaveDialog& d) {
                EXPECT_EQ(d.Title, "Test Porgram...");
                EXPECT_EQ(d.Filter, c.filter);
                EXPECT_EQ(d.DefaultExt, c.defaultExt);
                EXPECT_EQ(d.FileName, "AB12");
                EXPECT_TRUE(d.Options.Contains(ofOverwritePrompt));
                EXPECT_TRUE(d.Options.Contains(ofHideReadOnly));
            },
            c.filterIndex);
        Run();
        // An assertion and not an expectation, because the lines below read the first entry.
        ASSERT_EQ(calls.size(), 1u);
        const AnsiString chosen = AnsiString("C:\\OUT\\") + c.chosen;
        EXPECT_EQ(calls[0].writer, c.writer);
        // The extension is already part of the name when the writer starts, so a writer can use
        // the name as it is.
        EXPECT_EQ(calls[0].output, chosen);
        EXPECT_EQ(calls[0].cursor, crHourGlass);
        EXPECT_EQ(window->UnivOutputPath, chosen);
        EXPECT_EQ(window->TesterCompany, AnsiString(c.brand));
    }
}

TEST_F(DedicatedProgramTest, TheDefaultNameIsTheBoardFolderWithoutItsLastExtension) {
    SetPoints({{1, 1}});
    // Only the last dot of the board's own folder name counts: "A.B.C" keeps "A.B", and ".hidden"
    // is left with nothing. "DEMO" stays whole even though its parent folder has a dot.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\WinQrnX.qzl\\AB12.V2", "AB12"},
        {"C:\\WinQrnX.qzl\\A.B.C", "A.B"},
        {"C:\\WinQrnX.qzl\\.hidden", ""},
        {"C:\\WinQrnX.qzl\\DEMO", "DEMO"},
    };
    for (const auto& [folder, name] : cases) {
        SCOPED_TRACE(folder);
        window->Caption = folder;
        ExpectOptions(Options{});
        const AnsiString expected = name;
        ExpectSave(std::nullopt, [expected](TSaveDialog& d) { EXPECT_EQ(d.FileName, expected); });
        Run();
        // Only the name offered in the dialog is shortened; the output name keeps the full folder.
        EXPECT_EQ(window->TestOutputFile, folder);
    }
}

TEST_F(DedicatedProgramTest, TheChosenFolderIsOfferedNextTimeAndFilterIndexStays) {
    SetPoints({{1, 1}});
    // The starting folder is kept on the main form's open dialog, so opening a file and saving a
    // test program share it.
    Form1->OpenDialog1->InitialDir = "C:\\PACKS";
    ExpectOptions(Options{});
    ExpectSave(AnsiString("C:\\OUT\\SUB\\P1.DAT"),
               [](TSaveDialog& d) { EXPECT_EQ(d.InitialDir, "C:\\PACKS"); });
    Run();
    // The folder of the chosen file is stored with its trailing backslash, and the next save
    // dialog must offer exactly that.
    EXPECT_EQ(Form1->OpenDialog1->InitialDir, "C:\\OUT\\SUB\\");

    Options forever;
    forever.brand = "FOREVER";
    ExpectOptions(forever);
    ExpectSave(AnsiString("C:\\OUT\\SUB\\P2"), [](TSaveDialog& d) { EXPECT_EQ(d.InitialDir, "C:\\OUT\\SUB\\"); }, 2);
    Run();
    EXPECT_EQ(Form1->SaveDialog2->FilterIndex, 2);
    ExpectOptions(forever);
    // The third run sets no filter of its own: the 2 it sees was left by the second run. Cancel is
    // enough, because the value is read before the answer.
    ExpectSave(std::nullopt, [](TSaveDialog& d) { EXPECT_EQ(d.FilterIndex, 2); });
    Run();
}

struct ViewCase {
    const char* brand;
    const char* format;
    std::vector<std::string> opened;
};

TEST_F(DedicatedProgramTest, AutoViewOpensTheBrandsFilesAfterTheWriterWhateverItsOutcome) {
    TcrFixture::Write("C:\\WQZ\\TCRT\\S.TCR", {.company = "SINK", .count = 3, .first = 1, .last = 3});
    TcrFixture::Write("C:\\WQZ\\TCRT\\U.TCR", {.company = "UTRON", .count = 3, .first = 1, .last = 3});
    // The writers name what they wrote, as the UTRON and KYOEI writers do.
    afterWriter = [](TForm2& board) {
        board.TestOutputFile = "C:\\OUT\\FIRST FILE.TXT";
        board.TestOutputFile2 = "C:\\OUT\\SECOND FILE.ASC";
    };
    const std::string first = "C:\\OUT\\FIRST FILE.TXT";
    const std::string second = "C:\\OUT\\SECOND FILE.ASC";
    // UTRON Format 2 opens only the second file and KYOEI opens both, first one first. An empty
    // list means that nothing is opened even with Auto View on.
    const ViewCase cases[] = {
        {"CORVANE", "Format 1", {first}},  {"SINK", "Format 1", {}},         {"UTRON", "Format 1", {}},
        {"UTRON", "Format 2", {second}},   {"KYOEI", "Format 1", {first, second}},
        {"TAIYO", "Format 1", {first}},    {"FOREVER", "Format 1", {}},      {"MASON", "Format 1", {first}},
        {"TTI   ( TTU )", "Format 1", {first}}, {"PANTECH", "Format 1", {first}}, {"READ", "Format 1", {first}},
    };
    SetPoints({{1, 1}});
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.format);
        // Off and on are both run for each brand, so an editor that opens without being asked for
        // is noticed too.
        for (bool autoView : {false, true}) {
            OpenedFiles().clear();
            Options o;
            o.brand = c.brand;
            o.format = c.format;
            o.autoView = autoView;
            o.tcr = std::string(c.brand) == "UTRON" ? "C:\\WQZ\\TCRT\\U.TCR" : "C:\\WQZ\\TCRT\\S.TCR";
            ASSERT_TRUE(RunWith(o));
            EXPECT_EQ(OpenedFiles(), autoView ? c.opened : std::vector<std::string>{});
        }
    }
}

struct SampleCase {
    const char* brand;
    const char* tcr;
    const char* written;   // the file, typed as "C:\\OUT\\DEMO" in the save dialog
    std::string begins;    // its first bytes
    std::string ends;      // its last bytes
    bool viewed;           // Auto View opens it
};

TEST_F(DedicatedProgramTest, EachBrandsWriterWritesTheSampleBoardAndAutoViewOpensTheTextFiles) {
    using namespace std::string_literals;
    // The window from SetUp is replaced by one that loads a real board, and the old one is freed
    // before its pointer is reused.
    delete window;
    std::filesystem::copy(WQ_SAMPLES_DIR "/DEMO", std::filesystem::path(Platform::DriveRoot('C')) / "DEMO",
                          std::filesystem::copy_options::recursive);
    window = new TForm2(Form1);
    // The folder has to be set before LoadApsData, which loads the board's points; without any
    // points the rest of the test would have nothing to write.
    window->BoardFolder = "C:\\DEMO";
    window->Caption = window->BoardFolder;
    ASSERT_GT(window->LoadApsData(), 0);
    // Needed here because the real writers create files in this folder. The recording writer of
    // the other tests touches no disk.
    std::filesystem::create_directories(Platform::NativePath("C:\\OUT"));
    TcrFixture::Write("C:\\WQZ\\TCRT\\S.TCR", {.company = "SINK", .count = 200, .first = 1, .last = 200});
    TcrFixture::Write("C:\\WQZ\\TCRT\\U.TCR", {.company = "UTRON", .count = 200, .first = 1, .last = 200});
    // The binary samples carry the `s` suffix because they contain zero bytes; a plain literal
    // turned into a std::string would end at the first of them.
    const SampleCase cases[] = {
        {"CORVANE", "", "C:\\OUT\\DEMO.DAT", "BOARD:=  DEMO            \r\nTOTAL:=  ", "", true},
        {"TAIYO", "", "C:\\OUT\\DEMO.TXT", "NET=", ".\r\n%END\r\n", true},
        // The header's first words; zero words at the end.
        {"SINK", "C:\\WQZ\\TCRT\\S.TCR", "C:\\OUT\\DEMO.RDT", "\x04\x00\x13\x00\x02\x00"s, "\0\0\0\0"s, false},
        {"UTRON", "C:\\WQZ\\TCRT\\U.TCR", "C:\\OUT\\DEMO.URN", "", "\x00\x3f\xff\x3f"s, false},
        {"MASON", "", "C:\\OUT\\DEMO.mxa", "Part_number     C:\\OUT\\DEMO.mxa\r\n", "\r\nEnd\r\n", true},
        {"TTI   ( TTU )", "", "C:\\OUT\\DEMO.TTU", "C  TTI Tester Output\r\nH,Tester = 8\r\n", "\r\n", true},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.brand);
        OpenedFiles().clear();
        Options o;
        o.brand = c.brand;
        o.tcr = c.tcr;
        o.autoView = true;
        ExpectOptions(o);
        ExpectSave(AnsiString("C:\\OUT\\DEMO"));
        // Called without a writer argument, so the program's own writers run. Run is bypassed,
        // which is why its checks for the released blocks are repeated below.
        GenerateDedicatedTestProgram(window);
        EXPECT_EQ(window->TestPoints, nullptr);
        EXPECT_EQ(window->TcrPinCodes, nullptr);

        std::string bytes;
        ASSERT_TRUE(Platform::ReadWholeFile(c.written, bytes));
        // Keeps the subtraction below from wrapping around: sizes are unsigned, and a file shorter
        // than the expected ending would give a huge start position and make substr throw.
        ASSERT_GE(bytes.size(), c.begins.size() + c.ends.size());
        EXPECT_EQ(bytes.substr(0, c.begins.size()), c.begins);
        EXPECT_EQ(bytes.substr(bytes.size() - c.ends.size()), c.ends);
        EXPECT_EQ(OpenedFiles(), c.viewed ? std::vector<std::string>{c.written} : std::vector<std::string>{});
    }
    // The map gives every channel of the board a code: no SINK point word is 0.
    std::string sink;
    ASSERT_TRUE(Platform::ReadWholeFile("C:\\OUT\\DEMO.RDT", sink));
    // The next line reads the two bytes at offsets 64 and 65, so the file must reach at least that
    // far.
    ASSERT_GT(sink.size(), 66u);
    EXPECT_NE(sink.substr(64, 2), std::string(2, '\0'));
}

// Tests the name cut alone, without a board window. A name without a dot comes back whole, and a
// trailing dot is removed.
TEST(SiblingNames, CutAtTheLastDotWhereverItStands) {
    const std::pair<const char*, const char*> cases[] = {
        {"AB12.V2", "AB12"}, {"A.B.C", "A.B"}, {".hidden", ""}, {"NAME", "NAME"}, {"NAME.", "NAME"}, {"", ""},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(NameBeforeLastDot(name), AnsiString(expected)) << name;
}

}  // namespace
