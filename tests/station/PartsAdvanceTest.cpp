// The parts advance: the corner order, the cell codes of one grid area, the
// cell found by arithmetic against the walk over every cell, and the command
// on a board with ICT grid files written by a small test writer.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/PaintBox.h"
#include "platform/script/QueuedKeys.h"
#include "platform/script/Script.h"
#include "station/document/Form2.h"
#include "station/repair/IctGrid.h"
#include "tests/station/support/RepairBoardFixture.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

// Tests how parts pins get their grid code and channel, from the arithmetic up to the whole
// command. The lower tests call OrderCorners, AssignGridCodes and the IctGrid functions directly
// and compare them with tables or with slow walks that are plainly right. The command tests write
// an ICT grid file into the board folder, run PartsAdvance1Click and read the pins back. Pins are
// preset to kKept beforehand, so a code that was never touched can be told from one that was reset
// to 0.
constexpr int kA = 'A';

// Two opposite corners in a meaningful order, not a sorted rectangle: x1 may be greater than x2,
// and y1 than y2.
struct Corners {
    int x1, y1, x2, y2;
    bool operator==(const Corners&) const = default;
};

TEST(OrderCorners, TheFirstCornerIsWhereColumnAndRowZeroBegin) {
    struct Case {
        int type;
        Corners given;
        Corners ordered;
    };
    // Type 0 starts at min X and min Y, 1 at min X and max Y, 2 at max X and min Y, 3 at both
    // maxima. The result does not depend on which two opposite corners were given.
    const Case cases[] = {
        {0, {0, 0, 400, 300}, {0, 0, 400, 300}},   {0, {400, 300, 0, 0}, {0, 0, 400, 300}},
        {1, {0, 0, 400, 300}, {0, 300, 400, 0}},   {1, {400, 0, 0, 300}, {0, 300, 400, 0}},
        {2, {0, 0, 400, 300}, {400, 0, 0, 300}},   {2, {0, 300, 400, 0}, {400, 0, 0, 300}},
        {3, {0, 0, 400, 300}, {400, 300, 0, 0}},   {3, {400, 300, 0, 0}, {400, 300, 0, 0}},
        {7, {-5, 10, -20, -10}, {-20, 10, -5, -10}},   // any other type counts as 1
    };
    for (const Case& c : cases) {
        Corners k = c.given;
        // The corners are changed in place. Mind the parameter order: the type stands in the
        // middle, and y2 comes before x2.
        TForm2::OrderCorners(k.x1, k.y1, c.type, k.y2, k.x2);
        EXPECT_EQ(k, c.ordered) << "type " << c.type << " from " << c.given.x1 << "," << c.given.y1;
    }
}

// The defaults describe an area whose first cell is A1, counted from min X and min Y, with letters
// along the columns. Counts and letters are narrowed to the record's 16-bit fields.
ICT_GRID_DATA Area(Corners k, int columns, int rows, int type = 0, int letter = kA, int number = 1, bool swap = false) {
    ICT_GRID_DATA area;
    area.X1 = k.x1;
    area.Y1 = k.y1;
    area.X2 = k.x2;
    area.Y2 = k.y2;
    area.Columns = static_cast<std::int16_t>(columns);
    area.Rows = static_cast<std::int16_t>(rows);
    area.OrderType = static_cast<std::int16_t>(type);
    area.FirstLetter = static_cast<std::int16_t>(letter);
    area.FirstNumber = static_cast<std::int16_t>(number);
    area.Swap = swap ? 1 : 0;
    return area;
}

// The letter fills the high byte and the number the low one: B3 is 66 * 256 + 3 = 16899.
constexpr std::int32_t Code(int letter, int number) { return letter * 256 + number; }
// A preset that differs from every code expected in these tests and from the 0 of a reset.
constexpr std::int32_t kKept = 12345;

