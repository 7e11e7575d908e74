// Conditional compilation under the modern rules: where the alternatives of a
// {$IF...} ... {$ELSE} ... {$ENDIF} each leave a block or a routine heading
// open (two ways of starting the same statement or routine), the diagram
// follows the first alternative and the others become comment text, so that
// the structure is opened once and closed once.
#include "source/direktive.h"
#include "source/parser.h"
#include "source/symbolmengen.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// What a stretch of tokens leaves open: blocks (begin, try, case, asm,
// repeat and record against end and until) and a routine heading still
// waiting for its body.
struct TBilanz {
    std::int32_t netto = 0;
    bool kopfOffen = false;
    bool kopfBeruehrt = false; // a heading or a body start decided kopfOffen

    bool offen() const { return netto != 0 || kopfOffen; }
    // b follows this stretch.
    void haenge(const TBilanz& b) {
        netto += b.netto;
        if (b.kopfBeruehrt) {
            kopfOffen = b.kopfOffen;
            kopfBeruehrt = true;
        }
    }
};

// What a token does to the stretch it stands in.
enum class TWirkung : std::uint8_t {
    keine,
    rumpf,     // begin, asm: opens a block and gives the heading its body
    auf,       // try, case, repeat, record
    zu,        // end, until
    ohneRumpf, // forward, external
    schnittstelle,
    implementierung,
    routine,
};

constexpr std::array<TWirkung, 256> Wirkung = [] {
    std::array<TWirkung, 256> w{};
    w[syBegin] = w[syAsm] = TWirkung::rumpf;
    w[syTry] = w[syCase] = w[syRepeat] = w[syRecord] = TWirkung::auf;
    w[syEnd] = w[syUntil] = TWirkung::zu;
    w[syForward] = w[syExternal] = TWirkung::ohneRumpf;
    w[syInterface] = TWirkung::schnittstelle;
    w[syImplementation] = TWirkung::implementierung;
    w[syProcedure] = w[syFunction] = w[syConstructor] = w[syDestructor] = TWirkung::routine;
    return w;
}();

// Whether the routine keyword at i names a type ("= procedure", ": function"):
// the token before it, a few fillers back at most.
bool istTyp(const std::vector<TSymbol>& S, std::int32_t i) {
    for (std::int32_t k = i - 1; k > 0 && k > i - 64; --k)
        if (!Fuellsymbole.contains(S[k].Code))
            return S[k].Code == syGleich || S[k].Code == syDoppelpunkt;
    return false;
}

struct TGruppe {
    std::int32_t ersteSonst = 0; // token index of the first {$ELSE}, 0 while none
    TBilanz erste;               // the first alternative
    TBilanz alle;                // the alternatives one after the other
    TBilanz laufend;             // the alternative being read
    bool andereOffen = false;    // an alternative after the first leaves something open
};

} // namespace

