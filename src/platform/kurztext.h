#pragma once
// Texts of diagram lines and bars are short strings: at most 255 bytes.
#include <string>

constexpr std::size_t KurztextMax = 255;

inline void kuerze(std::string& s, std::size_t max = KurztextMax) {
    if (s.size() > max) s.resize(max);
}
