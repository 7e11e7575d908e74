#include "platform/grossblock.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void* holeGrossblock() {
    void* block = std::aligned_alloc(GrossblockGroesse, GrossblockGroesse);
    if (!block) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only a hint: without huge pages the block is ordinary memory.
    ::madvise(block, GrossblockGroesse, MADV_HUGEPAGE);
#endif
    return block;
}

void gibGrossblock(void* block) noexcept {
    std::free(block);
}
