#pragma once

#include <cstdint>

namespace leapling {

// Counts the heap allocations the calling thread makes between start and stop; every operator
// new of the program passes through one counter check. Other threads (audio) are not counted.
void startCountingAllocations();
// The allocations since the matching start.
uint64_t stopCountingAllocations();

}  // namespace leapling
