// Page composition: a collection's elements distributed over printed pages.
#include "model/kollection.h"
#include "model/seitenmasse.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"
#include "printing/seite.h"
#include "source/symbole.h"

#include <algorithm>
#include <limits>

namespace {

std::int32_t alsInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A begin block or an initialization part: the preferred place for a page
// break.
bool istBlock(const tKnoten* k) {
    return k->Objekt &&
           (k->Objekt->Anfangssymbol == syBegin || k->Objekt->Anfangssymbol == syInitialization);
}

std::int64_t Schritt(const tKnoten* k) {
    return static_cast<std::int64_t>(k->DruckHoehe) + k->DruckAbstand;
}

// The print window for the length of a run. Every page shows the same band
// of element coordinates: the page composition moves the elements, not the
// window. The band is the printable area (the footer covers what lies below
// the usable height) with a margin far beyond anything an element draws
// outside its own extent (a text reaches little more than one character
// height below its top).
class TFensterlauf {
  public:
    TFensterlauf() {
        const std::int64_t rand = 10 * static_cast<std::int64_t>(Einstellungen.Zeichenhoehe);
        setzeDruckfenster(-rand, static_cast<std::int64_t>(Blatthoehe) + rand);
    }
    ~TFensterlauf() { hebeDruckfensterAuf(); }
    TFensterlauf(const TFensterlauf&) = delete;
    TFensterlauf& operator=(const TFensterlauf&) = delete;
};

// One run of Druck: the page number, the strip letter and the horizontal
// offset of the strip being printed.
class TSeitenlauf {
  public:
    TSeitenlauf(tKollection& koll, const std::string& titel, bool inhalt)
        : koll_(koll), titel_(titel), inhalt_(inhalt), schritte_(Seitenschritte()) {}

    void drucke() {
        const TFensterlauf fenster;
        for (tKnoten* anfang = koll_.erster; anfang;) {
            tKnoten* ende = gruppenEnde(anfang);
            std::uint32_t breite = 0;
            for (tKnoten* k = anfang; k != ende; k = k->weiter)
                breite = std::max(breite, k->DruckBreite);
            const bool letzte = ende == nullptr;
            if (anfang->weiter == ende && anfang->DruckHoehe > schritte_.Nutzhoehe) {
                druckeUebergross(anfang, breite, letzte);
            } else {
                ++seite_;
                druckeGruppe(anfang, ende, breite, letzte);
            }
            buchstabe_ = 'A';
            xo_ = 0;
            anfang = ende;
        }
    }

  private:
    // The node after the page group that starts at anfang.
    tKnoten* gruppenEnde(tKnoten* anfang) const {
        const std::int64_t H = schritte_.Nutzhoehe;
        std::int64_t hoehe = 0;
        int anzahl = 0, blockGrenze = 0;
        for (tKnoten* k = anfang; k && hoehe < H; k = k->weiter) {
            hoehe += Schritt(k);
            ++anzahl;
            if (istBlock(k) && hoehe <= H) blockGrenze = anzahl;
        }
        if (anzahl > 1 && hoehe > H) --anzahl;
        if (blockGrenze > 0 && blockGrenze < anzahl && hoehe > H) anzahl = blockGrenze;
        tKnoten* ende = anfang;
        for (int i = 0; i < anzahl; ++i)
            ende = ende->weiter;
        return ende;
    }

    bool weitererStreifen(std::uint32_t breite) const {
        return xo_ - schritte_.Streifenschritt > -static_cast<std::int64_t>(breite);
    }

    void rufe(tKnoten* k, std::int64_t y) {
        if (!k->Objekt) return;
        const std::int64_t x = Einstellungen.Heftrand + xo_;
        const std::int32_t l = alsInt32(x), o = alsInt32(y), r = alsInt32(x + k->DruckBreite),
                           u = alsInt32(y + k->DruckHoehe);
        if (inhalt_)
            k->Objekt->InhaltDrucken(l, o, r, u);
        else
            k->Objekt->Drucken(l, o, r, u, seite_);
    }

    void seiteAbschliessen(bool neueSeite) {
        Seitenfuss(titel_, seite_, buchstabe_);
        if (!neueSeite) return;
        Printer()->newPage();
        DruckEinrichten(koll_.PaintBox);
    }

    // Every strip of a page group on the same page number, each moved one
    // strip step further to the left.
    void druckeGruppe(tKnoten* anfang, tKnoten* ende, std::uint32_t breite, bool letzte) {
        for (;;) {
            std::int64_t y = 0;
            for (tKnoten* k = anfang; k != ende; k = k->weiter) {
                rufe(k, y);
                y += Schritt(k);
            }
            const bool weiter = weitererStreifen(breite);
            seiteAbschliessen(weiter || !letzte);
            ++buchstabe_;
            xo_ -= schritte_.Streifenschritt;
            if (!weiter) return;
        }
    }

    // An element taller than a page: one page number per slice, each slice
    // the whole element moved up by one slice step more; further strips
    // repeat those page numbers.
    void druckeUebergross(tKnoten* k, std::uint32_t breite, bool letzte) {
        const std::int32_t basis = seite_;
        const auto hoehe = static_cast<std::uint32_t>(k->DruckHoehe);
        for (;;) {
            seite_ = basis;
            std::int64_t s = 0;
            bool mehr = true;
            while (mehr) {
                ++seite_;
                rufe(k, -s);
                s += schritte_.Scheibenschritt;
                // The slice just printed showed the element down to one
                // character height below s; another one follows only when
                // the element reaches that far (its edge there lies under
                // the footer band), so no page repeats only the overlap.
                mehr = s + Einstellungen.Zeichenhoehe <= static_cast<std::int64_t>(hoehe);
                // Nothing follows the last slice of the collection's last
                // element: no empty page is started for it.
                seiteAbschliessen(mehr || weitererStreifen(breite) || !letzte);
            }
            xo_ -= schritte_.Streifenschritt;
            ++buchstabe_;
            if (xo_ <= -static_cast<std::int64_t>(breite)) return;
        }
    }

    tKollection& koll_;
    const std::string& titel_;
    const bool inhalt_;
    const TSeitenschritte schritte_;
    std::int32_t seite_ = 0;
    char buchstabe_ = 'A';
    std::int64_t xo_ = 0;
};

} // namespace

void tKollection::Druck(const std::string& titel, bool inhalt, Canvas* paintBox) {
    PaintBox = paintBox;
    if (!Printer()) return;
    // The document checks the settings before its job begins; this guards
    // direct callers, for which the loops below would never end.
    const std::string grund = Druckhindernis(Blattbreite, Blatthoehe, NBreite,
                                             Einstellungen.Zeichenhoehe, Einstellungen.Heftrand);
    if (!grund.empty()) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, grund);
        return;
    }
    // Pagination follows the sizes of what is printed: the printed figures,
    // or in contents mode the contents entries, which a listed element's
    // printed figure need not enclose (a unit's entry lists every routine of
    // the unit, its printed figure is the heading's box). A reference diagram
    // gives each entry at least its printed figure's size: the printed sizes
    // are measured first for the entries to take the larger of both.
    TGroesse groesse{0, 0};
    if (inhalt) {
        if (InhaltMitDruckgroesse) {
            DruckBerechnen(groesse);
            groesse = TGroesse{0, 0};
        }
        InhaltBerechnen(groesse);
    } else {
        DruckBerechnen(groesse);
    }
    TSeitenlauf(*this, titel, inhalt).drucke();
}
