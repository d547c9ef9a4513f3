// The QZN test-point report and the TTU repair data: the files of the tester
// fixture's report points compared with files worked out by hand, the datum,
// the grouping of nets and the side letters line by line, and the boxes of
// success and failure.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "records/RecordBlocks.h"
#include "station/output/PointReportWriters.h"
#include "station/output/TtuRepairData.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/TesterFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"
#include "tests/support/RefusingResource.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using BoardFixture::kErrorCaption;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using TesterFixture::SaveFolder;
using TesterFixture::TesterPoint;

// These are modes of the QZN report; the TTU writer has its own mode numbers.
constexpr int kBbt = 0, kIct = 1;
// The channel form of the TTU file. Mode 7 is expected to give the same file, so this form is also
// what a mode other than UniversalMode and DownUpMode falls back to.
constexpr int kDedicated = 0;
// Values for the window's Side, which decides the side letters of the TTU lines. With the top in
// view a kDown point is written as B and a kUp point as T; with the bottom in view the two letters
// change places.
constexpr int kTopInView = 1, kBottomInView = -1;

// Each test starts with an open board window and an empty save folder. Image records go into the
// window's own buffers, the writers get paths in Windows form, and the results are read back
// through native paths. Message boxes are scripted before the call that shows them, because they
// are answered while the writer runs.
class PointReportWritersTest : public BoardFixture::BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("BOARD1", BoardFixture::Board{});
        Form2 = window;
        if (!DirectoryExists(SaveFolder)) ForceDirectories(SaveFolder);
        // The folder is emptied so that a file left by an earlier test cannot satisfy a check that
        // a file exists, or spoil one that it does not.
        fs::remove_all(Native(""));
        fs::create_directories(Native(""));
    }
    void TearDown() override {
        // The global is cleared first, so that it does not point at this test's window while the
        // base class takes things down.
        Form2 = nullptr;
        BoardWindowTest::TearDown();
    }

    // An empty name gives the save folder itself, which is how set-up and the read-only case
    // address it.
    static std::string Native(const std::string& name) {
        return Platform::NativePath(AnsiString(SaveFolder) + "\\" + name.c_str());
    }
    static AnsiString Path(const std::string& name) { return AnsiString(SaveFolder) + "\\" + name.c_str(); }
    static std::string Written(const std::string& name) {
        // An absent file comes back as a text with its name instead of an exception, so a failed
        // comparison shows which file was not written.
        return fs::exists(Native(name)) ? ReadNative(Native(name)) : "<no file " + name + ">";
    }

    // The fixture's image records as the board window's two buffers.
    void LoadImages(const std::vector<IMAGE_OBJ_DATA>& top, const std::vector<IMAGE_OBJ_DATA>& bottom) {
        const auto put = [](IMAGE_OBJ_DATA*& buffer, int& count, const std::vector<IMAGE_OBJ_DATA>& records) {
            // The window's old block has to be freed before its pointer is overwritten, or nothing
            // could reach it any more. The new block then belongs to the window.
            FreeRecordBlock(buffer);
            buffer = AllocateRecordBlock<IMAGE_OBJ_DATA>(static_cast<std::int64_t>(records.size()));
            if (buffer) std::memcpy(buffer, records.data(), records.size() * sizeof(IMAGE_OBJ_DATA));
            // The count follows the buffer: if the allocation gives null, the count is 0, so the
            // window never claims records it does not hold.
            count = buffer ? static_cast<int>(records.size()) : 0;
        };
        put(window->TopImage, window->TopImageCount, top);
        put(window->BottomImage, window->BottomImageCount, bottom);
    }

    void WriteTtu(const std::string& name, std::vector<POINT_DATA> points, POINT_FILE_HEADER header, int mode,
                  int variant = TtuRepairData::QrnXVariant) {
        // Points and header are copies, so whatever the writer changes in them stays out of the
        // caller's data. The images are passed as the window's own pointers, which matters because
        // the writer tells a board's buffers from other ones.
        WriteTtuRepairData(Path(name), header, static_cast<int>(points.size()), points.data(), window->TopImage,
                           window->BottomImage, mode, variant);
    }

    static void ExpectCompletedBox(const std::string& name) {
        // The name is captured by value because the check runs later, when the box is shown. The
        // icon value 0 sets this box apart from the memory error, which must have an icon.
        Script::expectMessageBox(IDOK, [name](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, AnsiString("TTU Repair Data Output Completed\n") + Path(name));
            EXPECT_EQ(call.caption, "Output OK");
            EXPECT_EQ(call.icon, 0u);
        });
    }
};

