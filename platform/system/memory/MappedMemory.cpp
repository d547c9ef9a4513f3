/*
 * Gives each allocation its own private mapping and reports failure by throwing std::bad_alloc.
 */
#include "platform/system/memory/MappedMemory.h"

#include <sys/mman.h>

#include <new>

namespace Platform {

namespace {
constexpr std::size_t kPage = 4096;
}  // namespace

void* MappedMemory::do_allocate(std::size_t bytes, std::size_t alignment) {
    // mmap promises no more than page alignment.
    if (alignment > kPage) throw std::bad_alloc();
    void* block = ::mmap(nullptr, bytes == 0 ? 1 : bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

void MappedMemory::do_deallocate(void* block, std::size_t bytes, std::size_t) {
    // The length must follow the same rule as in do_allocate, since munmap rejects zero.
    if (block) ::munmap(block, bytes == 0 ? 1 : bytes);
}

}  // namespace Platform
