// LM-OBJ image records: the records of pads and lines in both passes, with
// polygons, the layer polarity, the area rule and the highest net.
#include "converter/LayerSlots.h"
#include "converter/LmObjImage.h"
#include "converter/job/Converters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;

// In square mils, compared with a flash's width times height: 400 x 400 = 160000 stays a flash,
// while 450 x 450 = 202500 goes over and becomes a line.
constexpr float kBoxThreshold = 200000.0f;
// Low enough that a 60 mil round flash, 60 x 60 = 3600, already counts as too large.
constexpr float kSmallThreshold = 3000.0f;
constexpr int kPositive = 1;
constexpr int kNegative = -1;

// The aperture tables and HighestNet are globals shared by the tests, so each test starts from
// fresh tables and a highest net of 0, and leaves nothing behind for the next.
class LmObjImageTest : public ::testing::Test {
protected:
    // The reset comes before the allocation, and the table test also calls this between its rows,
    // so it has to work on tables that are already filled.
    void SetUp() override {
        ResetLmObjState();
        AllocateLmObjTables();
        HighestNet = 0;
    }
    void TearDown() override {
        ResetLmObjState();
        HighestNet = 0;
    }
};

// The fields a record carries; the constant ones are checked apart.
struct Rec {
    // The half sizes are whole mils with the fraction cut: a width of 1270 units is 5 mils, and
    // its half of 2.5 is stored as 2.
    int kind, shape, polarity, halfW, halfH;
    float x, y, x2, y2;
    // Coordinates are compared exactly, without a tolerance. That works because the expected
    // positions are whole mils, which a float of this size holds exactly.
    bool operator==(const Rec&) const = default;
};

// Lets a failed comparison print the records field by field.
std::ostream& operator<<(std::ostream& os, const Rec& r) {
    return os << "{" << r.kind << ", " << r.shape << ", " << r.polarity << ", " << r.halfW << ", " << r.halfH << ", "
              << r.x << ", " << r.y << ", " << r.x2 << ", " << r.y2 << "}";
}

// A flash or polygon record: its second point is its point.
Rec At(int kind, int shape, int polarity, int half, float x, float y) { return {kind, shape, polarity, half, half, x, y, x, y}; }

// Both vectors are filled in step and in the order the records are emitted, so comparing `records`
// also checks their order; `raw` keeps the fields Rec leaves out, such as net, flags and rotation.
struct Built {
    std::vector<Rec> records;
    std::vector<IMAGE_OBJ_DATA> raw;
};

Built Build(const QZL_TMPOBJ_DATA& item, int pass, int layerPolarity = kPositive, float threshold = kBoxThreshold,
            bool selectMode = false) {
    Built out;
    BuildItemRecords(item, pass, layerPolarity, threshold, selectMode, [&out](const IMAGE_OBJ_DATA& r) {
        out.raw.push_back(r);
        out.records.push_back({r.Kind, r.Shape, r.Polarity, r.SizeX, r.SizeY, r.X, r.Y, r.X2, r.Y2});
    });
    return out;
}

// The second number of the record is the D-code that an item refers to. An ASSERT leaves only this
// helper, so after a rejected record the test goes on and fails again at its record checks.
void Define(const std::string& dcodeRecord) { ASSERT_NE(ParseDcodeRecord(dcodeRecord), -1) << dcodeRecord; }

// Pads at (2540000, 1270000), that is (10000, 5000) mils.
QZL_TMPOBJ_DATA PadItem(int dcode, int net = 7) { return {kLmObjPad, dcode, 2540000, 1270000, 0, 0, net}; }
// Lines from (0, 0) to (254000, 0), that is 1000 mils along X.
QZL_TMPOBJ_DATA LineItem(int dcode, int net = 7) { return {kLmObjLine, dcode, 0, 0, 254000, 0, net}; }

