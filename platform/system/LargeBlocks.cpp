#include "platform/system/LargeBlocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// The heap maps blocks from this size on as well (its own threshold to
// begin with), and each of their pages costs a fault at its first touch:
// a block mapped here has them filled in one call.
constexpr std::size_t kLeastMapped = std::size_t{128} << 10;
constexpr std::size_t kPage = 4096;
#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;  // Linux 5.14 and later
#endif
// A block's last part that nearly fills a huge page is given the whole one:
// a 1920 x 1080 picture ends 1.9 MB into its fourth, which would otherwise
// cost some 500 faults of small pages for 94 KB saved.
constexpr std::size_t kWholeHugeTail = kHugePage / 4 * 3;

std::size_t MappedLength(std::size_t bytes) {
    const std::size_t length = (bytes + kPage - 1) / kPage * kPage;
    const std::size_t tail = length % kHugePage;
    return tail >= kWholeHugeTail ? length - tail + kHugePage : length;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapWatched = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapWatched = true;
#else
constexpr bool kHeapWatched = false;
#endif
#else
constexpr bool kHeapWatched = false;
#endif

// Blocks freed are kept for a while, oldest first given back: a view drawn
// again asks for pictures of the sizes it just freed, and a kept block
// costs no page faults. A block of another size takes the whole huge pages
// of the largest kept block and gives back the others.
constexpr std::size_t kKeptBlocks = 2;
constexpr std::size_t kKeptBytes = std::size_t{32} << 20;

struct Block {
    void* start;
    std::size_t length;
};

// The mapped blocks and their lengths: free tells them from heap blocks.
// Never destroyed: pictures of static forms are freed after every other
// static goes.
struct MappedBlocks {
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> lengths;
    // Blocks given back at their free whatever their size.
    std::unordered_set<void*> passing;
    std::vector<Block> kept;  // room for one more than kept: a free allocates nothing
    std::size_t keptBytes = 0;

    MappedBlocks() { kept.reserve(kKeptBlocks + 1); }
};
MappedBlocks& Mapped() {
    static MappedBlocks* const blocks = new MappedBlocks;
    return *blocks;
}

}  // namespace

