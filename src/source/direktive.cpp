/*
 * Classifies conditional directives and looks for a nested-comment mode, both by cutting a run of
 * letters after "$" out of the text and comparing it, case ignored, through one shared helper.
 * Nothing is copied or kept between calls. The parser asks for the mode before it scans; the group
 * scan asks about single directives.
 */
#include "source/direktive.h"

#include <initializer_list>
#include <string_view>

namespace {

// Clearing bit 0x20 turns 'd' into 'D', so wort must be in capitals; the length test keeps "IF"
// from matching "IFDEF".
bool gleich(const char* s, std::size_t n, std::string_view wort) {
    if (wort.size() != n) return false;
    for (std::size_t k = 0; k < n; ++k)
        if ((s[k] & ~0x20) != wort[k]) return false;
    return true;
}
} // namespace

TDirektive direktiveBei(const std::string& text, std::size_t a) {
    using namespace std::string_view_literals;
    std::size_t p = a;
    if (text[p] == '{')
        p += 1;
    else if (text[p] == '(' && p + 1 < text.size() && text[p + 1] == '*')
        p += 2;
    else
        return TDirektive::keine;
    if (p >= text.size() || text[p] != '$') return TDirektive::keine;
    const std::size_t n0 = ++p;
    // In "{$IFDEF X}" with a = 0, n0 is 2 and p stops at the blank, 7, so n is 5.
    while (p < text.size() && ((text[p] | 0x20) >= 'a' && (text[p] | 0x20) <= 'z'))
        ++p;
    const char* w = text.data() + n0;
    const std::size_t n = p - n0;
    for (std::string_view auf : {"IF"sv, "IFDEF"sv, "IFNDEF"sv, "IFOPT"sv, "IFC"sv})
        if (gleich(w, n, auf)) return TDirektive::auf;
    for (std::string_view sonst : {"ELSE"sv, "ELSEIF"sv, "ELSEC"sv, "ELIFC"sv})
        if (gleich(w, n, sonst)) return TDirektive::sonst;
    for (std::string_view zu : {"ENDIF"sv, "IFEND"sv, "ENDC"sv})
        if (gleich(w, n, zu)) return TDirektive::zu;
    return TDirektive::keine;
}

bool schachteltKommentare(const std::string& text) {
    using namespace std::string_view_literals;
    for (std::size_t p = text.find("{$"); p != std::string::npos; p = text.find("{$", p + 2)) {
        std::size_t w = p + 2;
        while (w < text.size() && ((text[w] | 0x20) >= 'a' && (text[w] | 0x20) <= 'z'))
            ++w;
        // The whole run must match, so "{$MODESWITCH" is passed over and the search goes on.
        if (!gleich(text.data() + p + 2, w - p - 2, "MODE"sv)) continue;
        while (w < text.size() && (text[w] == ' ' || text[w] == '\t'))
            ++w;
        std::size_t e = w;
        while (e < text.size() && ((text[e] | 0x20) >= 'a' && (text[e] | 0x20) <= 'z'))
            ++e;
        return gleich(text.data() + w, e - w, "OBJFPC"sv) ||
               gleich(text.data() + w, e - w, "FPC"sv);
    }
    return false;
}
