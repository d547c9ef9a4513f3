// The add-point tool: the copper a new point snaps to, the points already at
// the click, and storing into a point set that grows when it is full.
#include "tests/station/support/BoardWindowFixture.h"

#include "records/RecordBlocks.h"
#include "station/view/AddPoint.h"
#include "station/view/AddPointSearch.h"

#include <cstring>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

// Clears before setting the place, because a local record starts with undefined fields.
POINT_DATA NewRecord(float x, float y) {
    POINT_DATA r;
    ClearPointRecord(r);
    r.X = x;
    r.Y = y;
    return r;
}

TEST(AddPointSearch, NewPointDefaults) {
    POINT_DATA r;
    // State and PartsId are filled first, so the checks below show that clearing resets them.
    r.State = 3;
    std::strcpy(r.PartsId, "U1.1");
    ClearPointRecord(r);
    EXPECT_EQ(r.Chnb, -1);
    EXPECT_EQ(r.Net, -1);
    EXPECT_EQ(r.PadHalfWidth, 5);
    EXPECT_EQ(r.PadHalfHeight, 5);
    EXPECT_EQ(r.State, 0);
    EXPECT_STREQ(r.PartsId, "");
}

TEST(AddPointSearch, HighestChannelLeavesDeletedPointsOut) {
    std::vector<POINT_DATA> points = {ApsPoint({.chnb = 4}), ApsPoint({.chnb = 9}), ApsPoint({.chnb = 2})};
    points[1].State = PointStateDeleted;
    // Channel 9 is the highest but its point is deleted, so 4 is the answer. An empty set, or one
    // with deleted points only, gives -1.
    EXPECT_EQ(MaxChannelNumber(3, points.data()), 4);
    EXPECT_EQ(MaxChannelNumber(0, nullptr), -1);
    points[0].State = points[2].State = PointStateDeleted;
    EXPECT_EQ(MaxChannelNumber(3, points.data()), -1);
}

// The top image of the tests, searched from the last record down.
std::vector<IMAGE_OBJ_DATA> TopImage() {
    // The order matters. Records 0 and 1 lie on the same spot, as do 5 and 6, and the higher index
    // is tried first, so the round pad is met before the square one and the pad without a net
    // before the one with net 6.
    std::vector<IMAGE_OBJ_DATA> r;
    r.push_back(Flash({.x = 100, .y = 100, .halfX = 20, .shape = ShapeRectangle, .net = 1}));         // 0
    r.push_back(Flash({.x = 100, .y = 100, .halfX = 20, .shape = ShapeRound, .net = 2}));             // 1
    // Turned by 90 degrees, this pad reaches 10 to each side in x and 30 in y.
    r.push_back(Flash({.x = 300, .y = 100, .halfX = 30, .halfY = 10, .shape = ShapeRotatedRectangle,
                       .net = 3, .rotation = 90}));                                                 // 2
    r.push_back(Line({.from = {0, 500}, .to = {400, 500}, .halfWidth = 30, .net = 4}));               // 3
    r.push_back(Line({.from = {0, 600}, .to = {400, 600}, .halfWidth = 1, .net = 5}));                // 4
    r.push_back(Flash({.x = 500, .y = 100, .halfX = 20, .shape = ShapeRectangle, .net = 6}));         // 5
    r.push_back(Flash({.x = 500, .y = 100, .halfX = 20, .shape = ShapeRectangle, .net = 0}));         // 6
    IMAGE_OBJ_DATA clear = Flash({.x = 700, .y = 100, .halfX = 20, .shape = ShapeRectangle, .net = 7});
    clear.Polarity = ImageClear;
    r.push_back(clear);                                                                              // 7
    return r;
}

