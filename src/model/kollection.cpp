/*
 * Keeps elements in a singly linked list of nodes and measures, draws and prints them one below
 * the other, or side by side in tKollectionNE. A measuring pass stores each child's size in its
 * node; the drawing and printing walks then only add up these sizes to find positions, so
 * measuring must come first. Screen sizes have their own node fields, while print and contents
 * list share one pair. Most walks use the member aktuell as their cursor, so two of them must not
 * be interleaved on one collection.
 */
#include "model/kollection.h"

#include "model/seitenmasse.h"
#include "model/zeichenmarken.h"
#include "platform/einstellungen.h"
#include "source/symbolmengen.h"

#include <algorithm>
#include <climits>

// The drawing walks stop once a node's top lies beyond this row. Even the default keeps the 64-bit
// position within what the cast to 32 bits can hold.
thread_local std::int32_t Zeichengrenze = INT32_MAX;
thread_local std::uint32_t Zeichenlauf = 0;
// Nodes measured at the current nonzero stand keep their size; at 0 nothing is reused and each
// node is measured again.
thread_local std::uint32_t Geometriestand = 0;
thread_local std::uint32_t Faltwechsel = 0;
thread_local bool InhaltMitDruckgroesse = false;

thread_local constinit std::int64_t InhaltsEinzug = 0;

std::uint32_t Inhaltsbreite() {
    // Computed in 64 bits so that a sheet narrower than its margins gives a negative number
    // instead of wrapping. That case returns 0, which InhaltBerechnen takes as no limit.
    const std::int64_t b =
        static_cast<std::int64_t>(Blattbreite) - NBreite - Einstellungen.Heftrand - InhaltsEinzug;
    return b > 0 ? static_cast<std::uint32_t>(b) : 0;
}

namespace {
// Lets an element add its size to a node's screen or print fields.
template <class Messen> void miss(std::uint32_t& breite, std::int32_t& hoehe, Messen messen) {
    // Elements add to the size they are handed, so each measurement has to start from zero.
    TGroesse g{0, 0};
    messen(g);
    breite = g.Breite;
    hoehe = g.Hoehe;
}

// A node's screen size, measured unless it is still valid at the stand.
void messeKnoten(tKnoten* k) {
    // A node stamped 7 is skipped while the stand is 7 and measured again at 8.
    if (Geometriestand != 0 && k->GeoStand == Geometriestand && k->Objekt) return;
    k->Breite = 0;
    k->Hoehe = 0;
    if (k->Objekt) miss(k->Breite, k->Hoehe, [&](TGroesse& g) { k->Objekt->geoBerechnen(g); });
    k->GeoStand = Geometriestand;
}

// The print walk: the nodes one below the other from y on, each node that
// `zaehlt` admits moving the offset by its height and gap, and each of those
// with an element that reaches into the print window handed to `aufruf` with
// its top. The walk ends below the window; a walk that passed over many nodes
// above it records where the window began (or that the collection ended above
// it), so that the next slice starts there.
template <class Zaehlt, class Aufruf>
void druckGang(tKollection& koll, std::int32_t y, Zaehlt zaehlt, Aufruf aufruf) {
    const TDruckfenster& fenster = Druckfenster();
    std::int64_t versatz = 0;
    koll.aktuell = koll.erster;
    // A mark helps only when the collection starts above the window. A mark whose Stelle is null
    // says that all of it lies above, and the loop below then does not run.
    if (const TDruckmarke* m = y < fenster.Oben ? Druckmarke(&koll, y) : nullptr) {
        koll.aktuell = static_cast<tKnoten*>(m->Stelle);
        versatz = m->Versatz;
    }
    int darueber = 0;
    for (; koll.aktuell; koll.aktuell = koll.aktuell->weiter) {
        tKnoten* k = koll.aktuell;
        if (!zaehlt(*k)) continue;
        // Kept in 64 bits, since a long collection may run past the 32-bit range; the cast happens
        // only for nodes that reach into the window.
        const std::int64_t oben = y + versatz;
        if (fenster.darunter(oben)) break;
        if (fenster.darueber(oben + k->DruckHoehe)) {
            ++darueber;
        } else {
            // Stores this node with the offset before its own height is added, so a resumed walk
            // places it at the same top. With y = 100 and one node before it of height 40 and gap
            // 10, the offset is 50 and the top 150.
            if (darueber >= DruckmarkenAbstand) merkeDruckmarke(&koll, y, k, versatz);
            darueber = 0;
            if (k->Objekt) aufruf(*k->Objekt, static_cast<std::int32_t>(oben), *k);
        }
        versatz += static_cast<std::int64_t>(k->DruckHoehe) + k->DruckAbstand;
    }
    // Everything lay above the window (a short column beside a long one):
    // the next slice need not walk it again.
    if (!koll.aktuell && darueber >= DruckmarkenAbstand)
        merkeDruckmarke(&koll, y, nullptr, versatz);
}
} // namespace