// Sizes arrive in 254ths of a mil, so the 25400 of this circle is 100 mils and is stored as a half
// size of 50. Without a polygon in the aperture the box pass has nothing to write.
TEST_F(LmObjImageTest, ARoundPadIsOneFlashWrittenInFull) {
    Define("6 12 0 0 \"C0,0,25400,25400\"");
    EXPECT_TRUE(Build(PadItem(12), kLmObjBoxPass).raw.empty());
    const Built built = Build(PadItem(12, 42), kLmObjMainPass);
    ASSERT_EQ(built.raw.size(), 1u);
    const IMAGE_OBJ_DATA& r = built.raw[0];
    EXPECT_EQ(r.Kind, 11);
    EXPECT_EQ(r.Shape, 2);
    EXPECT_EQ(r.Polarity, 1);
    EXPECT_EQ(r.SizeX, 50);
    EXPECT_EQ(r.SizeY, 50);
    EXPECT_EQ(r.Rotation, 0);
    EXPECT_EQ(r.ShapeParam, 0);
    EXPECT_EQ(r.Flags, 1);
    EXPECT_EQ(r.Reserved15, 0);
    EXPECT_EQ(r.X, 10000.0f);
    EXPECT_EQ(r.Y, 5000.0f);
    EXPECT_EQ(r.X2, 10000.0f);
    EXPECT_EQ(r.Y2, 5000.0f);
    EXPECT_EQ(r.Net, 42);
    EXPECT_EQ(r.Reserved36, 0);
}

