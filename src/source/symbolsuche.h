#pragma once
// The matcher behind sucheSymbol, kept inline for the scanner's inner loop.
// Instead of trying all table entries at every byte, the entries are grouped
// by their possible first byte (in table order), so a probe tries only the few
// entries that can start with the byte in hand and still gives the table's
// answer: the first entry of the table that matches.
#include "source/schluesselworte.h"

#include <array>
#include <cstdint>

namespace symbolsuche {

// What a byte can start, as far as the scanner's inner loop cares.
enum class Art : std::uint8_t {
    Sonst,   // a delimiter no entry starts with: always syKeins
    Leer,    // always a one-byte syLeer (blank, NUL)
    Wort,    // a word byte: only word-rule entries can start here
    Pruefen, // a delimiter some entries start with: probe them
};

constexpr int MaxKandidaten = 7;

struct Kandidaten {
    std::uint8_t anzahl = 0;
    std::uint8_t eintrag[MaxKandidaten] = {};
};

struct Tafel {
    std::array<Art, 256> art{};
    std::array<bool, 256> trenn{};
    std::array<Kandidaten, 256> kand{};
};

constexpr Tafel baueTafel() {
    Tafel t;
    for (int b = 0; b < 256; ++b)
        t.trenn[b] = Trennzeichen.contains(b);
    for (int k = 0; k < SchluesselwortAnzahl; ++k) {
        const TSchluesselwort& e = Schluesselworte[k];
        const int erste[2] = {static_cast<unsigned char>(e.klein[0]),
                              static_cast<unsigned char>(e.gross[0])};
        for (int f = 0; f < 2; ++f) {
            if (f == 1 && erste[1] == erste[0]) break;
            Kandidaten& c = t.kand[erste[f]];
            c.eintrag[c.anzahl++] = static_cast<std::uint8_t>(k);
        }
    }
    for (int b = 0; b < 256; ++b) {
        const Kandidaten& c = t.kand[b];
        if (!t.trenn[b]) {
            t.art[b] = Art::Wort;
        } else if (c.anzahl == 0) {
            t.art[b] = Art::Sonst;
        } else {
            const TSchluesselwort& e = Schluesselworte[c.eintrag[0]];
            const bool immer = e.klein.size() == 1 && !e.Wort;
            t.art[b] = immer && e.Code == syLeer ? Art::Leer : Art::Pruefen;
        }
    }
    return t;
}

inline constexpr Tafel tafel = baueTafel();

// The modern rules count a tab as white space wherever a blank is: it joins
// runs as a blank does, so that a run of blanks and tabs is syLeer.
constexpr std::array<Art, 256> baueArtModern() {
    std::array<Art, 256> a = tafel.art;
    a['\t'] = Art::Leer;
    return a;
}
inline constexpr std::array<Art, 256> artModern = baueArtModern();

// The scanner relies on these properties of the table: an entry that starts
// with a word byte obeys the word rule and consists of word bytes only, so
// inside a word nothing matches and a matching keyword is the whole word.
constexpr bool tafelPasst() {
    for (int b = 0; b < 256; ++b)
        if (tafel.kand[b].anzahl > MaxKandidaten) return false;
    for (const TSchluesselwort& e : Schluesselworte) {
        if (e.klein.size() != e.gross.size() || e.klein.empty()) return false;
        const bool wortAnfang = !tafel.trenn[static_cast<unsigned char>(e.klein[0])] ||
                                !tafel.trenn[static_cast<unsigned char>(e.gross[0])];
        if (!wortAnfang) continue;
        if (!e.Wort) return false;
        for (std::size_t i = 0; i < e.klein.size(); ++i)
            if (tafel.trenn[static_cast<unsigned char>(e.klein[i])] ||
                tafel.trenn[static_cast<unsigned char>(e.gross[i])])
                return false;
    }
    return true;
}
static_assert(tafelPasst());

// The table's answer at the 0-based index i of s[0 .. L-1] (i < L).
inline std::uint8_t suche(const unsigned char* s, std::uint32_t L, std::uint32_t i, int& n) {
    const Kandidaten& c = tafel.kand[s[i]];
    for (int k = 0; k < c.anzahl; ++k) {
        const TSchluesselwort& e = Schluesselworte[c.eintrag[k]];
        const auto len = static_cast<std::uint32_t>(e.klein.size());
        if (L - i < len) continue;
        if (e.Wort) {
            if (i > 0 && !tafel.trenn[s[i - 1]]) continue;
            if (i + len < L && !tafel.trenn[s[i + len]]) continue;
        }
        std::uint32_t t = 1; // the first byte matched by the grouping
        while (t < len && (s[i + t] == static_cast<unsigned char>(e.klein[t]) ||
                           s[i + t] == static_cast<unsigned char>(e.gross[t])))
            ++t;
        if (t == len) {
            n = static_cast<int>(len);
            return e.Code;
        }
    }
    n = 0;
    return syKeins;
}

// The keyword that is exactly the word w[0 .. laenge-1], whose neighbours are
// delimiters; syKeins when none. The same answer as suche() at the word's
// first byte, given the properties checked above: a matching keyword is made
// of word bytes and must be followed by a delimiter, so it is the whole word.
inline std::uint8_t sucheWort(const unsigned char* w, std::uint32_t laenge) {
    const Kandidaten& c = tafel.kand[w[0]];
    for (int k = 0; k < c.anzahl; ++k) {
        const TSchluesselwort& e = Schluesselworte[c.eintrag[k]];
        if (e.klein.size() != laenge) continue;
        std::uint32_t t = 1;
        while (t < laenge && (w[t] == static_cast<unsigned char>(e.klein[t]) ||
                              w[t] == static_cast<unsigned char>(e.gross[t])))
            ++t;
        if (t == laenge) return e.Code;
    }
    return syKeins;
}

} // namespace symbolsuche
