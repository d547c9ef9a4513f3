// File > Output on a board window: the shared save dialog answered by the
// scripted driver, the entries dispatched to their writers (recorded where a
// test replaces them), the purge of deleted points and what the dialog keeps
// for the next use.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "records/RecordBlocks.h"
#include "station/output/OutputFileCommand.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectSave;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::POINT_FILE_HEADER;

// The file-type list, written out again as the user sees it.
constexpr char kFilter[] =
    "APS Data (*.BNS,*.TNS)|*.BNS;*.TNS|APS Data (*.TOP,*.BOT)|*.TOP;*.BOT|Parts Data (*.NSP)|*.NSP|"
    "QZN Report for BBT (*.QZN)|*.QZN|QZN Report for ICT (*.QZN)|*.QZN|TTI QrnX Data (*.TTU)|*.TTU|"
    "TTI 2600-T80  (*.TTU)|*.TTU|QZ-710 Data V2(*.MAP)|*.MAP|QZ-710 Data V3(*.MAP)|*.MAP|"
    "QZ-710 Data V3(*.GRD)(Grid Point)|*.GRD";

// One call of a writer as it came: which writer, the file, the arrays and
// counts it was handed (by address), its mode arguments and the cursor.
struct WriterCall {
    // The expected calls further down are filled in by position, so the order of these fields
    // matters. Fields left out there keep the defaults below.
    std::string writer;
    AnsiString file;
    const void* header = nullptr;
    // The defaults of -1 and null stand for an argument the writer does not receive, which keeps
    // them apart from a real count or mode of 0.
    int count = -1;
    const void* points = nullptr;
    int mode = -1;      // which, mode or key-in mode
    // Only ttuRepairData has one: 0 for entry 6 and 1 for entry 7.
    int variant = -1;
    const void* top = nullptr;
    const void* bottom = nullptr;
    // Taken during the call, because the command has put the cursor back by the time a test can
    // look.
    TCursor cursor = crDefault;
};

