// The dedicated generator's list orders against the literal steps they
// replace: the exchange sort, the gap filling and the net grouping, on small
// lists worked out by hand and on random lists with many equal channels.
#include "records/RecordBlocks.h"
#include "station/output/TestPointOrder.h"

#include <gtest/gtest.h>
#include <random>
#include <tuple>
#include <vector>

namespace {

using BoardRecords::TEST_POINT_DATA;
using TestPointOrder::FillerNets;

using Entry = std::tuple<std::int32_t, std::int32_t, std::int32_t, float>;

// Y is not part of the tuple, so two lists that differ in Y alone compare equal here; a test that
// cares about Y has to check it by itself.
std::vector<Entry> Entries(const std::vector<TEST_POINT_DATA>& list) {
    std::vector<Entry> entries;
    for (const TEST_POINT_DATA& r : list) entries.emplace_back(r.Chnb, r.Net, r.Side, r.X);
    return entries;
}

// The literal steps.
void ExchangeSort(std::vector<TEST_POINT_DATA>& list) {
    // Writing i + 1 < size keeps an empty list out of the loop, where size - 1 would wrap to a
    // huge unsigned number. Equal channels are not swapped with each other, yet a smaller channel
    // further on can turn them round: for 5a, 5b, 3 the first pass swaps 5a with 3 and leaves 3,
    // 5b, 5a.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (list[j].Chnb < list[i].Chnb) std::swap(list[i], list[j]);
}

// Needs the list in channel order. A filler takes a missing channel, the side of the record before
// it and zero coordinates. With channels 1 and 4 and a highest net of 7, CountUp gives channels 2
// and 3 the nets 8 and 9; CountDown gives them -2 and -3.
void FillGaps(std::vector<TEST_POINT_DATA>& list, FillerNets nets) {
    // The counter is stepped before use, so counting down starts at -2 and counting up starts one
    // past the highest net.
    std::int32_t next = -1;
    if (nets == FillerNets::CountUp && !list.empty()) {
        next = list[0].Net;
        for (const TEST_POINT_DATA& r : list) next = std::max(next, r.Net);
    }
    std::vector<TEST_POINT_DATA> filled;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first record has no predecessor, so channels below it are not filled. Equal or
        // adjacent channels add nothing, because c then starts at or past the next record's
        // channel.
        if (i > 0)
            for (std::int32_t c = list[i - 1].Chnb + 1; c < list[i].Chnb; ++c)
                filled.push_back({c, nets == FillerNets::CountUp ? ++next : --next, 0, 0, list[i - 1].Side});
        filled.push_back(list[i]);
    }
    list = filled;
}

// Nets come out in the order in which they first appear, and records of one net keep their order:
// nets 4, 6, 4 become 4, 4, 6. The net numbers themselves are not sorted.
void Group(std::vector<TEST_POINT_DATA>& list) {
    std::vector<bool> taken(list.size());
    std::vector<TEST_POINT_DATA> grouped;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A record already moved up to an earlier one of its net must not start a group again, or
        // it would be listed twice.
        if (taken[i]) continue;
        for (std::size_t j = i; j < list.size(); ++j)
            if (!taken[j] && list[j].Net == list[i].Net) {
                grouped.push_back(list[j]);
                taken[j] = true;
            }
    }
    list = grouped;
}

// The list in a record block, as the board window holds it.
class Block {
public:
    explicit Block(const std::vector<TEST_POINT_DATA>& list) : count_(static_cast<int>(list.size())) {
        points_ = AllocateRecordBlock<TEST_POINT_DATA>(count_);
        std::copy(list.begin(), list.end(), points_);
    }
    // Frees the block that points_ holds at the end, which need not be the one the constructor
    // allocated, since the functions under test get the pointer by reference.
    ~Block() { FreeRecordBlock(points_); }
    // A copy would hold the same pointer, and the block would be freed twice.
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    std::vector<TEST_POINT_DATA> List() const { return {points_, points_ + count_}; }
    // Pointer and count are handed out as references so that a step can put a longer list in place
    // of the old one; List() then reads the new pair.
    TEST_POINT_DATA*& points() { return points_; }
    int& count() { return count_; }

private:
    TEST_POINT_DATA* points_ = nullptr;
    int count_;
};

// Channel, net, side, X (the X tells equal channels apart).
std::vector<TEST_POINT_DATA> List(const std::vector<Entry>& entries) {
    // The tuple has side before X, the record has X, Y and then side, so the fields are reordered
    // here. Y is set to 0.
    std::vector<TEST_POINT_DATA> list;
    for (const auto& [chnb, net, side, x] : entries) list.push_back({chnb, net, x, 0, side});
    return list;
}

