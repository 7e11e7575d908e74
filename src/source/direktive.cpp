/*
 * Reads conditional directives straight from the text, at an index or by a scan, and keeps no
 * state between calls. One function sorts a directive by its keyword alone; another weighs its
 * condition, going from word to name lookup to a three-valued answer, and gives up with unbekannt
 * on a form it does not read. The latter does not check that a directive starts at its index, so
 * the caller must know that first. The nesting test stands apart and scans the whole text.
 */
#include "source/direktive.h"

#include <cctype>
#include <initializer_list>
#include <string_view>

namespace {

// Clearing bit 0x20 turns 'i' (0x69) into 'I' (0x49). This folds letters only, so callers pass
// runs of letters and wort is in upper case.
bool gleich(const char* s, std::size_t n, std::string_view wort) {
    if (wort.size() != n) return false;
    for (std::size_t k = 0; k < n; ++k)
        if ((s[k] & ~0x20) != wort[k]) return false;
    return true;
}
} // namespace

// The index a may equal text.size(), where the string yields a zero character and the result is
// keine; it must not lie beyond.
TDirektive direktiveBei(const std::string& text, std::size_t a) {
    using namespace std::string_view_literals;
    std::size_t p = a;
    if (text[p] == '{')
        p += 1;
    else if (text[p] == '(' && p + 1 < text.size() && text[p + 1] == '*')
        p += 2;
    else
        return TDirektive::keine;
    // The dollar sign must follow the opener at once: "{ $IFDEF X}" is a plain comment.
    if (p >= text.size() || text[p] != '$') return TDirektive::keine;
    const std::size_t n0 = ++p;
    while (p < text.size() && ((text[p] | 0x20) >= 'a' && (text[p] | 0x20) <= 'z'))
        ++p;
    const char* w = text.data() + n0;
    const std::size_t n = p - n0;
    // Lengths are compared too, so IFDEF is not taken for IF and the order of the lists does not
    // matter.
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
        // The whole run of letters is compared, so {$MODESWITCH ...} is passed over and the search
        // goes on.
        if (!gleich(text.data() + p + 2, w - p - 2, "MODE"sv)) continue;
        while (w < text.size() && (text[w] == ' ' || text[w] == '\t'))
            ++w;
        std::size_t e = w;
        while (e < text.size() && ((text[e] | 0x20) >= 'a' && (text[e] | 0x20) <= 'z'))
            ++e;
        // The first MODE decides, whatever it names. In "{$mode objfpc}" w is 7 and e is 13, which
        // gives the six letters of OBJFPC.
        return gleich(text.data() + w, e - w, "OBJFPC"sv) ||
               gleich(text.data() + w, e - w, "FPC"sv);
    }
    return false;
}

namespace {

// A word at p (letters, digits, "_"); p moves past it.
std::string_view wortBei(const std::string& text, std::size_t& p) {
    // The result is a view into text, empty when no word starts at p; p then stays put.
    const std::size_t a = p;
    while (p < text.size() && (std::isalnum(static_cast<unsigned char>(text[p])) || text[p] == '_'))
        ++p;
    return std::string_view(text).substr(a, p - a);
}

void leer(const std::string& text, std::size_t& p) {
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
        ++p;
}

// w equals gross (upper case letters, digits, "_") but for the case of its letters.
bool gleichWort(std::string_view w, std::string_view gross) {
    if (w.size() != gross.size()) return false;
    // Unlike the bit mask in gleich, toupper leaves digits alone, so WIN32 can match.
    for (std::size_t k = 0; k < w.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(w[k])) != gross[k]) return false;
    return true;
}

// Whether Free Pascal on Linux defines the name: 1 yes, 0 no, -1 not known.
int definiert(std::string_view name) {
    using namespace std::string_view_literals;
    for (std::string_view ja : {"FPC"sv, "UNIX"sv, "LINUX"sv})
        if (gleichWort(name, ja)) return 1;
    for (std::string_view nein :
         {"WINDOWS"sv, "MSWINDOWS"sv, "WIN16"sv,      "WIN32"sv,     "WIN64"sv,   "WINCE"sv,
          "GO32V2"sv,  "MSDOS"sv,     "OS2"sv,        "EMX"sv,       "MORPHOS"sv, "AMIGA"sv,
          "AROS"sv,    "ATARI"sv,     "NETWARE"sv,    "NETWLIBC"sv,  "WII"sv,     "NDS"sv,
          "GBA"sv,     "PAS2JS"sv,    "MACOS"sv,      "DARWIN"sv,    "HAIKU"sv,   "BEOS"sv,
          "SYMBIAN"sv, "EMBEDDED"sv,  "WASI"sv,       "JVM"sv,       "ANDROID"sv, "IOS"sv,
          "FREEBSD"sv, "NETBSD"sv,    "OPENBSD"sv,    "DRAGONFLY"sv, "SOLARIS"sv, "AIX"sv,
          "QNX"sv,     "MSXDOS"sv,    "ZXSPECTRUM"sv, "FREERTOS"sv})
        if (gleichWort(name, nein)) return 0;
    return -1;
}

TBedingung alsBedingung(int d, bool nicht) {
    // Must come first: below, -1 would count as not defined.
    if (d < 0) return TBedingung::unbekannt;
    // For {$IFNDEF WINDOWS} d is 0 and nicht is true, giving wahr.
    return (d == 1) != nicht ? TBedingung::wahr : TBedingung::falsch;
}

} // namespace

TBedingung bedingungBei(const std::string& text, std::size_t a) {
    std::size_t p = a + (text[a] == '{' ? 2 : 3);
    const std::string_view w = wortBei(text, p);
    if (gleichWort(w, "ELSE") || gleichWort(w, "ELSEC")) return TBedingung::wahr;
    const bool ifdef = gleichWort(w, "IFDEF"), ifndef = gleichWort(w, "IFNDEF");
    if (ifdef || ifndef) {
        leer(text, p);
        return alsBedingung(definiert(wortBei(text, p)), ifndef);
    }
    if (!gleichWort(w, "IF") && !gleichWort(w, "ELSEIF")) return TBedingung::unbekannt;
    // [NOT] DEFINED(X), and nothing more before the comment's end.
    leer(text, p);
    // q reads ahead for NOT; without one, p has not moved and the same word is read again as
    // DEFINED.
    std::size_t q = p;
    bool nicht = false;
    if (gleichWort(wortBei(text, q), "NOT")) {
        nicht = true;
        leer(text, q);
        p = q;
    }
    if (!gleichWort(wortBei(text, p), "DEFINED")) return TBedingung::unbekannt;
    leer(text, p);
    if (p >= text.size() || text[p] != '(') return TBedingung::unbekannt;
    ++p;
    leer(text, p);
    const std::string_view name = wortBei(text, p);
    leer(text, p);
    if (p >= text.size() || text[p] != ')') return TBedingung::unbekannt;
    ++p;
    leer(text, p);
    // Anything else here, such as the AND of a longer condition, makes the whole unbekannt.
    const bool ende = p < text.size() && (text[p] == '}' || text[p] == '*');
    return ende ? alsBedingung(definiert(name), nicht) : TBedingung::unbekannt;
}
