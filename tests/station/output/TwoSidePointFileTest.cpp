// The two-side board point files of the QZL760-A tester: the stamp and its
// gap, the pair written from a board's test points (compared with files
// worked out by hand), the names of the pair, and files that cannot be
// written.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "records/RecordBlocks.h"
#include "station/output/TwoSidePointFile.h"
#include "station/shell/Form1.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/FixedZone.h"
#include "tests/station/support/PointFile.h"
#include "tests/station/support/TesterFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"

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
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using TesterFixture::SaveFolder;
using TesterFixture::TesterPoint;

// 2026-12-10 19:54:22 in the zone UTC.
constexpr std::time_t kPartExampleTime = 1796932462;
// The gap of the tester fixture's clock (TesterFixture::MadeAt).
constexpr std::size_t kFixtureGap = 164;

TEST(ApsHeaderDataOffset, FollowsTheCodesOfTheMomentOfWriting) {
    struct Case {
        std::uint16_t date, time;
        int offset;
    };
    const Case cases[] = {
        {20820, 5920, 225},   // 10 December 2026, 19:54:22
        {0, 0, 0},
        {19860, 100, 11},     // t = 3 stays below 5: h = t
        {19860, 1000, 39},    // t = 31 halved to 3
        {20840, 4050, 164},   // the tester fixture's clock
        {19600, 0, -4},       // below 19700 the shift rounds down
        {0, 32, -614},        // a foreign file: date 0 with a time
        {0xFFFF, 0xFFFF, 3482},
    };
    for (const Case& c : cases) EXPECT_EQ(ApsHeaderDataOffset(c.date, c.time), c.offset) << c.date << " " << c.time;
}

TEST(ApsHeaderDataOffset, TheStampTakesTheLocalClock) {
    const FixedZone utc("UTC0");
    Platform::CurrentManualClock()->SetWallTime(kPartExampleTime);
    std::uint16_t date = 0, time = 0;
    EXPECT_EQ(MakeApsHeaderStamp(date, time), 225);
    EXPECT_EQ(date, 20820);
    EXPECT_EQ(time, 5920);
    {
        // One hour east: 20:54:22.
        const FixedZone east("XST-1");
        EXPECT_EQ(MakeApsHeaderStamp(date, time), 228);
        EXPECT_EQ(time, 6020);
    }
}

// The board of the expected files TWOSIDE.BNS and TWOSIDE.TNS.
std::vector<POINT_DATA> BothSides() {
    using TesterFixture::kBoth;
    using TesterFixture::kDown;
    using TesterFixture::kUp;
    std::vector<POINT_DATA> points = {
        TesterPoint({.side = kDown, .net = 7, .chnb = 1, .x = 100, .y = 200.5f, .gridX = -2.5f, .gridY = 3.7f}),
        TesterPoint({.side = kUp, .net = 3, .chnb = 70000, .x = -50, .y = 10, .gridX = 3.7f, .gridY = -2.5f}),
        TesterPoint({.side = kBoth, .net = 4, .chnb = 5, .x = 1, .y = 1}),
        TesterPoint({.side = kDown, .net = 5, .chnb = 6, .x = 2, .y = 2, .state = BoardRecords::PointStateDeleted}),
        TesterPoint({.side = kDown, .net = 9, .chnb = -1, .x = 300, .y = 300, .gridX = 12.9f, .gridY = 4}),
    };
    points[0].ImportX = 101;
    points[0].ImportY = 201;
    points[0].PadHalfWidth = 12;
    points[0].PadHalfHeight = 8;
    points[0].Grid = 0x0203;
    points[4].PadHalfWidth = points[4].PadHalfHeight = 12;
    return points;
}

POINT_FILE_HEADER HeaderOfBothSides() {
    return BoardFixture::PointFileHeader(
        {.minX = -50, .minY = 10, .maxX = 300, .maxY = 300.5f, .blockCount = 2, .blockWord = 7});
}

