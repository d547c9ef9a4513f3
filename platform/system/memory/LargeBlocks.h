#pragma once
// Large blocks of memory (pictures, record arrays) from the standard
// allocator, whose pages are asked of the system at once: in huge pages
// where it gives them, filled in one call. A fresh page otherwise costs a
// fault at its first touch, thousands for one picture of a board, and some
// virtual machines make each fault dear. Freed with std::free.
#include <cstddef>

namespace Platform {

// Blocks from this size on have their pages filled at once; smaller ones
// are plain allocations.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{1} << 20;

// Whether a large block's pages are filled as it is made, or later by the
// thread that uses it (several threads filling theirs side by side).
enum class LargeBlockPages { Now, Later };

// `bytes` of memory, not cleared: for a block that is filled whole next (a
// file read into it, a picture painted over). Null when the memory is not there.
void* AllocateLargeBlock(std::size_t bytes, LargeBlockPages pages = LargeBlockPages::Now);
// The same, cleared.
void* AllocateClearedLargeBlock(std::size_t bytes);
// Fills the pages of a block made with LargeBlockPages::Later; on any thread.
void FillLargeBlockPages(void* block, std::size_t bytes);

}  // namespace Platform
