// Conditional compilation under the modern rules: where the alternatives of a
// {$IF...} ... {$ELSE} ... {$ENDIF} each leave something open (a block, a
// routine heading, a statement heading waiting for its statement after
// "then", "do" or "else", a unit section: two ways of starting the same
// statement, routine or unit), the diagram follows one alternative and the
// others become comment text, so that the structure is opened once and
// closed once. The one followed holds the most code among those Free Pascal
// on this desktop may compile (an alternative for another target, {$IFDEF
// MSWINDOWS} or {$IFDEF pas2js}, is passed over, and none after one it surely
// compiles, {$IFDEF FPC} or {$ELSE}, counts); the first among equals.
// An alternative whose text cannot be Pascal (C code, "#define", a "\" at a
// line end) is never compiled: it is comment text, whatever the others do.
#include "source/direktive.h"
#include "source/parser.h"
#include "source/symbolmengen.h"

#include <algorithm>
#include <array>
#include <cctype>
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
    bool wartet = false;       // the last significant token is then, do or else
    bool beruehrt = false;     // the stretch holds a significant token
    bool abschnitt = false;    // interface or implementation
    bool nichtPascal = false;  // text no Pascal source holds; not handed on
    bool caseOffen = false;    // a case waits for its of; not handed on
    std::int32_t gewicht = 0;  // significant tokens: how much of the code it holds
    // A body starts outside every block while no heading of the stretch's
    // own waits (nested routines may come first): the stretch gives the
    // heading waiting before it its body.
    bool gibtRumpf = false;

    bool fremderKopf() const { return (!kopfBeruehrt || !kopfOffen) && netto == 0; }

    bool offen() const { return netto != 0 || kopfOffen || wartet || abschnitt; }
    // b follows this stretch.
    void haenge(const TBilanz& b) {
        netto += b.netto;
        gewicht += b.gewicht;
        if (fremderKopf()) gibtRumpf = gibtRumpf || b.gibtRumpf;
        if (b.kopfBeruehrt) {
            kopfOffen = b.kopfOffen;
            kopfBeruehrt = true;
        }
        if (b.beruehrt) {
            wartet = b.wartet;
            beruehrt = true;
        }
        abschnitt = abschnitt || b.abschnitt;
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

// What may stand between a case and its of.
constexpr TMenge ImSelektor = {
    syText,   syKlammer, syKlammerZu,  syEckig,        syEckigZu,     syDoppelpunkt,    syPunkt,
    syString, syLeer,    syZeilenende, syGeschweiftZu, syKommentarZu, syZeilenKommentar};

// Whether the routine keyword at i names a type ("= procedure", ": function"):
// the token before it, a few fillers back at most.
bool istTyp(const std::vector<TSymbol>& S, std::int32_t i) {
    for (std::int32_t k = i - 1; k > 0 && k > i - 64; --k)
        if (!Fuellsymbole.contains(S[k].Code))
            return S[k].Code == syGleich || S[k].Code == syDoppelpunkt;
    return false;
}

// Bytes no Pascal text holds outside strings, comments and assembler code
// (1), and "#", which starts a character code in Pascal, a preprocessor line
// before a letter in C (2).
constexpr std::array<std::uint8_t, 256> Fremdzeichen = [] {
    std::array<std::uint8_t, 256> f{};
    for (unsigned char c : {'\\', '|', '!', '?', '"'})
        f[c] = 1;
    f['#'] = 2;
    return f;
}();

bool nichtPascal(const char* t, std::int32_t a, std::int32_t e) {
    for (std::int32_t p = a; p <= e; ++p) {
        const std::uint8_t f = Fremdzeichen[static_cast<unsigned char>(t[p - 1])];
        if (f == 1) return true;
        if (f == 2 && p < e && std::isalpha(static_cast<unsigned char>(t[p]))) return true;
    }
    return false;
}

struct TAlternative {
    std::int32_t von; // token index of its directive
    TBedingung bedingung;
    TBilanz bilanz;
};

// The alternatives of one directive group, the last one being read.
struct TGruppe {
    std::vector<TAlternative> alternativen;
    bool kopfAmAnfang = false; // a routine heading waits for its body at the group's start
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

    bool imAsm = false;      // assembler text holds "#", "!" and "|" of its own
    bool kopfAussen = false; // outside every directive: a heading waits for its body
    // Counts the tokens after gelesen up to bis (excluded) into b, or, outside
    // every directive, only follows the section and assembler blocks.
    auto lies = [&](std::int32_t bis, TBilanz* b) {
        if (!b) {
            for (std::int32_t i = gelesen + 1; i < bis; ++i) {
                const std::uint8_t c = S[i].Code;
                if (Wirkung[c] == TWirkung::keine) continue;
                if (c == syAsm) imAsm = true;
                if (c == syEnd) imAsm = false;
                switch (Wirkung[c]) {
                case TWirkung::rumpf:
                case TWirkung::ohneRumpf:
                case TWirkung::zu: // a heading before an end declares a method
                    kopfAussen = false;
                    break;
                case TWirkung::routine:
                    if (!inSchnittstelle && !istTyp(S, i)) kopfAussen = true;
                    break;
                case TWirkung::schnittstelle:
                    inSchnittstelle = true;
                    break;
                case TWirkung::implementierung:
                    inSchnittstelle = false;
                    break;
                default:
                    break;
                }
            }
            gelesen = bis;
            return;
        }
        for (std::int32_t i = gelesen + 1; i < bis; ++i) {
            const std::uint8_t c = S[i].Code;
            if (!Fuellsymbole.contains(c)) {
                b->wartet = c == syThen || c == syDo || c == syElse;
                b->beruehrt = true;
                ++b->gewicht;
            }
            if (c == syText && !imAsm && nichtPascal(t, S[i].Anfang, S[i].Ende))
                b->nichtPascal = true;
            // Between a case and its of stands a selector: words, groups,
            // strings. A keyword there is prose ("in case you have ...").
            if (b->caseOffen && !imAsm && !ImSelektor.contains(c)) {
                if (c != syOf) b->nichtPascal = true;
                b->caseOffen = false;
            }
            if (c == syCase) b->caseOffen = true;
            switch (Wirkung[c]) {
            case TWirkung::keine:
                break;
            case TWirkung::rumpf:
                if (b->fremderKopf()) b->gibtRumpf = true;
                ++b->netto;
                b->kopfOffen = false;
                b->kopfBeruehrt = true;
                imAsm = c == syAsm;
                break;
            case TWirkung::auf:
                ++b->netto;
                break;
            case TWirkung::zu:
                --b->netto;
                imAsm = false;
                b->kopfOffen = false; // a heading before an end declares a method
                break;
            case TWirkung::ohneRumpf:
                b->kopfOffen = false;
                b->kopfBeruehrt = true;
                break;
            case TWirkung::schnittstelle:
                inSchnittstelle = true;
                b->abschnitt = true;
                break;
            case TWirkung::implementierung:
                inSchnittstelle = false;
                b->abschnitt = true;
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
    // Turns alternative k of g, which ends before the directive at bis, into
    // comment text; an alternative right after one already turned takes the
    // directive between them along.
    auto blende = [&](const TGruppe& g, std::size_t k, std::int32_t bis) {
        const std::int32_t von = g.alternativen[k].von + 1;
        if (!ausblenden.empty() && ausblenden.back().second == von - 2)
            ausblenden.back().second = bis - 1;
        else
            ausblenden.emplace_back(von, bis - 1);
    };

    for (const std::int32_t i : direktiven) {
        lies(i, offen.empty() ? nullptr : &offen.back().alternativen.back().bilanz);
        gelesen = i;
        const auto a = static_cast<std::size_t>(S[i].Anfang - 1);
        switch (direktiveBei(Quelltext, a)) {
        case TDirektive::auf: {
            bool kopf = kopfAussen;
            if (!offen.empty()) {
                const TBilanz& b = offen.back().alternativen.back().bilanz;
                kopf = b.kopfBeruehrt ? b.kopfOffen : offen.back().kopfAmAnfang;
            }
            offen.emplace_back();
            offen.back().alternativen.push_back({i, bedingungBei(Quelltext, a), {}});
            offen.back().kopfAmAnfang = kopf;
            break;
        }
        case TDirektive::sonst:
            if (offen.empty()) break;
            offen.back().alternativen.push_back({i, bedingungBei(Quelltext, a), {}});
            break;
        case TDirektive::zu: {
            if (offen.empty()) break;
            const TGruppe g = std::move(offen.back());
            offen.pop_back();
            const std::vector<TAlternative>& alt = g.alternativen;
            const std::size_t n = alt.size();
            // Two alternatives, the first among them, open the same thing
            // or each give the waiting heading its body: one is followed.
            auto zaehlt = [&](const TBilanz& b) {
                return b.offen() || (g.kopfAmAnfang && b.gibtRumpf);
            };
            // Text that is no Pascal takes no part: it is comment text anyway.
            bool folgen = false, ersteLebt = false;
            for (std::size_t k = 0; k < n && !folgen; ++k) {
                if (alt[k].bilanz.nichtPascal) continue;
                if (!ersteLebt) {
                    ersteLebt = true;
                    if (!zaehlt(alt[k].bilanz)) break;
                } else {
                    folgen = zaehlt(alt[k].bilanz);
                }
            }
            // Of the alternatives that may be compiled here (none after
            // one that surely is), the one holding the most code: a stub
            // beside the real code hides the least.
            std::size_t gefolgt = 0;
            if (folgen) {
                std::int32_t meist = -1;
                for (std::size_t k = 0; k < n; ++k) {
                    if (alt[k].bedingung == TBedingung::falsch || alt[k].bilanz.nichtPascal)
                        continue;
                    if (alt[k].bilanz.gewicht > meist) {
                        meist = alt[k].bilanz.gewicht;
                        gefolgt = k;
                    }
                    if (alt[k].bedingung == TBedingung::wahr) break;
                }
            }
            // An alternative for another target alone, which leaves a
            // statement heading waiting: the statement after it is the one
            // the compiled code guards.
            const bool fremdeKopfzeile = n == 1 && alt[0].bedingung == TBedingung::falsch &&
                                         alt[0].bilanz.wartet && alt[0].bilanz.netto == 0 &&
                                         !alt[0].bilanz.kopfOffen && !alt[0].bilanz.abschnitt;
            TBilanz bleibt;
            for (std::size_t k = 0; k < n; ++k) {
                const std::int32_t bis = k + 1 < n ? alt[k + 1].von : i;
                if ((folgen && k != gefolgt) || alt[k].bilanz.nichtPascal || fremdeKopfzeile)
                    blende(g, k, bis);
                else
                    bleibt.haenge(alt[k].bilanz);
            }
            if (!offen.empty())
                offen.back().alternativen.back().bilanz.haenge(bleibt);
            else if (bleibt.kopfBeruehrt)
                kopfAussen = bleibt.kopfOffen;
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