// The reading rule of the import: the model text before the header's first
// NUL, the gap of its codes, then whole records to the end. The points as
// (side file, channel, X) triples.
std::optional<std::vector<TwoSidePointFile::Record>> ReadRecords(const std::string& file) {
    using TwoSidePointFile::HeaderSize;
    using TwoSidePointFile::ModelText;
    using TwoSidePointFile::Record;
    using TwoSidePointFile::RecordSize;
    if (file.size() < HeaderSize) return std::nullopt;
    TwoSidePointFile::Header header;
    std::memcpy(&header, file.data(), sizeof header);
    const std::string text(file.data(), strnlen(file.data(), HeaderSize));
    if (text.find(ModelText) == std::string::npos) return std::nullopt;
    const int gap = ApsHeaderDataOffset(header.DateCode, header.TimeCode);
    std::vector<Record> records;
    for (std::size_t at = HeaderSize + static_cast<std::size_t>(gap); at + RecordSize <= file.size();
         at += RecordSize) {
        Record r;
        std::memcpy(&r, file.data() + at, sizeof r);
        records.push_back(r);
    }
    return records;
}

class TwoSidePointFileTest : public BoardFixture::BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("BOARD1", BoardFixture::Board{});
        Platform::CurrentManualClock()->SetWallTime(TesterFixture::MadeAt);
        if (!DirectoryExists(SaveFolder)) ForceDirectories(SaveFolder);
        Form1->SaveDialog2->FilterIndex = 1;
    }
    static std::string Native(const std::string& name) {
        return Platform::NativePath(AnsiString(SaveFolder) + "\\" + name.c_str());
    }

    // The export of the points into C:\OUT under the name typed; the report
    // box must list exactly the files given.
    void Export(const std::string& typed, std::vector<POINT_DATA> points, const std::vector<std::string>& listed,
                POINT_FILE_HEADER header = {}) {
        AnsiString report = "Output Aps Data...";
        for (const std::string& name : listed) report += AnsiString("\n") + SaveFolder + "\\" + name.c_str();
        Script::expectMessageBox(IDOK, report);
        const FixedZone utc("UTC0");
        window->ExportBoardPointFiles(AnsiString(SaveFolder) + "\\" + typed.c_str(), header,
                                      static_cast<int>(points.size()), points.data());
    }

    static std::string FileNamed(const std::string& name) {
        for (const fs::directory_entry& e : fs::directory_iterator(Native("")))
            if (e.path().filename() == name) return ReadNative(e.path());
        return "<no file " + name + ">";
    }
};

TEST_F(TwoSidePointFileTest, EachSideGoesToItsFileAsWorkedOutByHand) {
    POINT_FILE_HEADER header = HeaderOfBothSides();
    std::vector<POINT_DATA> points = BothSides();
    Export("BOARD.BNS", points, {"BOARD.BNS", "BOARD.TNS"}, header);
    EXPECT_EQ(FileNamed("BOARD.BNS"), TesterFixture::ExpectedHexFile("TWOSIDE.BNS"));
    EXPECT_EQ(FileNamed("BOARD.TNS"), TesterFixture::ExpectedHexFile("TWOSIDE.TNS"));
}

TEST_F(TwoSidePointFileTest, TheExportRefreshesTheHeadersChannelRanges) {
    POINT_FILE_HEADER header = HeaderOfBothSides();
    std::vector<POINT_DATA> points = BothSides();
    Script::expectMessageBox(IDOK);
    window->ExportBoardPointFiles("C:\\OUT\\R.BNS", header, static_cast<int>(points.size()), points.data());
    EXPECT_EQ(header.LowestChnb[0], 1);
    EXPECT_EQ(header.HighestChnb[0], 6);
    EXPECT_EQ(header.LowestChnb[1], 70000);
    EXPECT_EQ(header.HighestChnb[1], 70000);
}