// ---------------------------------------------------------------------------
// QZN report

TEST_F(PointReportWritersTest, QznReportsAreTheFilesWorkedOutByHand) {
    struct Case {
        const char* expected;
        int mode;
        std::vector<POINT_DATA> points;
    };
    const std::vector<Case> cases = {
        {"QZN-BBT.QZN", kBbt, TesterFixture::ReportPoints()},
        {"QZN-ICT.QZN", kIct, TesterFixture::ReportPoints()},
        // Any mode but the ICT one is the BBT form.
        {"QZN-BBT.QZN", 7, TesterFixture::ReportPoints()},
        // An array that is there but empty: headers, start line, extents of zero.
        {"QZN-EMPTY.QZN", kBbt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::vector<POINT_DATA> points = c.points;
        // An empty vector may give a null data pointer, and null is the "APS Data not found..."
        // case. The address of this point with a count of 0 stands for an array that is there but
        // empty.
        POINT_DATA unused;
        POINT_FILE_HEADER header;
        header.MinX = header.MaxX = 999;   // refreshed before it is written
        WriteQznReport(Path("R.QZN"), c.mode, points.empty() ? &unused : points.data(),
                       static_cast<int>(points.size()), header);
        EXPECT_EQ(Written("R.QZN"), TesterFixture::ExpectedFile(c.expected));
    }
}

TEST_F(PointReportWritersTest, TheQznReportRefreshesTheHeaderItWasGiven) {
    std::vector<POINT_DATA> points = TesterFixture::ReportPoints();
    POINT_FILE_HEADER header;
    WriteQznReport(Path("R.QZN"), kBbt, points.data(), static_cast<int>(points.size()), header);
    // The figures have exact float values, so they can be compared for equality. The header
    // started without them, which shows that the caller's own object is updated and not a copy.
    EXPECT_EQ(header.MinX, -12.5f);
    EXPECT_EQ(header.MaxX, 300.25f);
    EXPECT_EQ(header.MinY, 30.0f);
    EXPECT_EQ(header.MaxY, 250.0f);
    EXPECT_EQ(header.Count, 5);
}

TEST_F(PointReportWritersTest, WithoutAnApsArrayTheQznReportSaysSoAndTheTtuFileIsSilent) {
    POINT_FILE_HEADER header;
    // One box is scripted for two calls. The QZN report uses it up, so the TTU call has to return
    // without showing one.
    Script::expectMessageBox(IDOK, "APS Data not found...");
    WriteQznReport(Path("NONE.QZN"), kBbt, nullptr, 0, header);
    WriteTtuRepairData(Path("NONE.TTU"), header, 0, nullptr, nullptr, nullptr, kDedicated, 0);
    EXPECT_FALSE(fs::exists(Native("NONE.QZN")));
    EXPECT_FALSE(fs::exists(Native("NONE.TTU")));
}

// ---------------------------------------------------------------------------
// TTU repair data

TEST_F(PointReportWritersTest, TtuFilesAreTheFilesWorkedOutByHand) {
    struct Case {
        const char* expected;
        int mode;
        int variant;
        int viewSide;
    };
    const Case cases[] = {
        {"TTU-CHANNELS.TTU", kDedicated, TtuRepairData::QrnXVariant, kTopInView},
        {"TTU-CHANNELS.TTU", 7, TtuRepairData::QrnXVariant, kTopInView},
        {"TTU-GRID.TTU", TtuRepairData::UniversalMode, TtuRepairData::QrnXVariant, kTopInView},
        {"TTU-DOWNU.TTU", TtuRepairData::DownUpMode, TtuRepairData::QrnXVariant, kTopInView},
        {"TTU-T80.TTU", TtuRepairData::UniversalMode, TtuRepairData::T80Variant, kTopInView},
        {"TTU-BOTTOM.TTU", kDedicated, TtuRepairData::QrnXVariant, kBottomInView},
    };
    // The images are loaded once for the whole table; a write must leave the window's buffers as
    // they were, or the later cases would no longer match their files.
    LoadImages(TesterFixture::ReportTopImage(), TesterFixture::ReportBottomImage());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        window->Side = c.viewSide;
        ExpectCompletedBox("R.TTU");
        WriteTtu("R.TTU", TesterFixture::ReportPoints(), TesterFixture::ReportHeader(), c.mode, c.variant);
        EXPECT_EQ(Written("R.TTU"), TesterFixture::ExpectedFile(c.expected));
    }
}