// Deletes the elements too; to keep them alive, call Aufloesen first.
tKollection::~tKollection() {
    Loeschen();
}

// The collection takes ownership of element. Numbers start at 1 and stay at INT32_MAX once the
// count reaches it. Clearing bereinigt makes the next leereLoeschen look through the list again.
void tKollection::einfuegen(TStruk* element, std::uint16_t abstand, std::uint16_t druckAbstand) {
    auto* k = new tKnoten;
    k->Objekt = element;
    if (Anzahl < INT32_MAX) ++Anzahl;
    k->Nummer = Anzahl;
    k->Abstand = abstand;
    k->DruckAbstand = druckAbstand;
    if (letzter)
        letzter->weiter = k;
    else
        erster = k;
    letzter = k;
    bereinigt = false;
}

// Hands out one element per call, starting over when restart is set. For three elements, last
// comes back false, false, true; a fourth call returns null with last true. A node without an
// element also reports last. The position lives in aktuell, so any other walk between two calls
// moves it.
TStruk* tKollection::gibObjekte(bool restart, bool& last) {
    if (restart) aktuell = erster;
    last = true;
    if (!aktuell) return nullptr;
    TStruk* e = aktuell->Objekt;
    if (e && aktuell->weiter) last = false;
    aktuell = aktuell->weiter;
    return e;
}

void tKollection::Loeschen() {
    for (tKnoten* k = erster; k;) {
        // The successor is read before the node is freed.
        tKnoten* w = k->weiter;
        delete k->Objekt;
        delete k;
        k = w;
    }
    erster = aktuell = letzter = nullptr;
}

// Frees the nodes only. The elements live on and must have another owner by then.
void tKollection::Aufloesen() {
    for (tKnoten* k = erster; k;) {
        tKnoten* w = k->weiter;
        delete k;
        k = w;
    }
    erster = aktuell = letzter = nullptr;
}

void tKollection::leereLoeschen() {
    if (bereinigt) return;
    for (aktuell = erster; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        // loesche hands back what takes the element's place, and that is tested in turn, until
        // something with a length remains or nothing is left. release passes its ownership to the
        // node.
        while (k->Objekt && k->Objekt->gibLaenge() == 0)
            k->Objekt = k->Objekt->loesche().release();
        if (k->Objekt) k->Objekt->leereLoeschen(0);
    }
    // Only after the loop above may nodes be freed, because that loop still steps through them.
    LeereObjEntfernen();
    bereinigt = true;
}

// Unlinks nodes without an element, first at the head, then behind it. The remaining nodes keep
// their Nummer.
void tKollection::LeereObjEntfernen() {
    while (erster && !erster->Objekt) {
        tKnoten* w = erster->weiter;
        delete erster;
        erster = w;
    }
    letzter = erster;
    if (!erster) return;
    for (tKnoten* k = erster; k->weiter;) {
        tKnoten* w = k->weiter;
        if (!w->Objekt) {
            // k stays where it is after a removal, so runs of empty nodes go too: with A, empty,
            // empty, B it removes twice behind A before moving on to B.
            k->weiter = w->weiter;
            delete w;
        } else {
            k = w;
        }
        letzter = k;
    }
    aktuell = nullptr;
}

// Adds the stack to groesse: heights and gaps sum up, the widest node sets the width. The gap
// after the last node counts as well, so nodes 30 and 50 high with gaps of 5 add 90.
void tKollection::geoBerechnen(TGroesse& groesse) {
    std::int64_t abstaende = 0;
    for (aktuell = erster; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        abstaende += k->Abstand;
        messeKnoten(k);
        addiereHoehe(groesse.Hoehe, k->Hoehe);
        hebeBreite(groesse, k->Breite);
    }
    addiereHoehe(groesse.Hoehe, abstaende);
}

