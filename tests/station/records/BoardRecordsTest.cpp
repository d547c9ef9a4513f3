// Behaviour around the board records; their sizes and offsets are checked at
// compile time in the header.
#include "records/BoardRecords.h"
#include "records/RecordBlocks.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

using BoardRecords::COMPILE_DATA_INDEX;
using BoardRecords::CountsAsFlash;
using BoardRecords::FLOAT_XYVAL;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageKindPolygonVertex;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerTypeName;
using BoardRecords::LayerTypeNames;
using BoardRecords::NET_CHNB_DATA;
using BoardRecords::OLD_POINT_DATA;
using BoardRecords::OLD_POINT_FILE_HEADER;
using BoardRecords::OUT_FOREVER_DATA;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_DATA_1999;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::POLYGON_DATA_INDEX;
using BoardRecords::QZL_DCODE;
using BoardRecords::TEST_POINT_DATA;

TEST(BoardRecords, LayerTypeNameCountsOutOfRangeTypesAs15) {
    const struct { std::int32_t type; const char* name; } cases[] = {
        {0, "UNKNOW"}, {2, "SIGTOP"}, {3, "SIGBOT"}, {6, "====="}, {10, "SILK_BOT"},
        {11, "EDGE"}, {15, "UNKNOW"}, {16, "UNKNOW"}, {-1, "UNKNOW"}, {INT_MIN, "UNKNOW"},
        {INT_MAX, "UNKNOW"},
    };
    for (const auto& c : cases) EXPECT_STREQ(LayerTypeName(c.type), c.name) << c.type;
    EXPECT_EQ(LayerTypeName(99), LayerTypeNames[15]);
}

TEST(BoardRecords, PolygonEndCountsAsFlashAndPolygonStartAsLine) {
    const struct { std::int16_t kind; bool flash; } cases[] = {
        {ImageKindLine, false}, {ImageKindFlash, true}, {ImageKindPolygonVertex, false},
        {ImageKindPolygonStart, false}, {ImageKindPolygonEnd, true},
    };
    for (const auto& c : cases) EXPECT_EQ(CountsAsFlash(c.kind), c.flash) << c.kind;
}

// The document's arrays start as zero records: each is one block from
// AllocateRecordBlock, zeroed also where the memory held other bytes before
// (a freed array's, a reused huge page). A record the tools stage starts
// from T{}, all zero as well.
template <typename T>
bool AllZeroBytes(const T* records, std::size_t count) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(records);
    return std::all_of(bytes, bytes + count * sizeof(T), [](unsigned char b) { return b == 0; });
}

// Allocates `count` records over memory just filled with other bytes and
// freed, and tells whether they read as zero records.
template <typename T>
bool FreshBlockIsZero(std::int64_t count) {
    T* used = AllocateRecordBlock<T>(count);
    if (!used) return false;
    std::memset(static_cast<void*>(used), 0xA5, static_cast<std::size_t>(count) * sizeof(T));
    FreeRecordBlock(used);
    T* fresh = AllocateRecordBlock<T>(count);
    if (!fresh) return false;
    const bool zero = AllZeroBytes(fresh, static_cast<std::size_t>(count));
    FreeRecordBlock(fresh);
    return zero;
}

template <typename T>
void ExpectZeroRecords(const char* name) {
    const T staged{};
    EXPECT_TRUE(AllZeroBytes(&staged, 1)) << name << " staged";
    // A few records, a few hundred kilobytes, and more than a huge page.
    for (const std::int64_t count : {std::int64_t{1}, std::int64_t{300'000 / sizeof(T) + 1},
                                     std::int64_t{3 * 2'097'152 / sizeof(T)}})
        EXPECT_TRUE(FreshBlockIsZero<T>(count)) << name << " x " << count;
}

TEST(BoardRecords, TheDocumentsArraysStartAsZeroRecords) {
    ExpectZeroRecords<POINT_DATA>("POINT_DATA");
    ExpectZeroRecords<IMAGE_OBJ_DATA>("IMAGE_OBJ_DATA");
    ExpectZeroRecords<TEST_POINT_DATA>("TEST_POINT_DATA");
    ExpectZeroRecords<NET_CHNB_DATA>("NET_CHNB_DATA");
    ExpectZeroRecords<OUT_FOREVER_DATA>("OUT_FOREVER_DATA");
    ExpectZeroRecords<COMPILE_DATA_INDEX>("COMPILE_DATA_INDEX");
    ExpectZeroRecords<POLYGON_DATA_INDEX>("POLYGON_DATA_INDEX");
    ExpectZeroRecords<FLOAT_XYVAL>("FLOAT_XYVAL");
    // Headers and the other records are held one at a time.
    for (const bool zero : {AllZeroBytes(std::make_unique<POINT_FILE_HEADER>().get(), 1),
                            AllZeroBytes(std::make_unique<LAYER_HEAD_DATA>().get(), 1),
                            AllZeroBytes(std::make_unique<POINT_DATA_1999>().get(), 1),
                            AllZeroBytes(std::make_unique<OLD_POINT_FILE_HEADER>().get(), 1),
                            AllZeroBytes(std::make_unique<OLD_POINT_DATA>().get(), 1),
                            AllZeroBytes(std::make_unique<QZL_DCODE>().get(), 1)})
        EXPECT_TRUE(zero);
}

}  // namespace
