// The token scanner: one pass over the bytes into the token table. The
// declaration pass that follows it is in deklarationen.cpp.
#include "platform/grossblock.h"
#include "source/direktive.h"
#include "source/parser.h"
#include "source/symbolmengen.h"
#include "source/symbolsuche.h"

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {
constexpr unsigned char CR = '\r';
constexpr unsigned char LF = '\n';

using symbolsuche::Art;
using symbolsuche::tafel;

bool ziffer(unsigned char b) {
    return b >= '0' && b <= '9';
}

// The end (0-based, exclusive) of the number that starts the word s[i, j):
// its digits (hexadecimal ones after "$"), with an exponent ("1e5", "5e-3").
std::uint32_t zahlEnde(const unsigned char* s, std::uint32_t L, std::uint32_t i, std::uint32_t j) {
    std::uint32_t k = i;
    if (i > 0 && s[i - 1] == '$') {
        while (k < j && (ziffer(s[k]) || ((s[k] | 0x20) >= 'a' && (s[k] | 0x20) <= 'f')))
            ++k;
        return k;
    }
    while (k < j && ziffer(s[k]))
        ++k;
    if (k < j && (s[k] | 0x20) == 'e') {
        const bool exponent = k + 1 < j
                                  ? ziffer(s[k + 1])
                                  : j + 1 < L && (s[j] == '+' || s[j] == '-') && ziffer(s[j + 1]);
        if (exponent) {
            ++k;
            while (k < j && ziffer(s[k]))
                ++k;
        }
    }
    return k;
}
} // namespace

void TParser::neuesSymbol(std::uint8_t code, std::uint32_t anfang, std::uint32_t ende) {
    Symbole.push_back(
        TSymbol{code, static_cast<std::int32_t>(anfang), static_cast<std::int32_t>(ende)});
}

