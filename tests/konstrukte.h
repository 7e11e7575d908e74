#pragma once
// Helpers for the construct tests: finding an element of a class in a
// captured tree (walked with besucheAlle), and the trace of
// one element drawn or printed alone.
#include "modell.h"

#include <algorithm>
#include <functional>

// The n-th element of class T below e (0: the first), or none.
template <class T> T* finde(TStruk& e, int n = 0) {
    T* gefunden = nullptr;
    besucheAlle(e, [&](TStruk& x) {
        if (auto* t = dynamic_cast<T*>(&x); t && !gefunden && n-- == 0) gefunden = t;
    });
    return gefunden;
}

// How many elements of class T lie below e.
template <class T> int zaehle(TStruk& e) {
    int n = 0;
    besucheAlle(e, [&](TStruk& x) { n += dynamic_cast<T*>(&x) != nullptr; });
    return n;
}

// The elements of a collection, node by node (the first element of each
// chain).
inline std::vector<TStruk*> elemente(const tKollection& k) {
    std::vector<TStruk*> v;
    for (tKnoten* n = k.erster; n; n = n->weiter)
        if (n->Objekt) v.push_back(n->Objekt);
    return v;
}

// The figure a trace draws, one entry a shape: strokes "dot 0 0 10 0" (pen
// style, from, to), rectangles "solid rect 0 0 10 10", round rectangles
// "solid roundrect ...", texts "text 5 5 \"a;\"". With farbe, every entry
// starts with the pen colour (strokes, rectangles) or the font colour
// (texts), e.g. "0x008000 dot 0 0 10 0".
inline std::vector<std::string> figur(const std::vector<std::string>& spur, bool farbe = false) {
    std::vector<std::string> aus;
    std::string stil = "solid", stift = "0x000000", schrift = "0x000000", von;
    auto rest = [](const std::string& z, std::size_t n) { return z.substr(n); };
    for (const std::string& z : spur) {
        if (z.rfind("pen style ", 0) == 0) {
            stil = rest(z, 10);
        } else if (z.rfind("pen color ", 0) == 0) {
            stift = rest(z, 10);
        } else if (z.rfind("font color ", 0) == 0) {
            schrift = rest(z, 11);
        } else if (z.rfind("moveto ", 0) == 0) {
            von = rest(z, 7);
        } else if (z.rfind("lineto ", 0) == 0) {
            aus.push_back((farbe ? stift + " " : "") + stil + " " + von + " " + rest(z, 7));
            von = rest(z, 7);
        } else if (z.rfind("rect ", 0) == 0 || z.rfind("roundrect ", 0) == 0) {
            aus.push_back((farbe ? stift + " " : "") + stil + " " + z);
        } else if (z.rfind("text ", 0) == 0) {
            aus.push_back((farbe ? schrift + " " : "") + z);
        }
    }
    return aus;
}

// The entries of a figure that are texts.
inline std::vector<std::string> texteVon(const std::vector<std::string>& figur) {
    std::vector<std::string> t;
    for (const std::string& f : figur)
        if (f.find("text ") != std::string::npos) t.push_back(f);
    return t;
}

// Whether the figure holds the entry.
inline bool enthaelt(const std::vector<std::string>& figur, const std::string& eintrag) {
    return std::find(figur.begin(), figur.end(), eintrag) != figur.end();
}

// The depth colour as the trace writes it.
inline std::string farbeDerTiefe(int tiefe) {
    return farbText(Tiefenfarbe(tiefe));
}

// The texts of a line chain, first line first.
inline std::vector<std::string> kettenTexte(TStruk* z) {
    std::vector<std::string> t;
    for (; z; z = z->Naechster.get())
        if (tZeile* l = z->alsZeile()) t.push_back(l->Zeilentext.str());
    return t;
}
using Texte = std::vector<std::string>;