struct SortCase {
    const char* what;
    std::vector<Entry> list;
    std::vector<Entry> sorted;
};

TEST(TestPointOrder, SortByChannelLeavesEqualChannelsWhereTheExchangeSortDoes) {
    // A stable sort would fail here. In the first case the record with X 2 must come out before
    // the one with X 1, because swapping the 3 to the front carries the first 5 to the end.
    const SortCase cases[] = {
        {"A 5, B 5, C 3", {{5, 0, 0, 1}, {5, 0, 0, 2}, {3, 0, 0, 3}}, {{3, 0, 0, 3}, {5, 0, 0, 2}, {5, 0, 0, 1}}},
        {"already in order", {{1, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 3}}, {{1, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 3}}},
        // Two smaller channels after the pair turn it twice: back as it was.
        {"B, C, then two smaller",
         {{5, 0, 0, 1}, {5, 0, 0, 2}, {3, 0, 0, 3}, {4, 0, 0, 4}},
         {{3, 0, 0, 3}, {4, 0, 0, 4}, {5, 0, 0, 1}, {5, 0, 0, 2}}},
        {"three equal, one smaller",
         {{7, 0, 0, 1}, {7, 0, 0, 2}, {7, 0, 0, 3}, {0, 0, 0, 4}},
         {{0, 0, 0, 4}, {7, 0, 0, 2}, {7, 0, 0, 3}, {7, 0, 0, 1}}},
        {"a smaller one before the pair does nothing",
         {{2, 0, 0, 1}, {9, 0, 0, 2}, {9, 0, 0, 3}},
         {{2, 0, 0, 1}, {9, 0, 0, 2}, {9, 0, 0, 3}}},
        {"descending", {{3, 0, 0, 1}, {2, 0, 0, 2}, {1, 0, 0, 3}}, {{1, 0, 0, 3}, {2, 0, 0, 2}, {3, 0, 0, 1}}},
        {"one record", {{4, 0, 0, 1}}, {{4, 0, 0, 1}}},
    };
    // The expected list is checked against the literal sort first, so a mistake in the table shows
    // up under its own message and not as a failure of SortByChannel. Both sorts start from a
    // fresh list.
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TEST_POINT_DATA> literal = List(c.list);
        ExchangeSort(literal);
        EXPECT_EQ(Entries(literal), c.sorted) << "the literal sort";
        Block block(List(c.list));
        ASSERT_TRUE(TestPointOrder::SortByChannel(block.points(), block.count()));
        EXPECT_EQ(Entries(block.List()), c.sorted);
    }
}

