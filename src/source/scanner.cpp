// The token scanner: one pass over the bytes into the token table, then the
// declaration pass that neutralises keywords inside declaration sections.
#include "source/parser.h"
#include "source/symbolmengen.h"
#include "source/symbolsuche.h"

namespace {
constexpr unsigned char CR = '\r';
constexpr unsigned char LF = '\n';

using symbolsuche::Art;
using symbolsuche::tafel;
} // namespace

void TParser::neuesSymbol(std::uint8_t code, std::uint32_t anfang, std::uint32_t ende) {
    Symbole.push_back(
        TSymbol{code, static_cast<std::int32_t>(anfang), static_cast<std::int32_t>(ende)});
}

// Stores the pending run, if any, up to the byte before LesePos.
void TParser::beendeLauf() {
    if (LaufAnfang == 0) return;
    neuesSymbol(LaufNurLeer ? syLeer : syText, LaufAnfang, LesePos - 1);
    LaufAnfang = 0;
}

void TParser::leseSymbole() {
    Symbole.clear();
    // A guess from typical sources (a token every five bytes or so) saves most
    // of the regrowing; the vector grows past it as needed.
    Symbole.reserve(TextLaenge / 5 + 16);
    Symbole.push_back(TSymbol{syOhne, 0, 0}); // index 0 is unused
    LaufAnfang = 0;
    LaufNurLeer = true;

    const auto* s = reinterpret_cast<const unsigned char*>(Quelltext.data());
    const std::uint32_t L = TextLaenge;
    LesePos = 1;
    while (LesePos <= L) {
        const std::uint32_t i = LesePos - 1;
        const unsigned char b = s[i];
        const Art art = tafel.art[b];

        if (art == Art::Leer || art == Art::Sonst) {
            // A stretch of bytes that can only join the run.
            std::uint32_t j = i + 1;
            bool nurLeer = art == Art::Leer;
            while (j < L) {
                const Art a = tafel.art[s[j]];
                if (a == Art::Leer) {
                } else if (a == Art::Sonst) {
                    nurLeer = false;
                } else {
                    break;
                }
                ++j;
            }
            if (LaufAnfang == 0) {
                LaufAnfang = LesePos;
                LaufNurLeer = true;
            }
            LaufNurLeer = LaufNurLeer && nurLeer;
            fortschrittLauf(LesePos, j);
            LesePos = j + 1;
            continue;
        }

        fortschrittLauf(LesePos, LesePos);
        int n = 0;
        const std::uint8_t c = symbolsuche::suche(s, L, i, n);
        if (c == syKeins || c == syLeer) {
            std::uint32_t j = i + 1;
            if (art == Art::Wort && c == syKeins) {
                // Nothing matches inside a word, so the whole word joins.
                while (j < L && tafel.art[s[j]] == Art::Wort)
                    ++j;
                fortschrittLauf(LesePos + 1, j);
            }
            if (LaufAnfang == 0) {
                LaufAnfang = LesePos;
                LaufNurLeer = true;
            }
            if (c == syKeins) LaufNurLeer = false;
            LesePos = j + 1;
            continue;
        }
        switch (c) {
        case syKommentarAuf:
        case syGeschweiftAuf:
        case syMarkePlus:
        case syMarkeMinus:
        case syZeilenKommentar:
        case syString:
        case syKlammer:
        case syEckig:
            leseSonderfall(c);
            break;
        default:
            beendeLauf();
            neuesSymbol(c, LesePos, LesePos + static_cast<std::uint32_t>(n) - 1);
            LesePos += static_cast<std::uint32_t>(n);
            break;
        }
    }
    beendeLauf();
    neuesSymbol(syTextende, 0, 0);
    SymbolAnzahl = static_cast<std::int32_t>(Symbole.size() - 1);
}

