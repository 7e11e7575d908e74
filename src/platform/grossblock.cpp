/*
 * Hands out aligned blocks and passes huge-page hints to the kernel, the latter for other memory
 * only while a process-wide flag is set.
 */
#include "platform/grossblock.h"

#include <atomic>
#include <cstdint>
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

namespace {
// Relaxed order suffices: no other data is published through this flag.
std::atomic<bool> grosseSeiten{false};
}

void grosseSeitenNutzen(bool ja) {
    grosseSeiten.store(ja, std::memory_order_relaxed);
}

bool grosseSeitenGenutzt() {
    return grosseSeiten.load(std::memory_order_relaxed);
}

void grosseSeitenFuer(void* p, std::size_t n) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (!grosseSeitenGenutzt()) return;
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    // The start is rounded up and the end down to 2 MB bounds: 6 MB at address 3 MB gives 4 to 8
    // MB. A range without a whole page gives none.
    const std::uintptr_t anfang = (a + GrossblockGroesse - 1) & ~(GrossblockGroesse - 1);
    const std::uintptr_t ende = (a + n) & ~(GrossblockGroesse - 1);
    if (ende > anfang) ::madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE);
#else
    (void)p;
    (void)n;
#endif
}