TEST_F(TwoSidePointFileTest, ASideWithoutPointsEndsAfterItsHeader) {
    using TesterFixture::kUp;
    for (const int n : {1, 3}) {
        SCOPED_TRACE(n);
        std::vector<POINT_DATA> points;
        for (int i = 0; i < n; ++i) points.push_back(TesterPoint({.side = kUp, .chnb = i, .x = 10.0f * i}));
        Export("ONE.BNS", points, {"ONE.BNS", "ONE.TNS"});
        const std::string first = FileNamed("ONE.BNS");
        ASSERT_EQ(first.size(), TwoSidePointFile::HeaderSize);
        // No numbered point on side 0: 65535 and -1 in both words.
        EXPECT_EQ(first.substr(36, 4), std::string("\xFF\xFF\xFF\xFF", 4));
        EXPECT_EQ(FileNamed("ONE.TNS").size(), 56 + kFixtureGap + 38 * static_cast<std::size_t>(n) + 2);
    }
}

TEST_F(TwoSidePointFileTest, ThePairIsNamedByTheTypedExtensionOrTheEntry) {
    const CodePageScope japanese(932);
    // テスト基板 in code page 932; on disk the names are UTF-8.
    const std::string japanese932 = TesterFixture::JapaneseName().str();
    const std::string japaneseUtf8 = "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88\xE5\x9F\xBA\xE6\x9D\xBF";
    struct Case {
        std::string typed;
        int entry;
        std::vector<std::string> listed;   // as the report names them
        std::vector<std::string> onDisk;
    };
    const std::vector<Case> cases = {
        {"BOARD.TOP", 1, {"BOARD.TOP", "BOARD.BOT"}, {"BOARD.TOP", "BOARD.BOT"}},
        {"BOARD", 2, {"BOARD.TOP", "BOARD.BOT"}, {"BOARD.TOP", "BOARD.BOT"}},
        {"BOARD", 1, {"BOARD.BNS", "BOARD.TNS"}, {"BOARD.BNS", "BOARD.TNS"}},
        {"board.bot", 1, {"board.TOP", "board.BOT"}, {"board.TOP", "board.BOT"}},
        {"AB12.V2", 1, {"AB12.BNS", "AB12.TNS"}, {"AB12.BNS", "AB12.TNS"}},
        {".hidden", 1, {".hidden.BNS", ".hidden.TNS"}, {".hidden.BNS", ".hidden.TNS"}},
        {japanese932 + ".BNS", 1, {japanese932 + ".BNS", japanese932 + ".TNS"},
         {japaneseUtf8 + ".BNS", japaneseUtf8 + ".TNS"}},
        // "ソ" ends in byte 0x5C, which is no "\\" inside the character.
        {"\x83\x5C.TOP", 1, {"\x83\x5C.TOP", "\x83\x5C.BOT"}, {"\xE3\x82\xBD.TOP", "\xE3\x82\xBD.BOT"}},
        // Indexes the dialog should not give act as the first entry.
        {"ODD", 11, {"ODD.BNS", "ODD.TNS"}, {"ODD.BNS", "ODD.TNS"}},
    };
    const std::vector<POINT_DATA> points = BothSides();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        fs::remove_all(Native(""));
        fs::create_directories(Native(""));
        Form1->SaveDialog2->FilterIndex = c.entry;
        Export(c.typed, points, c.listed, HeaderOfBothSides());
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(Native(""))) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = c.onDisk;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        // The contents do not depend on the name.
        EXPECT_EQ(FileNamed(c.onDisk[0]), TesterFixture::ExpectedHexFile("TWOSIDE.BNS"));
    }
}

TEST_F(TwoSidePointFileTest, WritesAtOtherTimesHaveOtherGapsAndReadBackTheSame) {
    const std::vector<POINT_DATA> points = BothSides();
    Export("T.BNS", points, {"T.BNS", "T.TNS"}, HeaderOfBothSides());
    const std::string early = FileNamed("T.BNS");
    Platform::CurrentManualClock()->Advance(5 * 3600 * 1000);   // 03:13:20 the next day
    Export("T.BNS", points, {"T.BNS", "T.TNS"}, HeaderOfBothSides());
    const std::string late = FileNamed("T.BNS");
    EXPECT_NE(early.size(), late.size());

    const auto a = ReadRecords(early), b = ReadRecords(late);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->size(), 2u);
    ASSERT_EQ(b->size(), 2u);
    for (std::size_t i = 0; i < a->size(); ++i)
        EXPECT_EQ(std::memcmp(&(*a)[i], &(*b)[i], TwoSidePointFile::RecordSize), 0) << "record " << i;
    EXPECT_EQ((*a)[0].Chnb, 1);
    EXPECT_EQ((*a)[1].Chnb, -1);
}

