/*
 * Reads a Pascal source's heading, uses clauses, include directives and interface routine names
 * from its text in one pass, then adds the routines collected from the parsed tree. The pass is a
 * small state machine fed word by word: it waits for a heading, takes its name, collects uses
 * entries, and otherwise watches for the keywords that change its state. Line starts are computed
 * once beforehand so that byte offsets can be turned into line numbers by binary search. The path
 * has to be in the unit before the pass, because a source without a heading takes its name from
 * it.
 */
#include "projekt/einheit.h"

#include "projekt/namen.h"
#include "projekt/woerter.h"
#include "source/parser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

// The first line starts at 0, so the result has at least one entry even for empty text. For
// "a\r\nb" the CR at 1 swallows the LF at 2 and the next start is 3, giving {0, 3}; without that
// skip the pair would count as two line ends.
std::vector<std::uint32_t> Zeilenanfaenge(std::string_view text) {
    std::vector<std::uint32_t> a{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            a.push_back(static_cast<std::uint32_t>(i + 1));
        } else if (text[i] == '\n') {
            a.push_back(static_cast<std::uint32_t>(i + 1));
        }
    }
    return a;
}

// Counts the line starts that are not beyond pos, which is the line number from 1. With {0, 3},
// pos 2 gives 1 and pos 3 gives 2. The list must be ascending, as Zeilenanfaenge builds it.
std::int32_t zeileBei(const std::vector<std::uint32_t>& anfaenge, std::uint32_t pos) {
    return static_cast<std::int32_t>(std::upper_bound(anfaenge.begin(), anfaenge.end(), pos) -
                                     anfaenge.begin());
}

namespace {

// The file named by an include directive's inside, or empty: "I name",
// "INCLUDE 'name'" (but not the switches "I+" and "I-", nor "%DATE%").
std::string includeName(std::string_view d) {
    std::size_t i = 0;
    while (i < d.size() && std::isalpha(static_cast<unsigned char>(d[i])))
        ++i;
    const std::string wort = Suchname(d.substr(0, i));
    if (wort != "i" && wort != "include") return {};
    // A blank must follow the word; this already turns away "I+" and "I-", where the sign stands
    // directly behind the letter.
    if (i == d.size() || (d[i] != ' ' && d[i] != '\t')) return {};
    std::string_view rest = d.substr(i);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r' ||
                             rest.back() == '\n'))
        rest.remove_suffix(1);
    // Quotes are removed only as a pair, after the blanks around them, so blanks inside the quotes
    // stay part of the name.
    if (rest.size() >= 2 && rest.front() == '\'' && rest.back() == '\'')
        rest = rest.substr(1, rest.size() - 2);
    if (rest.empty() || rest.front() == '%' || rest.front() == '+' || rest.front() == '-')
        return {};
    return std::string(rest);
}

} // namespace