// A token that may run over several lines: it starts at LesePos and is split
// at every line end (CR LF) met inside it into one piece per line, each
// followed by the line end's own entry; a piece is never empty. ende(j) looks
// at the 0-based index j and returns the 0-based end (exclusive) of the token
// when it ends there, else 0. Pieces before a line end get code, the closed
// last piece zuletzt, a last piece cut off by the end of the text amTextende.
template <class Ende>
void TParser::leseGeteilt(std::uint8_t code, std::uint8_t zuletzt, std::uint8_t amTextende,
                          Ende ende) {
    beendeLauf();
    const auto* s = reinterpret_cast<const unsigned char*>(Quelltext.data());
    const std::uint32_t L = TextLaenge;
    std::uint32_t stueck = LesePos - 1;
    std::uint32_t j = stueck + 1;
    while (j < L) {
        if (const std::uint32_t e = ende(j)) {
            neuesSymbol(zuletzt, stueck + 1, e);
            LesePos = e + 1;
            return;
        }
        if (s[j] == CR && j + 1 < L && s[j + 1] == LF) {
            if (j > stueck) neuesSymbol(code, stueck + 1, j);
            neuesSymbol(syZeilenende, j + 1, j + 2);
            j += 2;
            stueck = j;
            continue;
        }
        ++j;
    }
    if (stueck < L) neuesSymbol(amTextende, stueck + 1, L);
    LesePos = L + 1;
}

void TParser::leseSonderfall(std::uint8_t c) {
    const auto* s = reinterpret_cast<const unsigned char*>(Quelltext.data());
    const std::uint32_t L = TextLaenge;
    switch (c) {
    case syKommentarAuf:
        // Examination starts inside the opener: "(*)" is a whole comment.
        leseGeteilt(c, syKommentarZu, c, [&](std::uint32_t j) -> std::uint32_t {
            return s[j] == '*' && j + 1 < L && s[j + 1] == ')' ? j + 2 : 0;
        });
        break;
    case syGeschweiftAuf:
        leseGeteilt(c, syGeschweiftZu, c,
                    [&](std::uint32_t j) -> std::uint32_t { return s[j] == '}' ? j + 1 : 0; });
        break;
    case syMarkePlus:
    case syMarkeMinus:
        // Ends at the first "+~}", "-~}" or "}"; every piece keeps the opener's code.
        leseGeteilt(c, c, c, [&](std::uint32_t j) -> std::uint32_t {
            if (s[j] == '}') return j + 1;
            if ((s[j] == '+' || s[j] == '-') && j + 2 < L && s[j + 1] == '~' && s[j + 2] == '}')
                return j + 3;
            return 0;
        });
        break;
    case syString: {
        // A quote toggles; the byte after a quote that left the literal decides
        // whether it goes on (a doubled quote) or has ended.
        bool innen = true;
        leseGeteilt(c, c, c, [&](std::uint32_t j) -> std::uint32_t {
            if (!innen) {
                if (s[j] != '\'') return j;
                innen = true;
            } else if (s[j] == '\'') {
                innen = false;
            }
            return 0;
        });
        break;
    }
    case syKlammer: {
        // Every paren counts, whatever surrounds it.
        std::uint32_t tiefe = 1;
        leseGeteilt(c, c, c, [&](std::uint32_t j) -> std::uint32_t {
            if (s[j] == '(') ++tiefe;
            if (s[j] == ')' && --tiefe == 0) return j + 1;
            return 0;
        });
        break;
    }
    case syEckig:
        leseGeteilt(c, syEckigZu, syEckigZu,
                    [&](std::uint32_t j) -> std::uint32_t { return s[j] == ']' ? j + 1 : 0; });
        break;
    case syZeilenKommentar: {
        // Up to the line end, which the main loop then takes as its next token.
        beendeLauf();
        std::uint32_t j = LesePos + 1; // 0-based: the byte after "//"
        while (j < L && !(s[j] == CR && j + 1 < L && s[j + 1] == LF))
            ++j;
        neuesSymbol(c, LesePos, j);
        LesePos = j + 1;
        break;
    }
    default:
        break;
    }
}

