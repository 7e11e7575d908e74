#pragma once
// A set of byte values (token codes): 256 bits.
#include <cstdint>
#include <initializer_list>

class TMenge {
public:
    constexpr TMenge() = default;
    constexpr TMenge(std::initializer_list<int> elemente) {
        for (int e : elemente) add(e);
    }
    constexpr bool contains(int e) const {
        return e >= 0 && e < 256 && ((w_[e >> 6] >> (e & 63)) & 1u);
    }
    constexpr void add(int e) {
        if (e >= 0 && e < 256) w_[e >> 6] |= std::uint64_t{1} << (e & 63);
    }
    constexpr void addRange(int von, int bis) {
        for (int e = von; e <= bis; ++e) add(e);
    }
    constexpr bool operator==(const TMenge&) const = default;

private:
    std::uint64_t w_[4] = {0, 0, 0, 0};
};
