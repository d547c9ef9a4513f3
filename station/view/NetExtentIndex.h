#pragma once
// Per net number the box of its image records and the number of its lines.
// Net numbers come from the files and may be anything from 1 to INT32_MAX,
// dense or scattered: the index costs memory in proportion to the distinct
// nets entered, and a look-up is a hash probe whatever the numbers are.
#include "platform/system/memory/MappedMemory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <memory_resource>
#include <vector>

class NetExtentIndex {
public:
    struct Extent {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        std::int32_t lineCount = 0;

        // Widened by a later extent of the same net (Smaller and Larger).
        void Widen(const Extent& by);
    };

    // Its entries and table come from `memory`.
    explicit NetExtentIndex(std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    // Not copied: the entry the last Add touched is held by address.
    NetExtentIndex(const NetExtentIndex&) = delete;
    NetExtentIndex& operator=(const NetExtentIndex&) = delete;

    // Widens the net's box by the given one (the first box sets it) and
    // counts a line. Nets below 1 are not entered.
    void Add(std::int32_t net, float minX, float minY, float maxX, float maxY, bool line) {
        Widen(net, minX, minY, maxX, maxY, line ? 1 : 0);
    }
    // Widens every net above `above` by what a later index holds of it: as if
    // its records had been added here.
    void MergeAbove(const NetExtentIndex& later, std::int32_t above);
    // Widens one net by what a later index holds of it.
    void Merge(std::int32_t net, const Extent& later) {
        Widen(net, later.minX, later.minY, later.maxX, later.maxY, later.lineCount);
    }
    // The part of `parts` (a power of two) a net belongs to: the low bits of
    // its hash, where a table's place takes the high ones, so that each
    // part's table spreads its nets as widely as a whole one.
    static std::size_t PartOf(std::int32_t net, std::size_t parts);
    // fmin and fmax as the library gives them, in line: the smaller (larger)
    // of two numbers, the second when they are equal, and whichever is a
    // number when one is not. Called for every record a board's index enters.
    // Written as two selects, which the compiler makes without branches: a
    // board's boxes come in no order a branch could learn.
    static float Smaller(float a, float b) {
        const float least = a < b ? a : b;
        return b != b ? a : least;
    }
    static float Larger(float a, float b) {
        const float most = a > b ? a : b;
        return b != b ? a : most;
    }

    // The net's extent; null when nothing of the net was entered.
    const Extent* Find(std::int32_t net) const;

    std::size_t NetCount() const { return entries_.size(); }
    // Bytes held for the entries and the hash table.
    std::size_t MemoryBytes() const;

private:
    struct Entry {
        std::int32_t net;
        Extent extent;
    };
    static constexpr std::int32_t kEmpty = -1;

    void Widen(std::int32_t net, float minX, float minY, float maxX, float maxY, std::int32_t lines);
    std::size_t Home(std::int32_t net) const;
    void Grow();
    // A table of `size` places (a power of two) holding every entry.
    void Rehash(std::size_t size);
    // At most three quarters of the table are used, so that probes stay short.
    static bool Crowded(std::size_t nets, std::size_t size) { return nets * 4 > size * 3; }

    // A deque never moves its entries, so growing costs no copy of them.
    std::pmr::deque<Entry> entries_;
    std::pmr::vector<std::int32_t> table_;   // entry numbers by hash; kEmpty where free
    std::uint32_t seed_;
    int shift_ = 0;
    Entry* last_ = nullptr;  // the entry the last Add widened or made
};

inline void NetExtentIndex::Extent::Widen(const Extent& by) {
    minX = Smaller(minX, by.minX);
    minY = Smaller(minY, by.minY);
    maxX = Larger(maxX, by.maxX);
    maxY = Larger(maxY, by.maxY);
    lineCount += by.lineCount;
}

// An index cut by nets (PartOf) into parts, each an index of its own: the
// layers of a board are entered side by side, each into parts of its own,
// and the board's parts are then made side by side, each from the same part
// of every layer, so that no thread reads what the others' parts hold.
class NetExtentParts {
public:
    // `parts` is a power of two. Every part takes its memory from `shared`;
    // when it is null, each from its slice of one block and then from
    // mappings of its own: a part filled on a band thread then leaves nothing
    // in that thread's heap.
    NetExtentParts(std::size_t parts, std::pmr::memory_resource* shared);
    NetExtentParts(const NetExtentParts&) = delete;
    NetExtentParts& operator=(const NetExtentParts&) = delete;

    std::size_t Parts() const { return parts_.size(); }
    // As NetExtentIndex::Add.
    void Add(std::int32_t net, float minX, float minY, float maxX, float maxY, bool line) {
        // A pad and its traces follow each other: one hash for the run.
        if (net != lastNet_) {
            lastNet_ = net;
            lastPart_ = NetExtentIndex::PartOf(net, parts_.size());
        }
        parts_[lastPart_].index.Add(net, minX, minY, maxX, maxY, line);
    }
    // Widens the nets above `above` of one part by what the same part of a
    // later index (cut into as many parts) holds. Different parts may be
    // merged at once.
    void MergePartAbove(std::size_t part, const NetExtentParts& later, std::int32_t above);
    // Widens a net of the part (PartOf) by what a later index holds of it.
    void MergeNet(std::size_t part, std::int32_t net, const NetExtentIndex::Extent& later) {
        parts_[part].index.Merge(net, later);
    }

    const NetExtentIndex::Extent* Find(std::int32_t net) const;
    std::size_t NetCount() const;
    std::size_t MemoryBytes() const;

private:
    // A part of its own memory starts in its slice of one block whose pages
    // are filled at once where the parts are made (a large block): the
    // parts' threads would otherwise take their first pages fault by fault,
    // each holding up the others. What outgrows the slice is mapped for it.
    struct OwnMemory {
        explicit OwnMemory(void* slice, std::size_t bytes)
            : memory(slice ? std::pmr::monotonic_buffer_resource(slice, bytes, &pages)
                           : std::pmr::monotonic_buffer_resource(bytes, &pages)) {}
        Platform::MappedMemory pages;
        std::pmr::monotonic_buffer_resource memory;
    };
    struct Part {
        Part(std::pmr::memory_resource* shared, void* slice, std::size_t bytes)
            : own(shared ? nullptr : std::make_unique<OwnMemory>(slice, bytes)), index(shared ? shared : &own->memory) {}
        std::unique_ptr<OwnMemory> own;
        NetExtentIndex index;
    };
    static constexpr std::size_t kSliceBytes = std::size_t{128} << 10;
    // Declared first: the parts go before it.
    std::unique_ptr<void, decltype(&std::free)> slices_{nullptr, &std::free};
    std::deque<Part> parts_;
    std::int32_t lastNet_ = 0;  // below 1: entered nowhere, whatever its part
    std::size_t lastPart_ = 0;
};
