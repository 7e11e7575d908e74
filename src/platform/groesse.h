#pragma once
// The size pair every measuring operation accumulates into: a measured part
// adds its height to Hoehe and raises Breite to its own width when larger.
// Breite is compared unsigned; both stay within 0 .. 2147483647.
#include <cstdint>

struct TGroesse {
    std::uint32_t Breite = 0;
    std::int32_t Hoehe = 0;
};
