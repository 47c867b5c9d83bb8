// Blocks for actions, by size in steps of 16 bytes. A freed block goes on its size's list and
// the next action of that size takes it; a list that runs dry gets a new slab of blocks. Slabs
// are never given back: the game makes the same few kinds of actions over and over.
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "engine/actions/Action.h"

#if defined(__SANITIZE_ADDRESS__)
#define LEAPLING_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAPLING_ASAN 1
#endif
#endif

#ifdef LEAPLING_ASAN
#include <sanitizer/asan_interface.h>
// A block on a free list is poisoned, so that a use after release is still caught.
#define LEAPLING_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LEAPLING_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LEAPLING_POISON(p, n) ((void)(p), (void)(n))
#define LEAPLING_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

constexpr std::size_t GRAIN = 16;
constexpr std::size_t LARGEST = 512;  // larger actions come from the heap as usual
constexpr std::size_t SIZES = LARGEST / GRAIN;
constexpr std::size_t SLAB_BYTES = 8192;

struct FreeBlock {
    FreeBlock* next;
};

// Per thread, so that no lock is needed; actions are made on the game's thread.
thread_local FreeBlock* freeBlocks[SIZES] = {};

// Every slab, held from here so that a slab whose blocks are all in use is never taken for a
// leak by the leak checker.
std::mutex slabsLock;
std::vector<void*>& slabs() {
    static auto* all = new std::vector<void*>();
    return *all;
}

std::size_t sizeIndex(std::size_t size) { return (size + GRAIN - 1) / GRAIN - 1; }

void push(std::size_t index, void* memory) {
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = freeBlocks[index];
    freeBlocks[index] = block;
    LEAPLING_POISON(memory, (index + 1) * GRAIN);
}

void addSlab(std::size_t index) {
    const std::size_t blockBytes = (index + 1) * GRAIN;
    auto* slab = static_cast<unsigned char*>(::operator new(SLAB_BYTES));
    {
        const std::lock_guard<std::mutex> hold(slabsLock);
        slabs().push_back(slab);
    }
    for (std::size_t offset = 0; offset + blockBytes <= SLAB_BYTES; offset += blockBytes)
        push(index, slab + offset);
}

// A slab of every size at the first action: the first effect of a kind, met in the middle of a
// level, then takes blocks that are already there (256 KB in all).
thread_local bool seeded = false;

void seed() {
    seeded = true;
    for (std::size_t index = 0; index < SIZES; ++index) addSlab(index);
}

}  // namespace

void* Action::operator new(std::size_t size) {
    if (size == 0 || size > LARGEST) return ::operator new(size);
    if (!seeded) seed();
    const std::size_t index = sizeIndex(size);
    if (!freeBlocks[index]) addSlab(index);
    FreeBlock* block = freeBlocks[index];
    LEAPLING_UNPOISON(block, (index + 1) * GRAIN);
    freeBlocks[index] = block->next;
    return block;
}

void Action::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (size == 0 || size > LARGEST) {
        ::operator delete(memory);
        return;
    }
    push(sizeIndex(size), memory);
}

}  // namespace engine