TEST(AddPointSearch, SnapsToPadsAndTakesTracesWhereClicked) {
    const auto image = TopImage();
    // px and py are where the point ends up: the centre for a pad, the click itself for a trace.
    // halfW and halfH are the size it takes over. In rows that find nothing only the net is
    // checked.
    const struct {
        const char* what;
        float x, y;
        bool withNetOnly;
        bool found;
        int net;
        float px, py;
        int halfW, halfH;
        // The click at 117, 117 is 17 off in both directions: 289 + 289 = 578 is more than 20
        // squared, so the round pad is missed and the square one below it is hit. At 305, 125 the
        // offset of 5 and 25 becomes 25 and 5 in the turned pad's frame, within 30 and 10. The
        // traces show that the half width is not taken over as it is: 30 becomes 10, and 1 becomes
        // 2.
        int shape;
    } cases[] = {
        {"round pad", 105, 95, false, true, 2, 100, 100, 20, 20, ShapeRound},
        {"corner of the round pad's square goes on to the next pad", 117, 117, false, true, 1, 100, 100, 20, 20,
         ShapeRectangle},
        {"rotated pad, turned into its frame", 305, 125, false, true, 3, 300, 100, 30, 10, ShapeRotatedRectangle},
        {"outside the rotated pad", 325, 100, false, false, 0, 325, 100, 5, 5, 0},
        {"wide trace", 200, 520, false, true, 4, 200, 520, 10, 10, 0},
        {"thin trace", 200, 600.5f, false, true, 5, 200, 600.5f, 2, 2, 0},
        {"pad without a net taken", 500, 100, false, true, 0, 500, 100, 20, 20, ShapeRectangle},
        {"pad without a net skipped", 500, 100, true, true, 6, 500, 100, 20, 20, ShapeRectangle},
        {"clear pad skipped", 700, 100, false, false, 0, 700, 100, 5, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        POINT_DATA r = NewRecord(c.x, c.y);
        EXPECT_EQ(FindCopperAt(image.data(), int(image.size()), c.x, c.y, c.withNetOnly, r), c.found);
        if (!c.found) {
            // A miss must leave the net at -1, the value ClearPointRecord gave it.
            EXPECT_EQ(r.Net, -1);
            continue;
        }
        EXPECT_EQ(r.Net, c.net);
        EXPECT_EQ(r.X, c.px);
        EXPECT_EQ(r.Y, c.py);
        EXPECT_EQ(r.PadHalfWidth, c.halfW);
        EXPECT_EQ(r.PadHalfHeight, c.halfH);
        EXPECT_EQ(r.Shape, c.shape);
        EXPECT_EQ(r.Rotation, c.shape == ShapeRotatedRectangle ? 90 : 0);
    }
}

TEST(AddPointSearch, KeepsAPadNetAboveSixteenBits) {
    // Held in a signed 16-bit field, 40000 would come back as -25536.
    const std::vector<IMAGE_OBJ_DATA> image = {Flash({.x = 10, .y = 10, .halfX = 5, .net = 40000})};
    POINT_DATA r = NewRecord(10, 10);
    ASSERT_TRUE(FindCopperAt(image.data(), 1, 10, 10, false, r));
    EXPECT_EQ(r.Net, 40000);
}

using AddPointWindow = BoardWindowTest;

// Hands the window a copy of `points` as its set `which`.
void GiveSet(TForm2* window, PointSets which, const std::vector<POINT_DATA>& points, int capacity) {
    // capacity must be at least the number of points, or the copy would run past the block.
    auto* block = AllocateRecordBlock<POINT_DATA>(capacity);
    std::copy(points.begin(), points.end(), block);
    // The slots after the given points are marked deleted, so they count as free and not as
    // points.
    for (int i = int(points.size()); i < capacity; ++i) {
        ClearPointRecord(block[i]);
        block[i].State = PointStateDeleted;
        block[i].X = block[i].Y = 0;
    }
    if (which == PointSets::Aps) {
        // The old set is released before its pointers are overwritten; afterwards the window would
        // no longer know the block. The pointer and the handle must then both name the new one.
        window->FreeApsData();
        window->ApsPoints = block;
        window->ApsPointsHandle = block;
        window->ApsCount = int(points.size());
        window->ApsCapacity = capacity;
        // The header is worked out from the same points, so that its count and ranges match the
        // set before a test adds to it.
        window->ApsHeader = PointFileHeaderFor(points);
    } else {
        window->FreePartsData();
        window->PartsPoints = block;
        window->PartsPointsHandle = block;
        window->PartsCount = int(points.size());
        window->PartsCapacity = capacity;
        window->PartsHeader = PointFileHeaderFor(points);
    }
}

TEST_F(AddPointWindow, ExistingPointsLendChannelPartsIdAndContents) {
    OpenWindow("EXIST", Board{});
    // Deleted, but still carrying channel 8: the search lends that channel to a new point on the
    // same spot without reporting a point as existing.
    POINT_DATA deleted = ApsPoint({.x = 50, .y = 50, .chnb = 8});
    deleted.State = PointStateDeleted;
    // apsExists and partsExists are the flags the search returns; chnb and partsId are what it
    // writes into the new record. With points in both sets the channel comes from the APS point
    // (7, not the pin's 3) and the parts id from the pin, joined as R1.2.
    const struct {
        const char* what;
        std::vector<POINT_DATA> aps, parts;
        float clickX;
        bool apsExists, partsExists;
        int chnb;
        const char* partsId;
    } cases[] = {
        {"nothing there", {}, {}, 50, false, false, -1, ""},
        {"an APS point", {ApsPoint({.x = 50, .y = 50, .chnb = 7})}, {}, 50, true, false, 7, ""},
        {"a deleted APS point offers its channel", {deleted}, {}, 50, false, false, 8, ""},
        {"a pin", {}, {PartPin({.part = "R1", .pin = "2", .x = 52, .y = 50, .contents = "10K", .chnb = 3})}, 50,
         false, true, 3, "R1.2"},
        {"both, the APS channel kept",
         {ApsPoint({.x = 50, .y = 50, .chnb = 7})},
         {PartPin({.part = "R1", .pin = "2", .x = 52, .y = 50, .chnb = 3})},
         50, true, true, 7, "R1.2"},
        {"the other side", {ApsPoint({.x = 50, .y = 50, .chnb = 7, .side = PointSideBottom})}, {}, 50, false, false,
         -1, ""},
        // 10 to the right lies within the half width 20 but beyond the half height 4.
        {"beyond the round pad's cross",
         {ApsPoint({.x = 50, .y = 50, .chnb = 7, .padHalfWidth = 20, .padHalfHeight = 4})}, {}, 60, false, false,
         -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One slot more than there are points, so that an empty set still gets a block.
        GiveSet(window, PointSets::Aps, c.aps, int(c.aps.size()) + 1);
        GiveSet(window, PointSets::Parts, c.parts, int(c.parts.size()) + 1);
        POINT_DATA r = NewRecord(50, 50);
        // Points are matched by side as well as by place, so the row with a bottom point finds
        // nothing.
        r.Side = PointSideTop;
        const ExistingPoints found = FindExistingPoints(window, c.clickX, 50, r);
        EXPECT_EQ(found.aps, c.apsExists);
        EXPECT_EQ(found.parts, c.partsExists);
        EXPECT_EQ(r.Chnb, c.chnb);
        EXPECT_STREQ(r.PartsId, c.partsId);
    }
}

TEST_F(AddPointWindow, ReusesADeletedSlotNearbyElseTheFirstFreeOne) {
    OpenWindow("REUSE", Board{});
    // Slot 1 is deleted at 100, 100 and slots 2 and 3 have not been used, so the two adds below
    // can tell a reused slot from a free one.
    std::vector<POINT_DATA> points = {ApsPoint({.x = 10, .y = 10, .chnb = 0}), ApsPoint({.x = 100, .y = 100, .chnb = 1})};
    points[1].State = PointStateDeleted;
    GiveSet(window, PointSets::Aps, points, 4);
    // Cleared so that the flag seen below can only come from the add.
    window->ApsChanged = false;

    // One unit off the deleted point in x and y, near enough to take its slot: the record goes
    // into slot 1 and the count stays 2.
    POINT_DATA near = NewRecord(101, 99);
    near.Chnb = 1;
    ASSERT_TRUE(AddPointRecord(window, PointSets::Aps, near));
    EXPECT_EQ(window->ApsCount, 2);
    EXPECT_EQ(window->ApsPoints[1].X, 101);
    EXPECT_TRUE(window->ApsChanged);

    // No deleted point of the set lies near, so this goes to slot 2, the first after the points in
    // use, and the count rises to 3 within the same capacity.
    POINT_DATA far = NewRecord(300, 400);
    far.Chnb = 12;
    far.Side = PointSideBottom;
    ASSERT_TRUE(AddPointRecord(window, PointSets::Aps, far));
    EXPECT_EQ(window->ApsCount, 3);
    EXPECT_EQ(window->ApsCapacity, 4);
    EXPECT_EQ(window->ApsPoints[2].X, 300);
    // The header is widened by the add: the maxima move to the new point while MinX stays at 10.
    // Channels are tracked by side, so 12 becomes both the lowest and the highest at the bottom
    // and the top keeps its 1.
    const POINT_FILE_HEADER& h = window->ApsHeader;
    EXPECT_EQ(h.MaxX, 300);
    EXPECT_EQ(h.MaxY, 400);
    EXPECT_EQ(h.MinX, 10);
    EXPECT_EQ(h.LowestChnb[PointSideBottom], 12);
    EXPECT_EQ(h.HighestChnb[PointSideBottom], 12);
    EXPECT_EQ(h.HighestChnb[PointSideTop], 1);
    EXPECT_EQ(h.Count, 3);
}

TEST_F(AddPointWindow, AFullSetGrowsBy200AndTheNext199FitWithout) {
    OpenWindow("GROW", Board{});
    // One point in a set with room for one, so the next add has to grow it.
    GiveSet(window, PointSets::Parts, {PartPin({.part = "U1", .pin = "1", .x = 5, .y = 5})}, 1);
    ASSERT_TRUE(AddPointRecord(window, PointSets::Parts, NewRecord(20, 20)));
    EXPECT_EQ(window->PartsCapacity, 1 + kPointSetGrowth);
    EXPECT_EQ(window->PartsCount, 2);
    // The record from before the growth must have been carried into the larger block.
    EXPECT_STREQ(window->PartsPoints[0].PartsId, "U1.1");
    const POINT_DATA* block = window->PartsPoints;
    // With the add that caused the growth these make 200 new points, which fills the set to 201.
    // They lie 3 apart along x.
    for (int i = 1; i < kPointSetGrowth; ++i)
        ASSERT_TRUE(AddPointRecord(window, PointSets::Parts, NewRecord(20 + 3 * i, 20)));
    // An unchanged address shows that none of those adds allocated again.
    EXPECT_EQ(window->PartsPoints, block);
    EXPECT_EQ(window->PartsCount, 1 + kPointSetGrowth);
    EXPECT_EQ(window->PartsHeader.Count, 1 + kPointSetGrowth);
    // The set is full once more, so this add grows it by the same step, from 201 to 401 slots.
    ASSERT_TRUE(AddPointRecord(window, PointSets::Parts, NewRecord(2000, 20)));
    EXPECT_EQ(window->PartsCapacity, 1 + 2 * kPointSetGrowth);
}

TEST_F(AddPointWindow, AFailedGrowthKeepsTheSetAndTellsTheOperator) {
    OpenWindow("NOMEM", Board{});
    // The set is full, which forces the add to allocate. It has to be handed over before the
    // refusal is switched on, as GiveSet allocates too.
    GiveSet(window, PointSets::Aps, {ApsPoint({.x = 5, .y = 5, .chnb = 0})}, 1);
    window->ApsChanged = false;
    const POINT_DATA* block = window->ApsPoints;
    // While this hook returns true, record blocks are refused. It is global, so it is taken away
    // right after the one call and before the checks, or later tests would fail to allocate.
    RecordBlockRefused = [](std::int64_t) { return true; };
    // Announced beforehand, because the message box comes up inside the call.
    ExpectBox("Work APS Buffer Allocation...", "Memory Edrror");
    const bool stored = AddPointRecord(window, PointSets::Aps, NewRecord(20, 20));
    RecordBlockRefused = nullptr;
    EXPECT_FALSE(stored);
    // The old block must still be the window's own, with count, capacity and content as before: it
    // may only be given up once a larger one exists.
    EXPECT_EQ(window->ApsPoints, block);
    EXPECT_EQ(window->ApsCount, 1);
    EXPECT_EQ(window->ApsCapacity, 1);
    EXPECT_EQ(window->ApsPoints[0].X, 5);
    EXPECT_FALSE(window->ApsChanged);
}

}  // namespace
