/*
 * Sets glibc's allocator to hand freed memory back to the system.
 */
#include "platform/stage/system/Memory.hpp"

#include <malloc.h>

namespace stage {

void returnLargeBlocksAtOnce() {
    constexpr int LargeBytes = 1 << 18;
    // Blocks from 262144 bytes up get a mapping of their own, which is unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, LargeBytes);
}

void returnFreeMemory() {
    malloc_trim(0);
}

} // namespace stage
