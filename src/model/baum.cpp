#include "model/baum.h"

#include "model/seitenmasse.h"
#include "model/zeichenmarken.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "platform/farbvorlagen.h"
#include "source/symbolmengen.h"

#include <algorithm>

tBaum::tBaum(Canvas* paintBox, std::uint8_t tiefe, const TMenge& baumsymbole)
    : Tiefe(tiefe), Baumsymbole(baumsymbole) {
    PaintBox = paintBox;
}

void tBaum::geoBerechnen(TGroesse& groesse) {
    tKollection::geoBerechnen(groesse);
    groesse.Breite += static_cast<std::uint32_t>(Einzug + Rand);
}

// Takes half the tallest bar as one bound for all children. It covers the first child, raised by
// half its bar, and the later ones, raised by a quarter; a child without a bar inherits the raise
// before it, so a bound per child would not do.
void tBaum::merkeLeistenVersatz() {
    std::int32_t v = 0;
    for (tKnoten* k = erster; k; k = k->weiter)
        if (k->Objekt) v = std::max(v, k->Objekt->gibLeistenHoehe() / 2);
    LeistenVersatz = v;
}

void tBaum::DruckBerechnen(TGroesse& groesse) {
    merkeLeistenVersatz();
    tKollection::DruckBerechnen(groesse);
    groesse.Breite += static_cast<std::uint32_t>(DruckEinzug + DruckRand);
    addiereHoehe(groesse.Hoehe, DruckStufe);
}

void tBaum::InhaltBerechnen(TGroesse& groesse) {
    merkeLeistenVersatz();
    const std::int64_t einzug = static_cast<std::int64_t>(DruckEinzug) + DruckRand;
    InhaltsEinzug += einzug;
    tKollection::InhaltBerechnen(groesse);
    InhaltsEinzug -= einzug;
    groesse.Breite += static_cast<std::uint32_t>(DruckEinzug + DruckRand);
    addiereHoehe(groesse.Hoehe, DruckStufe);
}

namespace {
// How far above the visible rows a piece of stem must end to be passed over
// when drawn in slices: beyond a line's pen and the canvas's own margin.
constexpr std::int32_t StammSpielraum = 16;

// Draws one piece of stem and its branch in the line colour, keeping the
// canvas's pen colour. Without a branch only the stem piece is drawn.
void stammStueck(Canvas& c, TFarbe farbe, std::int32_t sx, std::int32_t y1, std::int32_t y2,
                 std::int32_t ex, bool zweig) {
    const TFarbe alt = c.penColor();
    c.setPenColor(farbe);
    c.moveTo(sx, y1);
    c.lineTo(sx, y2);
    if (zweig) c.lineTo(ex, y2);
    c.setPenColor(alt);
}
} // namespace

void tBaum::zeichne(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) {
    BaumX = x;
    BaumY = y;
    Canvas& leinwand = *PaintBox;
    leinwand.setFontColor(Tiefenfarbe(Tiefe));
    if (!erster) return;
    const std::int32_t S = Stufe, E = Einzug, sx = x + Rand;
    std::int32_t c = y, h = 0, schritt = 0;
    bool erstes = true;
    aktuell = erster;
    // Drawn in slices, the walk starts where the visible rows began in the
    // slice before, with the stem's state there: the branches above them
    // draw neither a child nor a piece of stem the slice could show.
    if (const TZeichenmarke* m = Zeichenmarke(this, y)) {
        aktuell = m->Stelle;
        c = static_cast<std::int32_t>(y + m->Versatz);
        h = m->Halbe;
        schritt = m->Schritt;
        erstes = false;
    }
    TZeichengang gang(this, y);
    for (; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        k->sichtbar = false;
        if (c > Zeichengrenze) return;
        const std::int32_t vorC = c, vorH = h, vorSchritt = schritt;
        bool reicht;
        std::int32_t oben, unten;
        if (erstes) {
            stammStueck(leinwand, AufDunklerSeite ? DunklerStamm : Linienfarbe, sx, c, c + S,
                        sx + E, true);
            const std::int32_t b = k->Objekt ? k->Objekt->gibLeistenHoehe() : 0;
            if (b != 0) h = b / 2;
            oben = c + S - h;
            unten = oben + k->Hoehe;
            // The first child stands lower than the stem's start, so on the
            // screen a few of its last rows may be left out at the top edge
            // when scrolled. A picture drawn in slices draws it wherever it
            // reaches the slice, so that no line is missing at the seams.
            reicht = c + k->Hoehe >= 0 || (Scheibenzeichnung() && unten >= 0);
            if (reicht && k->Objekt && !nebenDerScheibe(sx + E, sx + E + std::int64_t{k->Breite})) {
                k->Objekt->zeichne(sx + E, oben, sx + E + static_cast<std::int32_t>(k->Breite),
                                   unten);
                k->sichtbar = true;
            }
            c += S;
            erstes = false;
        } else {
            stammStueck(leinwand, AufDunklerSeite ? DunklerStamm : Linienfarbe, sx, c, c + schritt,
                        sx + E, true);
            c += schritt;
            const std::int32_t b = k->Objekt ? k->Objekt->gibLeistenHoehe() / 2 : 0;
            if (b != 0) h = b / 2;
            reicht = c + k->Hoehe >= 0;
            if (reicht && k->Objekt && !nebenDerScheibe(sx + E, sx + E + std::int64_t{k->Breite})) {
                k->Objekt->zeichne(sx + E, c - h, sx + E + static_cast<std::int32_t>(k->Breite),
                                   c + k->Hoehe);
                k->sichtbar = true;
            }
        }
        // The stem piece ends at c; the canvas would drop it this far above.
        gang.knoten(!reicht && c + StammSpielraum < 0,
                    {k, static_cast<std::int64_t>(vorC) - y, vorH, vorSchritt});
        schritt = k->Hoehe + k->Abstand;
    }
    gang.ende({nullptr, static_cast<std::int64_t>(c) - y, h, schritt});
}