// A clock that reads a minute later each time the date and time are asked.
class MinuteEachReading final : public Platform::Clock {
public:
    std::uint64_t NowMs() override { return 0; }
    void SleepMs(std::uint32_t) override {}
    std::time_t WallTime() override { return TesterFixture::MadeAt + 60 * readings_++; }

private:
    std::time_t readings_ = 0;
};

// Each file of the pair takes the clock as it is made: its own date and
// time, and the gap before its records worked out from them.
TEST_F(TwoSidePointFileTest, EachFileOfThePairHasItsOwnStamp) {
    Platform::SetClock(std::make_unique<MinuteEachReading>());
    Export("P.BNS", BothSides(), {"P.BNS", "P.TNS"}, HeaderOfBothSides());
    const std::string first = FileNamed("P.BNS"), second = FileNamed("P.TNS");
    TwoSidePointFile::Header down, up;
    ASSERT_GE(first.size(), sizeof down);
    ASSERT_GE(second.size(), sizeof up);
    std::memcpy(&down, first.data(), sizeof down);
    std::memcpy(&up, second.data(), sizeof up);
    EXPECT_EQ(down.DateCode, up.DateCode);
    EXPECT_GT(up.TimeCode, down.TimeCode) << "the second file is made later";
    const auto downRecords = ReadRecords(first), upRecords = ReadRecords(second);
    ASSERT_TRUE(downRecords && upRecords);
    EXPECT_EQ(downRecords->size(), 2u);
    EXPECT_FALSE(upRecords->empty());
}

TEST_F(TwoSidePointFileTest, WithoutPointsNothingIsTouched) {
    Script::expectMessageBox(IDOK, "APS Data not found...");
    POINT_FILE_HEADER header;
    window->ExportBoardPointFiles("C:\\OUT\\NONE.BNS", header, 0, nullptr);
    EXPECT_FALSE(fs::exists(Native("NONE.BNS")));
    EXPECT_FALSE(fs::exists(Native("NONE.TNS")));
}

// A file not written whole is reported as one that cannot be created; its
// old file stays and the report does not list it.
TEST_F(TwoSidePointFileTest, AFileThatCannotBeWrittenIsReportedAndKeepsTheOldOne) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> restore;
    };
    std::optional<FileSizeLimit> limit;
    std::vector<Case> cases = {
        {"a full disk", [&] { limit.emplace(100); }, [&] { limit.reset(); }},
    };
    // Read-only folders stop everyone but the superuser.
    if (::geteuid() != 0)
        cases.push_back({"a read-only folder", [&] { fs::permissions(Native(""), fs::perms::owner_read |
                                                                               fs::perms::owner_exec); },
                         [&] { fs::permissions(Native(""), fs::perms::owner_all); }});
    const std::vector<POINT_DATA> points = BothSides();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardFixture::WriteNativeFile(Native("OLD.BNS"), "old first");
        BoardFixture::WriteNativeFile(Native("OLD.TNS"), "old second");
        c.prepare();
        if (limit) {
            ASSERT_TRUE(limit->Set());
        }
        for (const char* name : {"OLD.BNS", "OLD.TNS"})
            BoardFixture::ExpectBox(AnsiString("File Open Error.\n") + SaveFolder + "\\" + name, kErrorCaption);
        Export("OLD.BNS", points, {}, HeaderOfBothSides());
        c.restore();
        EXPECT_EQ(ReadNative(Native("OLD.BNS")), "old first");
        EXPECT_EQ(ReadNative(Native("OLD.TNS")), "old second");
    }
}

}  // namespace