class PartsAdvance : public RepairBoardTest {
protected:
    // The ICT grid file of the board folder: the reference record, then the areas.
    void WriteGrid(std::int32_t referenceChnb, const std::vector<ICT_GRID_DATA>& areas, const Corners& reference,
                   const std::string& tail = "") {
        // The reference record has the same layout as an area, but only its channel and first
        // corner are filled in. Records are written as raw memory, so the file follows the
        // struct's layout exactly.
        ICT_GRID_DATA first;
        first.ReferenceChnb = referenceChnb;
        first.X1 = reference.x1;
        first.Y1 = reference.y1;
        std::string bytes(reinterpret_cast<const char*>(&first), sizeof first);
        for (const ICT_GRID_DATA& area : areas) bytes.append(reinterpret_cast<const char*>(&area), sizeof area);
        WriteNativeFile(GridPath(), bytes + tail);
    }
    std::string GridPath() const { return folder.native + "/ICTGrid.BIN"; }
    AnsiString GridWindowsPath() const { return window->BoardFolder + "\\ICTGrid.BIN"; }
    std::vector<std::int32_t> Codes() const {
        std::vector<std::int32_t> codes;
        for (const POINT_DATA& p : PartsNow()) codes.push_back(p.Grid);
        return codes;
    }
};

// One pin moved over one area: the code it takes, or kKept.
TEST_F(PartsAdvance, AssignGridCodesGivesEachPinTheCodeOfItsCell) {
    // One pin is enough, since each case moves it and presets its code again.
    Open({Flash({.halfX = 50})}, {}, {PartPin({.part = "U1", .pin = "1"})});
    struct Case {
        const char* what;
        ICT_GRID_DATA area;
        float x, y;
        std::int32_t code;
    };
    const Corners board{0, 0, 400, 300};
    // In the first case the cells are 100 by 100, so x 150 is column 1 (B) and y 250 is row 2
    // (number 3). With swap the letter follows the row and the number the column, giving C2.
    // Number 255 in row 2 becomes 257, which carries into the letter: 66 * 256 + 257 is C1. Three
    // columns over 100 units are 33 wide, so they end at 99; four columns over 3 units have width
    // 0 and hold nothing.
    const Case cases[] = {
        {"B3", Area(board, 4, 3), 150, 250, Code(66, 3)},
        {"rows from max Y", Area(board, 4, 3, 1), 150, 250, Code(66, 1)},
        {"right edge outside", Area(board, 4, 3), 400, 150, kKept},
        {"left and bottom edges inside", Area(board, 4, 3), 0, 0, Code(65, 1)},
        {"corners the other way", Area({400, 300, 0, 0}, 4, 3), 150, 250, Code(66, 3)},
        {"last of 33-wide columns", Area({0, 0, 100, 30}, 3, 1), 98.5f, 10, Code(67, 1)},
        {"99 to 100 in no column", Area({0, 0, 100, 30}, 3, 1), 99, 10, kKept},
        {"columns from max X", Area(board, 4, 3, 2), 350, 50, Code(65, 1)},
        {"max X edge inside backwards", Area(board, 4, 3, 2), 400, 50, Code(65, 1)},
        {"min X edge outside backwards", Area(board, 4, 3, 2), 0, 50, kKept},
        {"both from max", Area(board, 4, 3, 3), 50, 50, Code(68, 3)},
        {"swap", Area(board, 4, 3, 0, kA, 1, true), 150, 250, Code(67, 2)},
        {"number past 255 carries", Area(board, 4, 3, 0, kA, 255), 150, 250, Code(67, 1)},
        {"letter above 127 is negative", Area(board, 4, 3, 0, 200, 1), 150, 250, Code(201, 3) - 65536},
        {"no columns", Area(board, 0, 3), 150, 250, kKept},
        {"negative rows", Area(board, 4, -2), 150, 250, kKept},
        {"narrower than its columns", Area({0, 0, 3, 300}, 4, 3), 1, 50, kKept},
    };
    for (const Case& c : cases) {
        window->PartsPoints[0].X = c.x;
        window->PartsPoints[0].Y = c.y;
        window->PartsPoints[0].Grid = kKept;
        window->AssignGridCodes(c.area);
        EXPECT_EQ(window->PartsPoints[0].Grid, c.code) << c.what;
    }
    // A later area that holds the pin too overwrites its code.
    window->PartsPoints[0].X = 150;
    window->PartsPoints[0].Y = 250;
    window->AssignGridCodes(Area(board, 4, 3));
    // This single cell spans 100 to 200 by 200 to 300, so it also holds the pin at (150, 250).
    window->AssignGridCodes(Area({100, 200, 200, 300}, 1, 1, 0, 'Z', 9));
    EXPECT_EQ(window->PartsPoints[0].Grid, Code('Z', 9));
}