// The main loop works on locals (0-based index i, the pending run) rather than
// on the members, which every appended entry would force it to reload; it
// hands them back to the members around the special scans.
void TParser::leseSymbole() {
    Symbole.clear();
    // Real sources hold a token every four to ten bytes, dense ones (tables
    // of numbers) far more, and no token is shorter than a byte. The reserve
    // is room for one per byte: a table that large is only address space,
    // since pages that no entry reaches are never touched, while a regrowth
    // would copy the whole table and hold both copies at once.
    Symbole.reserve(std::size_t(TextLaenge) + 16);
    grosseSeitenFuer(Symbole.data(), Symbole.capacity() * sizeof(TSymbol));
    Symbole.push_back(TSymbol{syOhne, 0, 0}); // index 0 is unused

    const auto* s = reinterpret_cast<const unsigned char*>(Quelltext.data());
    const std::uint32_t L = TextLaenge;
    const bool mitFortschritt = Fortschritt != nullptr;
    // Under the modern rules "&" before a word makes it an identifier
    // ("&For", "Field.&Type", "function &End"), and so does "@" (an address,
    // or a local label of assembler code: "@@End", "@Exit").
    const bool heute = Regeln == Regelwerk::modern;
    const std::array<Art, 256>& arten =
        Regeln == Regelwerk::modern ? symbolsuche::artModern : tafel.art;
    constexpr std::uint32_t keinLauf = 0xFFFFFFFFu;
    std::uint32_t lauf = keinLauf; // 0-based start of the pending run
    bool nurLeer = true;
    std::uint32_t i = 0;

    // Progress for the 0-based positions von .. bis - 1 visited in one go.
    auto fort = [&](std::uint32_t von, std::uint32_t bis) {
        if (mitFortschritt && bis > FortschrittSchwelle) fortschrittLauf(von + 1, bis);
    };
    // Stores the pending run, if any, up to the byte before i.
    auto beendeLauf = [&] {
        if (lauf == keinLauf) return;
        neuesSymbol(nurLeer ? syLeer : syText, lauf + 1, i);
        lauf = keinLauf;
    };
    auto laufen = [&](bool leer) {
        if (lauf == keinLauf) {
            lauf = i;
            nurLeer = true;
        }
        nurLeer = nurLeer && leer;
    };

    while (i < L) {
        const Art art = arten[s[i]];
        if (art == Art::Wort) {
            std::uint32_t j = i + 1;
            while (j < L && tafel.art[s[j]] == Art::Wort)
                ++j;
            // Only a whole word can be a keyword (the word rule), and nothing
            // matches inside a word.
            const std::uint8_t c = i == 0 || (tafel.trenn[s[i - 1]] &&
                                              !(heute && (s[i - 1] == '&' || s[i - 1] == '@')))
                                       ? symbolsuche::sucheWort(s + i, j - i)
                                       : syKeins;
            if (c != syKeins) {
                fort(i, i + 1);
                beendeLauf();
                neuesSymbol(c, i + 1, j);
            } else if (heute && s[i] >= '0' && s[i] <= '9') {
                // A number directly followed by a keyword ("8then", "1do")
                // ends where the keyword starts.
                const std::uint32_t k = zahlEnde(s, L, i, j);
                const std::uint8_t w = k < j ? symbolsuche::sucheWort(s + k, j - k) : syKeins;
                fort(i, w != syKeins ? k + 1 : j);
                laufen(false);
                if (w != syKeins) {
                    i = k;
                    beendeLauf();
                    neuesSymbol(w, k + 1, j);
                }
            } else {
                fort(i, j);
                laufen(false);
            }
            i = j;
            continue;
        }
        if (art == Art::Leer || art == Art::Sonst) {
            // A stretch of bytes that can only join the run.
            std::uint32_t j = i + 1;
            bool leer = art == Art::Leer;
            while (j < L) {
                const Art a = arten[s[j]];
                if (a == Art::Sonst)
                    leer = false;
                else if (a != Art::Leer)
                    break;
                ++j;
            }
            fort(i, j);
            laufen(leer);
            i = j;
            continue;
        }

        fort(i, i + 1);
        int n = 0;
        const std::uint8_t c = symbolsuche::suche(s, L, i, n);
        switch (c) {
        case syKeins:
        case syLeer:
            laufen(c == syLeer);
            ++i;
            break;
        case syKommentarAuf:
        case syGeschweiftAuf:
        case syMarkePlus:
        case syMarkeMinus:
        case syZeilenKommentar:
        case syString:
        case syKlammer:
        case syEckig:
            beendeLauf();
            LesePos = i + 1;
            leseSonderfall(c);
            i = LesePos - 1;
            break;
        default:
            beendeLauf();
            neuesSymbol(c, i + 1, i + static_cast<std::uint32_t>(n));
            i += static_cast<std::uint32_t>(n);
            break;
        }
    }
    beendeLauf();
    LesePos = i + 1;
    neuesSymbol(syTextende, 0, 0);
    SymbolAnzahl = static_cast<std::int32_t>(Symbole.size() - 1);
}

// The bytes a special scan must look at: CR (for line ends) and the bytes its
// token can end or change state at. All others are skipped in a tight loop.
struct TSuchbytes {
    bool an[256] = {};
    constexpr TSuchbytes(std::initializer_list<unsigned char> bytes) {
        an[CR] = true;
        for (unsigned char b : bytes)
            an[b] = true;
    }
};
namespace {
constexpr TSuchbytes inKlammerKommentar{'*'};
constexpr TSuchbytes inGeschweift{'}'};
constexpr TSuchbytes inGeschweiftGeschachtelt{'{', '}'};
constexpr TSuchbytes inMarke{'}', '+', '-'};
constexpr TSuchbytes inString{'\''};
constexpr TSuchbytes inKlammer{'(', ')'};
constexpr TSuchbytes inEckig{']'};
constexpr TSuchbytes inGruppe{'(', ')', ']', '\'', '{', '}', '*', '/', ','};
} // namespace