template <class Besuchen, class Zweig, class Aufruf>
void tBaum::druckGang(const void* marke, std::int32_t x, std::int32_t y, Besuchen besuchen,
                      Zweig zweig, Aufruf aufruf) {
    DruckX = x;
    DruckY = y;
    Canvas& drucker = Printer()->canvas();
    drucker.setFontColor(Tiefenfarbe(Tiefe));
    if (!erster) return;
    // Pieces of stem and children that lie wholly outside the print window
    // are passed over; the stem is drawn wherever it crosses the window.
    // Printed in slices (a unit taller than a page), the walk starts where
    // the window began in the slice before, with the stem's state there, and
    // ends once nothing further down can reach into the window.
    const TDruckfenster& fenster = Druckfenster();
    const std::int32_t S = DruckStufe, E = DruckEinzug, sx = x + DruckRand;
    std::int32_t c = y, h = 0, schritt = 0;
    bool erstes = true;
    aktuell = erster;
    if (const TDruckmarke* m = y < fenster.Oben ? Druckmarke(marke, y) : nullptr) {
        aktuell = static_cast<tKnoten*>(m->Stelle);
        c = static_cast<std::int32_t>(y + m->Versatz);
        h = m->Halbe;
        schritt = m->Schritt;
        erstes = false;
    }
    int darueber = 0;
    for (; aktuell; aktuell = aktuell->weiter) {
        tKnoten* k = aktuell;
        if (!k->Objekt || !besuchen(*k->Objekt)) continue;
        if (fenster.darunter(static_cast<std::int64_t>(c) - LeistenVersatz)) break;
        const std::int32_t vorC = c, vorH = h, vorSchritt = schritt;
        const auto b = static_cast<std::int32_t>(k->DruckBreite);
        std::int32_t oben, unten;
        if (erstes) {
            if (fenster.trifft(c, c + S))
                stammStueck(drucker, Linienfarbe, sx, -c, -(c + S), sx + E, true);
            const std::int32_t l = k->Objekt->gibLeistenHoehe();
            if (l != 0) h = l / 2;
            oben = c + S - h;
            unten = c + S + k->DruckHoehe;
            c += S;
            erstes = false;
        } else {
            if (fenster.trifft(c, c + schritt))
                stammStueck(drucker, Linienfarbe, sx, -c, -(c + schritt), sx + E,
                            zweig(*k->Objekt));
            c += schritt;
            const std::int32_t l = k->Objekt->gibLeistenHoehe() / 2;
            if (l != 0) h = l / 2;
            oben = c - h;
            unten = c + k->DruckHoehe;
        }
        // The stem piece above the child ends where the child's place is,
        // above its bottom.
        if (fenster.darueber(unten)) {
            ++darueber;
        } else {
            if (darueber >= DruckmarkenAbstand)
                merkeDruckmarke(marke, y, k, static_cast<std::int64_t>(vorC) - y, vorH, vorSchritt);
            darueber = 0;
        }
        if (fenster.trifft(oben, unten)) aufruf(*k->Objekt, sx + E, oben, sx + E + b, unten);
        schritt = k->DruckHoehe + k->DruckAbstand;
    }
    // Every child lay above the window: the later slices need not walk it.
    if (!aktuell && darueber >= DruckmarkenAbstand)
        merkeDruckmarke(marke, y, nullptr, static_cast<std::int64_t>(c) - y, h, schritt);
    aktuell = nullptr;
}

void tBaum::Drucken(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) {
    // The address of DruckX serves only as a key for this walk's marks; InhaltDrucken uses that of
    // DruckY, so neither walk resumes at the other's marks.
    druckGang(
        &DruckX, x, y, [](TStruk&) { return true; },
        [this](TStruk& e) { return Baumsymbole.contains(e.Anfangssymbol); },
        [](TStruk& e, std::int32_t l, std::int32_t o, std::int32_t r, std::int32_t u) {
            e.Drucken(l, o, r, u, 0);
        });
}

void tBaum::InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) {
    // Visits the same set of children that InhaltBerechnen measures, so each one has its contents
    // size in its node.
    druckGang(
        &DruckY, x, y, [](TStruk& e) { return InhaltsSymbole.contains(e.Anfangssymbol); },
        [](TStruk&) { return true; },
        [](TStruk& e, std::int32_t l, std::int32_t o, std::int32_t r, std::int32_t u) {
            e.InhaltDrucken(l, o, r, u);
        });
}
