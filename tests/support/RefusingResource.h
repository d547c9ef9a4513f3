#pragma once
// A memory resource that refuses every request, as when the machine has no
// memory left; RefusedMemory makes it the default resource for as long as it
// lives, and puts the earlier default back however the test goes on.
#include <memory_resource>
#include <new>

class RefusingResource : public std::pmr::memory_resource {
    void* do_allocate(std::size_t, std::size_t) override { throw std::bad_alloc(); }
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

class RefusedMemory {
public:
    RefusedMemory() : previous_(std::pmr::set_default_resource(&refusing_)) {}
    ~RefusedMemory() { std::pmr::set_default_resource(previous_); }
    RefusedMemory(const RefusedMemory&) = delete;
    RefusedMemory& operator=(const RefusedMemory&) = delete;

private:
    RefusingResource refusing_;
    std::pmr::memory_resource* previous_;
};