// A parenthesised or bracket group under the modern rules: a quoted string or
// a comment inside it hides its brackets, and a string left open ends at the
// line end, as a Pascal string does. Parentheses nest; a bracket group ends at
// its first "]" outside strings and comments, as under the classic rules.
// The alternatives of a conditional directive each count from the depth the
// directive found, and the first one's depth holds after it, so that two ways
// of opening the same call open it once. No group runs into a statement: it
// ends with a line end before a line that starts with "begin", "end", "for",
// "while", "repeat" or "try" (so that a parenthesis left open takes no more
// than the statement it stands in), and before an anonymous method
// ("procedure" or "function" as an argument), whose body is scanned as any
// other.
void TParser::leseGruppe(std::uint8_t c) {
    const auto* s = reinterpret_cast<const unsigned char*>(Quelltext.data());
    const std::uint32_t L = TextLaenge;
    enum class Zustand : std::uint8_t { Code, Text, Geschweift, Stern, Zeile };
    Zustand z = Zustand::Code;
    std::uint32_t tiefe = 1;
    std::uint32_t kommentarTiefe = 0; // open brace comments, while in one
    const bool klammer = c == syKlammer;
    struct TVerzweigung {
        std::uint32_t amAnfang; // the depth at the directive
        std::uint32_t nachErster;
        bool zweite; // past the first {$ELSE}
    };
    std::vector<TVerzweigung> verzweigungen;
    // A directive opened before the group: its alternatives count from the
    // depth of the group's first alternative, which can reach down to 0.
    TVerzweigung aussen{0, 0, false};
    auto direktive = [&](std::uint32_t j) {
        if (!klammer) return;
        switch (direktiveBei(Quelltext, j)) {
        case TDirektive::auf:
            verzweigungen.push_back({tiefe, tiefe, false});
            break;
        case TDirektive::sonst: {
            TVerzweigung& v = verzweigungen.empty() ? aussen : verzweigungen.back();
            if (!v.zweite) {
                v.nachErster = tiefe;
                v.zweite = true;
            }
            tiefe = v.amAnfang;
            break;
        }
        case TDirektive::zu:
            if (!verzweigungen.empty()) {
                if (verzweigungen.back().zweite) tiefe = verzweigungen.back().nachErster;
                verzweigungen.pop_back();
            } else if (aussen.zweite) {
                tiefe = aussen.nachErster;
                aussen.zweite = false;
            }
            break;
        case TDirektive::keine:
            break;
        }
    };
    const std::uint32_t anfang = LesePos - 1; // the opener, 0-based
    // The word starting at j (0-based) after blanks on its line, as its
    // start and length.
    auto wortNach = [&](std::uint32_t j, std::uint32_t& n) {
        while (j < L && (s[j] == ' ' || s[j] == '\t'))
            ++j;
        std::uint32_t w = j;
        while (w < L && !symbolsuche::tafel.trenn[s[w]])
            ++w;
        n = w - j;
        return j;
    };
    auto istWort = [&](std::uint32_t j, std::uint32_t n, std::string_view wort) {
        if (n != wort.size()) return false;
        for (std::uint32_t k = 0; k < n; ++k)
            if ((s[j + k] | 0x20) != static_cast<unsigned char>(wort[k])) return false;
        return true;
    };
    using namespace std::string_view_literals;
    auto istRoutine = [&](std::uint32_t j, std::uint32_t n) {
        return istWort(j, n, "procedure"sv) || istWort(j, n, "function"sv);
    };
    // The start of an anonymous method right after j (a "(" or ","), else 0.
    auto anonymAb = [&](std::uint32_t j) -> std::uint32_t {
        std::uint32_t n = 0;
        const std::uint32_t w = wortNach(j + 1, n);
        if (!istRoutine(w, n)) return 0;
        AnonymeMethoden = true;
        return w;
    };
    auto ende = [&](std::uint32_t& j) -> std::uint32_t {
        const unsigned char b = s[j];
        const unsigned char danach = j + 1 < L ? s[j + 1] : 0;
        switch (z) {
        case Zustand::Text:
            if (b == '\'') {
                if (danach == '\'')
                    ++j;
                else
                    z = Zustand::Code;
            }
            return 0;
        case Zustand::Geschweift:
            if (b == '{' && GeschachtelteKommentare) ++kommentarTiefe;
            if (b == '}' && --kommentarTiefe == 0) z = Zustand::Code;
            return 0;
        case Zustand::Stern:
            if (b == '*' && danach == ')') {
                z = Zustand::Code;
                ++j;
            }
            return 0;
        case Zustand::Zeile:
            return 0;
        case Zustand::Code:
            break;
        }
        switch (b) {
        case '\'':
            z = Zustand::Text;
            return 0;
        case '{':
            if (danach == '$') direktive(j);
            z = Zustand::Geschweift;
            kommentarTiefe = 1;
            return 0;
        case '/':
            if (danach == '/') {
                z = Zustand::Zeile;
                ++j;
            }
            return 0;
        case '(':
            if (danach == '*') {
                if (j + 2 < L && s[j + 2] == '$') direktive(j);
                z = Zustand::Stern;
                ++j;
                return 0;
            }
            if (klammer) ++tiefe;
            return anonymAb(j);
        case ',':
            return anonymAb(j);
        case ')':
            // Inside an alternative of a directive opened before the group
            // the depth may pass 0 without closing it.
            if (!klammer || tiefe == 0) return 0;
            return --tiefe == 0 && !aussen.zweite ? j + 1 : 0;
        case ']':
            return klammer ? 0 : j + 1;
        default:
            return 0;
        }
    };
    // At the line end before j: whether the group ends there.
    auto zeilenwechsel = [&](std::uint32_t j) {
        if (z == Zustand::Text || z == Zustand::Zeile) z = Zustand::Code;
        if (z != Zustand::Code) return false;
        std::uint32_t n = 0;
        const std::uint32_t w = wortNach(j, n);
        for (std::string_view wort : {"begin"sv, "end"sv, "for"sv, "while"sv, "repeat"sv, "try"sv})
            if (istWort(w, n, wort)) return true;
        if (!istRoutine(w, n)) return false;
        // An anonymous method on a line of its own.
        std::uint32_t k = j - 2; // the CR
        while (k > anfang && (s[k - 1] == ' ' || s[k - 1] == '\t'))
            --k;
        const bool anonym = s[k - 1] == '(' || s[k - 1] == ',';
        AnonymeMethoden = AnonymeMethoden || anonym;
        return anonym;
    };
    if (anonymAb(anfang)) {
        // "(procedure ...": the group is its opener alone.
        neuesSymbol(c, anfang + 1, anfang + 1);
        LesePos = anfang + 2;
        return;
    }
    if (klammer)
        leseGeteilt(c, c, c, inGruppe, ende, zeilenwechsel);
    else
        leseGeteilt(c, syEckigZu, syEckigZu, inGruppe, ende, zeilenwechsel);
}

