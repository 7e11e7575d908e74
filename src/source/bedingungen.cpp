// Anonymous methods inside the condition of an if, while, case or until
// (modern rules): the method is condition text, keywords and all, so that its
// own "then", "do", "of" or "end" never end the condition or the statement
// around it, and the then and else after it stay the outer statement's.
#include "source/parser.h"
#include "source/symbolmengen.h"

namespace {

// Where the condition opened at i ends: the first of these at the top level.
bool endetBedingung(std::uint8_t kopf, std::uint8_t c) {
    switch (c) {
    case sySemikolon:
    case syBegin:
    case syEnd:
    case syElse:
    case syUntil:
    case syTextende:
        return true;
    case syThen:
        return kopf == syIf;
    case syDo:
        return kopf == syWhile;
    case syOf:
        return kopf == syCase;
    default:
        return false;
    }
}

// What a token of a method's body does to the count of its open blocks.
int blockWirkung(std::uint8_t c) {
    switch (c) {
    case syBegin:
    case syAsm:
    case syTry:
    case syCase:
    case syRepeat:
    case syRecord:
        return 1;
    case syEnd:
    case syUntil:
        return -1;
    default:
        return 0;
    }
}

} // namespace

void TParser::anonymeInBedingungen() {
    std::vector<TSymbol>& S = Symbole;
    const std::int32_t letzter = SymbolAnzahl - 1;
    // Whether the routine keyword at k stands where an argument does: right
    // after a "(" or "," (the end of the group piece before it).
    auto alsArgument = [&](std::int32_t k) {
        std::int32_t p = k - 1;
        while (p > 0 && Fuellsymbole.contains(S[p].Code))
            --p;
        if (p <= 0 || S[p].Code != syKlammer) return false;
        for (std::uint32_t b = S[p].Ende; b >= S[p].Anfang && b > 0; --b) {
            const char z = Quelltext[b - 1];
            if (z == ' ' || z == '\t') continue;
            return z == '(' || z == ',';
        }
        return false;
    };
    for (std::int32_t i = 1; i <= letzter; ++i) {
        const std::uint8_t kopf = S[i].Code;
        if (kopf != syIf && kopf != syWhile && kopf != syCase && kopf != syUntil) continue;
        std::int32_t k = i + 1;
        for (; k <= letzter && !endetBedingung(kopf, S[k].Code); ++k) {
            const std::uint8_t c = S[k].Code;
            if ((c != syProcedure && c != syFunction) || !alsArgument(k)) continue;
            // The method runs from its keyword through the end of its body:
            // the heading and any declarations up to the first block, then
            // that block with the blocks nested in it.
            std::int32_t m = k + 1, tiefe = 0;
            bool geschlossen = false;
            for (; m <= letzter; ++m) {
                const int w = blockWirkung(S[m].Code);
                if (w < 0 && tiefe == 0) break; // an end before any body
                tiefe += w;
                if (w < 0 && tiefe == 0) {
                    geschlossen = true;
                    break;
                }
            }
            // A body cut off by the end of the text ends the search; an end
            // before any body ends the condition (and no routine keyword
            // before it has a body either).
            if (m > letzter) return;
            if (!geschlossen) {
                k = m - 1;
                continue;
            }
            for (std::int32_t t = k; t <= m; ++t)
                if (!Fuellsymbole.contains(S[t].Code)) S[t].Code = syText;
            k = m;
        }
        i = k - 1; // the token that ended the condition is looked at next
    }
}
