#pragma once
// Per net number from 1 to a top known ahead (a layer header's highest net),
// the box of its records and its line count, in a plain table: a record costs
// one indexed widening where a hash index costs a probe. Nets outside are
// left to the caller. The table holds a slot for every number up to the top,
// so it is made only where the numbers are about as many as the records.
#include "station/view/NetExtentIndex.h"

#include <cstdint>
#include <memory_resource>
#include <vector>

class DenseNetExtents {
public:
    // A table for nets 1 .. top (none when top is below 1), its slots from
    // `memory`.
    DenseNetExtents(std::int32_t top, std::pmr::memory_resource* memory);

    // The top worth a table for `records` records whose highest net is said
    // to be `highest`: 0 (no table) when the numbers are scattered.
    static std::int32_t TopFor(std::int32_t highest, std::int64_t records);

    std::int32_t Top() const { return top_; }
    // The bytes a table for nets 1 .. top takes from its memory.
    static std::size_t BytesFor(std::int32_t top);

    // As NetExtentIndex::Add; false, with nothing entered, for a net outside
    // 1 .. top.
    bool Add(std::int32_t net, float minX, float minY, float maxX, float maxY, bool line) {
        return Widen(net, {minX, minY, maxX, maxY, line ? 1 : 0});
    }
    // Widens the net by what a later index holds of it; false, with nothing
    // entered, for a net outside 1 .. top.
    bool Merge(std::int32_t net, const NetExtentIndex::Extent& later) { return Widen(net, later); }

    // The net's extent; null when nothing of it was entered or it is outside.
    const NetExtentIndex::Extent* Find(std::int32_t net) const {
        if (net < 1 || net > top_) return nullptr;
        const Slot& slot = slots_[static_cast<std::size_t>(net)];
        return slot.used ? &slot.extent : nullptr;
    }

    // Calls `take(net, extent)` for every net entered, lowest first.
    template <class Take>
    void ForEach(Take&& take) const {
        for (std::int32_t net = 1; net <= top_; ++net) {
            const Slot& slot = slots_[static_cast<std::size_t>(net)];
            if (slot.used) take(net, slot.extent);
        }
    }

private:
    // The first extent of a net sets its slot, as in the hash index.
    bool Widen(std::int32_t net, const NetExtentIndex::Extent& by) {
        if (net < 1 || net > top_) return false;
        Slot& slot = slots_[static_cast<std::size_t>(net)];
        if (slot.used) {
            slot.extent.Widen(by);
        } else {
            slot.extent = by;
            slot.used = true;
        }
        return true;
    }

    struct Slot {
        NetExtentIndex::Extent extent;
        bool used = false;
    };
    std::int32_t top_ = 0;
    std::pmr::vector<Slot> slots_;
};