// The cell of v found by trying every cell: a cell holds its near edge and
// not its far one, in the axis's direction.
int CellByWalk(const IctGrid::Axis& axis, float v) {
    // A count of zero or less never enters the loop, and a cell size of 0 makes near equal far, so
    // both end in -1.
    for (int i = 0; i < axis.count; ++i) {
        const double near = static_cast<double>(axis.start + i * axis.size);
        const double far = static_cast<double>(axis.start + (i + 1) * axis.size);
        if (axis.backward ? far < v && v <= near : near <= v && v < far) return i;
    }
    return -1;
}

TEST(IctGridCells, ArithmeticAndNetMapEqualTheWalks) {
    // The fixed seed makes every run test the same areas, so a failure can be repeated.
    std::mt19937 random(55);
    std::uniform_int_distribution<int> corner(-2000, 2000), count(-1, 40), pick(0, 3);
    for (int area = 0; area < 2000; ++area) {
        int a = corner(random), b = corner(random);
        const int n = count(random);
        const bool backward = pick(random) == 0;
        // Puts the corners in the order the chosen direction needs. Equal corners cannot be
        // forward, which is why the axis takes its direction from a >= b and not from the flag.
        if (backward == (a < b)) std::swap(a, b);
        // The count may be 0 or -1, so the division is guarded. It truncates toward zero, which
        // leaves a strip at the far end that belongs to no cell.
        const IctGrid::Axis axis{a, n > 0 ? (static_cast<std::int64_t>(b) - a) / n : 0, n, a >= b};
        std::vector<float> values = {static_cast<float>(a), static_cast<float>(b)};
        for (int i = 0; i <= n; ++i) {
            const float edge = static_cast<float>(a + i * axis.size);
            // Values on an edge and at the nearest floats to either side of it are where a
            // division could round into the wrong cell.
            values.insert(values.end(), {edge, edge - 0.5f, edge + 0.5f, std::nextafter(edge, 1e9f),
                                         std::nextafter(edge, -1e9f)});
        }
        for (int i = 0; i < 20; ++i) values.push_back(static_cast<float>(corner(random)) + 0.25f * pick(random));
        for (float v : values)
            ASSERT_EQ(IctGrid::CellOf(axis, v), CellByWalk(axis, v)) << a << " " << b << " " << n << " " << v;
    }

    std::vector<POINT_DATA> aps;
    std::uniform_int_distribution<int> net(0, 50), state(0, 5);
    for (int i = 0; i < 3000; ++i) {
        POINT_DATA p = ApsPoint({.chnb = i + 1, .net = net(random)});
        // About one point in six is deleted, and with 51 nets for 3000 points each net has many
        // candidates, so taking the last live one matters.
        p.State = static_cast<std::int16_t>(state(random) == 0 ? PointStateDeleted : 0);
        aps.push_back(p);
    }
    const IctGrid::NetChannels map = IctGrid::LastChannelOfNets(aps.data(), static_cast<int>(aps.size()));
    // Net 51 is beyond those drawn, so it checks a net without points. Channels start at 1, which
    // leaves -1 free to mean none on both sides.
    for (int n = 0; n <= 51; ++n) {
        std::int32_t walked = -1;
        for (const POINT_DATA& p : aps)
            if (p.Net == n && p.State != PointStateDeleted) walked = p.Chnb;
        const auto found = map.find(n);
        EXPECT_EQ(found == map.end() ? -1 : found->second, walked) << "net " << n;
    }
}

