// Behaviour around the board records; their sizes and offsets are checked at
// compile time in the header.
#include "station/document/BoardRecords.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace BoardRecords;

TEST(BoardRecords, LayerTypeNameCountsOutOfRangeTypesAs15) {
    // The values just outside the table, 16 and -1, and the two integer limits must not be used as
    // an index. Type 6 is within range and has a row of equals signs as its name.
    const struct { std::int32_t type; const char* name; } cases[] = {
        {0, "UNKNOW"}, {2, "SIGTOP"}, {3, "SIGBOT"}, {6, "====="}, {10, "SILK_BOT"},
        {11, "EDGE"}, {15, "UNKNOW"}, {16, "UNKNOW"}, {-1, "UNKNOW"}, {INT_MIN, "UNKNOW"},
        {INT_MAX, "UNKNOW"},
    };
    for (const auto& c : cases) EXPECT_STREQ(LayerTypeName(c.type), c.name) << c.type;
    // EXPECT_EQ on C strings compares addresses, so this checks that an out-of-range type returns
    // entry 15 itself and not merely equal text.
    EXPECT_EQ(LayerTypeName(99), LayerTypeNames[15]);
}

TEST(BoardRecords, PolygonEndCountsAsFlashAndPolygonStartAsLine) {
    // Each kind counts as exactly one of flash or line, so a polygon adds to both counts: its
    // start to the lines and its end to the flashes.
    const struct { std::int16_t kind; bool flash; } cases[] = {
        {ImageKindLine, false}, {ImageKindFlash, true}, {ImageKindPolygonVertex, false},
        {ImageKindPolygonStart, false}, {ImageKindPolygonEnd, true},
    };
    for (const auto& c : cases) EXPECT_EQ(CountsAsFlash(c.kind), c.flash) << c.kind;
}

// The document's arrays and staged records start as zero records.
template <typename T>
bool AllZeroBytes(const T& record) {
    // The comparison covers sizeof bytes, padding included. Both strings are built with an
    // explicit length, so zero bytes do not end them early.
    return std::string(reinterpret_cast<const char*>(&record), sizeof record) == std::string(sizeof record, '\0');
}

// A field given a nonzero default in any of these types would fail here.
TEST(BoardRecords, NewRecordsAreAllZeroBytes) {
    EXPECT_TRUE(AllZeroBytes(POINT_FILE_HEADER{}));
    EXPECT_TRUE(AllZeroBytes(POINT_DATA{}));
    EXPECT_TRUE(AllZeroBytes(POINT_DATA_1999{}));
    EXPECT_TRUE(AllZeroBytes(OLD_POINT_FILE_HEADER{}));
    EXPECT_TRUE(AllZeroBytes(OLD_POINT_DATA{}));
    EXPECT_TRUE(AllZeroBytes(LAYER_HEAD_DATA{}));
    EXPECT_TRUE(AllZeroBytes(IMAGE_OBJ_DATA{}));
    EXPECT_TRUE(AllZeroBytes(QZL_DCODE{}));
    EXPECT_TRUE(AllZeroBytes(TEST_POINT_DATA{}));
    EXPECT_TRUE(AllZeroBytes(NET_CHNB_DATA{}));
    EXPECT_TRUE(AllZeroBytes(OUT_FOREVER_DATA{}));
    EXPECT_TRUE(AllZeroBytes(COMPILE_DATA_INDEX{}));
    EXPECT_TRUE(AllZeroBytes(POLYGON_DATA_INDEX{}));
    EXPECT_TRUE(AllZeroBytes(FLOAT_XYVAL{}));
}

}  // namespace
