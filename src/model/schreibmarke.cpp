#include "model/schreibmarke.h"

#include <algorithm>
#include <array>

bool istMarkenstelle(TStruk& e) {
    if (e.alsZeile()) return true;
    TKomplex* k = e.alsKomplex();
    return k && k->BefehlLeiste;
}

TLeiste* leisteAn(TStruk& e) {
    TKomplex* k = e.alsKomplex();
    return k ? k->BefehlLeiste.get() : nullptr;
}

std::vector<TStruk*> markenstellen(TStruk& root) {
    std::vector<TStruk*> stellen;
    TWeg weg;
    auto sammle = [&stellen](TStruk& e, const TWeg&) {
        if (istMarkenstelle(e)) stellen.push_back(&e);
        const TLeiste* l = leisteAn(e);
        return l && l->gefaltet ? TGang::Auslassen : TGang::Weiter;
    };
    durchlaufe(root, weg, sammle);
    return stellen;
}

namespace {

// A way (as durchlaufe builds it) holds three kinds of step after the root:
// a part of the head before it (its head lines, body, else branch), an
// element of the collection of the composite before it (Knoten set), and a
// later element of the chain whose first element stands before it. The
// element before a part is its owner; before a chain element, the chain's
// first element.
enum class TSchrittart { Wurzel, Kopfteil, Knoten, Glied };

TSchrittart schrittart(const TWeg& w, std::size_t i) {
    if (i == 0) return TSchrittart::Wurzel;
    if (w.Schritte[i].Knoten) return TSchrittart::Knoten;
    TStruk* vor = w.Schritte[i - 1].Element;
    if (!vor->alsZeile())
        if (TKomplex* k = vor->alsKomplex())
            if (TKopf* kopf = k->alsKopf()) {
                const TStruk* e = w.Schritte[i].Element;
                if (e == kopf->KopfZeilen.get() || e == kopf->Rumpf.get() ||
                    e == kopf->gibElseRumpf())
                    return TSchrittart::Kopfteil;
            }
    return TSchrittart::Glied;
}

// Whether the walk goes into e's parts: a composite that is no line and
// not folded.
bool offen(TStruk& e) {
    if (e.alsZeile() || !e.alsKomplex()) return false;
    const TLeiste* l = leisteAn(e);
    return !l || !l->gefaltet;
}

// The parts of a head in the walk's order; each may be missing.
std::array<TStruk*, 3> kopfteile(TStruk& e) {
    TKopf* kopf = e.alsKomplex()->alsKopf();
    if (!kopf) return {};
    return {kopf->KopfZeilen.get(), kopf->Rumpf.get(), kopf->gibElseRumpf()};
}

// The first part of e after the step nach (none: from the start), in the
// walk's order: the head's parts, then the collection's elements.
bool naechsterTeil(TStruk& e, const TWegSchritt* nach, TWegSchritt& teil) {
    TKomplex* k = e.alsKomplex();
    tKnoten* ab = k->K ? k->K->erster : nullptr;
    if (nach && nach->Knoten) {
        ab = nach->Knoten->weiter;
    } else {
        const auto teile = kopfteile(e);
        std::size_t j = 0;
        if (nach) {
            while (j < teile.size() && teile[j] != nach->Element)
                ++j;
            ++j;
        }
        for (; j < teile.size(); ++j)
            if (teile[j]) {
                teil = {teile[j], nullptr, nullptr};
                return true;
            }
    }
    for (tKnoten* n = ab; n; n = n->weiter)
        if (n->Objekt) {
            teil = {n->Objekt, k->K.get(), n};
            return true;
        }
    return false;
}

// The last part of e before the step vor (none: the very last one).
bool vorigerTeil(TStruk& e, const TWegSchritt* vor, TWegSchritt& teil) {
    TKomplex* k = e.alsKomplex();
    const auto teile = kopfteile(e);
    std::size_t bis = teile.size();
    if (!vor || vor->Knoten) {
        // The collection's last element before vor's node.
        tKnoten* letzter = nullptr;
        for (tKnoten* n = k->K ? k->K->erster : nullptr; n && n != (vor ? vor->Knoten : nullptr);
             n = n->weiter)
            if (n->Objekt) letzter = n;
        if (letzter) {
            teil = {letzter->Objekt, k->K.get(), letzter};
            return true;
        }
    } else {
        bis = 0;
        while (bis < teile.size() && teile[bis] != vor->Element)
            ++bis;
    }
    for (std::size_t j = bis; j-- > 0;)
        if (teile[j]) {
            teil = {teile[j], nullptr, nullptr};
            return true;
        }
    return false;
}

// Goes from the first element of a chain at the way's end to its last.
void zumKettenende(TWeg& w) {
    TStruk* erstes = w.Schritte.back().Element;
    TStruk* letztes = erstes;
    while (letztes->Naechster)
        letztes = letztes->Naechster.get();
    if (letztes != erstes) w.Schritte.push_back({letztes, nullptr, nullptr});
}

// Goes down to the last element the walk visits in the parts of the way's
// end.
void zumLetzten(TWeg& w) {
    TWegSchritt teil;
    while (offen(*w.ziel()) && vorigerTeil(*w.ziel(), nullptr, teil)) {
        w.Schritte.push_back(teil);
        zumKettenende(w);
    }
}

// The element the walk visits after the way's end; false after the last.
bool weiter(TWeg& w) {
    TWegSchritt teil;
    if (offen(*w.ziel()) && naechsterTeil(*w.ziel(), nullptr, teil)) {
        w.Schritte.push_back(teil);
        return true;
    }
    // The end and its parts are done: its chain goes on, else its owner's
    // next part, else the owner is done too.
    for (;;) {
        const std::size_t i = w.Schritte.size() - 1;
        TStruk* e = w.Schritte[i].Element;
        const bool glied = schrittart(w, i) == TSchrittart::Glied;
        if (e->Naechster) {
            const TWegSchritt n{e->Naechster.get(), nullptr, nullptr};
            if (glied)
                w.Schritte[i] = n;
            else
                w.Schritte.push_back(n);
            return true;
        }
        if (glied) w.Schritte.pop_back();
        const std::size_t kopf = w.Schritte.size() - 1;
        if (kopf == 0) return false;
        if (naechsterTeil(*w.Schritte[kopf - 1].Element, &w.Schritte[kopf], teil)) {
            w.Schritte[kopf] = teil;
            return true;
        }
        w.Schritte.pop_back();
    }
}

// The element the walk visits before the way's end; false at the root.
bool zurueck(TWeg& w) {
    const std::size_t i = w.Schritte.size() - 1;
    if (i == 0) return false;
    TStruk* e = w.Schritte[i].Element;
    TWegSchritt teil;
    if (schrittart(w, i) == TSchrittart::Glied) {
        TStruk* kopf = w.Schritte[i - 1].Element;
        TStruk* vor = kopf;
        while (vor->Naechster.get() != e)
            vor = vor->Naechster.get();
        if (vor == kopf)
            w.Schritte.pop_back();
        else
            w.Schritte[i] = {vor, nullptr, nullptr};
        zumLetzten(w);
        return true;
    }
    if (vorigerTeil(*w.Schritte[i - 1].Element, &w.Schritte[i], teil)) {
        w.Schritte[i] = teil;
        zumKettenende(w);
        zumLetzten(w);
        return true;
    }
    w.Schritte.pop_back(); // the owner itself
    return true;
}

// Whether the diagram shows the way's end: no owner on the way is folded.
bool gezeigt(const TWeg& w) {
    for (std::size_t i = 1; i < w.Schritte.size(); ++i)
        if (schrittart(w, i) != TSchrittart::Glied && !offen(*w.Schritte[i - 1].Element))
            return false;
    return true;
}

// The next stop after the way's end, walking on with step; false when none.
template <class Schritt> bool naechsteStelle(TWeg& w, Schritt schritt) {
    while (schritt(w))
        if (istMarkenstelle(*w.ziel())) return true;
    return false;
}

TWeg ersteStelle(TStruk& root) {
    TWeg w;
    w.Schritte.push_back({&root, nullptr, nullptr});
    if (istMarkenstelle(root) || naechsteStelle(w, weiter)) return w;
    return {};
}

// Whether the walk of e and its chain (the way bei leads to it) holds the
// element the way n leads to.
bool imGangVon(const TWeg& bei, const TWeg& n) {
    const auto& b = bei.Schritte;
    const std::size_t m = b.size();
    if (n.Schritte.size() < m) return false;
    for (std::size_t i = 0; i + 1 < m; ++i)
        if (n.Schritte[i].Element != b[i].Element) return false;
    const TStruk* dort = n.Schritte[m - 1].Element;
    if (dort == b[m - 1].Element) return true;
    // A later element of the chain bei's end belongs to.
    if (schrittart(bei, m - 1) != TSchrittart::Glied) return false;
    for (const TStruk* z = b[m - 1].Element->Naechster.get(); z; z = z->Naechster.get())
        if (z == dort) return true;
    return false;
}

} // namespace

