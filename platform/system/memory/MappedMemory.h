#pragma once
// Memory straight from the system's page mappings, given back to it when
// freed. For work done on other threads: what they allocate from the heap
// stays with their own heaps after it is freed, and raises the process's
// memory for good.
#include <memory_resource>

namespace Platform {

// Each allocation its own mapping, of whole pages: meant as the upstream of
// a std::pmr::monotonic_buffer_resource, which asks for few large blocks.
class MappedMemory final : public std::pmr::memory_resource {
private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

}  // namespace Platform
