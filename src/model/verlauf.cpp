/*
 * Moves an index through one list of places; a jump cuts the list behind it and leaves it on the
 * last entry.
 */
#include "model/verlauf.h"

void TVerlauf::springe(const TOrt& von, const TOrt& nach) {
    if (Orte.empty()) {
        Orte.push_back(von);
    } else {
        // With Stelle 1 of 4 places, entries 2 and 3 go.
        Orte.resize(Stelle + 1);
        Orte[Stelle] = von;
    }
    // A jump to where the reader is adds nothing.
    if (!(nach == von)) Orte.push_back(nach);
    if (Orte.size() > Hoechstens) Orte.erase(Orte.begin(), Orte.end() - Hoechstens);
    // Taken after the trimming, so the index fits the shortened list.
    Stelle = Orte.size() - 1;
}

std::optional<TOrt> TVerlauf::zurueck(const TOrt& jetzt) {
    if (!kannZurueck()) return std::nullopt;
    Orte[Stelle] = jetzt;
    return Orte[--Stelle];
}

std::optional<TOrt> TVerlauf::vor(const TOrt& jetzt) {
    if (!kannVor()) return std::nullopt;
    Orte[Stelle] = jetzt;
    return Orte[++Stelle];
}