// Tests set up points, script the answer to the save dialog and run the command either with
// recorders or through the menu handler with the real writers. Recorded calls show what a writer
// was handed without any file being written.
class OutputFileCommandTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("AB12.V2", Board{});
        // The dialog belongs to the main form and remembers its folder and entry from one use to
        // the next, so both are put back before each test.
        Form1->SaveDialog2->InitialDir = "";
        Form1->SaveDialog2->FilterIndex = 1;
        // The command offers an initial folder only if it exists, so the one the tests use has to
        // be there.
        ForceDirectories("C:\\OUT");
    }

    // APS points (side, state) and as many part pins, of which those marked
    // deleted go at the given indexes.
    void SetPoints(int aps, int parts, const std::vector<int>& deleted = {}) {
        // Works on the window's own pointer and count by reference, so one body serves both sets.
        // The old block is freed before it is replaced.
        const auto fill = [&](POINT_DATA*& block, int& count, int n, bool isParts) {
            FreeRecordBlock(block);
            block = AllocateRecordBlock<POINT_DATA>(n);
            count = n;
            for (int i = 0; i < n; ++i) {
                // Each APS point carries its index in Chnb, which lets a test see which points
                // survived a purge, and the sides alternate 0, 1, 0.
                block[i] = isParts ? PartPin({.part = "U" + std::to_string(i), .pin = "1", .x = 10.0f * i})
                                   : ApsPoint({.x = 10.0f * i, .chnb = i, .side = static_cast<std::int16_t>(i % 2)});
                // The same indexes apply to both sets. One beyond the end of a set matches no
                // point and is ignored.
                for (const int d : deleted)
                    if (d == i) block[i].State = BoardRecords::PointStateDeleted;
            }
        };
        fill(window->ApsPoints, window->ApsCount, aps, false);
        fill(window->PartsPoints, window->PartsCount, parts, true);
    }

    // The station's writers with every one replaced by a recorder.
    OutputFileWriters Recorders() {
        // The lambdas hold the fixture's this pointer and add to its calls, so the writers must
        // not be used after the test object is gone.
        OutputFileWriters w;
        w.boardPointFiles = [this](TForm2&, const AnsiString& f, POINT_FILE_HEADER& h, int n, POINT_DATA* p) {
            calls.push_back({"boardPointFiles", f, &h, n, p, -1, -1, nullptr, nullptr, Screen->Cursor});
        };
        w.pointFile = [this](TForm2&, POINT_FILE_HEADER& h, int n, POINT_DATA* p, PointSets which,
                             const AnsiString& f) {
            // The point set is stored as its number so that it fits the common mode field; the
            // part pins of entry 3 come out as 1.
            calls.push_back({"pointFile", f, &h, n, p, PointSetCode(which), -1, nullptr, nullptr, Screen->Cursor});
        };
        w.qznReport = [this](const AnsiString& f, int mode, POINT_DATA* p, int n, POINT_FILE_HEADER& h) {
            calls.push_back({"qznReport", f, &h, n, p, mode, -1, nullptr, nullptr, Screen->Cursor});
        };
        w.ttuRepairData = [this](const AnsiString& f, POINT_FILE_HEADER& h, int n, POINT_DATA* p, IMAGE_OBJ_DATA* top,
                                 IMAGE_OBJ_DATA* bottom, int keyInMode, int variant) {
            // The key-in mode goes into mode and the variant into variant. Both are plain
            // integers, so swapping them would compile without complaint.
            calls.push_back({"ttuRepairData", f, &h, n, p, keyInMode, variant, top, bottom, Screen->Cursor});
        };
        w.qz710MapV2 = [this](TForm2&, const AnsiString& f, POINT_FILE_HEADER& h, int n, POINT_DATA* p) {
            calls.push_back({"qz710MapV2", f, &h, n, p, -1, -1, nullptr, nullptr, Screen->Cursor});
        };
        w.qz710MapV3 = [this](TForm2&, const AnsiString& f, int mode) {
            // This writer receives only the window, the file and a mode, so header, points and
            // count are recorded as absent.
            calls.push_back({"qz710MapV3", f, nullptr, -1, nullptr, mode, -1, nullptr, nullptr, Screen->Cursor});
        };
        return w;
    }

    // Calls the command directly with the recorders; the menu handler would use the station's
    // writers.
    void RunRecorded() { ExportOutputFile(*window, Recorders()); }

    // Grows over a whole test. A test that loops over cases has to clear it before each run.
    std::vector<WriterCall> calls;
};

TEST_F(OutputFileCommandTest, TheDialogOffersTheTenFileTypesUnderTheBoardsName) {
    // At least one point is needed, as the command shows no dialog on a board without any.
    SetPoints(2, 0);
    // An empty answer cancels the dialog. The check runs while it is open and so sees what the
    // command has prepared.
    ExpectSave(std::nullopt, 1, [this](TSaveDialog& d) {
        EXPECT_EQ(d.Title, window->OutputFile1->Caption.get());
        EXPECT_EQ(d.Filter, kFilter);
        EXPECT_EQ(d.FileName, "AB12");
        // SetUp left the initial folder empty, so the board's own folder takes its place.
        EXPECT_EQ(d.InitialDir, window->BoardFolder);
        EXPECT_EQ(d.DefaultExt, ".BNS");
        EXPECT_TRUE(d.Options.Contains(ofOverwritePrompt));
        EXPECT_TRUE(d.Options.Contains(ofHideReadOnly));
    });
    RunRecorded();
    EXPECT_TRUE(calls.empty());
}

