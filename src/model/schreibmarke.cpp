#include "model/schreibmarke.h"

#include <algorithm>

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

TStruk* bewegeMarke(TStruk& root, TStruk* bei, TMarkenschritt schritt) {
    const std::vector<TStruk*> stellen = markenstellen(root);
    if (stellen.empty()) return nullptr;
    const auto hier = std::find(stellen.begin(), stellen.end(), bei);
    if (hier == stellen.end()) return stellen.front();
    switch (schritt) {
    case TMarkenschritt::Auf:
        return hier == stellen.begin() ? bei : *(hier - 1);
    case TMarkenschritt::Ab:
        return hier + 1 == stellen.end() ? bei : *(hier + 1);
    case TMarkenschritt::Links: {
        const TWeg weg = wegZu(root, bei);
        for (auto s = weg.Schritte.rbegin() + 1; s < weg.Schritte.rend(); ++s)
            if (leisteAn(*s->Element)) return s->Element;
        return bei;
    }
    case TMarkenschritt::Rechts: {
        const TLeiste* l = leisteAn(*bei);
        if (!l || l->gefaltet || hier + 1 == stellen.end()) return bei;
        // The next stop is its first part when it lies below it.
        const TWeg weg = wegZu(*bei, *(hier + 1));
        return weg.Schritte.empty() ? bei : *(hier + 1);
    }
    }
    return bei;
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