TEST(IctGridCells, CodesAreCutToSixteenBits) {
    // The arguments are first letter, first number, column and row. In the second case 250 + 10 =
    // 260 carries 1 into the letter and leaves 4. In the third 127 * 256 + 256 = 32768 wraps to
    // -32768, and in the last 65536 wraps to 0.
    EXPECT_EQ(IctGrid::GridCode(kA, 1, 2, 3), Code(67, 4));
    EXPECT_EQ(IctGrid::GridCode(kA, 250, 0, 10), Code(66, 4));
    EXPECT_EQ(IctGrid::GridCode(127, 255, 0, 1), -32768);
    EXPECT_EQ(IctGrid::GridCode(255, 255, 0, 1), 0);
}

// The reference APS point (channel 9) stands at (1000, 2000) on the board.
class PartsAdvanceCommand : public PartsAdvance {
protected:
    void SetUp() override {
        PartsAdvance::SetUp();
        // With the reference at (1000, 2000), pin 1 lies at (150, 250) in the file's coordinates
        // and falls in B3 only if the areas are shifted. Pin 2 stands at (150, 250) on the board
        // and falls there only if they are not. Pin 3 is outside either way. Only net 7 is shared
        // by a pin and APS points.
        Open({Flash({.halfX = 50})},
             {ApsPoint({.x = 1000, .y = 2000, .chnb = 9, .net = 3}), ApsPoint({.x = 1, .y = 1, .chnb = 21, .net = 7}),
              ApsPoint({.x = 2, .y = 2, .chnb = 22, .net = 7}), ApsPoint({.x = 5, .y = 5, .chnb = 31, .net = 7})},
             {PartPin({.part = "U1", .pin = "1", .x = 1150, .y = 2250, .net = 7}),
              PartPin({.part = "U1", .pin = "2", .x = 150, .y = 250, .net = 8, .chnb = 4}),
              PartPin({.part = "U1", .pin = "3", .x = 5000, .y = 5000, .net = 0})});
        // This point is the last of net 7, so if deleted points counted, pin 1 would get channel
        // 31 instead of 22.
        window->ApsPoints[3].State = PointStateDeleted;   // deleted by a tool, not saved yet
        // Set after Open, so whatever the command leaves alone can be recognized, and a changed
        // flag can only come from the command.
        for (int i = 0; i < window->PartsCount; ++i) window->PartsPoints[i].Grid = kKept;
        window->PartsChanged = false;
    }
    // One area of 4 x 3 cells, (0, 0) to (400, 300) in the file's coordinates,
    // whose reference corner is (0, 0).
    void WriteOneArea(std::int32_t referenceChnb, const std::string& tail = "") {
        WriteGrid(referenceChnb, {Area({0, 0, 400, 300}, 4, 3)}, {0, 0, 0, 0}, tail);
    }
    std::vector<std::int32_t> Chnbs() const {
        std::vector<std::int32_t> chnbs;
        for (const POINT_DATA& p : PartsNow()) chnbs.push_back(p.Chnb);
        return chnbs;
    }
};