namespace Platform {

namespace {

// A kept block of that length, zeroed when asked, and its length entered
// again; null when none is kept.
void* ReuseKept(std::size_t bytes, std::size_t length, BlockContents contents) {
    MappedBlocks& mapped = Mapped();
    void* block = nullptr;
    {
        std::lock_guard lock(mapped.mutex);
        for (auto k = mapped.kept.rbegin(); k != mapped.kept.rend(); ++k) {
            if (k->length != length) continue;
            block = k->start;
            mapped.keptBytes -= length;
            mapped.kept.erase(std::next(k).base());
            mapped.lengths.emplace(block, length);
            break;
        }
    }
    if (block && contents == BlockContents::Zeroed) std::memset(block, 0, bytes);
    return block;
}

// Puts a block among the kept ones, with the lock held; the oldest beyond
// the limits are written to `released`, to go back to the system.
std::size_t KeepLocked(MappedBlocks& blocks, Block block, Block (&released)[kKeptBlocks + 1]) {
    std::size_t count = 0;
    blocks.kept.push_back(block);
    blocks.keptBytes += block.length;
    while (blocks.kept.size() > kKeptBlocks || blocks.keptBytes > kKeptBytes) {
        released[count++] = blocks.kept.front();
        blocks.keptBytes -= blocks.kept.front().length;
        blocks.kept.erase(blocks.kept.begin());
    }
    return count;
}

void Keep(Block block) {
    Block released[kKeptBlocks + 1];
    std::size_t count = 0;
    {
        std::lock_guard lock(Mapped().mutex);
        count = KeepLocked(Mapped(), block, released);
    }
    for (std::size_t i = 0; i < count; ++i) ::munmap(released[i].start, released[i].length);
}

// Takes every kept block out of the list: the largest is returned (null
// when none is kept), the others go back to the system.
Block TakeKept() {
    Block taken[kKeptBlocks + 1];
    std::size_t count = 0;
    {
        MappedBlocks& blocks = Mapped();
        std::lock_guard lock(blocks.mutex);
        for (const Block& b : blocks.kept) taken[count++] = b;
        blocks.kept.clear();
        blocks.keptBytes = 0;
    }
    Block largest{nullptr, 0};
    for (std::size_t i = 0; i < count; ++i) {
        if (taken[i].length > largest.length) std::swap(largest, taken[i]);
        if (taken[i].start) ::munmap(taken[i].start, taken[i].length);
    }
    return largest;
}

// A place of `length` bytes starting on a huge page, mapped with `protection`:
// mapped one huge page longer and trimmed.
void* MapAligned(std::size_t length, int protection) {
    const std::size_t reserved = length + kHugePage;
    void* raw = ::mmap(nullptr, reserved, protection, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto rawStart = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (rawStart + kHugePage - 1) / kHugePage * kHugePage;
    if (start > rawStart) ::munmap(raw, start - rawStart);
    const std::uintptr_t end = start + length;
    if (rawStart + reserved > end) ::munmap(reinterpret_cast<void*>(end), rawStart + reserved - end);
    return reinterpret_cast<void*>(start);
}

// The block's pages from `fresh` on are new: huge pages are asked for them,
// the tail short of one is filled, and the block is entered.
void* Finish(void* block, std::size_t fresh, std::size_t length) {
    char* const at = static_cast<char*>(block);
    // Only a hint: a system without huge pages gives small ones.
    if (fresh < length) ::madvise(at + fresh, length - fresh, MADV_HUGEPAGE);
    // The last part short of a huge page is in small pages, each of which
    // would cost a fault at its first touch: the kernel fills them in one
    // call for a fraction of that. Nearly every block is written whole (a
    // picture is filled, records are read into all of it); a sparse table
    // has at most this part, under a huge page, filled before it is used.
    // An older kernel refuses, and faults them in.
    const std::size_t whole = std::max(fresh, length / kHugePage * kHugePage);
    if (whole < length) ::madvise(at + whole, length - whole, kPopulateWrite);
    try {
        std::lock_guard lock(Mapped().mutex);
        Mapped().lengths.emplace(block, length);
    } catch (...) {
        ::munmap(block, length);
        return nullptr;
    }
    return block;
}

void* MapNew(std::size_t length) {
    void* block = MapAligned(length, PROT_READ | PROT_WRITE);
    return block ? Finish(block, 0, length) : nullptr;
}

// A new block given back at its free, whatever its length: one whose tail
// was made a whole huge page is no picture to keep.
void* MapPassing(std::size_t length) {
    void* block = MapNew(length);
    if (!block) return nullptr;
    try {
        std::lock_guard lock(Mapped().mutex);
        Mapped().passing.insert(block);
    } catch (...) {
        FreeLargeBlock(block);
        return nullptr;
    }
    return block;
}

// A block of `length` made from a kept one of another length: the kept
// block's whole huge pages that fit are moved, not copied, to its start, so
// that their pages need no fault and no clearing again. The rest of the kept
// block stays kept when it holds a whole huge page, else it goes. Null when
// that cannot be done (the kept block gone too).
void* Regrow(Block kept, std::size_t bytes, std::size_t length, BlockContents contents) {
    const std::size_t keep = std::min(kept.length, length) / kHugePage * kHugePage;
    void* block = keep > 0 ? MapAligned(length, PROT_NONE) : nullptr;
    char* const at = static_cast<char*>(block);
    if (block && ::mremap(kept.start, keep, keep, MREMAP_MAYMOVE | MREMAP_FIXED, block) == MAP_FAILED) {
        ::munmap(block, length);
        block = nullptr;
    }
    if (!block) {
        ::munmap(kept.start, kept.length);
        return nullptr;
    }
    const Block rest{static_cast<char*>(kept.start) + keep, kept.length - keep};
    if (rest.length >= kHugePage) Keep(rest);
    else if (rest.length > 0) ::munmap(rest.start, rest.length);
    if (length > keep && ::mmap(at + keep, length - keep, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) {
        ::munmap(block, length);
        return nullptr;
    }
    if (contents == BlockContents::Zeroed) std::memset(block, 0, std::min(keep, bytes));
    return Finish(block, keep, length);
}

}  // namespace

void* MapLargeBlock(std::size_t bytes, BlockContents contents) {
    if (bytes == 0 || bytes > SIZE_MAX - 2 * kHugePage) return nullptr;
    const std::size_t length = MappedLength(bytes);
    if (void* kept = ReuseKept(bytes, length, contents)) return kept;
    // What is kept is of sizes no longer asked for: the largest gives the
    // new block its pages, the others go back.
    const Block largest = TakeKept();
    if (largest.start)
        if (void* block = Regrow(largest, bytes, length, contents)) return block;
    return MapNew(length);
}

void* AllocateLargeBlock(std::size_t bytes, BlockContents contents) {
    if (!kHeapWatched && bytes >= kHugePage) {
        if (void* block = MapLargeBlock(bytes, contents)) return block;
    } else if (!kHeapWatched && bytes >= kLeastMapped) {
        // Mapped afresh (zeroed) and given back at its free: a smaller block
        // neither takes the kept pictures' place nor has them given back.
        if (void* block = MapPassing(MappedLength(bytes))) return block;
    }
    return contents == BlockContents::Zeroed ? std::calloc(1, bytes) : std::malloc(bytes == 0 ? 1 : bytes);
}

void* AllocatePassingBlock(std::size_t bytes, BlockContents contents) {
    if (kHeapWatched || bytes < kLeastMapped || bytes > SIZE_MAX - 2 * kHugePage)
        return AllocateLargeBlock(bytes, contents);
    if (void* block = MapPassing(MappedLength(bytes))) return block;
    return AllocateLargeBlock(bytes, contents);
}

void FreeLargeBlock(void* block) {
    if (!block) return;
    Block released[kKeptBlocks + 1];
    std::size_t releasedCount = 0;
    bool mapped = false;
    {
        MappedBlocks& blocks = Mapped();
        std::lock_guard lock(blocks.mutex);
        const auto found = blocks.lengths.find(block);
        if (found != blocks.lengths.end() && (blocks.passing.erase(block) != 0 || found->second < kHugePage)) {
            mapped = true;
            released[releasedCount++] = {block, found->second};
            blocks.lengths.erase(found);
        } else if (found != blocks.lengths.end()) {
            mapped = true;
            releasedCount = KeepLocked(blocks, {block, found->second}, released);
            blocks.lengths.erase(found);
        }
    }
    for (std::size_t i = 0; i < releasedCount; ++i) ::munmap(released[i].start, released[i].length);
    if (!mapped) std::free(block);
}

}  // namespace Platform
