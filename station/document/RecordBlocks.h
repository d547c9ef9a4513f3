#pragma once
// The board document's record arrays: one zero-initialised block each, its
// size fixed when it is allocated. A block is released with FreeRecordBlock;
// tools that grow an array allocate the new block, copy, then free the old.
// A layer's records run to megabytes: large blocks come in huge pages.
#include "platform/system/LargeBlocks.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <new>

// Tests point this at a check that may refuse an allocation, so that the
// out-of-memory paths can be run; null in the program.
inline bool (*RecordBlockRefused)(std::int64_t count) = nullptr;

// Null when count is not positive, when the byte size does not fit or when
// the memory is not there.
template <typename T>
T* AllocateRecordBlock(std::int64_t count) {
    if (RecordBlockRefused && RecordBlockRefused(count)) return nullptr;
    if (count <= 0 || static_cast<std::uint64_t>(count) > std::numeric_limits<std::size_t>::max() / sizeof(T))
        return nullptr;
    return static_cast<T*>(Platform::AllocateLargeBlock(static_cast<std::size_t>(count) * sizeof(T)));
}

inline void FreeRecordBlock(void* block) { Platform::FreeLargeBlock(block); }

// A record block freed when its owner goes.
struct RecordBlockFree {
    void operator()(void* block) const { FreeRecordBlock(block); }
};
template <typename T>
using OwnedRecordBlock = std::unique_ptr<T[], RecordBlockFree>;