TEST_F(PartsAdvanceCommand, AFoundReferenceShiftsTheAreasOntoTheBoard) {
    WriteOneArea(9, std::string(100, '\x7f'));   // a trailing part of a record is not read
    // A cursor chosen by the test shows that the run puts back the one it found.
    Screen->Cursor = crCross;
    window->PartsAdvance1Click(nullptr);
    // Pins in no area end at 0 rather than kKept, because a readable grid file clears the old
    // codes first.
    EXPECT_EQ(Codes(), (std::vector<std::int32_t>{Code(66, 3), 0, 0}));
    // No APS point has net 8, so pin 2 keeps its channel 4.
    EXPECT_EQ(Chnbs(), (std::vector<std::int32_t>{22, 4, -1}));   // the last live APS point of net 7
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_TRUE(window->PaintBox1->Enabled.get());
    EXPECT_EQ(Screen->Cursor.get(), crCross);
}

TEST_F(PartsAdvanceCommand, AMissingReferenceIsNamedAndTheAreasStayUnshifted) {
    WriteOneArea(77);
    // The box has to be announced before the click, because the command shows it while it runs.
    Script::expectMessageBox(IDOK, "The Point not found !!!\nAPS Data Chnb=77");
    window->PartsAdvance1Click(nullptr);
    // The run goes on after the box with the file's own coordinates, so now pin 2 gets B3 and pin
    // 1 falls outside.
    EXPECT_EQ(Codes(), (std::vector<std::int32_t>{0, Code(66, 3), 0}));
}

TEST_F(PartsAdvanceCommand, OnlyTheReferenceRecordResetsEveryCode) {
    WriteGrid(9, {}, {0, 0, 0, 0});
    // The file exists but has no areas, so the codes are cleared and none is given; a missing file
    // leaves them as they were.
    window->PartsAdvance1Click(nullptr);
    EXPECT_EQ(Codes(), (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(PartsAdvanceCommand, WithoutAFileTheCodesStayAndChannelsStillComeFromNets) {
    Script::expectMessageBox(IDOK, "File not found !!!\n" + GridWindowsPath());
    window->PartsAdvance1Click(nullptr);
    // Codes and channels are separate steps: without a file the first is skipped, while the second
    // still runs and marks the parts as changed.
    EXPECT_EQ(Codes(), (std::vector<std::int32_t>{kKept, kKept, kKept}));
    EXPECT_EQ(Chnbs(), (std::vector<std::int32_t>{22, 4, -1}));
    EXPECT_TRUE(window->PartsChanged);
}

// A socket in the file's place: it is there but cannot be opened.
TEST_F(PartsAdvanceCommand, AFileThatCannotBeOpenedGivesTheFileErrorBox) {
    // Opening a socket's path as a file fails whatever rights the user has, which taking away read
    // permission would not ensure for root.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // A socket address holds only a short path; the strict comparison also leaves room for the
    // closing zero that strcpy writes.
    ASSERT_LT(GridPath().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, GridPath().c_str());
    // Binding creates the entry in the board folder, which works only because no grid file has
    // been written there in this test.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ExpectBox("File Open Error.\n" + GridWindowsPath(), "Error Message");
    window->PartsAdvance1Click(nullptr);
    ::close(fd);
    EXPECT_EQ(Codes(), (std::vector<std::int32_t>{kKept, kKept, kKept}));
    EXPECT_EQ(Chnbs(), (std::vector<std::int32_t>{22, 4, -1}));
}

TEST_F(PartsAdvanceCommand, AClickQueuedBeforeTheRunIsNotActedOn) {
    WriteOneArea(9);
    int clicks = 0;
    window->PaintBox1->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
    // The click is already waiting when the command starts. It must be dropped, not delayed, so
    // messages are processed twice afterwards before the count is checked.
    Script::postClick(window->PaintBox1, 20, 20);
    window->PartsAdvance1Click(nullptr);
    Application->ProcessMessages();
    Application->ProcessMessages();
    EXPECT_EQ(clicks, 0);
    // Without this second click a count of 0 would prove little: it shows that the handler works
    // and that the paint box takes input again after the run.
    Script::postClick(window->PaintBox1, 20, 20);   // later clicks arrive
    Application->ProcessMessages();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