// A token that may run over several lines (no run is pending): it starts at
// LesePos and is split at every line end (CR LF) met inside it into one piece
// per line, each followed by the line end's own entry; a piece is never empty.
// Examination starts at the byte after the token's first byte. ende(j) looks
// at the 0-based index j (a byte marked in wichtig, not a line end) and
// returns the 0-based end (exclusive) of the token when it ends there, else 0;
// it may move j on over bytes it has dealt with. zeilenwechsel(j) is called
// at every line end split off, j the 0-based index after it; true ends the
// token with that line end. Pieces before a line end get code, the closed last
// piece zuletzt, a last piece cut off by the end of the text amTextende.
template <class Ende, class Zeilenwechsel>
void TParser::leseGeteilt(std::uint8_t code, std::uint8_t zuletzt, std::uint8_t amTextende,
                          const TSuchbytes& wichtig, Ende ende, Zeilenwechsel zeilenwechsel) {
    const auto* s = reinterpret_cast<const unsigned char*>(Quelltext.data());
    const std::uint32_t L = TextLaenge;
    std::uint32_t stueck = LesePos - 1;
    std::uint32_t j = stueck + 1;
    for (;;) {
        while (j < L && !wichtig.an[s[j]])
            ++j;
        if (j >= L) break;
        if (s[j] == CR) {
            if (j + 1 < L && s[j + 1] == LF) {
                if (j > stueck) neuesSymbol(code, stueck + 1, j);
                neuesSymbol(syZeilenende, j + 1, j + 2);
                j += 2;
                stueck = j;
                if (zeilenwechsel(j)) {
                    LesePos = j + 1;
                    return;
                }
            } else {
                ++j;
            }
            continue;
        }
        if (const std::uint32_t e = ende(j)) {
            // A group that ends before a word at the start of a line ends
            // with the line end before it.
            if (e > stueck) neuesSymbol(zuletzt, stueck + 1, e);
            LesePos = e + 1;
            return;
        }
        ++j;
    }
    if (stueck < L) neuesSymbol(amTextende, stueck + 1, L);
    LesePos = L + 1;
}