void tKollection::DruckBerechnen(TGroesse& groesse) {
    std::int64_t abstaende = 0;
    for (aktuell = erster; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        // Print sizes are measured anew on every call; the stand applies to screen sizes only.
        k->DruckBreite = 0;
        k->DruckHoehe = 0;
        abstaende += k->DruckAbstand;
        if (k->Objekt)
            miss(k->DruckBreite, k->DruckHoehe, [&](TGroesse& g) { k->Objekt->DruckBerechnen(g); });
        addiereHoehe(groesse.Hoehe, k->DruckHoehe);
        hebeBreite(groesse, k->DruckBreite);
    }
    addiereHoehe(groesse.Hoehe, abstaende);
}

void tKollection::InhaltBerechnen(TGroesse& groesse) {
    std::int64_t abstaende = 0;
    for (aktuell = erster; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        if (!k->Objekt || !InhaltsSymbole.contains(k->Objekt->Anfangssymbol)) continue;
        // The contents measure writes into the same fields as the print measure, so the printed
        // size is saved before it is overwritten. Nodes skipped above keep their printed size.
        const std::uint32_t gedrucktBreite = k->DruckBreite;
        const std::int32_t gedrucktHoehe = k->DruckHoehe;
        k->DruckBreite = 0;
        k->DruckHoehe = 0;
        abstaende += k->DruckAbstand;
        miss(k->DruckBreite, k->DruckHoehe, [&](TGroesse& g) { k->Objekt->InhaltBerechnen(g); });
        if (InhaltMitDruckgroesse) {
            // The larger of both sizes wins, then the width is capped: printed 300, contents 120
            // and a limit of 250 give 250.
            k->DruckBreite = std::max(k->DruckBreite, gedrucktBreite);
            k->DruckHoehe = std::max(k->DruckHoehe, gedrucktHoehe);
            if (const std::uint32_t grenze = Inhaltsbreite(); grenze > 0)
                k->DruckBreite = std::min(k->DruckBreite, grenze);
        }
        addiereHoehe(groesse.Hoehe, k->DruckHoehe);
        hebeBreite(groesse, k->DruckBreite);
    }
    addiereHoehe(groesse.Hoehe, abstaende);
}

void tKollection::zeichne(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) {
    std::int64_t laufY = y;
    aktuell = erster;
    // Drawn in slices, the walk starts where the visible rows began in the
    // slice before: the nodes above them draw nothing.
    if (const TZeichenmarke* m = Zeichenmarke(this, y)) {
        aktuell = m->Stelle;
        laufY = y + m->Versatz;
    }
    TZeichengang gang(this, y);
    for (; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        // Cleared before the limit is tested, so a walk that stops here leaves this node marked as
        // not visible and Maus can end its search at it.
        k->sichtbar = false;
        if (laufY > Zeichengrenze) return;
        const auto ly = static_cast<std::int32_t>(laufY);
        // True when the node's lower edge is at row 0 or below. A top of -40 with height 30 ends
        // at -10 and is passed over; with height 40 it is drawn.
        const bool reicht = laufY + k->Hoehe >= 0;
        if (k->Objekt && reicht && !nebenDerScheibe(x, static_cast<std::int64_t>(x) + k->Breite)) {
            k->Objekt->zeichne(x, ly, x + static_cast<std::int32_t>(k->Breite), ly + k->Hoehe);
            k->sichtbar = true;
        }
        // Offsets are given relative to y, because a resumed walk adds the mark's Versatz to its
        // own y.
        gang.knoten(!reicht, {k, laufY - y});
        laufY += static_cast<std::int64_t>(k->Hoehe) + k->Abstand;
    }
    gang.ende({nullptr, laufY - y});
}

// Draws like zeichne, but ends at the first node without an element or with its top below bottom.
// A node starting exactly at bottom is still drawn.
void tKollection::zeichneProg(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t bottom) {
    std::int64_t laufY = y;
    aktuell = erster;
    // As zeichne: the nodes before a resume point all hold an element.
    if (const TZeichenmarke* m = Zeichenmarke(this, y)) {
        aktuell = m->Stelle;
        laufY = y + m->Versatz;
    }
    TZeichengang gang(this, y);
    for (; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        if (!k->Objekt || laufY > bottom) {
            if (k->Objekt) k->sichtbar = false;
            return;
        }
        k->sichtbar = false;
        if (laufY > Zeichengrenze) return;
        const auto ly = static_cast<std::int32_t>(laufY);
        const bool reicht = laufY + k->Hoehe >= 0;
        if (reicht && !nebenDerScheibe(x, static_cast<std::int64_t>(x) + k->Breite)) {
            k->Objekt->zeichne(x, ly, x + static_cast<std::int32_t>(k->Breite), ly + k->Hoehe);
            k->sichtbar = true;
        }
        gang.knoten(!reicht, {k, laufY - y});
        laufY += static_cast<std::int64_t>(k->Hoehe) + k->Abstand;
    }
    gang.ende({nullptr, laufY - y});
}

