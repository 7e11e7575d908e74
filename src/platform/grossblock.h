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

// Whether this process builds one large document and ends (the command
// line's one-shot modes): there the large tables and stores filled once are
// worth huge pages. Where documents come and go (the desktop program) the
// heap hands freed memory out again and ordinary pages are faster; that is
// the default.
void grosseSeitenNutzen(bool ja);
bool grosseSeitenGenutzt();
// Asks for huge pages for the whole huge pages inside the n bytes at p, not
// yet touched, when grosseSeitenGenutzt(); only a hint.
void grosseSeitenFuer(void* p, std::size_t n);
