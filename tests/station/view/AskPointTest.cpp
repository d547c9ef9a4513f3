// Ask Point's hit tests and texts: the point under a position, the cursor
// text by key-in mode, the image search at a click, a region and a hover,
// and where Point Info opens beside the gesture.
#include "station/repair/KeyInForm.h"
#include "station/common/LengthUnits.h"
#include "station/view/AskPoint.h"
#include "station/view/GerberSearch.h"
#include "station/view/PointHits.h"
#include "support/BoardFixture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::Polygon;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonVertex;
using BoardRecords::PointShapeFlag;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
using BoardRecords::ShapeRoundedRectangle;

// Runs tables of positions and small hand-made record lists through the view's free functions,
// with no window open: PointAt for pads, PointInfoText for the cursor text, FindGerberElement for
// image records and PointInfoPosition for the dialog's corner. The image tests fill the fixture's
// record list, build a query with ClickAt or Region and give it to Find, or to Sequence, which
// feeds each result's next index into the following search. Record order matters there: for a
// click or a region a later record is found sooner, so the expected nets run backwards through the
// list.
struct HitCase {
    const char* what;
    float x, y;
    int index;
};

// Pad edges count as hits: (110, 90) is exactly 10 off the centre on both axes and still finds
// point 0. A round pad goes by distance, so (209, 109), about 12.7 from its centre, misses
// although it lies in the pad's box, while (307, 107), about 9.9 away, hits.
TEST(PointAt, PadEdgesRoundCornersSidesAndDeletedPoints) {
    std::vector<POINT_DATA> points = {
        ApsPoint({.x = 100, .y = 100, .padHalfWidth = 10, .padHalfHeight = 10, .shape = ShapeRectangle}),
        ApsPoint({.x = 200, .y = 100, .padHalfWidth = 10, .padHalfHeight = 10, .shape = ShapeRound}),
        ApsPoint({.x = 300, .y = 100, .padHalfWidth = 10, .padHalfHeight = 10,
                  .shape = ShapeRound | PointShapeFlag}),   // a power-net pad is still round
        ApsPoint({.x = 400, .y = 100, .side = PointSideBottom, .padHalfWidth = 10, .padHalfHeight = 10,
                  .shape = ShapeRectangle}),
        ApsPoint({.x = 500, .y = 100, .padHalfWidth = 10, .padHalfHeight = 10, .shape = ShapeRectangle}),
        ApsPoint({.x = 500, .y = 100, .padHalfWidth = 10, .padHalfHeight = 10, .shape = ShapeRectangle}),
        ApsPoint({.x = 600, .y = 100, .padHalfWidth = 10, .padHalfHeight = 10, .shape = ShapeRectangle}),
    };
    // Points 4 and 5 have the same place and the same pad, so with 4 deleted the hit at (500, 100)
    // has to be 5.
    points[4].State = PointStateDeleted;
    // The half height becomes 3 while the half width stays 10. (600, 104) is 4 off the centre,
    // which is within the width but not the height, so the row fails if one limit is used for both
    // axes.
    points[6].PadHalfHeight = 3;
    const HitCase cases[] = {
        {"on a rectangle's corner", 110, 90, 0},
        {"just past a rectangle's edge", 110.01f, 100, -1},
        {"a round pad's box corner", 209, 109, -1},
        {"a round pad's edge on its axis", 200, 110, 1},
        {"a flagged round pad's box corner", 309, 109, -1},
        {"a flagged round pad inside its circle", 307, 107, 2},
        {"a pad of the other side", 400, 100, -1},
        {"a deleted point leaves the one below it", 500, 100, 5},
        {"within the half width, beyond the half height", 600, 104, -1},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(PointAt(points.data(), static_cast<int>(points.size()), PointSideTop, c.x, c.y), c.index) << c.what;
    // The same position gave -1 for the top side in the table, so only the side argument makes the
    // difference here.
    EXPECT_EQ(PointAt(points.data(), static_cast<int>(points.size()), ViewedPointSide(0), 400, 100), 3)
        << "the bottom shown";
    // With a count of 0 the array pointer may be null, so the count has to be respected before any
    // point is read.
    EXPECT_EQ(PointAt(nullptr, 0, PointSideTop, 100, 100), -1);
}

// One row for the cursor text. A side of 1 stands for the top and 0 for the bottom; DownUpD is the
// mode run with both, since its text changes with the side.
struct TextCase {
    const char* what;
    int mode;
    int side;     // TForm2::Side
    int unit;
    const char* text;
};

// The same point gives different digits by mode. Universal rounds 123.456 to 123.5, while Real
// Distance cuts it to 123.4 and writes the whole number 100 without decimals. In mm the values are
// 3.1357 and 2.54, cut after two decimals to 3.13 and 2.54. A mode outside the known ones falls
// back to the channel text.
TEST(PointInfoText, ByKeyInModeSideAndUnit) {
    POINT_DATA point = ApsPoint({.chnb = 7});
    point.FixtureX = 123.456f;
    point.FixtureY = 100;
    std::snprintf(point.PartsId, sizeof point.PartsId, "U12.3");
    using namespace KeyInModes;
    const TextCase cases[] = {
        {"Dedicated", Dedicated, 1, LengthUnit::Mils, "Chnb=7"},
        {"Read", Read, 1, LengthUnit::Mils, "Chnb=7"},
        {"Aps Net", ApsNet, 1, LengthUnit::Mils, "Chnb=7"},
        {"Universal rounds to one decimal", Universal, 1, LengthUnit::Mils, "X123.5 Y100.0"},
        {"Real Distance cuts in mils", RealDistance, 1, LengthUnit::Mils, "X123.4 Y100"},
        {"Real Distance cuts in mm", RealDistance, 1, LengthUnit::Mm, "X3.13 Y2.54"},
        {"Panel Distance as Real Distance", PanelDistance, 0, LengthUnit::Mils, "X123.4 Y100"},
        {"Parts ID", PartsId, 1, LengthUnit::Mils, "U12.3"},
        {"DownU/UpD on the top", DownUpD, 1, LengthUnit::Mils, "X123.5 Y100.0"},
        {"DownU/UpD on the bottom", DownUpD, 0, LengthUnit::Mils, "Chnb=7"},
        {"an unknown mode", 9, 1, LengthUnit::Mils, "Chnb=7"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(PointInfoText(point, c.mode, c.side, c.unit), c.text) << c.what;

    // Cutting drops digits rather than rounding down: -0.25 becomes -0.2, not -0.3. A small value
    // such as 0.0015 has to be written out in plain decimals first, or the cut would work on an
    // exponent form.
    point.FixtureX = -0.25f;
    point.FixtureY = 0.0015f;   // never an exponent
    EXPECT_EQ(PointInfoText(point, RealDistance, 1, LengthUnit::Mils), "X-0.2 Y0.0");
}

// ---------------------------------------------------------------------------
// The image search

GerberSearch ClickAt(float x, float y) {
    // A click is a region of no size, with both corners at one position. The next index is where
    // the downward search starts, that record included; 1 << 20 is past the end of these short
    // lists, so the search begins at their last record. The visible limit of 1000 keeps the test
    // elements in view unless a test lowers it.
    GerberSearch s;
    s.minX = s.maxX = x;
    s.minY = s.maxY = y;
    s.next = 1 << 20;
    s.visibleMaxX = s.visibleMaxY = 1000;
    return s;
}

// Starts from a click at the lower corner, so it takes over the same start index and visible
// limits, then widens the rectangle. The flag has to be set as well: it is what tells the search
// to report what the rectangle holds instead of what lies under a position.
GerberSearch Region(float minX, float minY, float maxX, float maxY) {
    GerberSearch s = ClickAt(minX, minY);
    s.maxX = maxX;
    s.maxY = maxY;
    s.region = true;
    return s;
}

void Append(std::vector<IMAGE_OBJ_DATA>& to, const std::vector<IMAGE_OBJ_DATA>& records) {
    to.insert(to.end(), records.begin(), records.end());
}

// Holds the record list that a test fills and the outline object that goes into each search.
// Indices in the results refer to this list, so a test must not insert or remove records between a
// search and the use of its result.
class ImageSearch : public ::testing::Test {
protected:
    // The switches are passed on in another order than the parameters have: lines, objectFile,
    // hover. All three are bool, so a mix-up would still compile.
    GerberFound Find(const GerberSearch& s, bool hover = false, bool lines = true, bool objectFile = false) {
        return FindGerberElement(records.data(), static_cast<int>(records.size()), s, {lines, objectFile, hover},
                                 outline);
    }
    // The nets of the elements a sequence finds, one search after the other.
    std::vector<int> Sequence(GerberSearch s) {
        // Repeats the search until nothing is found, restarting at the index the last result gave.
        // This ends only because each result's next index lies below the element found; an index
        // that did not fall would find the same element again without end. The query is a copy, so
        // the caller's start index stays as it was.
        std::vector<int> nets;
        for (GerberFound f = Find(s); f.Found(); f = Find(s)) {
            nets.push_back(records[static_cast<std::size_t>(f.index)].Net);
            s.next = f.next;
        }
        return nets;
    }

    std::vector<IMAGE_OBJ_DATA> records;
    PolygonOutline outline;
};

// The inner outline takes records 0 to 6, the outer 7 to 13, and the triangle after them does not
// contain the click. A click meets the outer end marker at 13 first and goes on at 6, just below
// the outer start at 7. A hover compares the outlines around the position and takes the inner one,
// although it is lower in the list.
TEST_F(ImageSearch, NestedOutlinesHoverTakesTheSmallerAClickTheFirstFromTheTop) {
    Append(records, Polygon({.vertices = {{50, 50}, {70, 50}, {70, 70}, {50, 70}}, .net = 21}));
    Append(records, Polygon({.vertices = {{20, 20}, {100, 20}, {100, 100}, {20, 100}}, .net = 22}));
    Append(records, Polygon({.vertices = {{150, 150}, {170, 150}, {170, 170}}, .net = 23}));   // elsewhere
    // 7 records each: the start, 4 vertices, the first again, the end.
    const int innerEnd = 6;
    const int outerEnd = 13;
    ASSERT_EQ(records[outerEnd].Kind, ImageKindPolygonEnd);

    const GerberFound hover = Find(ClickAt(60, 60), true);
    EXPECT_EQ(hover.index, innerEnd) << "the marker met first";
    EXPECT_EQ(hover.next, -1) << "below the outline's other marker";

    const GerberFound click = Find(ClickAt(60, 60));
    EXPECT_EQ(click.index, outerEnd);
    EXPECT_EQ(click.next, innerEnd);
    EXPECT_EQ(Sequence(ClickAt(60, 60)), (std::vector<int>{22, 21}));
    // Outside the inner outline only the outer one is there, for a hover too.
    EXPECT_EQ(Find(ClickAt(30, 90), true).index, outerEnd);
}

// At (40, 60) the outer outline contains the position and is above the flash in the list, yet the
// hover gives the flash. At (60, 60) the flash is 20 away, so the choice falls back to the smaller
// outline, net 21.
TEST_F(ImageSearch, AHoverTakesAFlashOrLineBeforeAnyOutline) {
    Append(records, Polygon({.vertices = {{50, 50}, {70, 50}, {70, 70}, {50, 70}}, .net = 21}));
    records.push_back(Flash({.x = 40, .y = 60, .halfX = 5, .net = 30}));
    Append(records, Polygon({.vertices = {{20, 20}, {100, 20}, {100, 100}, {20, 100}}, .net = 22}));
    EXPECT_EQ(records[static_cast<std::size_t>(Find(ClickAt(40, 60), true).index)].Net, 30);
    EXPECT_EQ(records[static_cast<std::size_t>(Find(ClickAt(60, 60), true).index)].Net, 21);
}

TEST_F(ImageSearch, AListThatStartsWithVerticesEndsItsOutlineAtTheFirstRecord) {
    // The opening marker is missing: the walk down from the end marker stops
    // at record 0 and never reads before it (the records start the vector's
    // memory, so such a read is caught).
    records = Polygon({.vertices = {{150, 30}, {170, 30}, {170, 50}, {150, 50}}, .net = 41});
    // The first vertex is stored again before the end marker, so the five records left still name
    // all four corners. That is why (160, 40) counts as inside and (180, 40) as outside, with the
    // end marker at index 4 and nothing left to search below it.
    records.erase(records.begin(), records.begin() + 2);   // the start and the first vertex
    ASSERT_EQ(records.size(), 5u);
    ASSERT_EQ(records.front().Kind, ImageKindPolygonVertex);

    const GerberFound f = Find(ClickAt(160, 40));
    EXPECT_EQ(f.index, 4);
    EXPECT_EQ(f.next, -1);
    EXPECT_TRUE(Find(Region(140, 20, 190, 60)).Found());
    EXPECT_FALSE(Find(ClickAt(180, 40)).Found());
}

TEST_F(ImageSearch, StackedFlashesALineAndARotatedPadAtOneClick) {
    records.push_back(Line({.from = {0, 100}, .to = {200, 100}, .halfWidth = 3, .net = 1}));
    // Turned by 90 degrees, the half sizes 10 and 2 change places: (100, 109) is within the 10
    // upwards, but (103, 100) is beyond the 2 across.
    records.push_back(Flash({.x = 100, .y = 100, .halfX = 10, .halfY = 2, .shape = ShapeRotatedRectangle,
                             .net = 2, .rotation = 90}));
    records.push_back(Flash({.x = 100, .y = 100, .halfX = 8, .net = 3}));
    records.push_back(Flash({.x = 100, .y = 100, .halfX = 6, .net = 4}));
    EXPECT_EQ(Sequence(ClickAt(100, 100)), (std::vector<int>{4, 3, 2, 1}));
    // The turned pad reaches 10 up and 2 across; the line within its half
    // width plus 4; flash tests are strict.
    EXPECT_EQ(Sequence(ClickAt(100, 109)), (std::vector<int>{2}));
    // From here the rows step outwards. At (106, 100) the flash of half width 6 drops out because
    // a distance equal to its size is no hit. The line differs: its limit of 3 + 4 = 7 is
    // included, so y = 107 hits and 107.5 does not.
    EXPECT_EQ(Sequence(ClickAt(103, 100)), (std::vector<int>{4, 3, 1}));
    EXPECT_EQ(Sequence(ClickAt(106, 100)), (std::vector<int>{3, 1}));
    EXPECT_EQ(Sequence(ClickAt(50, 107)), (std::vector<int>{1}));
    EXPECT_EQ(Sequence(ClickAt(50, 107.5f)), (std::vector<int>{}));
    // Lines only while they are shown.
    EXPECT_FALSE(Find(ClickAt(50, 100), false, false).Found());
}

TEST_F(ImageSearch, TheVisibleWindowAndObjectFileRoundedRectangles) {
    records.push_back(Flash({.x = 100, .y = 100, .halfX = 8, .net = 1}));
    records.push_back(Flash({.x = 100, .y = 100, .halfX = 8, .shape = ShapeRoundedRectangle, .net = 2}));
    records.push_back(Line({.from = {300, 100}, .to = {95, 100}, .halfWidth = 3, .net = 3}));
    records.push_back(Line({.from = {300, 100}, .to = {250, 100}, .halfWidth = 3, .net = 4}));
    EXPECT_EQ(Sequence(ClickAt(100, 100)), (std::vector<int>{3, 2, 1}));
    GerberSearch below = ClickAt(100, 100);
    // The search starts at record 1, the rounded rectangle itself. With the object-file switch set
    // it is passed over and the flash at index 0 is found.
    below.next = 1;
    EXPECT_EQ(Find(below, false, true, true).index, 0) << "an object-file board leaves out shape 6";

    GerberSearch s = ClickAt(100, 100);
    // A flash is judged by its centre and a line by its ends: the centres at x = 100 are beyond
    // 99, but the long line has an end at 95 and stays. With the limit at 200 the short line, 250
    // to 300, is left out although the click is right on it.
    s.visibleMaxX = 99;   // the flashes' centres are outside, one end of the line is in
    EXPECT_EQ(Sequence(s), (std::vector<int>{3}));
    s = ClickAt(280, 100);
    s.visibleMaxX = 200;  // neither end of the short line is in
    EXPECT_EQ(Sequence(s), (std::vector<int>{3}));
}

// A line counts as soon as it crosses the region, even with both ends outside: net 3 is at about y
// = 39 where x is 140. An outline has to lie inside completely, so net 7 is left out for its one
// vertex at x = 130.
TEST_F(ImageSearch, ARegionReportsWhatLiesInsideOrCrossesIt) {
    records.push_back(Flash({.x = 100, .y = 100, .halfX = 30, .net = 1}));         // big, centre outside
    records.push_back(Flash({.x = 150, .y = 40, .halfX = 2, .net = 2}));           // centre inside
    records.push_back(Line({.from = {0, 30}, .to = {300, 50}, .net = 3}));         // crosses, ends outside
    records.push_back(Line({.from = {165, 55}, .to = {300, 300}, .net = 4}));      // one end inside
    records.push_back(Line({.from = {0, 0}, .to = {300, 0}, .net = 5}));           // below
    Append(records, Polygon({.vertices = {{145, 25}, {155, 25}, {155, 35}}, .net = 6}));   // inside
    Append(records, Polygon({.vertices = {{130, 25}, {155, 25}, {155, 35}}, .net = 7}));   // sticks out
    EXPECT_EQ(Sequence(Region(140, 20, 190, 60)), (std::vector<int>{6, 4, 3, 2}));
}

// ---------------------------------------------------------------------------
// Where Point Info opens

struct PlaceCase {
    const char* what;
    TRect bounds;
    TPoint at;
};

// The dialog keeps a gap of 10 from the gesture, hence 610 + 10 = 620 and 605 + 10 = 615 for the
// first place. Each row's window is cut so that the earlier places stick out: with a bottom of
// 700, 615 + 150 = 765 is too low, so the dialog ends level with the gesture at 605 and starts at
// 455. In the last row the centred corner would be (-150.5, -24.5), and both halves are cut toward
// zero.
TEST(PointInfoPosition, TheFirstOfEightPlacesInsideTheMainWindowElseCentred) {
    // The gesture covers screen 600..610 x 600..605; the dialog is 200 x 150.
    const TRect gesture(100, 100, 110, 105);
    const TPoint origin(500, 500);
    const PlaceCase cases[] = {
        {"right of and below", {0, 0, 2000, 2000}, {620, 615}},
        {"right of, ending at the bottom", {0, 0, 2000, 700}, {620, 455}},
        {"below, ending at the right", {0, 0, 700, 2000}, {410, 615}},
        {"above, right of it", {0, 0, 2000, 600}, {620, 440}},
        {"right of it from its top", {0, 500, 2000, 760}, {620, 600}},
        {"above, ending at the right", {0, 0, 700, 600}, {410, 440}},
        {"left of it, below", {0, 0, 600, 2000}, {390, 615}},
        {"below it from its left", {595, 0, 810, 2000}, {600, 615}},
        {"nowhere: centred", {0, 0, 300, 300}, {50, 75}},
        {"centred in a window narrower than the dialog", {-101, 0, 0, 101}, {-150, -24}},
    };
    for (const PlaceCase& c : cases) EXPECT_EQ(PointInfoPosition(gesture, 200, 150, origin, c.bounds), c.at) << c.what;
}

}  // namespace
