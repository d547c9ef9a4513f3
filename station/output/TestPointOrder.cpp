#include "station/output/TestPointOrder.h"

#include "records/RecordBlocks.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace TestPointOrder {
namespace {

constexpr std::int64_t kMostRecords = std::numeric_limits<std::int32_t>::max();
constexpr std::int16_t kFirstUnlistedState = 2;

// Counts of marked positions below a position.
class PositionCounts {
public:
    explicit PositionCounts(std::size_t size) : tree_(size + 1, 0) {}
    void Mark(std::size_t position) {
        for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
    }
    std::uint32_t Below(std::size_t position) const {
        std::uint32_t sum = 0;
        for (std::size_t i = position; i > 0; i -= i & (~i + 1)) sum += tree_[i];
        return sum;
    }

private:
    std::vector<std::uint32_t> tree_;
};

// The records of one channel as the exchange sort leaves them. In its pass
// for a position, the exchange sort moves only the records that are smaller
// than everything before them (from that position on): each takes the place
// of the next such record, the last of them comes to the position. Among the
// records of one channel only the first can move, and it moves when it leads
// what is left and a smaller channel follows: it then goes behind every
// record of its channel that stands before that smaller one. Seen from the
// records of the channel, in their original order, every record of a smaller
// channel that stands after the first of them turns the queue of those seen
// so far by one: the first goes last.
class ChannelQueue {
public:
    void Clear() {
        queue_.clear();
        front_ = 0;
    }
    void Append(std::uint32_t position) {
        if (front_ == 0) {
            queue_.push_back(position);
        } else {
            queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(front_), position);
            ++front_;
        }
    }
    void Turn(std::uint64_t times) { front_ = static_cast<std::size_t>((front_ + times % queue_.size()) % queue_.size()); }
    void MoveInto(std::vector<std::uint32_t>& order) const {
        order.insert(order.end(), queue_.begin() + static_cast<std::ptrdiff_t>(front_), queue_.end());
        order.insert(order.end(), queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(front_));
    }

private:
    // The queue is queue_[front_..] followed by queue_[..front_].
    std::vector<std::uint32_t> queue_;
    std::size_t front_ = 0;
};

void Arrange(TEST_POINT_DATA* list, const std::vector<std::uint32_t>& order) {
    std::vector<TEST_POINT_DATA> arranged(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) arranged[i] = list[order[i]];
    std::copy(arranged.begin(), arranged.end(), list);
}

}  // namespace

bool Collect(TEST_POINT_DATA*& list, int& count, const POINT_DATA* aps, int apsCount, int pass) {
    if (!aps || apsCount <= 0) return true;
    const auto qualifies = [pass](const POINT_DATA& p) {
        return ((p.Side + 1) & (pass + 1)) != 0 && p.State < kFirstUnlistedState && p.Chnb >= 0;
    };
    const std::int64_t found = std::count_if(aps, aps + apsCount, qualifies);
    if (found == 0) return true;
    if (count + found > kMostRecords) return false;
    auto* grown = AllocateRecordBlock<TEST_POINT_DATA>(count + found);
    if (!grown) return false;
    if (count > 0) std::copy(list, list + count, grown);
    TEST_POINT_DATA* next = grown + count;
    for (int i = 0; i < apsCount; ++i) {
        const POINT_DATA& p = aps[i];
        if (qualifies(p)) *next++ = TEST_POINT_DATA{p.Chnb, p.Net, p.X, p.Y, pass};
    }
    FreeRecordBlock(list);
    list = grown;
    count += static_cast<int>(found);
    return true;
}

bool InsertFront(TEST_POINT_DATA*& list, int& count, const TEST_POINT_DATA& record) {
    if (count >= kMostRecords) return false;
    auto* grown = AllocateRecordBlock<TEST_POINT_DATA>(std::int64_t{count} + 1);
    if (!grown) return false;
    grown[0] = record;
    if (count > 0) std::copy(list, list + count, grown + 1);
    FreeRecordBlock(list);
    list = grown;
    ++count;
    return true;
}

int LowestChannel(const TEST_POINT_DATA* list, int count) {
    return std::min_element(list, list + count, [](const auto& a, const auto& b) { return a.Chnb < b.Chnb; })->Chnb;
}

