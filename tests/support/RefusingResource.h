#pragma once
// A memory resource that refuses every request, as when the machine has no
// memory left; set it as the default resource around the code under test.
#include <memory_resource>
#include <new>

class RefusingResource : public std::pmr::memory_resource {
    void* do_allocate(std::size_t, std::size_t) override { throw std::bad_alloc(); }
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};
