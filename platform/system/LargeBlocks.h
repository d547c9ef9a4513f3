#pragma once
// Memory for buffers of many megabytes (pictures, a layer's records).
// Such a buffer is asked of the system in huge pages where it offers them:
// its first touch then costs a few page faults instead of thousands, which
// is much of the time of opening and drawing a large board.
#include <cstddef>

namespace Platform {

// Null when the memory is not there. Buffers under 128 KB, and every buffer
// of a sanitizer build (which watches the heap's bounds), come from the heap;
// those under a huge page are filled with pages at once.
// Zeroed unless the caller writes every byte before it reads one (a
// picture it fills at once).
enum class BlockContents { Zeroed, Unset };
void* AllocateLargeBlock(std::size_t bytes, BlockContents contents = BlockContents::Zeroed);
// The same for working memory of one call: a block of huge pages is not
// kept after its free, where it would hold its pages for later pictures.
void* AllocatePassingBlock(std::size_t bytes, BlockContents contents = BlockContents::Zeroed);
// Frees a block of AllocateLargeBlock, AllocatePassingBlock or MapLargeBlock; any other pointer
// (null, or a block of malloc or calloc) goes to free.
void FreeLargeBlock(void* block);

// The mapped kind of block whatever its size and the build: for tests.
void* MapLargeBlock(std::size_t bytes, BlockContents contents = BlockContents::Zeroed);

}  // namespace Platform