bool SortByChannel(TEST_POINT_DATA* list, int count) {
    if (count < 2) return true;
    try {
        const auto n = static_cast<std::size_t>(count);
        std::vector<std::uint32_t> byChannel(n);
        std::iota(byChannel.begin(), byChannel.end(), 0u);
        std::stable_sort(byChannel.begin(), byChannel.end(),
                         [list](std::uint32_t a, std::uint32_t b) { return list[a].Chnb < list[b].Chnb; });

        PositionCounts smaller(n);
        std::uint32_t smallerTotal = 0;
        std::vector<std::uint32_t> order;
        order.reserve(n);
        ChannelQueue queue;
        for (std::size_t first = 0; first < n;) {
            std::size_t end = first + 1;
            while (end < n && list[byChannel[end]].Chnb == list[byChannel[first]].Chnb) ++end;
            if (end - first == 1) {
                order.push_back(byChannel[first]);
            } else {
                queue.Clear();
                for (std::size_t k = first; k < end; ++k) {
                    queue.Append(byChannel[k]);
                    const std::uint32_t passed = smaller.Below(byChannel[k] + 1);
                    const std::uint32_t upTo = k + 1 < end ? smaller.Below(byChannel[k + 1]) : smallerTotal;
                    queue.Turn(upTo - passed);
                }
                queue.MoveInto(order);
            }
            for (std::size_t k = first; k < end; ++k) smaller.Mark(byChannel[k]);
            smallerTotal += static_cast<std::uint32_t>(end - first);
            first = end;
        }
        Arrange(list, order);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool FillChannelGaps(TEST_POINT_DATA*& list, int& count, FillerNets nets) {
    std::int64_t missing = 0;
    for (int i = 1; i < count; ++i)
        missing += std::max<std::int64_t>(0, std::int64_t{list[i].Chnb} - list[i - 1].Chnb - 1);
    if (missing == 0) return true;
    if (count + missing > kMostRecords) return false;
    auto* filled = AllocateRecordBlock<TEST_POINT_DATA>(count + missing);
    if (!filled) return false;

    std::int64_t highest = std::numeric_limits<std::int32_t>::min();
    for (int i = 0; i < count; ++i) highest = std::max<std::int64_t>(highest, list[i].Net);
    // Nets past the 32-bit range wrap, as a 32-bit net does; the count of
    // fillers is bounded above, so each filler still has a net of its own.
    std::int64_t made = 0;
    const auto nextNet = [&] {
        ++made;
        return static_cast<std::int32_t>(nets == FillerNets::CountUp ? highest + made : -1 - made);
    };
    TEST_POINT_DATA* out = filled;
    *out++ = list[0];
    for (int i = 1; i < count; ++i) {
        for (std::int64_t channel = std::int64_t{list[i - 1].Chnb} + 1; channel < list[i].Chnb; ++channel)
            *out++ = TEST_POINT_DATA{static_cast<std::int32_t>(channel), nextNet(), 0, 0, list[i - 1].Side};
        *out++ = list[i];
    }
    FreeRecordBlock(list);
    list = filled;
    count += static_cast<int>(missing);
    return true;
}

bool GroupByNet(TEST_POINT_DATA* list, int count) {
    if (count < 2) return true;
    try {
        const auto n = static_cast<std::size_t>(count);
        std::unordered_map<std::int32_t, std::uint32_t> groupOfNet;
        std::vector<std::uint32_t> groupOf(n);
        std::vector<std::uint32_t> groupStart;
        for (std::size_t i = 0; i < n; ++i) {
            const auto [at, added] = groupOfNet.try_emplace(list[i].Net, static_cast<std::uint32_t>(groupStart.size()));
            if (added) groupStart.push_back(0);
            groupOf[i] = at->second;
            ++groupStart[at->second];
        }
        std::exclusive_scan(groupStart.begin(), groupStart.end(), groupStart.begin(), 0u);
        std::vector<std::uint32_t> order(n);
        for (std::size_t i = 0; i < n; ++i) order[groupStart[groupOf[i]]++] = static_cast<std::uint32_t>(i);
        Arrange(list, order);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace TestPointOrder