// Second pass: inside type, var and const sections, the keywords of class,
// object and record declarations (their methods and closing "end") and of
// procedural types become text, so that capture sees neither a block end nor
// a routine there. Every loop below stops at the end-of-text entry, which is
// always last.
namespace {

constexpr TMenge AbschnittsEnde = [] {
    TMenge m;
    m.addRange(syAsm, syImplementation);
    m.add(syBegin);
    m.add(syInitialization);
    m.add(syTextende);
    return m;
}();

// What a "=" or ":" leaves standing up to the next ";".
constexpr TMenge Bleibt = {sySemikolon,  syObject,  syClass,     syRecord, syTextende,
                           syZeilenende, syKlammer, syKlammerZu, syEnd};

constexpr TMenge KoerperEnde = {syImplementation, syEnd, syTextende};

inline bool istMethode(std::uint8_t c) {
    return c >= syProcedure && c <= syDestructor;
}

// The first entry after k that is not a filler.
inline int ueberFuell(const std::vector<TSymbol>& S, int k) {
    do
        ++k;
    while (Fuellsymbole.contains(S[k].Code));
    return k;
}

// One step at the cursor i; false when the pass ends.
bool pruefeDeklaration(std::vector<TSymbol>& S, int& i) {
    switch (S[i].Code) {
    case syTextende:
        return false;
    case syOf: {
        const int k = ueberFuell(S, i);
        if (S[k].Code == syTextende) return false;
        if (S[k].Code == syObject || S[k].Code == syClass) S[k].Code = syText;
        i = k - 1;
        return true;
    }
    case syGleich:
    case syDoppelpunkt:
        for (int k = i + 1; S[k].Code != sySemikolon && S[k].Code != syTextende; ++k)
            if (!Fuellsymbole.contains(S[k].Code) && !Bleibt.contains(S[k].Code))
                S[k].Code = syText;
        return true;
    case syObject:
    case syClass: {
        int k = ueberFuell(S, i);
        if (S[k].Code == sySemikolon) { // forward declaration
            i = k - 1;
            return true;
        }
        if (S[k].Code == syKlammer) { // parent list
            k = ueberFuell(S, k);
            if (S[k].Code == syEnd) { // empty body on one line
                S[k].Code = syText;
                i = k - 1;
                return true;
            }
            if (S[k].Code == sySemikolon) {
                i = k - 1;
                return true;
            }
        }
        // The body; one that ends at once ("class end") is a body too.
        if (istMethode(S[k].Code)) S[k].Code = syText;
        while (!KoerperEnde.contains(S[k].Code)) {
            ++k;
            if (istMethode(S[k].Code)) S[k].Code = syText;
        }
        if (S[k].Code == syTextende) return false;
        if (S[k].Code == syEnd) S[k].Code = syText;
        i = k - 1;
        return true;
    }
    case syRecord: {
        int k = i + 1;
        while (!KoerperEnde.contains(S[k].Code)) {
            if (istMethode(S[k].Code)) S[k].Code = syText;
            ++k;
        }
        if (S[k].Code == syTextende) return false;
        if (S[k].Code == syEnd) S[k].Code = syText;
        i = k - 1;
        return true;
    }
    default:
        return true;
    }
}

} // namespace

void TParser::pruefeDeklarationen() {
    std::vector<TSymbol>& S = Symbole;
    int i = 1;
    while (S[i].Code != syTextende) {
        const std::uint8_t c = S[i].Code;
        if (c == syType || c == syVar || c == syConst) {
            do {
                ++i;
                if (!pruefeDeklaration(S, i)) return;
            } while (!AbschnittsEnde.contains(S[i].Code));
            if (S[i].Code == syTextende) return;
            --i; // a following type, var or const opens the next section
        }
        ++i;
    }
}