// The file after its three header lines, lines ended by "\n".
std::string BodyOf(const std::string& file) {
    // Carriage returns are dropped so that the bodies in the cases can be written with plain "\n".
    std::string text;
    for (const char c : file)
        if (c != '\r') text += c;
    std::size_t at = 0;
    for (int line = 0; line < 3 && at != std::string::npos; ++line) at = text.find('\n', at) + 1;
    return text.substr(at);
}

TEST_F(PointReportWritersTest, TheDatumNetsAndLettersFollowThePoints) {
    using namespace TesterFixture;
    using TtuRepairData::T80Variant;
    using TtuRepairData::UniversalMode;
    const auto at = [](std::int16_t side, std::int32_t net, std::int32_t chnb, float gridX, float gridY) {
        return TesterPoint({.side = side, .net = net, .chnb = chnb, .gridX = gridX, .gridY = gridY});
    };
    struct Case {
        const char* what;
        std::vector<POINT_DATA> points;
        int mode = kDedicated;
        int variant = TtuRepairData::QrnXVariant;
        int viewSide = kTopInView;
        const char* datum;
        const char* body;
    };
    // The expected datums fit the whole part of the position plus one, with 9 as the ceiling: 3.7
    // gives 4, 5 gives 6, and 10 leaves 9. Variant 1 takes side 1 at 0.8, so 10 is written as 8.0,
    // and 5 becomes 4.0 and gives 5. Nets are numbered in order of first appearance and their
    // points brought together: nets -5, 2, -5 on channels 1, 2, 3 come out as channels 1 and 3
    // under net 1, then channel 2 under net 2.
    const std::vector<Case> cases = {
        {"no grid positions: the datum X9, Y9", {at(kDown, 1, 1, 0, 0)}, kDedicated, 0, kTopInView,
         "H,DATUM=X9,Y9", "B,X900,Y900,Z1,1,P,X20\n"},
        {"a second X of 3.7 gives DX 4; its second Y of 5 gives DY 6", {at(kDown, 1, 1, 3.7f, 5)}, kDedicated, 0,
         kTopInView, "H,DATUM=X4,Y6", "B,X400,Y600,Z1,1,P,X20\n"},
        {"a second X of 1.0 with a second Y of 0 lowers nothing", {at(kDown, 1, 1, 1, 0)}, kDedicated, 0, kTopInView,
         "H,DATUM=X9,Y9", "B,X900,Y900,Z1,1,P,X20\n"},
        {"variant 1 scales the grid of side 1 only",
         {at(kUp, 1, 1, 10, 10), at(kDown, 1, 2, 10, 10)}, UniversalMode, T80Variant, kTopInView, "H,DATUM=X9,Y9",
         "T,X900,Y900,X8.0,Y8.0,1,P,X20\nB,X900,Y900,X10.0,Y10.0,1,P,X20\n"},
        {"variant 1 lowers the datum by the scaled position", {at(kUp, 1, 1, 5, 5)}, UniversalMode, T80Variant,
         kTopInView, "H,DATUM=X5,Y5", "T,X500,Y500,X4.0,Y4.0,1,P,X20\n"},
        {"a negative net is grouped as any other",
         {at(kDown, -5, 1, 0, 0), at(kDown, 2, 2, 0, 0), at(kDown, -5, 3, 0, 0)}, kDedicated, 0, kTopInView,
         "H,DATUM=X9,Y9", "B,X900,Y900,Z1,1,P,X20\nB,X900,Y900,Z3,1,P,X20\nB,X900,Y900,Z2,2,P,X20\n"},
        {"sides outside the letter table take B",
         {at(9, 1, 1, 0, 0), at(-3, 1, 2, 0, 0), at(kDown, 1, 3, 0, 0), at(kUp, 1, 4, 0, 0)}, kDedicated, 0,
         kBottomInView, "H,DATUM=X9,Y9",
         "B,X900,Y900,Z1,1,P,X20\nB,X900,Y900,Z2,1,P,X20\nT,X900,Y900,Z3,1,P,X20\nB,X900,Y900,Z4,1,P,X20\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->Side = c.viewSide;
        // A point adds a net when no point before it has the same Net. For nets -5, 2, -5 the
        // third point finds the first one, so the count is 2.
        int nets = 0;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            if (std::find_if(c.points.begin(), c.points.begin() + static_cast<std::ptrdiff_t>(i),
                             [&](const POINT_DATA& p) { return p.Net == c.points[i].Net; }) ==
                c.points.begin() + static_cast<std::ptrdiff_t>(i))
                ++nets;
        // The success box appears from two nets upwards, so a box is scripted for those cases
        // alone.
        if (nets >= 2) ExpectCompletedBox("D.TTU");
        // The board's smallest X and Y at 0: the frame's offsets are the datum's hundreds.
        WriteTtu("D.TTU", c.points, POINT_FILE_HEADER{}, c.mode, c.variant);
        const std::string file = Written("D.TTU");
        // The datum is the first line, read up to its carriage return; BodyOf then takes what
        // follows the three header lines.
        EXPECT_EQ(file.substr(0, file.find('\r')), c.datum);
        EXPECT_EQ(BodyOf(file), c.body);
    }
}

TEST_F(PointReportWritersTest, ANetOfOnePointWritesSilentlyAndTwoNetsShowTheBox) {
    using namespace TesterFixture;
    std::vector<POINT_DATA> points = {TesterPoint({.side = kDown, .net = 4, .chnb = 1}),
                                      TesterPoint({.side = kUp, .net = 4, .chnb = 2})};
    WriteTtu("ONE.TTU", points, {}, kDedicated);   // no box expected
    EXPECT_TRUE(fs::exists(Native("ONE.TTU")));
    // Changing one Net is the only difference between the two runs, so the box depends on the
    // number of nets and not on points or sides.
    points[1].Net = 5;
    ExpectCompletedBox("TWO.TTU");
    WriteTtu("TWO.TTU", points, {}, kDedicated);
    EXPECT_TRUE(fs::exists(Native("TWO.TTU")));
}

TEST_F(PointReportWritersTest, ABufferThatIsNotTheBoardsOwnCountsAsEmpty) {
    LoadImages(TesterFixture::ReportTopImage(), TesterFixture::ReportBottomImage());
    // The copy holds the same records as the window's top image but lies at another address. The
    // body is expected to be the point line alone, so the writer goes by the pointer and not by
    // the contents.
    std::vector<IMAGE_OBJ_DATA> other = TesterFixture::ReportTopImage();
    std::vector<POINT_DATA> points = {TesterFixture::ReportPoints()[0]};
    POINT_FILE_HEADER header = TesterFixture::ReportHeader();
    WriteTtuRepairData(Path("O.TTU"), header, 1, points.data(), other.data(), nullptr, kDedicated, 0);
    EXPECT_EQ(BodyOf(Written("O.TTU")), "B,X312,Y470,Z5,1,P,X20\n");
}

TEST_F(PointReportWritersTest, ABoardThatIsNotTheLastOpenedWritesItsOwnImageLines) {
    LoadImages(TesterFixture::ReportTopImage(), TesterFixture::ReportBottomImage());
    auto later = std::make_unique<TForm2>(Form1);
    // The global now names a window without these images. The full file is still expected, so the
    // writer must find the board by the buffers it was given and not through Form2.
    Form2 = later.get();
    ExpectCompletedBox("R.TTU");
    WriteTtu("R.TTU", TesterFixture::ReportPoints(), TesterFixture::ReportHeader(), kDedicated);
    EXPECT_EQ(Written("R.TTU"), TesterFixture::ExpectedFile("TTU-CHANNELS.TTU"));
    // The global is put back while the later window still exists, so it never points at a
    // destroyed one.
    Form2 = window;
}

TEST_F(PointReportWritersTest, RefusedMemoryShowsTheNetBufferErrorAndLeavesNoFile) {
    // The images need record blocks of their own, so they are loaded before memory is refused.
    LoadImages(TesterFixture::ReportTopImage(), TesterFixture::ReportBottomImage());
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, "Memory Allocation Error.\nNet Used Buffer");
        EXPECT_EQ(call.caption, kErrorCaption);
        EXPECT_NE(call.icon, 0u);
    });
    {
        // The refusal lasts only for this block and covers the write alone.
        const RefusedMemory refused;
        WriteTtu("MEM.TTU", TesterFixture::ReportPoints(), TesterFixture::ReportHeader(), kDedicated);
    }
    EXPECT_FALSE(fs::exists(Native("MEM.TTU")));
}

