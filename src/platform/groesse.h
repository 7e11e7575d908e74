#pragma once
// The size pair every measuring operation accumulates into: a measured part
// adds its height to Hoehe and raises Breite to its own width when larger.
// Breite is compared unsigned; both stay within 0 .. 2147483647.
#include <cstdint>

struct TGroesse {
    std::uint32_t Breite = 0;
    std::int32_t Hoehe = 0;
};

// Raises the width of a size pair to breite when that is larger. Widths are
// compared unsigned, so a signed width passed in compares by its bit pattern.
inline void hebeBreite(TGroesse& groesse, std::uint32_t breite) {
    if (breite > groesse.Breite) groesse.Breite = breite;
}