// The shared dialog keeps the default extension the last command left it,
// as it keeps its folder and entry.
TEST_F(OutputFileCommandTest, TheDialogKeepsTheDefaultExtensionTheLastUseLeft) {
    SetPoints(2, 0);
    Form1->SaveDialog2->DefaultExt = "TXT";   // as the dedicated test program's file dialog leaves it
    ExpectSave(std::nullopt, 1, [](TSaveDialog& d) { EXPECT_EQ(d.DefaultExt, "TXT"); });
    RunRecorded();
    // Still there after a cancelled dialog, so the command itself did not overwrite it.
    EXPECT_EQ(Form1->SaveDialog2->DefaultExt, "TXT");
}

TEST_F(OutputFileCommandTest, TheDefaultNameIsTheBoardFolderCutBeforeItsLastDot) {
    SetPoints(1, 0);
    // Only the last dot counts, so A.B.C gives A.B. A dot at the very start does not cut, which
    // would leave no name, and a closing backslash is dropped before the name is taken.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\DATA\\AB12.V2", "AB12"},   {"C:\\DATA\\.hidden", ".hidden"}, {"C:\\DATA\\BOARD", "BOARD"},
        {"C:\\DATA\\A.B.C", "A.B"},      {"C:\\DATA\\BOARD1\\", "BOARD1"}, {"C:\\DATA\\X.", "X"},
    };
    for (const auto& [folder, name] : cases) {
        SCOPED_TRACE(folder);
        window->BoardFolder = folder;
        // A structured binding cannot be captured by its bare name before C++20, so the capture
        // makes a copy of its own.
        ExpectSave(std::nullopt, 1, [name = name](TSaveDialog& d) { EXPECT_EQ(d.FileName, name); });
        RunRecorded();
    }
}

TEST_F(OutputFileCommandTest, AnInitialFolderThatExistsIsKeptElseTheBoardFolderIsOffered) {
    SetPoints(1, 0);
    Form1->SaveDialog2->InitialDir = "C:\\OUT";
    ExpectSave(std::nullopt, 1, [](TSaveDialog& d) { EXPECT_EQ(d.InitialDir, "C:\\OUT"); });
    RunRecorded();
    // This folder is not created anywhere in the test, so the command has to fall back on the
    // board's.
    Form1->SaveDialog2->InitialDir = "C:\\GONE";
    ExpectSave(std::nullopt, 1, [this](TSaveDialog& d) { EXPECT_EQ(d.InitialDir, window->BoardFolder); });
    RunRecorded();
}

TEST_F(OutputFileCommandTest, ASecondUseOpensInTheLastFolderOnTheLastEntry) {
    SetPoints(1, 0);
    ForceDirectories("C:\\OUT\\SUB");
    // Typed without an extension; entry 5 supplies the .QZN seen in the recorded call.
    ExpectSave(AnsiString("C:\\OUT\\SUB\\P1"), 5);
    RunRecorded();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "C:\\OUT\\SUB\\P1.QZN");
    // The entry found is 5, kept from the first run, although this script passes 1. The folder
    // comes back with a closing backslash.
    ExpectSave(std::nullopt, 1, [](TSaveDialog& d) {
        EXPECT_EQ(d.InitialDir, "C:\\OUT\\SUB\\");
        EXPECT_EQ(d.FilterIndex, 5);
    });
    RunRecorded();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(OutputFileCommandTest, CancelChangesNothingAndAnExportPurgesTheDeletedPoints) {
    // Points 1 and 2 are marked as deleted in both sets, leaving two of four in each.
    SetPoints(4, 4, {1, 2});
    ExpectSave(std::nullopt);
    RunRecorded();
    EXPECT_EQ(window->ApsCount, 4);
    EXPECT_EQ(window->PartsCount, 4);
    EXPECT_EQ(window->ApsPoints[1].State, BoardRecords::PointStateDeleted);
    // The folder offered stays in the dialog even after a cancel; only the points are untouched.
    EXPECT_EQ(Form1->SaveDialog2->InitialDir, window->BoardFolder);

    ExpectSave(AnsiString("C:\\OUT\\P.QZN"), 4);
    RunRecorded();
    // Entry 4 exports APS points alone, yet the part pins are purged as well.
    EXPECT_EQ(window->ApsCount, 2);
    EXPECT_EQ(window->PartsCount, 2);
    EXPECT_EQ(window->ApsPoints[0].Chnb, 0);
    // The point with Chnb 3 has moved up from index 3 to index 1, so the purge closes the gaps and
    // keeps the order.
    EXPECT_EQ(window->ApsPoints[1].Chnb, 3);
    // The writer is handed the count after the purge.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].count, 2);
}