void leseKopfdaten(std::string_view text, TEinheit& einheit) {
    const std::vector<std::uint32_t> zeilen = Zeilenanfaenge(text);
    enum class TLage { Anfang, Kopfname, Uses, Sonst } lage = TLage::Anfang;
    // Both flags only move forward: the interface part opens once and closes for good at the first
    // "implementation".
    bool imInterface = false, nachImplementation = false;
    std::string vorheriges;           // the Suchname of the word before
    TUsesEintrag* usesName = nullptr; // the uses name being read (dotted names grow)
    bool kopfGesehen = false;
    std::size_t vorEnde = 0; // where the previous word ended
    zerlegeWoerter(
        text,
        [&](const TWort& w) {
            const std::string_view t = text.substr(w.Anfang, w.Laenge);
            const std::string s = Suchname(t);
            // The callback sees words only, so a semicolon has to be looked for in the gap since
            // the previous word. vorEnde is moved on before any of the early returns below,
            // otherwise the next gap would reach too far back.
            const std::string_view zwischen = text.substr(vorEnde, w.Anfang - vorEnde);
            vorEnde = w.Anfang + w.Laenge;
            const bool semikolonDavor = zwischen.find(';') != std::string_view::npos;
            if (lage == TLage::Kopfname) {
                if (w.NachPunkt && !einheit.Name.empty()) {
                    einheit.Name += '.';
                    einheit.Name += t;
                    return;
                }
                if (einheit.Name.empty()) {
                    einheit.Name = std::string(t);
                    einheit.Kopfzeile = zeileBei(zeilen, w.Anfang);
                    return;
                }
                // The first word that does not continue the name ends the heading. It is not
                // consumed: in "unit Foo; interface" the word "interface" falls through to the
                // keyword checks below.
                lage = TLage::Sonst;
            }
            if (lage == TLage::Uses) {
                if (semikolonDavor) {
                    // As with the heading, the word after the semicolon falls through, since it
                    // may open the next section or another uses clause.
                    lage = TLage::Sonst;
                } else if (usesName && w.NachPunkt) {
                    usesName->Name += '.';
                    usesName->Name += t;
                    // The length runs from the first part to the end of the last. For
                    // "System.SysUtils" at offset 5 the second part starts at 12 with 8 bytes,
                    // giving 12 + 8 - 5 = 15. leseProgramm relies on this to find what follows the
                    // whole name.
                    usesName->Laenge = w.Anfang + w.Laenge - usesName->Anfang;
                    return;
                } else if (s == "in") {
                    usesName = nullptr; // the file name follows as a string
                    return;
                } else if (t[0] == '&' || !istReserviert(s)) {
                    einheit.Uses.push_back(
                        {std::string(t), w.Anfang, w.Laenge, zeileBei(zeilen, w.Anfang)});
                    // The pointer goes into the vector, whose elements may move when it grows, so
                    // it is set anew after each push_back.
                    usesName = &einheit.Uses.back();
                    return;
                } else {
                    // A reserved word without a semicolon before it ends an incomplete clause, and
                    // is still examined as a keyword.
                    lage = TLage::Sonst;
                }
            }
            // Suchname has dropped the "&", so the raw text must be asked: an escaped "&unit" is
            // an identifier and changes no state.
            if (t[0] != '&') {
                if (!kopfGesehen &&
                    (s == "unit" || s == "program" || s == "library" || s == "package")) {
                    kopfGesehen = true;
                    einheit.Art = s == "unit"      ? TEinheitsArt::Unit
                                  : s == "program" ? TEinheitsArt::Programm
                                  : s == "library" ? TEinheitsArt::Bibliothek
                                                   : TEinheitsArt::Paket;
                    lage = TLage::Kopfname;
                } else if (s == "uses" || s == "contains") {
                    lage = TLage::Uses;
                    // Without this reset, the pointer would still refer to the last entry of an
                    // earlier clause.
                    usesName = nullptr;
                } else if (s == "interface" && einheit.Art == TEinheitsArt::Unit &&
                           !einheit.HatInterface && !nachImplementation) {
                    // Only the first "interface" of a unit counts; a later one, as in "IFoo =
                    // interface", declares a type and must not open the part again.
                    einheit.HatInterface = true;
                    imInterface = true;
                } else if (s == "implementation" && !nachImplementation) {
                    nachImplementation = true;
                    imInterface = false;
                }
            }
            // Looks at the word before this one, so it has to run before vorheriges is
            // overwritten.
            if (imInterface && (vorheriges == "procedure" || vorheriges == "function"))
                einheit.Oeffentlich.push_back(s);
            vorheriges = s;
        },
        [&](std::string_view d) {
            std::string n = includeName(d);
            if (!n.empty()) einheit.Includes.push_back(std::move(n));
        });
    // Sorting brings equal names together, so that unique leaves one entry for overloads of the
    // same name.
    std::sort(einheit.Oeffentlich.begin(), einheit.Oeffentlich.end());
    einheit.Oeffentlich.erase(std::unique(einheit.Oeffentlich.begin(), einheit.Oeffentlich.end()),
                              einheit.Oeffentlich.end());
    if (einheit.Name.empty()) einheit.Name = std::filesystem::path(einheit.Pfad).stem().string();
}

TEinheit erfasseEinheit(std::string pfad, TStruk& wurzel, const TParser& quelle) {
    TEinheit e;
    e.Pfad = std::move(pfad);
    leseKopfdaten(quelle.text(), e);
    e.Routinen = sammleRoutinen(wurzel, quelle);
    return e;
}
