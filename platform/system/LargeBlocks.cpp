#include "platform/system/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Platform {

namespace {

constexpr std::size_t kSmallPage = 4096;
// A block starts on a huge page, so that whole ones fit it.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Huge pages where the system gives them to memory that asks, and every
// whole page of the block filled now. Where the system knows neither
// request the pages come fault by fault, as before.
void FillPages(void* block, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kSmallPage - 1) & ~(kSmallPage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kSmallPage - 1);
    if (end <= first) return;
    void* pages = reinterpret_cast<void*>(first);
    ::madvise(pages, end - first, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    ::madvise(pages, end - first, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
    if (bytes < kLargeBlockBytes) return std::malloc(bytes == 0 ? 1 : bytes);
    void* block = nullptr;
    if (::posix_memalign(&block, kHugePage, bytes) != 0) return nullptr;
    FillPages(block, bytes);
    return block;
}

void* AllocateClearedLargeBlock(std::size_t bytes) {
    if (bytes < kLargeBlockBytes) return std::calloc(1, bytes == 0 ? 1 : bytes);
    void* block = AllocateLargeBlock(bytes);
    // A block may be heap memory used before: cleared once its pages are in.
    if (block) std::memset(block, 0, bytes);
    return block;
}

}  // namespace Platform
