#pragma once
// Large blocks of memory for stores that fill them front to back, one block
// of GrossblockGroesse bytes at a time. Where the system offers transparent
// huge pages, a block is one such page: touching it costs one page fault
// instead of five hundred.
#include <cstddef>

constexpr std::size_t GrossblockGroesse = std::size_t{2} << 20;

// A block of GrossblockGroesse bytes, aligned to its size; throws
// std::bad_alloc when there is none.
void* holeGrossblock();
// Gives back a block from holeGrossblock.
void gibGrossblock(void* block) noexcept;
