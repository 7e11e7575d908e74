/*
 * Shifts the 1-based position to the 0-based index of suche(), which reads that byte without a
 * range check.
 */
#include "source/schluesselworte.h"

#include "source/symbolsuche.h"

std::uint8_t sucheSymbol(std::string_view text, std::uint32_t p, int& n) {
    if (p < 1 || p > text.size()) {
        n = 0;
        return syKeins;
    }
    return symbolsuche::suche(reinterpret_cast<const unsigned char*>(text.data()),
                              static_cast<std::uint32_t>(text.size()), p - 1, n);
}