// Each row defines its D-codes, then builds one item in both passes. A polygon with N vertices
// gives N + 4 records in the main pass: the clear box, the start, the N vertices, the first vertex
// again and the end. The four-vertex row therefore lists eight.
TEST_F(LmObjImageTest, RecordsOfBothPasses) {
    struct Case {
        const char* what;
        std::vector<std::string> dcodes;
        QZL_TMPOBJ_DATA item;
        // Stays empty unless the item is a pad whose aperture holds a polygon.
        std::vector<Rec> boxPass;
        std::vector<Rec> mainPass;
    };
    const float px = 10000, py = 5000;
    // Worked example for the area rule: the first stroke is 1000 x 300 mils, and 300000 is over
    // the threshold. The line takes the shorter side as its width, half 150, and its ends are
    // pulled in by that half, from 500 to 350 on either side of the centre, so the round ends
    // still reach the old extent. A square leaves no length, hence the line whose two ends
    // coincide.
    const Case cases[] = {
        {"a stroke too large to fill becomes a line along its longer side",
         {"6 1 0 0 \"L-127000,0,127000,0,76200\""},
         PadItem(1),
         {},
         {{9, 5, 1, 150, 150, px - 350, py, px + 350, py}}},
        {"a 4-vertex polygon",
         {"6 1 0 0 \"P0,0,25400,0,25400,25400,0,25400\""},
         PadItem(1),
         {At(11, 6, 1, 50, px + 50, py + 50)},
         {At(11, 6, -1, 50, px + 50, py + 50), At(18, 2, 1, 5, px, py), At(17, 2, 1, 5, px, py),
          At(17, 2, 1, 5, px + 100, py), At(17, 2, 1, 5, px + 100, py + 100), At(17, 2, 1, 5, px, py + 100),
          At(17, 2, 1, 5, px, py), At(19, 2, 1, 5, px, py)}},
        {"a polygon then a round primitive, whose flash comes in both passes with the polygon's polarity",
         {"6 1 0 0 \"p0,0,5080,0,0,2540 C2540,0,2540,2540\""},
         PadItem(1),
         {{11, 6, 1, 10, 5, px + 10, py + 5, px + 10, py + 5}, At(11, 2, -1, 5, px + 10, py)},
         {{11, 6, -1, 10, 5, px + 10, py + 5, px + 10, py + 5}, At(18, 2, 1, 5, px, py), At(17, 2, 1, 5, px, py),
          At(17, 2, 1, 5, px + 20, py), At(17, 2, 1, 5, px, py + 10), At(17, 2, 1, 5, px, py), At(19, 2, 1, 5, px, py),
          At(11, 2, -1, 5, px + 10, py)}},
        {"two polygons in one D-code",
         {"6 1 0 0 \"P0,0,2540,0,0,2540 P25400,0,27940,0,25400,2540\""},
         PadItem(1),
         {At(11, 6, 1, 5, px + 5, py + 5), At(11, 6, 1, 5, px + 105, py + 5)},
         {At(11, 6, -1, 5, px + 5, py + 5), At(18, 2, 1, 5, px, py), At(17, 2, 1, 5, px, py),
          At(17, 2, 1, 5, px + 10, py), At(17, 2, 1, 5, px, py + 10), At(17, 2, 1, 5, px, py), At(19, 2, 1, 5, px, py),
          At(11, 6, -1, 5, px + 105, py + 5), At(18, 2, 1, 5, px + 100, py), At(17, 2, 1, 5, px + 100, py),
          At(17, 2, 1, 5, px + 110, py), At(17, 2, 1, 5, px + 100, py + 10), At(17, 2, 1, 5, px + 100, py),
          At(19, 2, 1, 5, px + 100, py)}},
        {"two round primitives, both with the first's polarity",
         {"6 1 0 0 \"c0,0,2540,2540 C2540,-2540,5080,1270\""},
         PadItem(1),
         {},
         {At(11, 2, -1, 5, px, py), {11, 2, -1, 10, 2, px + 10, py - 10, px + 10, py - 10}}},
        {"a line moves both ends by each primitive's centre; its width is sx",
         {"6 1 0 0 \"C2540,-2540,25400,5080 l0,0,0,5080,1270\""},
         LineItem(1),
         {},
         {{9, 2, 1, 50, 50, 10, -10, 1010, -10}, {9, 5, 1, 2, 2, 0, 10, 1000, 10}}},
        {"a line's width is sy when sx is below 1 mil",
         {"6 1 0 0 \"C0,0,20,5080\""},
         LineItem(1),
         {},
         {{9, 2, 1, 10, 10, 0, 0, 1000, 0}}},
        {"a line's width is 10 mils when both sizes are below 1 mil",
         {"6 1 0 0 \"C0,0,0,0\""},
         LineItem(1),
         {},
         {{9, 2, 1, 5, 5, 0, 0, 1000, 0}}},
        {"a polygon aperture draws no line",
         {"6 1 0 0 \"P0,0,2540,0,0,2540 C0,0,2540,2540\""},
         LineItem(1),
         {},
         {{9, 2, 1, 5, 5, 0, 0, 1000, 0}}},
        {"only the D-code's first run counts",
         {"6 1 0 0 \"C0,0,2540,2540\"", "6 2 0 0 \"C0,0,5080,5080\"", "6 1 0 0 \"C0,0,25400,25400\""},
         PadItem(1),
         {},
         {At(11, 2, 1, 5, px, py)}},
        {"a flash of 400 x 400 mils stays a flash",
         {"6 1 0 0 \"C0,0,101600,101600\""},
         PadItem(1),
         {},
         {At(11, 2, 1, 200, px, py)}},
        {"a flash of 450 x 450 mils becomes a line of zero length",
         {"6 1 0 0 \"C0,0,114300,114300\""},
         PadItem(1),
         {},
         {At(9, 2, 1, 225, px, py)}},
        {"a tall flash becomes a line along Y",
         {"6 1 0 0 \"L0,-127000,0,127000,76200\""},
         PadItem(1),
         {},
         {{9, 5, 1, 150, 150, px, py - 350, px, py + 350}}},
        {"a polygon's box too large to fill becomes a line",
         {"6 1 0 0 \"P0,0,254000,0,0,76200\""},
         PadItem(1),
         {{9, 6, 1, 150, 150, px + 150, py + 150, px + 850, py + 150}},
         {{9, 6, -1, 150, 150, px + 150, py + 150, px + 850, py + 150}, At(18, 2, 1, 5, px, py),
          At(17, 2, 1, 5, px, py), At(17, 2, 1, 5, px + 1000, py), At(17, 2, 1, 5, px, py + 300),
          At(17, 2, 1, 5, px, py), At(19, 2, 1, 5, px, py)}},
    };
    for (const Case& c : cases) {
        // The rows all reuse D-code 1 and only a D-code's first run counts, so without a fresh
        // start each later row would be built with the first row's aperture.
        SetUp();
        for (const std::string& d : c.dcodes) Define(d);
        EXPECT_EQ(Build(c.item, kLmObjBoxPass).records, c.boxPass) << c.what;
        const Built main = Build(c.item, kLmObjMainPass);
        EXPECT_EQ(main.records, c.mainPass) << c.what;
        // Rec does not carry these fields, so they are checked on the raw records; outline and box
        // records must carry the item's net too, not just flashes.
        for (const IMAGE_OBJ_DATA& r : main.raw) {
            EXPECT_EQ(r.Flags, 1) << c.what;
            EXPECT_EQ(r.Net, c.item.Net) << c.what;
            EXPECT_EQ(r.Rotation, 0) << c.what;
        }
    }
}

