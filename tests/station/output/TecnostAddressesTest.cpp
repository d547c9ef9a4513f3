// The TECNOST pin addresses: each adaptor's wiring of the grid worked out by
// hand, the card remap of the 6464 adaptor, and the shifts and sides of the
// pin-address pass.
#include "station/output/TecnostAddresses.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using UniversalTest::AssignTecnostPinAddresses;
using UniversalTest::GridAddress32;
using UniversalTest::GridAddress3264;
using UniversalTest::GridAddress64;
using UniversalTest::GridAddress6464;
using UniversalTest::TecnostAdaptor32;
using UniversalTest::TecnostAdaptor3264;
using UniversalTest::TecnostAdaptor64;
using UniversalTest::TecnostAdaptor6464;

constexpr int kNoRaw = -99999;

int AddressOf(int adaptor, int column, int row, int& raw) {
    const int g = 1000 * column + row;
    raw = kNoRaw;
    switch (adaptor) {
    case TecnostAdaptor32: return GridAddress32(g);
    case TecnostAdaptor64: return GridAddress64(g);
    case TecnostAdaptor3264: return GridAddress3264(g);
    default: return GridAddress6464(g, raw);
    }
}

TEST(TecnostAddresses, EachAdaptorWiresTheGridAsWorkedOutByHand) {
    struct Case {
        int adaptor;
        int column;
        int row;
        int address;
        int raw;
    };
    const Case cases[] = {
        {32, 5, 10, 32008 - 80 - 5, kNoRaw},
        // c = 196, e = 146: 2560 x 12 + 256 x 9 + 4 + 8 x 2 - 2816.
        {32, 20, 30, 30228, kNoRaw},
        // c = 186 (11, 10), e = 146: 28160 + 2304 + 10 + 16 - 2816, and 120 as 10 >= 8.
        {32, 30, 30, 27794, kNoRaw},
        // The address reads the position back from g: -3 x 1000 + 10 is column
        // -2 and row -990, so 32008 + 7920 + 2.
        {32, -3, 10, 39930, kNoRaw},
        {64, 4, 10, 32000 + 32008 - 40 - 2, kNoRaw},
        {64, 5, 10, 32008 - 40 - 3, kNoRaw},
        // Even: X 10, Y 15, c = 206 (12, 14), e = 161 (10, 1): 32000 + 30720 + 2560 + 14 + 8 - 2816 + 120.
        {64, 20, 30, 62606, kNoRaw},
        // Odd: X 11, Y 16, c = 205 (12, 13), e = 160 (10, 0): 30720 + 2560 + 13 - 2816 + 120.
        {64, 21, 31, 30597, kNoRaw},
        {3264, 5, 10, 31923, kNoRaw},
        // Top (5, 10): div(150, 16) = 9, 6: 30849 + 32000 - 1 + 1152 - 48 - 5.
        {3264, 505, 510, 63947, kNoRaw},
        // div(180, 16) = 11, 4; div(130, 16) = 8, 2; div(2, 8) = 0, 2: 28160 + 2048 + 32 - 2 + 135.
        {3264, 20, 30, 30373, kNoRaw},
        // Top (20, 30): 32128 + 28160 + 2048 + 32 + 2.
        {3264, 520, 530, 62370, kNoRaw},
        // Card 250 (L 223) is bottom position 188: 187 x 256 + 222.
        {6464, 4, 10, 48094, 63967},
        // Card 125, the 125th bottom position: the raw address less 1.
        {6464, 5, 10, 31965, 31966},
        // Top (4, 10): div(155, 16) = 9, 11: 62849 + 1152 - 88 - 2; card 250 (L 167) is top position 63.
        {6464, 504, 510, 16038, 63911},
        // Card 251 (L 9) is in no bottom wiring entry.
        {6464, 0, 0, 0, 64009},
        // Bottom even far: X 10, Y 15, T = 28160 + 2304 + 112, r3 1: T - 1 + 32136; card 245 (L 247) at 228.
        {6464, 20, 30, 58358, 62711},
        // Top odd far: X 11, Y 16, T = 28160 + 2304 + 104, r3 0: T + 129; card 120 (L 233) at top 245.
        {6464, 521, 531, 62696, 30697},
    };
    for (const Case& c : cases) {
        int raw = 0;
        EXPECT_EQ(AddressOf(c.adaptor, c.column, c.row, raw), c.address)
            << c.adaptor << " (" << c.column << ", " << c.row << ")";
        EXPECT_EQ(raw, c.raw) << c.adaptor << " (" << c.column << ", " << c.row << ")";
    }
}

