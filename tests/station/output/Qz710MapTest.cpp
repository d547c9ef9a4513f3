// The QZ-710 map and grid files: the three kinds written from a board's test
// points (compared with files worked out by hand), the fields the fixture
// system reads, the adaptor grid space and its box, the names of a pair, and
// files that cannot be written.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "records/RecordBlocks.h"
#include "station/output/OutputBytes.h"
#include "station/output/Qz710Map.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointFile.h"
#include "tests/station/support/TesterFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using BoardFixture::kErrorCaption;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using OutputBytes::Little16At;
using OutputBytes::Little32At;
using Qz710Map::Kind;
using TesterFixture::SaveFolder;
using TesterFixture::TesterPoint;

// The box and report texts are compared character for character, so the closing blanks, dots and
// line breaks are part of what is tested.
constexpr char kGridCaption[] = "Output QZ-710 Data V3 (*.GRD) ...";
constexpr char kGridPrompt[] = "Input Adaptor Grid Space :\n\n( Input Integer Value, 50 or 100 or ... )\n";
// Each report head ends in a line break and every listed file brings its own in front, so a blank
// line stands between the head and the first name.
constexpr char kV2Report[] = "Output Aps Data...\n";
constexpr char kV3MapReport[] = "Output Aps Data ( QZ-710 Data V3 ) ...\n";
constexpr char kV3GridReport[] = "Output Aps Data ( QZ-710 Data V3 ) (From Grid) ...\n";

// The board of the expected files QZ710-*: both sides, a deleted point, a
// point on side 2 (in neither file), channel -1, X -2.5 and 2.49, second
// pairs for the grid. Its grid space offer is 513 / 17.4 + 0.5 = 29.98, so 29.
std::vector<POINT_DATA> MapBoard() {
    using namespace TesterFixture;
    // The offer counts the points that are not deleted, the side 2 point included. X runs from
    // -2.5 to 300 and Y from -10 to 200.5, together 513. The grid runs from 1 to 12.9 and from
    // -0.5 to 5, together 17.4. Changing one of these positions changes the offer and the expected
    // files.
    std::vector<POINT_DATA> points = {
        TesterPoint({.side = kDown, .net = 7, .chnb = 4, .x = -2.5f, .y = 200.5f, .gridX = 2.5f, .gridY = 3.7f}),
        TesterPoint({.side = kUp, .net = 3, .chnb = 9, .x = 2.49f, .y = -10, .gridX = 1, .gridY = -0.5f}),
        TesterPoint({.side = kDown, .net = 5, .chnb = 1, .x = 500, .y = 500, .gridX = 9, .gridY = 9,
                     .state = BoardRecords::PointStateDeleted}),
        TesterPoint({.side = kDown, .net = 5, .chnb = -1, .x = 300, .y = 40, .gridX = 12.9f, .gridY = 4}),
        TesterPoint({.side = kBoth, .net = 8, .chnb = 2, .x = 100, .y = 100, .gridX = 5, .gridY = 5}),
    };
    // Points 0 and 3 are the two records of the side 0 files, as point 2 is deleted. They are
    // addressed by index, so a point put in front of them would receive these values instead.
    points[0].PadHalfWidth = 12;
    points[0].PadHalfHeight = 8;
    points[0].BlockNumber = 3;
    // The import position differs from the point's own 300 and 40, so a writer that took the wrong
    // pair would show in the files.
    points[3].ImportX = 301.5f;
    points[3].ImportY = 39.4f;
    points[3].PadHalfWidth = 6;
    points[3].PadHalfHeight = 20;
    points[3].BlockNumber = 1;
    return points;
}

constexpr int kMapBoardOffer = 29;

// The header as the board holds it before a write refreshes it.
POINT_FILE_HEADER MapBoardHeader() { return BoardFixture::PointFileHeader({.blockCount = 2}); }

// The bit pattern lets a float field stand in the same table of 32-bit words as the integers.
std::uint32_t FloatBits(float value) { return std::bit_cast<std::uint32_t>(value); }
std::int32_t Signed32(std::uint32_t word) { return static_cast<std::int32_t>(word); }