void TParser::blendeAlternativenAus() {
    std::vector<TSymbol>& S = Symbole;
    const std::int32_t letzter = SymbolAnzahl - 1; // the last entry before the end of the text
    // The directives: comment tokens starting with "{$" or "(*$", found by a
    // search of the text and a galloping search of the token table, which is
    // ordered by position up to the end-of-text entry.
    std::vector<std::int32_t> direktiven;
    std::int32_t suche = 1; // no directive lies before this entry
    const char* t = Quelltext.data();
    for (const char* p = t;
         (p = static_cast<const char*>(std::memchr(p, '$', Quelltext.size() - (p - t)))) != nullptr;
         ++p) {
        const std::size_t pos = static_cast<std::size_t>(p - t);
        std::size_t anfang;
        if (pos >= 1 && t[pos - 1] == '{')
            anfang = pos - 1;
        else if (pos >= 2 && t[pos - 1] == '*' && t[pos - 2] == '(')
            anfang = pos - 2;
        else
            continue;
        // Galloping on from the last entry found: the positions come in
        // order, and most lie close to the one before.
        const auto ziel = static_cast<std::int32_t>(anfang + 1);
        std::int32_t unten = suche, schritt = 1;
        while (unten + schritt <= letzter && S[unten + schritt].Anfang < ziel) {
            unten += schritt;
            schritt *= 2;
        }
        const auto von = S.begin() + unten,
                   bis = S.begin() + std::min(unten + schritt, letzter) + 1;
        const auto k = std::lower_bound(
            von, bis, ziel, [](const TSymbol& a, std::int32_t w) { return a.Anfang < w; });
        suche = static_cast<std::int32_t>(k - S.begin());
        if (k == bis || k->Anfang != ziel) continue;
        const std::uint8_t c = k->Code;
        if (c == syGeschweiftAuf || c == syGeschweiftZu || c == syKommentarAuf ||
            c == syKommentarZu)
            direktiven.push_back(static_cast<std::int32_t>(k - S.begin()));
    }
    if (direktiven.empty()) return;

    std::vector<TGruppe> offen;
    std::vector<std::pair<std::int32_t, std::int32_t>> ausblenden; // token ranges, both included
    bool inSchnittstelle = false;
    std::int32_t gelesen = 0; // tokens up to here are counted

    auto schliesseAlternative = [](TGruppe& g) {
        if (g.ersteSonst == 0)
            g.erste = g.laufend;
        else if (g.laufend.offen())
            g.andereOffen = true;
        g.alle.haenge(g.laufend);
        g.laufend = TBilanz{};
    };
    // Counts the tokens after gelesen up to bis (excluded) into b, or, outside
    // every directive, only follows the section.
    auto lies = [&](std::int32_t bis, TBilanz* b) {
        if (!b) {
            for (std::int32_t i = gelesen + 1; i < bis; ++i) {
                if (S[i].Code == syInterface) inSchnittstelle = true;
                if (S[i].Code == syImplementation) inSchnittstelle = false;
            }
            gelesen = bis;
            return;
        }
        for (std::int32_t i = gelesen + 1; i < bis; ++i) {
            switch (Wirkung[S[i].Code]) {
            case TWirkung::keine:
                break;
            case TWirkung::rumpf:
                ++b->netto;
                b->kopfOffen = false;
                b->kopfBeruehrt = true;
                break;
            case TWirkung::auf:
                ++b->netto;
                break;
            case TWirkung::zu:
                --b->netto;
                break;
            case TWirkung::ohneRumpf:
                b->kopfOffen = false;
                b->kopfBeruehrt = true;
                break;
            case TWirkung::schnittstelle:
                inSchnittstelle = true;
                break;
            case TWirkung::implementierung:
                inSchnittstelle = false;
                break;
            case TWirkung::routine:
                // A procedural type or parameter is no heading; the
                // interface's headings have no bodies.
                if (!inSchnittstelle && !istTyp(S, i)) {
                    b->kopfOffen = true;
                    b->kopfBeruehrt = true;
                }
                break;
            }
        }
        gelesen = bis;
    };

    for (const std::int32_t i : direktiven) {
        lies(i, offen.empty() ? nullptr : &offen.back().laufend);
        gelesen = i;
        switch (direktiveBei(Quelltext, static_cast<std::size_t>(S[i].Anfang - 1))) {
        case TDirektive::auf:
            offen.emplace_back();
            break;
        case TDirektive::sonst:
            if (offen.empty()) break;
            schliesseAlternative(offen.back());
            if (offen.back().ersteSonst == 0) offen.back().ersteSonst = i;
            break;
        case TDirektive::zu: {
            if (offen.empty()) break;
            TGruppe g = offen.back();
            offen.pop_back();
            schliesseAlternative(g);
            const bool folgen = g.ersteSonst != 0 && g.erste.offen() && g.andereOffen;
            if (folgen) ausblenden.emplace_back(g.ersteSonst + 1, i - 1);
            if (!offen.empty()) offen.back().laufend.haenge(folgen ? g.erste : g.alle);
            break;
        }
        case TDirektive::keine:
            break;
        }
    }
    // Inner ranges close first and lie inside the outer ones: in order of
    // their start, each token is turned into comment text once.
    std::sort(ausblenden.begin(), ausblenden.end());
    std::int32_t erledigt = 0;
    for (const auto& [von, bis] : ausblenden) {
        for (std::int32_t i = std::max(von, erledigt + 1); i <= bis; ++i)
            if (S[i].Code != syZeilenende) S[i].Code = syGeschweiftAuf;
        erledigt = std::max(erledigt, bis);
    }
}