TEST(TecnostAddresses, BottomCardsOneTo125Of6464AreTheRawAddressLessOne) {
    // The odd columns of the bottom half reach every one of these cards.
    std::set<int> cards;
    for (int column = 1; column < 500; column += 2) {
        for (int row = 0; row < 400; ++row) {
            int raw = 0;
            const int address = GridAddress6464(1000 * column + row, raw);
            if (raw < 1 || raw > 125 * 256) continue;
            cards.insert((raw + 255) / 256);
            ASSERT_EQ(address, raw - 1) << "(" << column << ", " << row << ")";
        }
    }
    EXPECT_EQ(cards.size(), 125u);
}

UNIV_TEST_RECORD Record(std::int32_t side, float ux, float uy, std::int32_t channel = 77) {
    UNIV_TEST_RECORD r;
    r.Side = side;
    r.UX = ux;
    r.UY = uy;
    r.Channel = channel;
    return r;
}

TEST(TecnostAddresses, ThePassMovesEachSideByItsOwnShiftsAndTruncatesTheSums) {
    // The record sides, not the dedicated dialog's side choices of the same names.
    using UniversalTest::SideDown;
    using UniversalTest::SideUp;
    struct Shifts {
        float downX = 0, downY = 0, upX = 0, upY = 0;
    };
    struct Case {
        const char* what;
        int adaptor;
        UNIV_TEST_RECORD record;
        Shifts shifts;
        std::int32_t channel;
    };
    const Case cases[] = {
        {"a down X shift of 2 moves a bottom record from (3, 10) to (5, 10)", 32, Record(SideDown, 3, 10),
         {.downX = 2, .upX = 7, .upY = 7}, 32008 - 80 - 5},
        {"a down Y shift moves the row", 32, Record(SideDown, 5, 7), {.downY = 3}, 32008 - 80 - 5},
        {"sums truncate toward zero: 4.9 + 0.2 is column 5, 10.75 row 10", 32, Record(SideDown, 4.9f, 10.75f),
         {.downX = 0.2f}, 32008 - 80 - 5},
        {"a sum of -0.9 is column 0", 32, Record(SideDown, 0.1f, 10), {.downX = -1}, 32008 - 80},
        {"up shifts move a top record, down shifts do not", 3264, Record(SideUp, 3, 4),
         {.downX = 9, .downY = 9, .upX = 2, .upY = 6}, 63947},
        {"a top record lies 500 on in both directions", 6464, Record(SideUp, 4, 10), {}, 16038},
        {"adaptor 32 passes a top record over", 32, Record(SideUp, 5, 10, 12), {.upX = 1}, 12},
        {"adaptor 64 passes a top record over, a negative channel too", 64, Record(SideUp, 5, 10, -1), {}, -1},
        {"adaptor 64 gives a bottom record its address", 64, Record(SideDown, 5, 10), {}, 32008 - 40 - 3},
        {"a negative address is stored as 0", 32, Record(SideDown, 1000, 0), {}, 0},
        {"an unmapped card is stored as 0", 6464, Record(SideDown, 0, 0), {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<UNIV_TEST_RECORD> records = {c.record};
        const UNIV_TEST_RECORD before = c.record;
        EXPECT_EQ(AssignTecnostPinAddresses(c.adaptor, records, c.shifts.downX, c.shifts.downY, c.shifts.upX,
                                            c.shifts.upY),
                  1)
            << c.what;
        EXPECT_EQ(records[0].Channel, c.channel) << c.what;
        EXPECT_EQ(records[0].UX, before.UX) << c.what;
        EXPECT_EQ(records[0].Side, before.Side) << c.what;
    }

    // Positions far beyond any grid still give an address, never a fault.
    std::vector<UNIV_TEST_RECORD> far = {Record(SideDown, 3e9f, -3e9f), Record(SideUp, -3e9f, 3e9f)};
    for (const int adaptor : {TecnostAdaptor32, TecnostAdaptor64, TecnostAdaptor3264, TecnostAdaptor6464}) {
        AssignTecnostPinAddresses(adaptor, far, 0, 0, 0, 0);
        EXPECT_GE(far[0].Channel, 0) << adaptor;
    }
}

}  // namespace