void tKollection::Drucken(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) {
    // Every node moves the offset, even one without an element, which matches how DruckBerechnen
    // sums the heights.
    druckGang(
        *this, y, [](const tKnoten&) { return true; },
        [x](TStruk& e, std::int32_t oben, const tKnoten& k) {
            e.Drucken(x, oben, x + static_cast<std::int32_t>(k.DruckBreite), oben + k.DruckHoehe,
                      0);
        });
}

void tKollection::InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) {
    druckGang(
        *this, y,
        [](const tKnoten& k) {
            // Must admit the same nodes as InhaltBerechnen; otherwise positions would drift from
            // the measured height, and skipped nodes would count with their printed size.
            return k.Objekt && InhaltsSymbole.contains(k.Objekt->Anfangssymbol);
        },
        [x](TStruk& e, std::int32_t oben, const tKnoten& k) {
            e.InhaltDrucken(x, oben, x + static_cast<std::int32_t>(k.DruckBreite),
                            oben + k.DruckHoehe);
        });
}

// Passes the event to each visible element without testing the position itself. Visible nodes are
// taken to be one unbroken run, so the first invisible one after it ends the search.
void tKollection::Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) {
    bool weitergegeben = false;
    for (aktuell = erster; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        if (!k->Objekt) continue;
        if (k->sichtbar) {
            const std::uint32_t vorher = Faltwechsel;
            k->Objekt->Maus(X, Y, dX, dY);
            // A changed counter means a bar was folded or opened somewhere below this node. Stamp
            // 0 matches no nonzero stand, so the next geometry measures the node again while its
            // untouched siblings keep their sizes.
            if (Faltwechsel != vorher) k->GeoStand = 0;
            weitergegeben = true;
        } else if (weitergegeben) {
            return;
        }
    }
}

void tKollection::initInhalt() {
    for (aktuell = erster; aktuell; aktuell = aktuell->weiter)
        if (aktuell->Objekt) aktuell->Objekt->initInhalt();
}

void tKollection::initGroesse() {
    for (aktuell = erster; aktuell; aktuell = aktuell->weiter)
        if (aktuell->Objekt) aktuell->Objekt->initGroesse();
}

// Places the nodes in a row: widths add up and the tallest sets the height, with gaps ignored.
// Nodes of 100 by 40 and 60 by 70 give 160 by 70 from an empty size.
void tKollectionNE::geoBerechnen(TGroesse& groesse) {
    for (aktuell = erster; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        messeKnoten(k);
        const std::uint64_t b = static_cast<std::uint64_t>(groesse.Breite) + k->Breite;
        // The sum is formed in 64 bits and held at INT32_MAX, so it still fits the signed
        // coordinates used for drawing.
        groesse.Breite = b > INT32_MAX ? INT32_MAX : static_cast<std::uint32_t>(b);
        if (k->Hoehe > groesse.Hoehe) groesse.Hoehe = k->Hoehe;
    }
}

void tKollectionNE::zeichne(std::int32_t x, std::int32_t y, std::int32_t right,
                            std::int32_t bottom) {
    std::int64_t versatz = 0;
    for (aktuell = erster; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        // The last element of the row may stretch to the right edge it is
        // given (a case's end branch does); the others keep to their width.
        const std::int64_t links = x + versatz;
        // With x = 10, widths 100 and 60 and right = 200, the second node starts at 110 and
        // reaches to 200 instead of 170, so a slice beyond 170 still draws it.
        const std::int64_t rechts =
            k->weiter ? links + k->Breite : std::max<std::int64_t>(links + k->Breite, right);
        if (k->Objekt && !nebenDerScheibe(links, rechts)) {
            k->Objekt->zeichne(static_cast<std::int32_t>(links), y, right, bottom);
            k->sichtbar = true;
        }
        versatz += k->Breite;
    }
}
