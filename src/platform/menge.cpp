#include "platform/menge.h"

#include <cstddef>
#include <deque>
#include <mutex>

namespace {

std::mutex sperre;

// The shared copies this thread asked for last, by hash: most lookups find
// their set here without taking the lock.
constexpr std::size_t Plaetze = 64;
thread_local constinit const TMenge* zuletzt[Plaetze] = {};

} // namespace

const TMenge& teileMenge(const TMenge& m) {
    const TMenge*& platz = zuletzt[m.streuwert() % Plaetze];
    if (platz && *platz == m) return *platz;
    // Never freed: elements may still point into it while the program ends;
    // made on first use, whenever that is.
    static std::deque<TMenge>* const alle = new std::deque<TMenge>;
    std::lock_guard<std::mutex> halt(sperre);
    for (const TMenge& g : *alle)
        if (g == m) return *(platz = &g);
    return *(platz = &alle->emplace_back(m));
}