TWeg bewegeMarke(TStruk& root, const TWeg& bei, TMarkenschritt schritt) {
    if (bei.Schritte.empty() || bei.Schritte.front().Element != &root ||
        !istMarkenstelle(*bei.ziel()) || !gezeigt(bei))
        return ersteStelle(root);
    TWeg w = bei;
    switch (schritt) {
    case TMarkenschritt::Auf:
        return naechsteStelle(w, zurueck) ? w : bei;
    case TMarkenschritt::Ab:
        return naechsteStelle(w, weiter) ? w : bei;
    case TMarkenschritt::Links:
        for (std::size_t i = w.Schritte.size() - 1; i-- > 0;)
            if (leisteAn(*w.Schritte[i].Element)) {
                w.Schritte.resize(i + 1);
                return w;
            }
        return bei;
    case TMarkenschritt::Rechts: {
        const TLeiste* l = leisteAn(*bei.ziel());
        if (!l || l->gefaltet || !naechsteStelle(w, weiter)) return bei;
        // The next stop is its first part when it lies below it.
        return imGangVon(bei, w) ? w : bei;
    }
    }
    return bei;
}

TStruk* bewegeMarke(TStruk& root, TStruk* bei, TMarkenschritt schritt) {
    return bewegeMarke(root, bei ? wegZu(root, bei) : TWeg{}, schritt).ziel();
}

bool setzeMarkenleiste(const TWeg& weg, bool gefaltet) {
    TLeiste* l = weg.ziel() ? leisteAn(*weg.ziel()) : nullptr;
    if (!l || l->gefaltet == gefaltet) return false;
    l->gefaltet = gefaltet;
    for (const TWegSchritt& s : weg.Schritte)
        if (s.Knoten) s.Knoten->GeoStand = 0;
    return true;
}

std::string markentext(TStruk& e) {
    std::string s;
    if (tZeile* z = e.alsZeile())
        s = z->Zeilentext.str();
    else if (const TLeiste* l = leisteAn(e))
        s = l->Beschriftung;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n'))
        s.pop_back();
    return s;
}
