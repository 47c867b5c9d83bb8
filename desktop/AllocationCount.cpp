/*
 * Replaces the program's global new and delete so that the allocations between a start and a stop
 * call can be counted. Every form of new ends in one of two helpers, which add to the counter only
 * while counting is on. Flag and counter belong to the thread, so start and stop must be called on
 * the same one, and other threads' allocations are left out. Direct calls of malloc and all frees
 * go uncounted.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace leapling {

namespace {

thread_local bool counting = false;
thread_local uint64_t allocations = 0;

void* allocate(std::size_t size) {
    // Counted before the attempt, so a failed allocation is included.
    if (counting) ++allocations;
    // malloc(0) may return null; new must not.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting) ++allocations;
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // The rounded size is 0 when nothing was asked for, and then one whole alignment is requested.
    // With an alignment of 64, 100 bytes become 163 / 64 * 64 = 128, and 0 bytes become 64.
    if (void* memory = std::aligned_alloc(align, rounded ? rounded : align)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void startCountingAllocations() {
    // A second start without a stop discards the count so far.
    allocations = 0;
    counting = true;
}

// The count stays readable until the next start sets it back to zero.
uint64_t stopCountingAllocations() {
    counting = false;
    return allocations;
}

}  // namespace leapling

// Every form of new and delete is replaced, so that memory always goes back the way it came.
void* operator new(std::size_t size) { return leapling::allocate(size); }
void* operator new[](std::size_t size) { return leapling::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The function is noexcept, so an escaping bad_alloc would end the program; null reports the
    // failure instead.
    try {
        return leapling::allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Passes through the single-object form, which counts the request once.
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return leapling::allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return leapling::allocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return leapling::allocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    return operator new(size, alignment, tag);
}
// free takes memory from malloc and aligned_alloc alike and ignores null, so all forms of delete
// can share it and need neither size nor alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
