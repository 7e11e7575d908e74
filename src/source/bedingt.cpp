// Conditional compilation under the modern rules: where the alternatives of a
// {$IF...} ... {$ELSE} ... {$ENDIF} each leave a block or a routine heading
// open (two ways of starting the same statement or routine), the diagram
// follows the first alternative and the others become comment text, so that
// the structure is opened once and closed once.
#include "source/direktive.h"
#include "source/parser.h"
#include "source/symbolmengen.h"

#include <algorithm>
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
    // search of the text and a binary search of the token table, which is
    // ordered by position up to the end-of-text entry.
    std::vector<std::int32_t> direktiven;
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
        const auto von = S.begin() + 1, bis = S.begin() + 1 + letzter;
        const auto k =
            std::lower_bound(von, bis, static_cast<std::int32_t>(anfang + 1),
                             [](const TSymbol& a, std::int32_t w) { return a.Anfang < w; });
        if (k == bis || k->Anfang != static_cast<std::int32_t>(anfang + 1)) continue;
        const std::uint8_t c = k->Code;
        if (c == syGeschweiftAuf || c == syGeschweiftZu || c == syKommentarAuf ||
            c == syKommentarZu)
            direktiven.push_back(static_cast<std::int32_t>(k - S.begin()));
    }
    if (direktiven.empty()) return;

    std::vector<TGruppe> offen;
    std::vector<std::pair<std::int32_t, std::int32_t>> ausblenden; // token ranges, both included
    bool imInterface = false;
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
                if (S[i].Code == syInterface) imInterface = true;
                if (S[i].Code == syImplementation) imInterface = false;
            }
            gelesen = bis;
            return;
        }
        // The last token before that is not a filler; a few fillers back at
        // most, so that runs of directives cost no more than their length.
        std::uint8_t vorher = syOhne;
        for (std::int32_t k = gelesen; k > 0 && k > gelesen - 64; --k)
            if (!Fuellsymbole.contains(S[k].Code)) {
                vorher = S[k].Code;
                break;
            }
        for (std::int32_t i = gelesen + 1; i < bis; ++i) {
            const std::uint8_t c = S[i].Code;
            if (Fuellsymbole.contains(c)) continue;
            switch (c) {
            case syBegin:
            case syAsm:
                ++b->netto;
                b->kopfOffen = false;
                b->kopfBeruehrt = true;
                break;
            case syTry:
            case syCase:
            case syRepeat:
            case syRecord:
                ++b->netto;
                break;
            case syEnd:
            case syUntil:
                --b->netto;
                break;
            case syForward:
            case syExternal:
                b->kopfOffen = false;
                b->kopfBeruehrt = true;
                break;
            case syInterface:
                imInterface = true;
                break;
            case syImplementation:
                imInterface = false;
                break;
            case syProcedure:
            case syFunction:
            case syConstructor:
            case syDestructor:
                // A procedural type or parameter is no heading; the
                // interface's headings have no bodies.
                if (!imInterface && vorher != syGleich && vorher != syDoppelpunkt) {
                    b->kopfOffen = true;
                    b->kopfBeruehrt = true;
                }
                break;
            default:
                break;
            }
            vorher = c;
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
