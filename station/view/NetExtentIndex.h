#pragma once
// Per net number the box of its image records and the number of its lines.
// Net numbers come from the files and may be anything from 1 to INT32_MAX,
// dense or scattered: the index costs memory in proportion to the distinct
// nets entered, and a look-up is a hash probe whatever the numbers are.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <vector>

class NetExtentIndex {
public:
    struct Extent {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        std::int32_t lineCount = 0;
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
    // Widens every net by what a later index holds of it: as if its records
    // had been added here.
    void Merge(const NetExtentIndex& later);
    // Makes room for this many nets, so that entering them grows nothing.
    void Reserve(std::size_t nets);
    // fmin and fmax as the library gives them, in line: the smaller (larger)
    // of two numbers, the second when they are equal, and whichever is a
    // number when one is not. Called for every record a board's index enters.
    static float Smaller(float a, float b) { return a < b || b != b ? a : b; }
    static float Larger(float a, float b) { return a > b || b != b ? a : b; }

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
