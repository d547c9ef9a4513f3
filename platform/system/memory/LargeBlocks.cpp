#include "platform/system/memory/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Platform {

namespace {

constexpr std::size_t kSmallPage = 4096;
// A block starts on a huge page, so that whole ones fit it.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// The whole pages of a block, where a request about them may go.
struct WholePages {
    void* start = nullptr;
    std::size_t bytes = 0;
};
WholePages WholePagesOf(void* block, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kSmallPage - 1) & ~(kSmallPage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kSmallPage - 1);
    if (!block || end <= first) return {};
    return {reinterpret_cast<void*>(first), end - first};
}

}  // namespace

// Huge pages where the system gives them to memory that asks, and every
// whole page filled in one call. Where the system knows neither request the
// pages come fault by fault, as before.
void* AllocateLargeBlock(std::size_t bytes, LargeBlockPages pages) {
    if (bytes < kLargeBlockBytes) return std::malloc(bytes == 0 ? 1 : bytes);
    void* block = nullptr;
    if (::posix_memalign(&block, kHugePage, bytes) != 0) return nullptr;
    if (const WholePages whole = WholePagesOf(block, bytes); whole.start)
        ::madvise(whole.start, whole.bytes, MADV_HUGEPAGE);
    if (pages == LargeBlockPages::Now) FillLargeBlockPages(block, bytes);
    return block;
}

void FillLargeBlockPages(void* block, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    if (const WholePages whole = WholePagesOf(block, bytes); bytes >= kLargeBlockBytes && whole.start)
        ::madvise(whole.start, whole.bytes, MADV_POPULATE_WRITE);
#endif
}

void* AllocateClearedLargeBlock(std::size_t bytes) {
    if (bytes < kLargeBlockBytes) return std::calloc(1, bytes == 0 ? 1 : bytes);
    void* block = AllocateLargeBlock(bytes);
    // A block may be heap memory used before: cleared once its pages are in.
    if (block) std::memset(block, 0, bytes);
    return block;
}

}  // namespace Platform