// The layer polarity multiplies into the outline and the round flash, but the polygon's box keeps
// 1 in the box pass and -1 in the main pass on either kind of layer.
TEST_F(LmObjImageTest, ANegativeLayerInvertsAllButTheBoxFlashesUnlessInSelectMode) {
    // The clear round primitive takes the polygon's polarity, 1.
    Define("6 1 0 0 \"P0,0,2540,0,0,2540 c0,0,2540,2540\"");
    const float px = 10000, py = 5000;
    const std::vector<Rec> boxPass{At(11, 6, 1, 5, px + 5, py + 5), At(11, 2, 1, 5, px, py)};
    const std::vector<Rec> mainPass{At(11, 6, -1, 5, px + 5, py + 5), At(18, 2, 1, 5, px, py), At(17, 2, 1, 5, px, py),
                                    At(17, 2, 1, 5, px + 10, py),   At(17, 2, 1, 5, px, py + 10), At(17, 2, 1, 5, px, py),
                                    At(19, 2, 1, 5, px, py),        At(11, 2, 1, 5, px, py)};
    // Takes its list by value, so boxPass and mainPass stay unchanged for the select mode checks
    // below. Shape 6 marks the box flashes, which are left as they are.
    auto inverted = [](std::vector<Rec> records) {
        for (Rec& r : records)
            if (r.shape != 6) r.polarity = -r.polarity;
        return records;
    };
    EXPECT_EQ(Build(PadItem(1), kLmObjBoxPass, kNegative).records, inverted(boxPass));
    EXPECT_EQ(Build(PadItem(1), kLmObjMainPass, kNegative).records, inverted(mainPass));
    // In select mode a negative layer gives the same records as a positive one.
    EXPECT_EQ(Build(PadItem(1), kLmObjBoxPass, kNegative, kBoxThreshold, true).records, boxPass);
    EXPECT_EQ(Build(PadItem(1), kLmObjMainPass, kNegative, kBoxThreshold, true).records, mainPass);
    EXPECT_EQ(Build(PadItem(1), kLmObjMainPass, kPositive, kBoxThreshold, true).records, mainPass);
}

TEST_F(LmObjImageTest, TheSmallAreaThresholdTurnsSmallFlashesIntoLines) {
    // 15240 units are 60 mils, an area of 3600 that lies between the two thresholds, so the same
    // pad gives either kind.
    Define("6 1 0 0 \"C0,0,15240,15240\"");
    EXPECT_EQ(Build(PadItem(1), kLmObjMainPass, kPositive, kBoxThreshold).records,
              (std::vector<Rec>{At(11, 2, 1, 30, 10000, 5000)}));
    EXPECT_EQ(Build(PadItem(1), kLmObjMainPass, kPositive, kSmallThreshold).records,
              (std::vector<Rec>{At(9, 2, 1, 30, 10000, 5000)}));
}

// The steps build on each other through HighestNet, so their order matters.
TEST_F(LmObjImageTest, ItemsWithoutAnApertureGiveNoRecordButTheirNetCounts) {
    Define("6 1 0 0 \"C0,0,2540,2540\"");
    // One value below and one above the range of D-codes; such items are skipped before their net
    // is looked at.
    for (const int d : {-1, 40000}) {
        EXPECT_TRUE(Build(PadItem(d, 900), kLmObjMainPass).raw.empty()) << d;
        EXPECT_TRUE(Build(LineItem(d, 900), kLmObjMainPass).raw.empty()) << d;
    }
    EXPECT_EQ(HighestNet, 0) << "out of range";
    // D-code 2 is within range but was never defined: it gives no record, yet the main pass still
    // counts its net.
    EXPECT_TRUE(Build(PadItem(2, 300), kLmObjBoxPass).raw.empty());
    EXPECT_EQ(HighestNet, 0) << "not visited in the box pass";
    EXPECT_TRUE(Build(PadItem(2, 300), kLmObjMainPass).raw.empty());
    EXPECT_EQ(HighestNet, 300) << "undefined, in range";
    EXPECT_EQ(Build(LineItem(1, 200), kLmObjMainPass).raw.size(), 1u);
    EXPECT_EQ(HighestNet, 300) << "a lower net";
    EXPECT_EQ(Build(LineItem(1, -1), kLmObjMainPass).raw.size(), 1u);
    EXPECT_EQ(HighestNet, 300) << "a net of -1 is never the highest";
    // Starts again from 0 to show that a net of -1 leaves even the initial value alone.
    HighestNet = 0;
    Build(PadItem(1, -1), kLmObjMainPass);
    EXPECT_EQ(HighestNet, 0);
    Build(PadItem(1, 301), kLmObjMainPass);
    EXPECT_EQ(HighestNet, 301);
    // Without tables nothing is built.
    ReleaseLmObjTables();
    // D-code 1 was defined before the release, so the empty result and the uncounted net 999 come
    // from the missing tables alone.
    EXPECT_TRUE(Build(PadItem(1, 999), kLmObjMainPass).raw.empty());
    EXPECT_EQ(HighestNet, 301);
}

}  // namespace
