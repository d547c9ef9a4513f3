#include "station/view/NetExtentIndex.h"

#include "platform/system/memory/LargeBlocks.h"

#include <algorithm>
#include <bit>
#include <new>
#include <random>

namespace {

constexpr int kFirstTableBits = 4;

// The hash mixes every bit of the net with a seed drawn once per process, so
// that no file can choose nets that all land on one place.
std::uint32_t ProcessSeed() {
    static const std::uint32_t seed = std::random_device{}();
    return seed;
}

std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85ebca6bU;
    h ^= h >> 13;
    h *= 0xc2b2ae35U;
    h ^= h >> 16;
    return h;
}

}  // namespace

NetExtentIndex::NetExtentIndex(std::pmr::memory_resource* memory)
    : entries_(memory), table_(std::size_t{1} << kFirstTableBits, kEmpty, memory), seed_(ProcessSeed()),
      shift_(32 - kFirstTableBits) {}

inline std::size_t NetExtentIndex::Home(std::int32_t net) const {
    return Mix(static_cast<std::uint32_t>(net) ^ seed_) >> shift_;
}

void NetExtentIndex::Grow() { Rehash(table_.size() * 2); }

void NetExtentIndex::Rehash(std::size_t size) {
    shift_ = 32 - std::countr_zero(size);
    std::pmr::vector<std::int32_t> grown(size, kEmpty, table_.get_allocator());
    table_.swap(grown);
    grown = {};
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t at = Home(entries_[i].net);
        while (table_[at] != kEmpty) at = (at + 1) & mask;
        table_[at] = static_cast<std::int32_t>(i);
    }
}

void NetExtentIndex::Widen(std::int32_t net, float minX, float minY, float maxX, float maxY, std::int32_t lines) {
    if (net < 1) return;
    // A coordinate that is no number gives way to any that is (fmin, fmax):
    // a box is then the same whatever order its records come in, and
    // indexes built apart and merged give what one built from all gives.
    auto widen = [&](Entry& entry) {
        entry.extent.Widen({minX, minY, maxX, maxY, lines});
        last_ = &entry;
    };
    // A pad and its traces follow each other: the net of the last record
    // needs no probe.
    if (last_ && last_->net == net) {
        widen(*last_);
        return;
    }
    const std::size_t mask = table_.size() - 1;
    std::size_t at = Home(net);
    for (; table_[at] != kEmpty; at = (at + 1) & mask) {
        Entry& entry = entries_[static_cast<std::size_t>(table_[at])];
        if (entry.net != net) continue;
        widen(entry);
        return;
    }
    table_[at] = static_cast<std::int32_t>(entries_.size());
    entries_.push_back({net, {minX, minY, maxX, maxY, lines}});
    last_ = &entries_.back();
    if (Crowded(entries_.size(), table_.size())) Grow();
}


void NetExtentIndex::MergeAbove(const NetExtentIndex& later, std::int32_t above) {
    for (const Entry& entry : later.entries_)
        if (entry.net > above) Merge(entry.net, entry.extent);
}

std::size_t NetExtentIndex::PartOf(std::int32_t net, std::size_t parts) {
    return Mix(static_cast<std::uint32_t>(net) ^ ProcessSeed()) & (parts - 1);
}

const NetExtentIndex::Extent* NetExtentIndex::Find(std::int32_t net) const {
    if (net < 1) return nullptr;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t at = Home(net); table_[at] != kEmpty; at = (at + 1) & mask) {
        const Entry& entry = entries_[static_cast<std::size_t>(table_[at])];
        if (entry.net == net) return &entry.extent;
    }
    return nullptr;
}

std::size_t NetExtentIndex::MemoryBytes() const {
    return entries_.size() * sizeof(Entry) + table_.capacity() * sizeof(std::int32_t);
}

NetExtentParts::NetExtentParts(std::size_t parts, std::pmr::memory_resource* shared) {
    const std::size_t count = std::max<std::size_t>(std::bit_floor(parts), 1);
    if (!shared) slices_.reset(Platform::AllocateLargeBlock(count * kSliceBytes));
    auto* block = static_cast<unsigned char*>(slices_.get());
    for (std::size_t i = 0; i < count; ++i)
        parts_.emplace_back(shared, block ? block + i * kSliceBytes : nullptr, kSliceBytes);
}

void NetExtentParts::MergePartAbove(std::size_t part, const NetExtentParts& later, std::int32_t above) {
    parts_[part].index.MergeAbove(later.parts_[part].index, above);
}

const NetExtentIndex::Extent* NetExtentParts::Find(std::int32_t net) const {
    if (net < 1) return nullptr;
    return parts_[NetExtentIndex::PartOf(net, parts_.size())].index.Find(net);
}

std::size_t NetExtentParts::NetCount() const {
    std::size_t count = 0;
    for (const Part& part : parts_) count += part.index.NetCount();
    return count;
}

std::size_t NetExtentParts::MemoryBytes() const {
    std::size_t bytes = 0;
    for (const Part& part : parts_) bytes += part.index.MemoryBytes();
    return bytes;
}
