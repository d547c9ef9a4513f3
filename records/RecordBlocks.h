#pragma once
// The board document's record arrays: one zero-initialised block each, its
// size fixed when it is allocated. A block is released with FreeRecordBlock;
// tools that grow an array allocate the new block, copy, then free the old.
// A large block has its pages filled at once (platform/system/memory/LargeBlocks.h).
#include "platform/system/memory/LargeBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>

// Tests point this at a check that may refuse an allocation, so that the
// out-of-memory paths can be run; null in the program.
inline bool (*RecordBlockRefused)(std::int64_t count) = nullptr;

// The bytes of a block of `count` records; false when count is not
// positive, when the byte size does not fit or when the block is refused.
template <typename T>
bool RecordBlockBytes(std::int64_t count, std::size_t& bytes) {
    // A block of zero bytes is a block of such records: nothing is constructed.
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    if (RecordBlockRefused && RecordBlockRefused(count)) return false;
    if (count <= 0 || static_cast<std::uint64_t>(count) > std::numeric_limits<std::size_t>::max() / sizeof(T))
        return false;
    bytes = static_cast<std::size_t>(count) * sizeof(T);
    return true;
}

// Null when RecordBlockBytes gives false or when the memory is not there.
template <typename T>
T* AllocateRecordBlock(std::int64_t count) {
    std::size_t bytes = 0;
    return RecordBlockBytes<T>(count, bytes) ? static_cast<T*>(Platform::AllocateClearedLargeBlock(bytes)) : nullptr;
}

// The same, not cleared: for a block that a read fills whole before it is
// used, and that is freed when the read falls short.
template <typename T>
T* AllocateRecordBlockToFill(std::int64_t count) {
    std::size_t bytes = 0;
    return RecordBlockBytes<T>(count, bytes) ? static_cast<T*>(Platform::AllocateLargeBlock(bytes)) : nullptr;
}

inline void FreeRecordBlock(void* block) { std::free(block); }

// A record block freed when its owner goes.
struct RecordBlockFree {
    void operator()(void* block) const { FreeRecordBlock(block); }
};
template <typename T>
using OwnedRecordBlock = std::unique_ptr<T[], RecordBlockFree>;
