#include "source/direktive.h"

#include <cstring>
#include <initializer_list>

namespace {

bool gleich(const char* s, std::size_t n, const char* wort) {
    if (std::strlen(wort) != n) return false;
    for (std::size_t k = 0; k < n; ++k)
        if ((s[k] & ~0x20) != wort[k]) return false;
    return true;
}
} // namespace

TDirektive direktiveBei(const std::string& text, std::size_t a) {
    std::size_t p = a;
    if (text[p] == '{')
        p += 1;
    else if (text[p] == '(' && p + 1 < text.size() && text[p + 1] == '*')
        p += 2;
    else
        return TDirektive::keine;
    if (p >= text.size() || text[p] != '$') return TDirektive::keine;
    const std::size_t n0 = ++p;
    while (p < text.size() && ((text[p] | 0x20) >= 'a' && (text[p] | 0x20) <= 'z'))
        ++p;
    const char* w = text.data() + n0;
    const std::size_t n = p - n0;
    for (const char* auf : {"IF", "IFDEF", "IFNDEF", "IFOPT", "IFC"})
        if (gleich(w, n, auf)) return TDirektive::auf;
    for (const char* sonst : {"ELSE", "ELSEIF", "ELSEC", "ELIFC"})
        if (gleich(w, n, sonst)) return TDirektive::sonst;
    for (const char* zu : {"ENDIF", "IFEND", "ENDC"})
        if (gleich(w, n, zu)) return TDirektive::zu;
    return TDirektive::keine;
}
