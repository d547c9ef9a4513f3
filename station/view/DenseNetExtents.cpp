#include "station/view/DenseNetExtents.h"

namespace {

// A table may hold up to this many slots for each record, and this many
// more: the slots of a small layer's few nets cost nothing worth a probe.
constexpr std::int64_t kSlotsPerRecord = 2;
constexpr std::int64_t kSlotsAnyway = 1024;

}  // namespace

DenseNetExtents::DenseNetExtents(std::int32_t top, std::pmr::memory_resource* memory)
    : top_(top > 0 ? top : 0), slots_(static_cast<std::size_t>(top_) + 1, memory) {}

std::int32_t DenseNetExtents::TopFor(std::int32_t highest, std::int64_t records) {
    if (highest < 1 || records < 1) return 0;
    return highest <= records * kSlotsPerRecord + kSlotsAnyway ? highest : 0;
}

std::size_t DenseNetExtents::BytesFor(std::int32_t top) {
    return (static_cast<std::size_t>(top > 0 ? top : 0) + 1) * sizeof(Slot);
}