// Random lists: few distinct channels (long runs of equal channels), many,
// and nets repeated, so that every step has something to do.
std::vector<TEST_POINT_DATA> RandomList(std::mt19937& random, int size, int channels, int nets) {
    // X gets the record's index, which differs for each record, so two records with equal channel,
    // net and side can still be told apart after sorting. Nets start at -2, where CountDown
    // fillers start too, so a filler can share its net with a real record and be grouped with it.
    std::vector<TEST_POINT_DATA> list(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        list[static_cast<std::size_t>(i)] = {static_cast<std::int32_t>(random() % channels),
                                             static_cast<std::int32_t>(random() % nets) - 2, static_cast<float>(i), 0,
                                             static_cast<std::int32_t>(random() % 2)};
    return list;
}

TEST(TestPointOrder, TheFastStepsGiveTheLiteralListsOnRandomLists) {
    // The fixed seed gives the same lists on each run, so a failure can be repeated.
    std::mt19937 random(84);
    struct Shape {
        int size, channels, nets;
    };
    // The shapes pull in different directions: 1000 records on 2 channels make runs of several
    // hundred equal channels, while 500 records on 400 channels leave gaps to fill.
    const Shape shapes[] = {{2, 2, 2}, {7, 3, 3}, {40, 4, 5}, {200, 10, 30}, {500, 400, 100}, {1000, 2, 7}};
    for (const Shape& shape : shapes)
        for (int round = 0; round < 10; ++round) {
            SCOPED_TRACE(testing::Message() << shape.size << " records, " << shape.channels << " channels, round "
                                            << round);
            // Drawn once per round, outside the loop over the numberings, so that both work on the
            // same start list.
            const std::vector<TEST_POINT_DATA> start = RandomList(random, shape.size, shape.channels, shape.nets);
            for (FillerNets nets : {FillerNets::CountUp, FillerNets::CountDown}) {
                std::vector<TEST_POINT_DATA> literal = start;
                ExchangeSort(literal);
                Block block(start);
                ASSERT_TRUE(TestPointOrder::SortByChannel(block.points(), block.count()));
                // The three steps build on one another, so each is compared before the next one
                // runs. The ASSERT ends the test at the first step that differs, and its message
                // names that step.
                ASSERT_EQ(Entries(block.List()), Entries(literal)) << "sorted";

                FillGaps(literal, nets);
                ASSERT_TRUE(TestPointOrder::FillChannelGaps(block.points(), block.count(), nets));
                ASSERT_EQ(Entries(block.List()), Entries(literal)) << "filled";

                Group(literal);
                ASSERT_TRUE(TestPointOrder::GroupByNet(block.points(), block.count()));
                ASSERT_EQ(Entries(block.List()), Entries(literal)) << "grouped";
            }
        }
}

TEST(TestPointOrder, GapsThatWouldPassA32BitListAreRefusedAndTheListKept) {
    // Between channels 0 and 2147483647 lie 2147483646 missing ones. With the two records that
    // makes 2147483648, one more than the int count can hold.
    const std::vector<Entry> wide = {{0, 1, 0, 0}, {2147483647, 2, 0, 0}};
    Block block(List(wide));
    TEST_POINT_DATA* const before = block.points();
    EXPECT_FALSE(TestPointOrder::FillChannelGaps(block.points(), block.count(), FillerNets::CountUp));
    // The refusal has to leave the same block in place, not an equal copy of it.
    EXPECT_EQ(block.points(), before);
    EXPECT_EQ(Entries(block.List()), wide);

    // Gaps at the top of the channel range are filled as any others.
    Block small(List({{2147483643, 2147483647, 1, 0}, {2147483647, 5, 0, 0}}));
    // The highest net is already 2147483647, so the first filler net wraps to -2147483648, and the
    // next two follow from there. The smallest value is written as a subtraction because
    // 2147483648 does not fit an int literal. The fillers take side 1 from the record before the
    // gap.
    ASSERT_TRUE(TestPointOrder::FillChannelGaps(small.points(), small.count(), FillerNets::CountUp));
    // The nets past the highest wrap, as 32-bit nets do.
    EXPECT_EQ(Entries(small.List()), (std::vector<Entry>{{2147483643, 2147483647, 1, 0},
                                                         {2147483644, -2147483647 - 1, 1, 0},
                                                         {2147483645, -2147483647, 1, 0},
                                                         {2147483646, -2147483646, 1, 0},
                                                         {2147483647, 5, 0, 0}}));
}

TEST(TestPointOrder, CollectGrowsTheListWithItsRecordsKept) {
    std::vector<BoardRecords::POINT_DATA> aps(3);
    for (int i = 0; i < 3; ++i) {
        aps[i].Chnb = i + 1;
        aps[i].Net = 10 + i;
        aps[i].X = static_cast<float>(i);
        aps[i].Y = static_cast<float>(2 * i);
        aps[i].Side = static_cast<std::int16_t>(i);   // down, up, both
    }
    TEST_POINT_DATA* list = nullptr;
    int count = 0;
    // Starts from a null list and a zero count, so the first call has to create the block and the
    // second has to extend it. The point on both sides is taken by both passes, which makes four
    // records out of three points, and its record carries the side of the pass that took it.
    ASSERT_TRUE(TestPointOrder::Collect(list, count, aps.data(), 3, TestPointOrder::DownPass));
    ASSERT_TRUE(TestPointOrder::Collect(list, count, aps.data(), 3, TestPointOrder::UpPass));
    ASSERT_EQ(count, 4);
    const std::vector<TEST_POINT_DATA> got(list, list + count);
    EXPECT_EQ(Entries(got), (std::vector<Entry>{{1, 10, 0, 0}, {3, 12, 0, 2}, {2, 11, 1, 1}, {3, 12, 1, 2}}));
    // Checked apart because Entries leaves Y out. The last record comes from the third point,
    // whose Y is 2 * 2.
    EXPECT_EQ(got[3].Y, 4.0f);
    // A pass with nothing to add leaves the list as it is.
    aps[1].State = 2;
    // The up pass took points 2 and 3 before. Now State 2 keeps the one out and the negative
    // channel the other, while point 1 is on the down side.
    aps[2].Chnb = -1;
    TEST_POINT_DATA* const before = list;
    ASSERT_TRUE(TestPointOrder::Collect(list, count, aps.data(), 3, TestPointOrder::UpPass));
    EXPECT_EQ(list, before);
    EXPECT_EQ(count, 4);
    FreeRecordBlock(list);
}

}  // namespace
