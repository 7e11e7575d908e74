#pragma once
// Helpers for the element tests: captures from inline sources on the
// recording canvas, a recording printer, a shape text of a tree, and an
// element of fixed size that records how it is driven.
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "meldungen.h"
#include "model/baum.h"
#include "model/programmwerte.h"
#include "model/seitenmasse.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/einstellungen.h"
#include "source/parser.h"
#include "source/symbolmengen.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// An element of fixed size that records its calls.
class TFest : public TStruk {
  public:
    TFest(std::int32_t b, std::int32_t h, std::uint8_t code = 0) : B(b), H(h) {
        Anfangssymbol = code;
    }
    std::int32_t B, H;
    std::int32_t Leiste = 0;      // what gibLeistenHoehe reports
    std::uint16_t Laenge = 65000; // what gibLaenge reports
    std::vector<std::vector<std::int32_t>> Gezeichnet, Gedruckt, Eintraege;
    int Klicks = 0;
    void geoBerechnen(TGroesse& g) override {
        g.Hoehe += H;
        if (static_cast<std::uint32_t>(B) > g.Breite) g.Breite = static_cast<std::uint32_t>(B);
    }
    void DruckBerechnen(TGroesse& g) override { geoBerechnen(g); }
    void InhaltBerechnen(TGroesse& g) override { geoBerechnen(g); }
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t u) override {
        Gezeichnet.push_back({x, y, r, u});
    }
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t u,
                 std::int32_t) override {
        Gedruckt.push_back({x, y, r, u});
    }
    void InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t u) override {
        Eintraege.push_back({x, y, r, u});
    }
    void Maus(std::int32_t, std::int32_t, std::int32_t&, std::int32_t&) override { ++Klicks; }
    std::int32_t gibLeistenHoehe() override { return Leiste; }
    std::uint16_t gibLaenge() override { return Laenge; }
};

// The tree as indented text: one element a line; "* " starts a chain of a
// collection (its further elements follow indented), "h " marks head lines,
// "b " the body, "e " the else branch. Lines show their text in quotes,
// command bars their caption in brackets, with "+" when folded.
namespace gestalt_detail {
inline void zeile(std::string& aus, TStruk& e, const std::string& einzug, const char* marke) {
    aus += einzug + marke + e.Klassenname();
    if (tZeile* z = e.alsZeile()) aus += " \"" + z->Zeilentext.str() + "\"";
    auto* komplex = dynamic_cast<TKomplex*>(&e);
    if (komplex && komplex->BefehlLeiste)
        aus += " [" + komplex->BefehlLeiste->Beschriftung +
               (komplex->BefehlLeiste->gefaltet ? "]+" : "]");
    aus += "\n";
    const std::string innen = einzug + "  ";
    if (auto* kopf = dynamic_cast<TKopf*>(&e)) {
        for (TStruk* h = kopf->KopfZeilen.get(); h; h = h->Naechster.get())
            zeile(aus, *h, innen, "h ");
        if (kopf->Rumpf) zeile(aus, *kopf->Rumpf, innen, "b ");
        if (TStruk* s = kopf->gibElseRumpf()) zeile(aus, *s, innen, "e ");
    }
    if (komplex && komplex->K)
        for (tKnoten* k = komplex->K->erster; k; k = k->weiter)
            for (TStruk* z = k->Objekt; z; z = z->Naechster.get())
                zeile(aus, *z, z == k->Objekt ? innen : innen + "  ", z == k->Objekt ? "* " : "");
}
} // namespace gestalt_detail

inline std::string gestalt(TStruk& e) {
    std::string aus;
    gestalt_detail::zeile(aus, e, "", "");
    return aus;
}

// The collection of a composite.
inline tKollection& koll(TStruk& e) {
    return *dynamic_cast<TKomplex&>(e).K;
}
// Element n (from 0) of a composite's collection; nth(-1) is the last.
inline TStruk& nth(TStruk& e, int n) {
    tKnoten* k = koll(e).erster;
    if (n < 0) {
        while (k && k->weiter)
            k = k->weiter;
    } else {
        while (k && n-- > 0)
            k = k->weiter;
    }
    if (!k || !k->Objekt) throw std::out_of_range("no such element");
    return *k->Objekt;
}
// The body of a head.
inline TStruk& rumpf(TStruk& e) {
    return *dynamic_cast<TKopf&>(e).Rumpf;
}

// Resets every program-wide value, collects messages, installs the
// recording printer with the print font at the print character height, and
// keeps the document of the last capture.
class ModellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setzeProgrammwerteZurueck();
        Einstellungen.gefBeiStart = false;
        Einstellungen.Zeilennummerierung = false;
        Einstellungen.Zeilennum = false;
        Drucker.Flaeche.setFontHeight(Einstellungen.Zeichenhoehe);
        Drucker.Flaeche.Zeilen.clear();
        setzePrinter(&Drucker);
    }
    void TearDown() override {
        D = TDokument{};
        setzePrinter(nullptr);
        setzeProgrammwerteZurueck();
    }
    // Captures the source ("\n" line ends become CR LF) by the rule set Regeln.
    TProgrammRumpf& erfasse(const std::string& quelle) {
        D = erfasseText(crlf(quelle), Regeln, &Leinwand);
        return *D.Wurzel;
    }
    std::string gestaltVon(const std::string& quelle) { return gestalt(erfasse(quelle)); }
    // The screen geometry of the whole document, as the window runs it.
    TGroesse geometrie() { return bildschirmGeometrie(D, false); }
    // Drives the captured document as the windows and the print job do, with
    // every command bar open: geometry, drawing, a click, print geometry and
    // printing. Returns the tree dump.
    std::string durchlaufe() {
        TProgrammRumpf& w = *D.Wurzel;
        oeffneAlleLeisten(w);
        const TGroesse g = geometrie();
        Leinwand.Zeilen.clear();
        w.zeichne(0, 0, static_cast<std::int32_t>(g.Breite), g.Hoehe);
        std::int32_t dx = 0, dy = 0;
        w.Maus(1, 1, dx, dy);
        TGroesse p{0, 0};
        w.DruckBerechnen(p);
        w.Drucken(0, 0, 0, 0, 1);
        std::ostringstream baum;
        schreibeBaum(baum, "x", D);
        return baum.str();
    }
    // The recorded canvas calls since the last call of this.
    std::vector<std::string> spur() {
        std::vector<std::string> z;
        z.swap(Leinwand.Zeilen);
        return z;
    }

    // The element tests hold the classic rules; modern cases set this.
    Regelwerk Regeln = Regelwerk::klassisch;
    TAufzeichnungsCanvas Leinwand;
    TAufzeichnungsDrucker Drucker;
    TMeldungsliste Meldungen;
    TDokument D;
};