// Write hides the difference between the V2 call, which takes points and header as arguments, and
// the V3 call, which reads them from the window. A test scripts the grid space box first, where
// there is one, then any error boxes and the report, and after that calls Write and looks at the
// folder.
class Qz710MapTest : public BoardFixture::BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("BOARD1", BoardFixture::Board{});
        if (!DirectoryExists(SaveFolder)) ForceDirectories(SaveFolder);
    }

    static std::string Native(const std::string& name) {
        return Platform::NativePath(AnsiString(SaveFolder) + "\\" + name.c_str());
    }
    static AnsiString Out(const std::string& name) { return AnsiString(SaveFolder) + "\\" + name.c_str(); }

    // The board's own APS points and header, as the V3 writer reads them.
    void SetBoardPoints(const std::vector<POINT_DATA>& points, const POINT_FILE_HEADER& header) {
        // The window owns this block, so the old one is freed before its pointer is replaced.
        // Array, count and header are set together because the V3 writer gets none of them as
        // arguments.
        FreeRecordBlock(window->ApsPoints);
        window->ApsPoints = AllocateRecordBlock<POINT_DATA>(static_cast<std::int64_t>(points.size()));
        std::copy(points.begin(), points.end(), window->ApsPoints);
        window->ApsCount = static_cast<int>(points.size());
        window->ApsHeader = header;
    }

    // The next grid space box: shows the offer, then OK with the text typed,
    // or Cancel when none is given.
    static void ExpectGridSpaceBox(int offer, std::optional<std::string> typed) {
        // The handler first checks what the box shows and only then fills in the answer, since the
        // answer overwrites the offered value. Offer and answer are captured by value because the
        // handler runs later, inside the writer. Without an answer the box is cancelled and the
        // offer stays in it.
        Script::Expect<Script::InputCall>(
            Script::kInputBox, {},
            [offer, typed](Script::InputCall& call) {
                EXPECT_EQ(call.caption, kGridCaption);
                EXPECT_EQ(call.prompt, kGridPrompt);
                EXPECT_EQ(call.value, AnsiString(offer));
                call.accepted = typed.has_value();
                if (typed) call.value = typed->c_str();
            },
            "the grid space box");
    }

    // The report box: the head and the files listed, each on a line of its own.
    static void ExpectReport(const char* head, const std::vector<std::string>& listed) {
        // An empty list leaves the head alone, which is the report expected when no file could be
        // written.
        AnsiString report = head;
        for (const std::string& name : listed) report += "\n" + Out(name);
        Script::expectMessageBox(IDOK, report);
    }

    // One writer on the board's points into C:\OUT under the name typed.
    void Write(Kind kind, const std::string& typed, std::vector<POINT_DATA>& points, POINT_FILE_HEADER& header) {
        if (kind == Kind::V2Map) {
            window->WriteQz710MapV2(Out(typed), header, static_cast<int>(points.size()), points.data());
            return;
        }
        // The points go into the window first, and the header is copied back afterwards. The
        // caller can so check the refreshed header in the same way for V2 and V3.
        SetBoardPoints(points, header);
        // The second argument selects the file kind: 0 for the map, 1 for the grid file.
        window->WriteQz710MapV3(Out(typed), kind == Kind::V3Map ? 0 : 1);
        header = window->ApsHeader;
    }

    static std::vector<std::string> NamesOnDisk() {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(Native(""))) names.push_back(e.path().filename());
        // A directory iterator gives names in no fixed order. Sorting compares bytes, so
        // upper-case names come before lower-case ones.
        std::sort(names.begin(), names.end());
        return names;
    }
    static void EmptyOutFolder() {
        // Emptying the folder between cases makes NamesOnDisk list the files of the current case
        // alone.
        fs::remove_all(Native(""));
        fs::create_directories(Native(""));
    }
};

