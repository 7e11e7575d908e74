#pragma once
// Finding one's way in a diagram: the way from the root down to an element,
// the lines whose text matches a search, the line that shows a source line,
// opening and closing the command bars of a subtree, and where an element
// lies on the screen. The desktop's commands call these; they draw nothing.
#include "model/kollection.h"
#include "model/komplex.h"
#include "model/kopf.h"
#include "model/rumpf.h"
#include "model/zeile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TParser;

// The way from the root down to an element: the elements on it, outermost
// first, the element itself last. Schritte[i].Knoten is the collection node
// that holds Schritte[i].Element, or none (head lines, bodies, the later
// lines of a chain, the root).
struct TWegSchritt {
    TStruk* Element = nullptr;
    tKollection* Kollektion = nullptr;
    tKnoten* Knoten = nullptr;
};
struct TWeg {
    std::vector<TWegSchritt> Schritte;
    TStruk* ziel() const { return Schritte.empty() ? nullptr : Schritte.back().Element; }
};

// What a walk does after a visit: go on into the element's parts, pass over
// its parts, or end the walk at once.
enum class TGang { Weiter, Auslassen, Ende };

// Visits e, its Naechster chain and everything below them in diagram order
// (a chain's lines one after the other; a head's lines, body and else
// branch; a composite's collection), each element once. weg holds the way to
// the element visited, that element last; a walk ended by besuch leaves it
// so. besuch(TStruk&, const TWeg&) returns a TGang; durchlaufe returns false
// when the walk was ended. Chains are walked in a loop; only nesting
// recurses.
template <class Besuch> bool durchlaufe(TStruk& e, TWeg& weg, Besuch& besuch);
// The same for e and its parts alone, without its Naechster chain.
template <class Besuch> bool durchlaufeElement(TStruk& e, TWeg& weg, Besuch& besuch);

// What a search looks for. Without Gross the letters A-Z and a-z are the same
// (Pascal's rule); with Wort a match must not touch a letter, digit or "_"
// (or any byte from 0x80 on) at either end.
struct TSuchmuster {
    std::string Text; // in the file's own encoding
    bool Gross = false;
    bool Wort = false;
};
// The first match in text from position ab on, or std::string_view::npos; an
// empty pattern matches nowhere.
std::size_t findeText(std::string_view text, const TSuchmuster& muster, std::size_t ab = 0);

// The statement and head lines below e whose Zeilentext matches, folded
// parts included, in diagram order; at most grenze of them.
std::vector<tZeile*> findeZeilen(TStruk& e, const TSuchmuster& muster,
                                 std::size_t grenze = SIZE_MAX);
// The numbers of the source lines that match, ascending; at most grenze.
std::vector<std::int32_t> findeQuellzeilen(TParser& quelle, const TSuchmuster& muster,
                                           std::size_t grenze = SIZE_MAX);

// The way from root to ziel; empty when ziel is not below root.
TWeg wegZu(TStruk& root, const TStruk* ziel);
// The line that shows source line nr: of the lines starting at or before nr
// the one starting last (the first of them in diagram order), otherwise the
// first line of all; none in a diagram without lines.
tZeile* zeileZu(TStruk& root, std::int32_t nr);
// The source lines an element shows: from the first line of its first
// diagram line to the line of the last byte of its last one. {0, 0} for an
// element without lines.
struct TZeilenbereich {
    std::int32_t Erste = 0, Letzte = 0;
};
TZeilenbereich zeilenbereich(TStruk& e, const TParser& quelle);

// Opens every command bar on the way (the element's own included), so that
// the element is shown; true when one was folded. The sizes above the
// element are measured again by the next geometry pass.
bool oeffneWeg(const TWeg& weg);
// Folds (gefaltet) or opens every command bar of the element at the end of
// weg and below it; the sizes that depend on them are measured again by the
// next geometry pass. True when a bar changed.
bool setzeLeisten(const TWeg& weg, bool gefaltet);

// The diagram y of the top of the element at the end of weg, found by
// drawing root in windows of the given size on its own canvas (which must
// not paint anything then: the screen canvas outside a paint) until the
// element is placed. The geometry must be current and the way open. Returns
// false when the element could not be placed. Afterwards the element's
// Links and Oben hold its place in the last window drawn, at window top y.
bool findeLage(TStruk& root, const TWeg& weg, std::int32_t breite, std::int32_t hoehe,
               std::int32_t& y);

// The element the last drawing of root placed at (x, y) (paint-box pixels
// of that drawing): the innermost line, else the innermost composite with a
// command bar; the way to it is returned, empty when nothing is there.
// mitLeiste asks for the innermost composite with a command bar only.
TWeg elementAm(TStruk& root, std::int32_t x, std::int32_t y, bool mitLeiste);
// The rectangle of a line as the last drawing placed it.
struct TRechteck {
    std::int32_t Links = 0, Oben = 0, Rechts = 0, Unten = 0;
};
TRechteck zeilenRechteck(const tZeile& z);

namespace navigation_detail {
// Visits z (the last element on weg) and walks its parts.
template <class Besuch> bool gehe(TStruk& z, TWeg& weg, Besuch& besuch) {
    const TGang gang = besuch(z, static_cast<const TWeg&>(weg));
    if (gang == TGang::Ende) return false;
    if (gang == TGang::Auslassen || z.alsZeile()) return true;
    TKomplex* komplex = z.alsKomplex();
    if (!komplex) return true;
    const std::size_t hier = weg.Schritte.size();
    if (TKopf* kopf = komplex->alsKopf()) {
        for (TStruk* teil : {kopf->KopfZeilen.get(), kopf->Rumpf.get(),
                             static_cast<TStruk*>(kopf->gibElseRumpf())}) {
            if (!teil) continue;
            weg.Schritte.resize(hier);
            weg.Schritte.push_back({teil, nullptr, nullptr});
            if (!durchlaufe(*teil, weg, besuch)) return false;
        }
    }
    if (komplex->K)
        for (tKnoten* k = komplex->K->erster; k; k = k->weiter) {
            if (!k->Objekt) continue;
            weg.Schritte.resize(hier);
            weg.Schritte.push_back({k->Objekt, komplex->K.get(), k});
            if (!durchlaufe(*k->Objekt, weg, besuch)) return false;
        }
    weg.Schritte.resize(hier);
    return true;
}
} // namespace navigation_detail

template <class Besuch> bool durchlaufe(TStruk& e, TWeg& weg, Besuch& besuch) {
    if (weg.Schritte.empty() || weg.Schritte.back().Element != &e)
        weg.Schritte.push_back({&e, nullptr, nullptr});
    // The later elements of a chain follow its first one on the way.
    const std::size_t basis = weg.Schritte.size();
    for (TStruk* z = &e; z; z = z->Naechster.get()) {
        weg.Schritte.resize(basis);
        if (z != &e) weg.Schritte.push_back({z, nullptr, nullptr});
        if (!navigation_detail::gehe(*z, weg, besuch)) return false;
    }
    weg.Schritte.resize(basis);
    return true;
}

template <class Besuch> bool durchlaufeElement(TStruk& e, TWeg& weg, Besuch& besuch) {
    if (weg.Schritte.empty() || weg.Schritte.back().Element != &e)
        weg.Schritte.push_back({&e, nullptr, nullptr});
    return navigation_detail::gehe(e, weg, besuch);
}