void TParser::leseSonderfall(std::uint8_t c) {
    const auto* s = reinterpret_cast<const unsigned char*>(Quelltext.data());
    const std::uint32_t L = TextLaenge;
    if ((c == syKlammer || c == syEckig) && Regeln == Regelwerk::modern) {
        leseGruppe(c);
        return;
    }
    switch (c) {
    case syKommentarAuf:
        // Examination starts inside the opener: "(*)" is a whole comment.
        leseGeteilt(c, syKommentarZu, c, inKlammerKommentar,
                    [&](std::uint32_t& j) { return j + 1 < L && s[j + 1] == ')' ? j + 2 : 0; });
        break;
    case syGeschweiftAuf:
        if (GeschachtelteKommentare) {
            std::uint32_t tiefe = 1;
            leseGeteilt(c, syGeschweiftZu, c, inGeschweiftGeschachtelt,
                        [&](std::uint32_t& j) -> std::uint32_t {
                            if (s[j] == '{') ++tiefe;
                            return s[j] == '}' && --tiefe == 0 ? j + 1 : 0;
                        });
            break;
        }
        leseGeteilt(c, syGeschweiftZu, c, inGeschweift, [](std::uint32_t& j) { return j + 1; });
        break;
    case syMarkePlus:
    case syMarkeMinus:
        // Ends at the first "+~}", "-~}" or "}"; every piece keeps the opener's code.
        leseGeteilt(c, c, c, inMarke, [&](std::uint32_t& j) -> std::uint32_t {
            if (s[j] == '}') return j + 1;
            if (j + 2 < L && s[j + 1] == '~' && s[j + 2] == '}') return j + 3;
            return 0;
        });
        break;
    case syString:
        // A doubled quote stays inside; any other quote closes the literal.
        leseGeteilt(c, c, c, inString, [&](std::uint32_t& j) -> std::uint32_t {
            if (j + 1 < L && s[j + 1] == '\'') {
                ++j;
                return 0;
            }
            return j + 1;
        });
        break;
    case syKlammer: {
        // Every paren counts, whatever surrounds it.
        std::uint32_t tiefe = 1;
        leseGeteilt(c, c, c, inKlammer, [&](std::uint32_t& j) -> std::uint32_t {
            if (s[j] == '(') ++tiefe;
            if (s[j] == ')' && --tiefe == 0) return j + 1;
            return 0;
        });
        break;
    }
    case syEckig:
        leseGeteilt(c, syEckigZu, syEckigZu, inEckig, [](std::uint32_t& j) { return j + 1; });
        break;
    case syZeilenKommentar: {
        // Up to the line end, which the main loop then takes as its next token.
        std::uint32_t j = LesePos + 1; // 0-based: the byte after "//"
        for (;;) {
            const void* cr = j < L ? std::memchr(s + j, CR, L - j) : nullptr;
            if (!cr) {
                j = L;
                break;
            }
            j = static_cast<std::uint32_t>(static_cast<const unsigned char*>(cr) - s);
            if (j + 1 < L && s[j + 1] == LF) break;
            ++j;
        }
        neuesSymbol(c, LesePos, j);
        LesePos = j + 1;
        break;
    }
    default:
        break;
    }
}