TEST_F(Qz710MapTest, EachKindIsWrittenAsWorkedOutByHand) {
    struct Case {
        Kind kind;
        const char* typed;
        const char* report;
        std::vector<std::string> files;   // on disk, and the expected file of each
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {Kind::V2Map, "BOARD.MAP", kV2Report, {"BOARD.MAP", "BOARDT.MAP"}, {"QZ710-V2.MAP", "QZ710-V2T.MAP"}},
        {Kind::V3Map, "BOARD.MAP", kV3MapReport, {"BOARD.MAP", "BOARDT.MAP"}, {"QZ710-V3.MAP", "QZ710-V3T.MAP"}},
        {Kind::V3Grid, "BOARD.GRD", kV3GridReport, {"BOARD.GRD", "BOARDT.GRD"}, {"QZ710-V3.GRD", "QZ710-V3T.GRD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected[0]);
        EmptyOutFolder();
        // Points and header are built anew for each kind, because the writers refresh the header
        // and could otherwise pass results on to the next case.
        std::vector<POINT_DATA> points = MapBoard();
        POINT_FILE_HEADER header = MapBoardHeader();
        // The answer 10 differs from the offer of 29, so the expected grid files prove that the
        // typed value was used.
        if (c.kind == Kind::V3Grid) ExpectGridSpaceBox(kMapBoardOffer, "10");
        ExpectReport(c.report, c.files);
        Write(c.kind, c.typed, points, header);
        EXPECT_EQ(NamesOnDisk(), c.files);
        for (std::size_t i = 0; i < c.files.size(); ++i)
            EXPECT_EQ(ReadNative(Native(c.files[i])), TesterFixture::ExpectedHexFile(c.expected[i])) << c.files[i];
        // The header was refreshed from the points on the way.
        EXPECT_EQ(header.Count, 5);
        // The 500 comes from the deleted point, so the refreshed header covers deleted points as
        // well. The lowest channel 1 on side 0 is also that point's, while channel -1 is passed
        // over.
        EXPECT_EQ(header.MaxX, 500.0f);
        EXPECT_EQ(header.LowestChnb[0], 1);
        EXPECT_EQ(header.HighestChnb[1], 9);
    }
}

// The fields the fixture system reads, in the files FileBytes makes of the
// map board (its header refreshed as the writers refresh it).
TEST(Qz710MapFields, HoldWhatTheFixtureSystemReads) {
    std::vector<POINT_DATA> points = MapBoard();
    const int count = static_cast<int>(points.size());
    POINT_FILE_HEADER header = MapBoardHeader();
    // FileBytes is called here without the writers around it, so extents and channel ranges have
    // to be brought up to date by hand first.
    TForm2::UpdateDataHeader(header, count, points.data());
    TForm2::UpdateChnbRange(header, count, points.data());
    const auto file = [&](Kind kind, int side, int grid = 10) {
        return Qz710Map::FileBytes(kind, header, count, points.data(), side, grid);
    };
    // Record fields are given relative to the end of the header. The second record starts 64 bytes
    // later in V2 and 128 bytes later in V3.
    const std::size_t v2 = Qz710Map::V2At::HeaderSize, v3 = Qz710Map::V3At::HeaderSize;
    struct Field {
        const char* what;
        Kind kind;
        int side;
        std::size_t offset;
        int width;   // 2 or 4 bytes
        std::uint32_t value;
    };
    // Map positions are rounded with halves away from zero, so -2.5 gives -3. Grid positions are
    // truncated: 12.9 is held as 12.8999996, and ten times that gives 128. The product must not be
    // rounded to float first, since that would make it 129. The lowest channel in the side 0 file
    // is 4, because the deleted point's channel 1 is not written and -1 does not count. The V3
    // word at 2138 is the smaller of the highest channels 4 and 9.
    const Field fields[] = {
        {"V2 signature's last letter", Kind::V2Map, 0, 17, 2, '2'},
        {"V2 signature's NUL and a zero", Kind::V2Map, 0, 18, 2, 0},
        {"V2 reserved 19 to 31", Kind::V2Map, 0, 28, 4, 0},
        {"V2 first word of 20", Kind::V2Map, 0, 76, 2, 20},
        {"V2 last word of 20", Kind::V2Map, 0, 330, 2, 20},
        {"V2 zero after the words", Kind::V2Map, 0, 332, 4, 0},
        {"V2 1.0 at 336", Kind::V2Map, 0, 336, 4, FloatBits(1.0f)},
        {"V2 1.0 at 340", Kind::V2Map, 0, 340, 4, FloatBits(1.0f)},
        {"V2 3 at +6", Kind::V2Map, 0, v2 + 6, 2, 3},
        {"V2 1 at +44", Kind::V2Map, 0, v2 + 44, 2, 1},
        {"V2 2 at +46", Kind::V2Map, 0, v2 + 46, 2, 2},
        {"V2 second record's 3 at +6", Kind::V2Map, 0, v2 + 64 + 6, 2, 3},
        {"V2 second record's 1 at +44", Kind::V2Map, 0, v2 + 64 + 44, 2, 1},
        {"V2 second record's 2 at +46", Kind::V2Map, 0, v2 + 64 + 46, 2, 2},
        {"round(-2.5) at +12", Kind::V2Map, 0, v2 + 12, 4, static_cast<std::uint32_t>(-3)},
        {"round(-2.5) at +20", Kind::V2Map, 0, v2 + 20, 4, static_cast<std::uint32_t>(-3)},
        {"round(-2.5) at +32", Kind::V2Map, 0, v2 + 32, 4, static_cast<std::uint32_t>(-3)},
        {"round(2.49) at +12", Kind::V2Map, 1, v2 + 12, 4, 2},
        {"round(2.49) at +20", Kind::V2Map, 1, v2 + 20, 4, 2},
        {"round(2.49) at +32", Kind::V2Map, 1, v2 + 32, 4, 2},
        {"channel -1 written", Kind::V2Map, 0, v2 + 64, 4, 0xFFFFFFFFu},
        {"channel -1 out of the range", Kind::V2Map, 0, 68, 4, 4},
        {"V3 signature's NUL", Kind::V3Map, 0, 22, 2, 0},
        {"V3 first word of 20", Kind::V3Map, 0, 76, 2, 20},
        {"V3 last word of 20", Kind::V3Map, 0, 2122, 2, 20},
        {"V3 1.0 at 2128", Kind::V3Map, 0, 2128, 4, FloatBits(1.0f)},
        {"V3 1.0 at 2132", Kind::V3Map, 0, 2132, 4, FloatBits(1.0f)},
        {"V3 block count", Kind::V3Map, 0, 2136, 2, 2},
        {"V3 smaller highest channel", Kind::V3Map, 1, 2138, 2, 4},
        {"V3 3 at +6", Kind::V3Map, 0, v3 + 6, 2, 3},
        {"V3 block number at +64", Kind::V3Map, 0, v3 + 64, 4, 3},
        {"V3 zero after it", Kind::V3Map, 0, v3 + 124, 4, 0},
        {"V3 second record's block number", Kind::V3Map, 0, v3 + 128 + 64, 4, 1},
        {"grid X: 10 x 2.5", Kind::V3Grid, 0, v3 + 12, 4, 25},
        {"grid Y: 10 x 3.7", Kind::V3Grid, 0, v3 + 16, 4, 37},
        {"grid: the original pair stays rounded", Kind::V3Grid, 0, v3 + 20, 4, static_cast<std::uint32_t>(-3)},
        {"grid X of 12.8999996 truncated", Kind::V3Grid, 0, v3 + 128 + 12, 4, 128},
        {"grid Y: 10 x -0.5", Kind::V3Grid, 1, v3 + 16, 4, static_cast<std::uint32_t>(-5)},
        {"grid extents: smallest X", Kind::V3Grid, 0, 36, 4, 25},
        {"grid extents: largest X", Kind::V3Grid, 0, 44, 4, 128},
        {"grid extents again: largest Y", Kind::V3Grid, 0, 64, 4, 40},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.what);
        const std::string bytes = file(f.kind, f.side);
        const std::uint32_t got = f.width == 2 ? Little16At(bytes, f.offset) : Little32At(bytes, f.offset);
        // The table holds each value in 32 bits, so a two-byte field is compared with the low 16
        // bits alone.
        EXPECT_EQ(got, f.width == 2 ? (f.value & 0xFFFFu) : f.value);
    }
    // The explicit lengths, 19 and 23, keep the closing NUL in the expected strings. Built from
    // the literal alone, they would end before it.
    EXPECT_EQ(file(Kind::V2Map, 0).substr(0, 19), std::string("Corvanetec_WinMAP2\0", 19));
    EXPECT_EQ(file(Kind::V3Map, 0).substr(0, 23), std::string("Corvanetec_Win2004MAP2\0", 23));
    // A grid space of 50: 50 x 12.9 = 644.99998 truncated.
    EXPECT_EQ(Signed32(Little32At(file(Kind::V3Grid, 0, 50), v3 + 128 + 12)), 644);
}

// A side without points gets the header alone, with the APS header's
// extents (truncated) and the side's channel range as the header holds it.
TEST_F(Qz710MapTest, ASideWithoutPointsGetsTheHeaderAlone) {
    using namespace TesterFixture;
    struct Case {
        Kind kind;
        const char* typed;
        std::int32_t lowest, highest;
    };
    // The same empty side is expected with a lowest channel of 65535 in V2 and -1 in both V3
    // kinds, while the highest is -1 in each.
    const Case cases[] = {
        {Kind::V2Map, "EMPTY.MAP", 65535, -1},
        {Kind::V3Map, "EMPTY.MAP", -1, -1},
        {Kind::V3Grid, "EMPTY.GRD", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EmptyOutFolder();
        // Both points lie on side 1, so the first file has no records and the second has two.
        std::vector<POINT_DATA> points = {
            TesterPoint({.side = kUp, .chnb = 3, .x = 10.7f, .y = -20.9f, .gridX = 1, .gridY = 1}),
            TesterPoint({.side = kUp, .chnb = 5, .x = 99.5f, .y = 40, .gridX = 1, .gridY = 1}),
        };
        // The grid positions span nothing: the offer is 100.
        POINT_FILE_HEADER header;
        if (c.kind == Kind::V3Grid) ExpectGridSpaceBox(100, std::nullopt);
        // SubString counts from 1: five characters from 1 give "EMPTY", four from 6 give the
        // extension with its dot.
        const std::string stem = AnsiString(c.typed).SubString(1, 5).c_str();
        const std::string extension = AnsiString(c.typed).SubString(6, 4).c_str();
        ExpectReport(c.kind == Kind::V2Map ? kV2Report : c.kind == Kind::V3Map ? kV3MapReport : kV3GridReport,
                     {stem + extension, stem + "T" + extension});
        Write(c.kind, c.typed, points, header);
        const std::string first = ReadNative(Native(stem + extension));
        // This is an assertion because the reads below rely on the header being there in full.
        ASSERT_EQ(first.size(), Qz710Map::HeaderSize(c.kind));
        EXPECT_EQ(Little16At(first, 34), 0u);
        const std::int32_t extents[] = {10, -20, 99, 40};   // 10.7, -20.9, 99.5, 40 truncated
        // Eight words from offset 36 hold the four extents twice, at 36 to 48 and again at 52 to
        // 64. Truncation goes towards zero, so -20.9 gives -20 and not -21. The grid kind is held
        // to the same board extents, as the side has no grid positions to take them from.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Signed32(Little32At(first, 36 + 4 * i)), extents[i % 4]) << i;
        EXPECT_EQ(Signed32(Little32At(first, 68)), c.lowest);
        EXPECT_EQ(Signed32(Little32At(first, 72)), c.highest);
        const std::string second = ReadNative(Native(stem + "T" + extension));
        EXPECT_EQ(second.size(), Qz710Map::HeaderSize(c.kind) + 2 * Qz710Map::RecordSize(c.kind));
    }
}

// The count field is 16 bits wide: 65,537 records show as 1, and all are written.
TEST(Qz710MapFields, ACountAbove65535WrapsWhileEveryRecordIsWritten) {
    // One more than 65,536, so the 16-bit count wraps to 1 while the file size still shows the
    // full number.
    constexpr int kCount = 65537;
    std::vector<POINT_DATA> points(kCount, TesterPoint({.chnb = 1, .x = 5, .y = 6}));
    // The last point gets a channel and an import X of its own, so the checks can tell that it was
    // written in its place. The channel is above 65535 and so also proves that the channel fields
    // are wider than 16 bits.
    points.back().Chnb = 70000;
    points.back().ImportX = 9;
    POINT_FILE_HEADER header;
    for (const Kind kind : {Kind::V2Map, Kind::V3Map}) {
        const std::string bytes = Qz710Map::FileBytes(kind, header, kCount, points.data(), 0, 0);
        ASSERT_EQ(bytes.size(), Qz710Map::HeaderSize(kind) + kCount * Qz710Map::RecordSize(kind));
        EXPECT_EQ(Little16At(bytes, 34), 1u);
        const std::size_t last = Qz710Map::HeaderSize(kind) + (kCount - 1) * Qz710Map::RecordSize(kind);
        EXPECT_EQ(Little32At(bytes, last), 70000u);
        EXPECT_EQ(Little32At(bytes, last + 12), 9u);
        EXPECT_EQ(Little32At(bytes, 72), 70000u);
        // The header passed in is a fresh one, so the 9 can only come from the records: the
        // extents take in the import X of the last point.
        EXPECT_EQ(Little32At(bytes, 44), 9u);
    }
}

TEST(Qz710GridSpace, TheOfferFollowsTheRatioOfTheSpans) {
    using namespace TesterFixture;
    // Two points: the board positions span dx and dy, the grid positions gx and gy.
    const auto offer = [](float dx, float dy, float gx, float gy) {
        // The first point sits at the origin, so the second point's coordinates are the spans
        // themselves. The two lie on different sides, and both still count.
        const std::vector<POINT_DATA> points = {
            TesterPoint({.x = 0, .y = 0, .gridX = 0, .gridY = 0}),
            TesterPoint({.side = kUp, .x = dx, .y = dy, .gridX = gx, .gridY = gy}),
        };
        return Qz710Map::SuggestedGridSpace(static_cast<int>(points.size()), points.data());
    };
    struct Case {
        float dx, dy, gx, gy;
        int space;
    };
    // The sum of the board spans is divided by the sum of the grid spans, 0.5 is added and the
    // fraction dropped. Values near 50 and 100 are then drawn to them: 47 and 54 become 50 while
    // 45 and 55 stay, and 91 and 109 become 100 while 90 and 110 stay. Grid spans of 1.0 or less
    // together give 100 without a division.
    const Case cases[] = {
        {470, 0, 10, 0, 50},      // 47
        {1050, 0, 10, 0, 100},    // 105
        {600, 0, 10, 0, 60},      // stays
        {453, 0, 10, 0, 45},      // 45.3 + 0.5: below the band
        {544, 0, 10, 0, 50},      // 54.4 + 0.5 = 54.9
        {546, 0, 10, 0, 55},      // 55.1 above it
        {895, 0, 10, 0, 90},      // 89.5 + 0.5: below the band
        {905, 0, 10, 0, 100},     // 91
        {1094, 0, 10, 0, 100},    // 109.9
        {1096, 0, 10, 0, 110},
        {1000, 500, 20, 10, 50},  // 1500 / 30 + 0.5
        {300, 0, 0.5f, 0.5f, 100},   // the grid positions span 1.0: no ratio
        {300, 0, 0.5f, 0.4f, 100},
        {1, 1, 10, 10, 1},        // 0.1 + 0.5 truncated to 0, raised to 1
        {0, 0, 0, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offer(c.dx, c.dy, c.gx, c.gy), c.space) << c.dx << " " << c.dy << " " << c.gx << " " << c.gy;

    // Deleted points take no part, also when the first point is one.
    std::vector<POINT_DATA> points = {
        TesterPoint({.x = -5000, .y = -5000, .gridX = -900, .gridY = 0, .state = BoardRecords::PointStateDeleted}),
        TesterPoint({.x = 0, .y = 0, .gridX = 0, .gridY = 0}),
        TesterPoint({.x = 600, .y = 0, .gridX = 10, .gridY = 0}),
    };
    // If the deleted point counted, the spans would be 10600 and 910 and the offer 12. It stands
    // first so that a search starting from the first point's values would also go wrong.
    EXPECT_EQ(Qz710Map::SuggestedGridSpace(3, points.data()), 60);
    EXPECT_EQ(Qz710Map::SuggestedGridSpace(0, nullptr), 100);
    // With a count of 1 only the deleted point is seen, which must give the same 100 as no points.
    EXPECT_EQ(Qz710Map::SuggestedGridSpace(1, points.data()), 100);
}

TEST(Qz710GridSpace, TheAnswerIsReadAsADecimalIntegerOfAtLeastOne) {
    // Leading blanks and tabs are skipped, a sign is taken, and reading stops at the first
    // character that is not a digit, so "12.9" gives 12. Results below 1, including those of a
    // text without digits, become 1, and a number too large for 32 bits stops at 2147483647.
    const std::pair<const char*, int> cases[] = {
        {" 75x", 75}, {"-3", 1}, {"abc", 1}, {"", 1},  {"0", 1},
        {"+60", 60},  {"50", 50}, {"\t 100 ", 100}, {"12.9", 12}, {"99999999999", 2147483647},
    };
    for (const auto& [answer, space] : cases) EXPECT_EQ(Qz710Map::GridSpaceFromAnswer(answer), space) << answer;
}

// The answer typed into the box places the points; Cancel keeps the offer.
TEST_F(Qz710MapTest, TheGridSpaceBoxAnswerPlacesThePoints) {
    using namespace TesterFixture;
    // The offer is 1500 / 30 + 0.5 = 50.
    const std::vector<POINT_DATA> board = {
        TesterPoint({.chnb = 1, .x = 0, .y = 0, .gridX = 0, .gridY = 0}),
        TesterPoint({.chnb = 2, .x = 1000, .y = 500, .gridX = 20, .gridY = 10}),
    };
    const std::size_t second = Qz710Map::V3At::HeaderSize + Qz710Map::RecordAt::V3Size;
    // The second point's grid X is 20, so its place is 20 times the grid space: 1000 for the
    // cancelled box with its offer of 50, 1500 for " 75x", and 20 where the answer is raised to 1.
    const std::pair<std::optional<std::string>, std::int32_t> cases[] = {
        {std::nullopt, 50 * 20}, {" 75x", 75 * 20}, {"-3", 20}, {"abc", 20},
    };
    for (const auto& [typed, x] : cases) {
        SCOPED_TRACE(typed.value_or("Cancel"));
        std::vector<POINT_DATA> points = board;
        POINT_FILE_HEADER header;
        ExpectGridSpaceBox(50, typed);
        // The report's text is left open here, since other tests compare it.
        Script::expectMessageBox(IDOK);
        Write(Kind::V3Grid, "G.GRD", points, header);
        const std::string bytes = ReadNative(Native("G.GRD"));
        EXPECT_EQ(Signed32(Little32At(bytes, second + 12)), x);
        // The first point is at 0, so the largest X in the header must equal the second point's
        // position.
        EXPECT_EQ(Signed32(Little32At(bytes, 44)), x);
    }
}

// Choosing the "T" file of a pair names the pair again; a lower-case "t"
// counts, the last byte of a double-byte character does not.
TEST_F(Qz710MapTest, ThePairIsNamedFromTheStemWithoutAnExistingPairsT) {
    // The typed names are bytes of code page 932, so the scope must be in place before they are
    // turned into native names. On disk the same names appear in UTF-8.
    const CodePageScope japanese(932);
    // 基板 and 基板サ in code page 932; サ ends in byte 0x54, a "T".
    const std::string kiban932 = "\x8A\xEE\x94\xC2", kibanSa932 = kiban932 + "\x83\x54";
    const std::string kibanUtf8 = "\xE5\x9F\xBA\xE6\x9D\xBF", kibanSaUtf8 = kibanUtf8 + "\xE3\x82\xB5";
    struct Case {
        std::string existing;   // on disk before, "" for none
        std::string typed;
        std::vector<std::string> listed;
        std::vector<std::string> onDisk;
    };
    // The typed T is dropped only if a map of the shorter name exists, whatever the case of its
    // letters. With "board.map" on disk, "BOARDT.MAP" means the pair BOARD and BOARDT, and the old
    // file keeps its spelling. With nothing there the T belongs to the stem and the second file
    // becomes BOARDTT. The stem keeps the case typed, while the added T and the extension are
    // upper-case.
    const std::vector<Case> cases = {
        {"board.map", "BOARDT.MAP", {"BOARD.MAP", "BOARDT.MAP"}, {"BOARDT.MAP", "board.map"}},
        {"", "BOARDT.MAP", {"BOARDT.MAP", "BOARDTT.MAP"}, {"BOARDT.MAP", "BOARDTT.MAP"}},
        {"BOARD.MAP", "boardt.map", {"board.MAP", "boardT.MAP"}, {"BOARD.MAP", "boardT.MAP"}},
        // Only a map of the stem without the letter counts.
        {"BOARD.GRD", "BOARDT.MAP", {"BOARDT.MAP", "BOARDTT.MAP"}, {"BOARD.GRD", "BOARDT.MAP", "BOARDTT.MAP"}},
        {kibanUtf8 + ".MAP", kibanSa932 + ".MAP", {kibanSa932 + ".MAP", kibanSa932 + "T.MAP"},
         {kibanUtf8 + ".MAP", kibanSaUtf8 + ".MAP", kibanSaUtf8 + "T.MAP"}},
        {"", "T", {"T.MAP", "TT.MAP"}, {"T.MAP", "TT.MAP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EmptyOutFolder();
        // The existing name is already in native UTF-8, so it is joined to the folder directly and
        // does not pass through the code page conversion.
        if (!c.existing.empty()) BoardFixture::WriteNativeFile(Native("") + "/" + c.existing, "old");
        // One point on each side gives both files of the pair a record.
        std::vector<POINT_DATA> points = {TesterPoint({.chnb = 1}), TesterPoint({.side = 1, .chnb = 2})};
        POINT_FILE_HEADER header;
        ExpectReport(kV2Report, c.listed);
        Write(Kind::V2Map, c.typed, points, header);
        std::vector<std::string> expected = c.onDisk;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(NamesOnDisk(), expected);
    }
    // The grid files look for a grid file without the letter.
    EmptyOutFolder();
    BoardFixture::WriteNativeFile(Native("BOARD.GRD"), "old");
    // The same typed name gives two stems, depending on the extension asked for, because only
    // BOARD.GRD exists.
    EXPECT_EQ(Qz710Map::BaseName(Out("BOARDT.GRD"), ".GRD"), Out("BOARD"));
    EXPECT_EQ(Qz710Map::BaseName(Out("BOARDT.GRD"), ".MAP"), Out("BOARDT"));
}

TEST_F(Qz710MapTest, WithoutAnApsArrayNothingIsWritten) {
    for (const Kind kind : {Kind::V2Map, Kind::V3Map, Kind::V3Grid}) {
        Script::expectMessageBox(IDOK, "APS Data not found...");
        if (kind == Kind::V2Map) {
            POINT_FILE_HEADER header;
            window->WriteQz710MapV2(Out("NONE.MAP"), header, 0, nullptr);
        } else {
            FreeRecordBlock(window->ApsPoints);
            // The pointer is cleared after the free, so the writer sees that there is no array and
            // a later free cannot meet the old block again.
            window->ApsPoints = nullptr;
            window->ApsCount = 0;
            window->WriteQz710MapV3(Out("NONE.MAP"), kind == Kind::V3Map ? 0 : 1);
        }
    }
    EXPECT_TRUE(NamesOnDisk().empty());
}

// A file not written whole is reported as one that cannot be created; its
// old file stays and the report does not list it.
TEST_F(Qz710MapTest, AFileThatCannotBeWrittenIsReportedAndKeepsTheOldOne) {
    struct Failure {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> restore;
    };
    std::optional<FileSizeLimit> limit;
    std::vector<Failure> failures = {
        {"a full disk", [&] { limit.emplace(100); }, [&] { limit.reset(); }},
    };
    // Read-only folders stop everyone but the superuser.
    if (::geteuid() != 0)
        failures.push_back({"a read-only folder",
                            [&] { fs::permissions(Native(""), fs::perms::owner_read | fs::perms::owner_exec); },
                            [&] { fs::permissions(Native(""), fs::perms::owner_all); }});
    for (const Failure& f : failures) {
        // The grid kind is left to the next test, as it would need its input box scripted as well.
        for (const Kind kind : {Kind::V2Map, Kind::V3Map}) {
            SCOPED_TRACE(f.what);
            // The two old files differ in their text, so one written over the other would be
            // noticed.
            BoardFixture::WriteNativeFile(Native("OLD.MAP"), "old first");
            BoardFixture::WriteNativeFile(Native("OLDT.MAP"), "old second");
            std::vector<POINT_DATA> points = MapBoard();
            POINT_FILE_HEADER header = MapBoardHeader();
            f.prepare();
            if (limit) {
                ASSERT_TRUE(limit->Set());
            }
            // Two error boxes are expected in a row, so a failure on the first side must not keep
            // the second side from being tried.
            for (const char* name : {"OLD.MAP", "OLDT.MAP"})
                BoardFixture::ExpectBox(AnsiString("File Open Error.\n") + Out(name), kErrorCaption);
            // The report still appears after the errors, with no file in its list.
            ExpectReport(kind == Kind::V2Map ? kV2Report : kV3MapReport, {});
            Write(kind, "OLD.MAP", points, header);
            f.restore();
            EXPECT_EQ(ReadNative(Native("OLD.MAP")), "old first");
            EXPECT_EQ(ReadNative(Native("OLDT.MAP")), "old second");
        }
    }
}

// Where nothing can be created (the superuser writes into read-only folders,
// not into missing ones), each side gets its box and nothing is listed.
TEST_F(Qz710MapTest, AFolderThatCannotHoldTheFilesGetsABoxForEachSide) {
    for (const Kind kind : {Kind::V2Map, Kind::V3Map, Kind::V3Grid}) {
        std::vector<POINT_DATA> points = MapBoard();
        POINT_FILE_HEADER header = MapBoardHeader();
        const char* extension = kind == Kind::V3Grid ? ".GRD" : ".MAP";
        // The grid space is asked for before any file is opened, so this box comes even though
        // both files then fail.
        if (kind == Kind::V3Grid) ExpectGridSpaceBox(kMapBoardOffer, std::nullopt);
        // The folder GONE is never created, so opening fails for any user. The first name carries
        // no letter and the second the T, in the order in which the sides are written.
        for (const std::string suffix : {"", "T"})
            BoardFixture::ExpectBox(AnsiString("File Open Error.\n") + Out("GONE\\P" + suffix + extension),
                                    kErrorCaption);
        ExpectReport(kind == Kind::V2Map ? kV2Report : kind == Kind::V3Map ? kV3MapReport : kV3GridReport, {});
        Write(kind, std::string("GONE\\P") + extension, points, header);
    }
    // A writer that created the absent folder would also fail here, because the folder itself
    // would be listed.
    EXPECT_TRUE(NamesOnDisk().empty());
}

TEST(ExpectedHexFiles, ARunStandsForItsBytesRepeated) {
    // The run "1400*3" repeats both of its bytes three times, the comment ends at the line break,
    // and a count of 0 adds nothing: 1 + 6 + 2 = 9 bytes. The length is given because the string
    // contains NULs.
    EXPECT_EQ(BytesOfHexText("01 1400*3 # comment\nff*2 00*0"), std::string("\x01\x14\x00\x14\x00\x14\x00\xff\xff", 9));
    // Refused are half a byte, two bytes without a repeat count, a count that is absent or not a
    // number, a count without bytes, and characters after the count.
    for (const char* bad : {"1", "0102", "01*", "01*x", "*3", "01*3y"})
        EXPECT_THROW(BytesOfHexText(bad), std::runtime_error) << bad;
}

}  // namespace