// ---------------------------------------------------------------------------
// Files that cannot be written: the error box, no success box, the old file kept.

TEST_F(PointReportWritersTest, AFileThatCannotBeWrittenIsReportedAndKeepsTheOldOne) {
    struct Writer {
        const char* name;
        // The two writers are wrapped in calls without arguments, so that one loop can run each of
        // them under each failure.
        std::function<void()> write;
    };
    const Writer writers[] = {
        {"OLD.QZN",
         [] {
             std::vector<POINT_DATA> points = TesterFixture::ReportPoints();
             POINT_FILE_HEADER header;
             WriteQznReport(Path("OLD.QZN"), kIct, points.data(), static_cast<int>(points.size()), header);
         }},
        {"OLD.TTU",
         [this] {
             WriteTtu("OLD.TTU", TesterFixture::ReportPoints(), TesterFixture::ReportHeader(), kDedicated);
         }},
    };
    struct Failure {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> restore;
    };
    // The limit lives outside the lambdas that create and clear it. Whether it holds a value also
    // tells the loop that the current failure is the size limit.
    std::optional<FileSizeLimit> limit;
    std::vector<Failure> failures = {{"a full disk", [&] { limit.emplace(100); }, [&] { limit.reset(); }}};
    // Read-only folders stop everyone but the superuser.
    if (::geteuid() != 0)
        failures.push_back({"a read-only folder",
                            [&] { fs::permissions(Native(""), fs::perms::owner_read | fs::perms::owner_exec); },
                            [&] { fs::permissions(Native(""), fs::perms::owner_all); }});
    for (const Failure& f : failures)
        for (const Writer& w : writers) {
            SCOPED_TRACE(std::string(f.what) + " " + w.name);
            // The old file is put there before the failure is prepared, because a read-only folder
            // would refuse it as well.
            BoardFixture::WriteNativeFile(Native(w.name), "old");
            f.prepare();
            if (limit) {
                // Set() is checked here and not in the prepare lambda, since a failed assertion
                // returns only from the function it stands in and the loop would go on without a
                // limit.
                ASSERT_TRUE(limit->Set());
            }
            // The error box is the only one scripted, so a TTU success box after a failed write
            // would have no script to answer it.
            BoardFixture::ExpectBox(AnsiString("File Open Error.\n") + Path(w.name), kErrorCaption);
            w.write();
            // The failure is lifted before the next round, which has to write its old file into
            // the same folder.
            f.restore();
            // A writer that emptied its target before failing would leave something other than
            // "old" here.
            EXPECT_EQ(ReadNative(Native(w.name)), "old");
        }
}

}  // namespace
