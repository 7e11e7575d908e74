// Page composition: a collection's elements distributed over printed pages.
#include "model/baumgang.h"
#include "model/kollection.h"
#include "model/seitenmasse.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"
#include "printing/blattwahl.h"
#include "printing/seite.h"
#include "source/symbole.h"

#include <algorithm>
#include <limits>
#include <vector>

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
        : koll_(koll), titel_(titel), inhalt_(inhalt), schritte_(Seitenschritte()),
          wahl_(TBlattwahl::aktuelle()), leereWeg_(wahl_ && wahl_->laesstLeereWeg()) {}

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
            k->Objekt->Drucken(l, o, r, u, nummer(seite_));
    }

    // Where the sheet about to be composed shows what its neighbours do not:
    // a further strip repeats the overlap of the strip before at its left
    // edge, a further slice that of the slice before at its top.
    void neuesBlatt(bool ersterStreifen, bool ersteScheibe) {
        if (!leereWeg_) return;
        wahl_->setzeNeuesFeld(
            ersterStreifen ? 0 : static_cast<std::int64_t>(Einstellungen.Heftrand) + NBreite,
            ersteScheibe ? 0 : Einstellungen.Zeichenhoehe);
    }

    // The page number a sheet of the page group numbered n carries. Without
    // dropped sheets that is n. With them only printed sheets count: a group
    // whose sheets are all dropped takes no number, and n gets the next
    // number free until one of its sheets is printed.
    std::int32_t nummer(std::int32_t n) const {
        if (!leereWeg_) return n;
        if (n >= 0 && static_cast<std::size_t>(n) < gedrucktAls_.size() && gedrucktAls_[n] != 0)
            return gedrucktAls_[n];
        return gedruckt_ + 1;
    }

    void seiteAbschliessen(bool neueSeite) {
        if (leereWeg_ && !wahl_->zeigtEtwas()) {
            wahl_->verwirf();
        } else {
            if (leereWeg_ && nummer(seite_) > gedruckt_) {
                if (gedrucktAls_.size() <= static_cast<std::size_t>(seite_))
                    gedrucktAls_.resize(static_cast<std::size_t>(seite_) + 1, 0);
                gedrucktAls_[seite_] = ++gedruckt_;
            }
            Seitenfuss(titel_, nummer(seite_), buchstabe_);
        }
        if (!neueSeite) return;
        Printer()->newPage();
        DruckEinrichten(koll_.PaintBox);
    }

    // Every strip of a page group on the same page number, each moved one
    // strip step further to the left.
    void druckeGruppe(tKnoten* anfang, tKnoten* ende, std::uint32_t breite, bool letzte) {
        for (bool erster = true;; erster = false) {
            neuesBlatt(erster, true);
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
        for (bool erster = true;; erster = false) {
            seite_ = basis;
            std::int64_t s = 0;
            bool mehr = true;
            while (mehr) {
                ++seite_;
                neuesBlatt(erster, s == 0);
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
    TBlattwahl* const wahl_;
    const bool leereWeg_;
    std::int32_t seite_ = 0; // the page group's number as if no sheet were dropped
    char buchstabe_ = 'A';
    std::int64_t xo_ = 0;
    // With dropped sheets: the page numbers printed so far, and the number
    // each group number printed as (0 while none of its sheets was printed).
    std::int32_t gedruckt_ = 0;
    std::vector<std::int32_t> gedrucktAls_;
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
            // Measuring a routine's printed figure forgets the page its print
            // noted, which its entry names: the pages are kept across.
            std::vector<std::pair<TKomplex*, std::int32_t>> seiten;
            for (tKnoten* k = erster; k; k = k->weiter)
                if (k->Objekt)
                    besucheAlle(*k->Objekt, [&](TStruk& e) {
                        if (TKomplex* c = e.alsKomplex(); c && c->Seite != 0)
                            seiten.emplace_back(c, c->Seite);
                    });
            DruckBerechnen(groesse);
            for (const auto& [c, seite] : seiten)
                c->Seite = seite;
            groesse = TGroesse{0, 0};
        }
        InhaltBerechnen(groesse);
    } else {
        DruckBerechnen(groesse);
    }
    TSeitenlauf(*this, titel, inhalt).drucke();
}
