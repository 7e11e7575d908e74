#pragma once
// Work over many sources on every core: one source per worker thread at a
// time. Everything a worker touches of the core's program-wide state is kept
// per thread (settings are only read), so diagrams on different threads do
// not meet.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The cores that the work uses: those of the machine, at least one.
unsigned Arbeitskerne();

// Calls tue(i) for every i below anzahl, on up to kerne threads; each i is
// taken by exactly one call. fertig(i) runs on the calling thread, in the
// order of i, as soon as tue(i) and every earlier one have returned, so that
// outputs can follow the order of the sources while later ones are still being
// made. Returns when all are done.
void verteile(std::size_t anzahl, unsigned kerne, const std::function<void(std::size_t)>& tue,
              const std::function<void(std::size_t)>& fertig);

// "1,204": a count with a comma between each three digits.
std::string mitTausendern(std::int64_t n);

// The progress line "37/240 files, 1,204 pages"; without pages (seiten < 0)
// "37/240 files".
std::string Fortschrittstext(std::size_t fertig, std::size_t alle, std::int64_t seiten);