TEST_F(OutputFileCommandTest, EachEntryReachesItsWriterWithItsArguments) {
    SetPoints(3, 2);
    // The recorders only note the addresses, so the contents of these arrays do not matter.
    IMAGE_OBJ_DATA top[1]{}, bottom[1]{};
    window->TopImage = top;
    window->BottomImage = bottom;
    if (!KeyInForm) Application->CreateForm(KeyInForm);
    // The command reads the key-in mode from this tag, and entries 6 and 7 are expected to pass on
    // this 4.
    KeyInForm->Label1->Tag = 4;

    // Taken after SetPoints, which allocates the blocks. No point is marked as deleted, so the
    // counts stay 3 and 2 through all rounds.
    const void* aps = window->ApsPoints;
    const void* parts = window->PartsPoints;
    const void* apsHeader = &window->ApsHeader;
    const void* partsHeader = &window->PartsHeader;
    struct Case {
        int entry;
        const char* typed;
        WriterCall expected;
    };
    // Several entries share a writer and differ only in extension or mode: 4 and 5 pass modes 0
    // and 1 for the same .QZN, and 9 and 10 pass 0 and 1 for .MAP and .GRD.
    const std::vector<Case> cases = {
        {1, "A", {"boardPointFiles", "C:\\OUT\\A.BNS", apsHeader, 3, aps}},
        {2, "A", {"boardPointFiles", "C:\\OUT\\A.TOP", apsHeader, 3, aps}},
        {3, "A", {"pointFile", "C:\\OUT\\A.NSP", partsHeader, 2, parts, 1}},
        {4, "A", {"qznReport", "C:\\OUT\\A.QZN", apsHeader, 3, aps, 0}},
        {5, "A", {"qznReport", "C:\\OUT\\A.QZN", apsHeader, 3, aps, 1}},
        {6, "A", {"ttuRepairData", "C:\\OUT\\A.TTU", apsHeader, 3, aps, 4, 0, top, bottom}},
        {7, "A", {"ttuRepairData", "C:\\OUT\\A.TTU", apsHeader, 3, aps, 4, 1, top, bottom}},
        {8, "A", {"qz710MapV2", "C:\\OUT\\A.MAP", apsHeader, 3, aps}},
        {9, "A", {"qz710MapV3", "C:\\OUT\\A.MAP", nullptr, -1, nullptr, 0}},
        {10, "A", {"qz710MapV3", "C:\\OUT\\A.GRD", nullptr, -1, nullptr, 1}},
        // Indexes the list does not have act as the first entry.
        {0, "A", {"boardPointFiles", "C:\\OUT\\A.BNS", apsHeader, 3, aps}},
        {11, "A", {"boardPointFiles", "C:\\OUT\\A.BNS", apsHeader, 3, aps}},
        // A typed extension stays.
        {6, "A.TXT", {"ttuRepairData", "C:\\OUT\\A.TXT", apsHeader, 3, aps, 4, 0, top, bottom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        calls.clear();
        ExpectSave(AnsiString("C:\\OUT\\") + c.typed, c.entry);
        RunRecorded();
        // Exactly one writer may run for each export; the assertion also guards the access to the
        // first element.
        ASSERT_EQ(calls.size(), 1u);
        const WriterCall& got = calls[0];
        const WriterCall& want = c.expected;
        EXPECT_EQ(got.writer, want.writer);
        EXPECT_EQ(got.file, want.file);
        EXPECT_EQ(got.header, want.header);
        EXPECT_EQ(got.count, want.count);
        EXPECT_EQ(got.points, want.points);
        EXPECT_EQ(got.mode, want.mode);
        EXPECT_EQ(got.variant, want.variant);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.bottom, want.bottom);
        EXPECT_EQ(got.cursor, crHourGlass);
        EXPECT_EQ(Screen->Cursor.get(), crDefault);
    }
    // The arrays live on this function's stack, so the window must let go of them before it is
    // torn down.
    window->TopImage = window->BottomImage = nullptr;
}

TEST_F(OutputFileCommandTest, WithNeitherPointSetTheCommandDoesNothing) {
    // SetUp opened the board without points, and SetPoints is not called here.
    RunRecorded();   // no dialog is expected
    EXPECT_TRUE(calls.empty());
}

// With the station's writers on a board that has part pins only.
TEST_F(OutputFileCommandTest, APartsOnlyBoardWritesItsPartsAndTheApsEntriesSaySo) {
    SetPoints(0, 3, {1});
    // SetPoints has just allocated a block for zero points. It is freed and set to null so that
    // the board has no APS data at all and not merely an empty set.
    FreeRecordBlock(window->ApsPoints);
    window->ApsPoints = nullptr;
    window->ApsCount = 0;
    struct Case {
        int entry;
        const char* message;   // null: silent
    };
    const Case cases[] = {{1, "APS Data not found..."}, {2, "APS Data not found..."}, {6, nullptr}, {7, nullptr},
                          {8, "APS Data not found..."}, {9, "APS Data not found..."}, {10, "APS Data not found..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ExpectSave(AnsiString("C:\\OUT\\PARTS"), c.entry);
        // A box is queued only where one is due; entries 6 and 7 must pass without any.
        if (c.message) Script::expectMessageBox(IDOK, c.message);
        window->OutputFile1Click(window->OutputFile1);
    }
    ExpectSave(AnsiString("C:\\OUT\\PARTS"), 3);
    window->OutputFile1Click(window->OutputFile1);
    const std::string written = Platform::NativePath("C:\\OUT\\PARTS.NSP");
    // An assertion, because file_size throws if the file is missing.
    ASSERT_TRUE(fs::exists(written));
    // The header and the two pins left after the purge.
    EXPECT_EQ(fs::file_size(written), 352u + 2u * 152u);
    EXPECT_EQ(window->PartsCount, 2);
    // TNS and BOT are included because the entries for BNS and TOP write their files in pairs.
    for (const char* other : {"PARTS.BNS", "PARTS.TNS", "PARTS.TOP", "PARTS.BOT", "PARTS.TTU", "PARTS.MAP", "PARTS.GRD"})
        EXPECT_FALSE(FileExists(AnsiString("C:\\OUT\\") + other)) << other;
}

// The main window's Output command and the menu item run the station's
// writers: the pair is written and listed.
TEST_F(OutputFileCommandTest, TheApsEntriesWriteBothFilesAndListThem) {
    // The sides alternate, so points 0 and 2 fall on one side and point 1 on the other, and both
    // files of the pair have something to hold.
    SetPoints(3, 0);
    // Entry 2 needs only a base name: the one answer leads to a .TOP and a .BOT file, which the
    // box then lists in that order.
    ExpectSave(AnsiString("C:\\OUT\\BOARD"), 2);
    Script::expectMessageBox(IDOK, "Output Aps Data...\nC:\\OUT\\BOARD.TOP\nC:\\OUT\\BOARD.BOT");
    window->OutputFile1Click(window->OutputFile1);
    EXPECT_TRUE(FileExists("C:\\OUT\\BOARD.TOP"));
    EXPECT_TRUE(FileExists("C:\\OUT\\BOARD.BOT"));
}

}  // namespace
