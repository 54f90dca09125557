#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

// Under AddressSanitizer the sanitizer owns operator new; counting is switched off there.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace engine::test {

bool CountingAllocations() {
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

long AllocationCount() { return allocations.load(); }

}  // namespace engine::test
